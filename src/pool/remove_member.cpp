// The remove screen: a member chosen from the list and, after YES, taken out
// of the member list with the member's pick file.

#include <array>
#include <string>

#include "pool/pool.h"
#include "pool/pool_internal.h"
#include "seasondb/member_files.h"
#include "seasondb/seasondb.h"
#include "toolkit/toolkit.h"

namespace {

// The question, cut so that it still ends at the screen's right edge.
constexpr int kQuestionX = 200, kQuestionY = 180, kQuestionRight = 639;

// YES and NO: light grey bars from y 200 to 220, their labels at y 202.
struct Answer {
  int left, right;
  int label_x;
  const char* label;
  bool yes;
};
constexpr std::array<Answer, 2> kAnswers = {{
    {200, 250, 213, "YES", true},
    {300, 350, 313, "NO", false},
}};
constexpr int kAnswerTop = 200, kAnswerBottom = 220, kAnswerLabelY = 202;

bool ConfirmRemoval(const std::string& name) {
  SetPoolText();
  SetColor(Colour::Yellow);
  // A long name is cut so that the question still ends on the screen.
  const int name_room = kQuestionRight - kQuestionX - TextWidth("Delete  are you SURE ???");
  OutTextXY(kQuestionX, kQuestionY, "Delete " + FitWidth(name, name_room) + " are you SURE ???");
  SetFillStyle(SolidFill, Colour::LightGrey);
  for (const Answer& answer : kAnswers) Bar(answer.left, kAnswerTop, answer.right, kAnswerBottom);
  SetColor(Colour::Black);
  for (const Answer& answer : kAnswers) OutTextXY(answer.label_x, kAnswerLabelY, answer.label);

  for (;;) {
    int x = 0, y = 0;
    TakeClick(x, y);
    if (!(y > kAnswerTop && y < kAnswerBottom)) continue;
    for (const Answer& answer : kAnswers) {
      if (x > answer.left && x < answer.right) return answer.yes;
    }
  }
}

}  // namespace

void ShowRemoveMember() {
  for (;;) {
    const int member = MemberChooser("Remove Member from Pool");
    if (member == kChooserDone) return;
    ClearViewPort();
    const std::string name = OrStop(ReadMemberName(member));
    const bool yes = ConfirmRemoval(name);
    if (yes) {
      OrStop(RemoveMember(member));
    }
    ClearViewPort();
  }
}
