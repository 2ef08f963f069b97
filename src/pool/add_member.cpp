// The add screen: a new member's name typed in a prompt, checked, and added
// to the member list with a pick file of zeros.

#include <string>
#include <vector>

#include "pool/pool.h"
#include "seasondb/member_files.h"
#include "seasondb/seasondb.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"

namespace {

// The name prompt's box has its top left corner at (200, 200).
constexpr int kPromptX = 200, kPromptY = 200;

constexpr const char* kNamePrompt =
    "Please enter the new members FIRST name followed by a SPACE then the LAST name. ";
// Starts with two blanks because ShowError joins it straight onto the full stop that ends each
// message.
constexpr const char* kContinue = "  Click either Mouse BUTTON or press any KEY to continue.";

void ShowError(const std::string& message) {
  ShowNotice({.title = "ERROR", .icon = IconText(Symbol::Warning)}, message + kContinue);
}

// Accepted has no refusal and gives an empty string; the caller asks only about the other results.
// The switch has no default label, so a compiler that warns about unhandled enum values can point
// out a result added without a text.
std::string RefusalText(NewMemberCheck check) {
  switch (check) {
    case NewMemberCheck::NoBlank:
      return "You MUST use a SPACE between the first and last name.";
    case NewMemberCheck::BadCharacter:
      return "A members name may not hold a / or a \\ or a control character.";
    case NewMemberCheck::AlreadyListed:
      return "The members name already exists in the Users file.";
    case NewMemberCheck::SharedPickFile:
      return "The members name gives the same pick file name as a member already in the Pool. "
             " Please add the name in another form.";
    case NewMemberCheck::KeptFile:
    case NewMemberCheck::OtherFile:
      return "The members name gives the pick file name of a file already in the data folder. "
             " Please add the name in another form.";
    case NewMemberCheck::Accepted:
      break;
  }
  return "";
}

// An answer of nothing but blanks names no-one: it leaves the screen as an
// empty answer does.
bool NamesNoOne(std::string_view answer) {
  // An empty answer has no such position either, so it counts as blank too. Only the space
  // character is skipped.
  return answer.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

// The count is tested once, before the prompt opens: a visit adds at most one member, so it needs
// no second test between attempts.
void ShowAddMember() {
  const std::vector<std::string> names = OrStop(ReadMemberNames());
  if (static_cast<int>(names.size()) >= kMaxPoolMembers) {
    ShowError("The Pool is full: it holds " + std::to_string(kMaxPoolMembers) +
              " members.  Remove a member before adding a new one.");
    return;
  }

  // Only a refusal comes round again, and each round starts with an empty answer.
  for (;;) {
    std::string answer;
    MessageBox(answer, kPromptX, kPromptY, kMenuLibrary, "Add a Member",
               IconText(MenuPicture::Enter), kNamePrompt, BoxInput::Prompt);
    // Tested on the raw answer, ahead of the check, so a blank prompt leaves without an error
    // notice.
    if (NamesNoOne(answer)) return;

    // The check and AddMember get this same form, so the name accepted is the name passed on to be
    // added.
    const std::string name = StoredMemberName(answer);
    const NewMemberCheck check = OrStop(CheckNewMemberOnDisk(name));
    if (check != NewMemberCheck::Accepted) {
      ShowError(RefusalText(check));
      continue;
    }

    OrStop(AddMember(OrStop(ReadLeague()), name));
    ShowNotice(
        {.library = kMenuLibrary, .title = "SUCESS", .icon = IconText(MenuPicture::AddMember)},
        DisplayMemberName(name) +
            " has been successfully added to the Pool database. Click either Mouse BUTTON "
            "or press any KEY to continue.");
    return;
  }
}
