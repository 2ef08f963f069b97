/*
 * Keeps the member list and the members' pick files in step. A pick file's name is derived from
 * the member's stored name, and different names can lead to the same file, so additions are
 * checked against the list and the data folder, and a file is removed only when no listed member
 * uses it. Reads take a missing pick file for one without picks. Rewrites share one temporary
 * name, so they must not overlap; a removal, which can touch two files, goes through a journal.
 */
#include "seasondb/member_files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "seasondb/atomic_rewrite.h"
#include "seasondb/history_file.h"
#include "seasondb/paths.h"
#include "seasondb/pick_file.h"
#include "seasondb/schedule_file.h"
#include "seasondb/season_rollover.h"
#include "seasondb/seasondb_internal.h"
#include "seasondb/team_table.h"
#include "seasondb/text_file.h"
#include "seasondb/update_file.h"

namespace {

// Changes only A to Z, so stored names, and the file names made from them, do not vary with the
// locale, and the bytes of multi-byte characters pass unchanged.
char LowerLetter(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char UpperLetter(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool UnusableInFileName(char c) {
  // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and would
  // count as control characters.
  const auto byte = static_cast<unsigned char>(c);
  return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f;
}

std::string MemberPickPath(std::string_view stored_name) {
  return DataPath(MemberFileName(stored_name));
}

// A listed name that can have no pick file of its own is never used to
// reach one: its picks read as none and are never written.
FileError UnusableNameError(std::string_view stored_name) {
  // No system call has failed here, so errno is set by hand for ErrnoError to pick up.
  errno = EINVAL;
  std::string shown;
  // A damaged list line is cut to 80 bytes, with control characters shown as "?", so that it
  // cannot garble the message.
  for (const char c : stored_name.substr(0, 80)) {
    shown += UnusableInFileName(c) && c != '/' && c != '\\' ? '?' : c;
  }
  return ErrnoError("use the member name", "\"" + shown + "\" of " + DataPath(kMemberListName));
}

Result<std::vector<std::string>> ReadMemberFileLines(const std::string& path) {
  return ReadLines(path);
}

// A member's pick file lines; a missing file is a member without picks.
Result<std::vector<std::string>> ReadPickLines(const League& league, std::string_view stored_name) {
  if (!UsableMemberName(stored_name)) return EmptyPickFile(league);
  auto lines = ReadMemberFileLines(MemberPickPath(stored_name));
  // Only a missing file counts as no picks. ReplaceWeekPicks writes back what it gets from here,
  // so taking an unreadable file for an empty one would wipe the member's other weeks.
  if (!lines.ok() && lines.error().error_number == ENOENT) return EmptyPickFile(league);
  return lines;
}

bool ShapedLikePickFileName(std::string_view name) {
  // Three characters, "_", four characters and ".dat", as MemberFileName builds them. The size
  // test comes first, so that name[3] and substr(8) are in range.
  return name.size() == 12 && name[3] == '_' && name.substr(8) == ".dat";
}

// Whether the pick file of `stored_name` goes with the member: no other name
// of `remaining` (the list without the member) uses it.
bool PickFileGoesWith(std::string_view stored_name, std::span<const std::string> remaining) {
  // The member must already be out of `remaining`, or its own entry would count as another user of
  // the file. The title line must still be there, since MemberNames skips the first line.
  if (!UsableMemberName(stored_name)) return false;
  const std::string file_name = MemberFileName(stored_name);
  for (const std::string& name : MemberNames(remaining)) {
    if (MemberFileName(name) == file_name) return false;
  }
  return true;
}

// A removal touches the member list, through its temporary file, and at most
// one member's pick file.
bool MemberJournalAllowed(const TogetherJournal& journal) {
  // RemoveMember and FinishInterruptedRemoval both pass this check along with the journal, so a
  // change in what a removal moves or deletes has to be matched here.
  if (journal.moves.size() != 1 || journal.moves[0].first != kMemberTempName ||
      journal.moves[0].second != "data/" + std::string(kMemberListName) ||
      journal.removals.size() > 1) {
    return false;
  }
  for (const std::string& path : journal.removals) {
    if (!path.starts_with("data/")) return false;
    const std::string_view file = std::string_view(path).substr(5);
    // The shape alone is not enough: in "data/../_abcd.dat" the part after "data/" has 12
    // characters with "_" and ".dat" in the right places, and only the search for a slash rejects
    // it.
    if (!ShapedLikePickFileName(file) || file.find('/') != std::string_view::npos ||
        IsKeptDataFile(file)) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool UsableMemberName(std::string_view stored_name) {
  for (const char c : stored_name) {
    if (UnusableInFileName(c)) return false;
  }
  // Harmless characters can still add up to the name of one of the program's own files, which a
  // member's picks must not replace.
  return !IsKeptDataFile(MemberFileName(stored_name));
}

// --- Names ---------------------------------------------------------------------

std::string StoredMemberName(std::string_view typed_name) {
  std::string name(typed_name);
  for (char& c : name) c = LowerLetter(c);
  return name;
}

// Takes the last three characters before the first blank and the first four after it, filling with
// "x" in front of the one and behind the other. "robert smith" gives "ert_smit.dat", and so does
// "albert smithson"; "al wu" gives "xal_wuxx.dat", and "bob", without a blank, "bob_xxxx.dat".
std::string MemberFileName(std::string_view stored_name) {
  const std::size_t blank = std::min(stored_name.find(' '), stored_name.size());
  const std::size_t first_length = std::min<std::size_t>(blank, 3);
  std::string first(stored_name.substr(blank - first_length, first_length));
  first.insert(0, 3 - first.size(), 'x');
  std::string last =
      blank < stored_name.size() ? std::string(stored_name.substr(blank + 1, 4)) : std::string();
  last.append(4 - last.size(), 'x');
  return first + "_" + last + ".dat";
}

// Raises the first letter and the one after the first blank, no others: "anna maria lee" becomes
// "Anna Maria lee".
std::string DisplayMemberName(std::string_view stored_name) {
  std::string name(stored_name);
  if (!name.empty()) name[0] = UpperLetter(name[0]);
  const std::size_t blank = name.find(' ');
  if (blank != std::string::npos && blank + 1 < name.size()) {
    name[blank + 1] = UpperLetter(name[blank + 1]);
  }
  return name;
}

std::string MemberInitials(std::string_view stored_name) {
  // The result keeps three characters whatever the name: "bob smith" gives "bs" and a blank, "bob"
  // gives "b" and two blanks.
  std::string initials = "   ";
  if (!stored_name.empty()) initials[0] = stored_name[0];
  const std::size_t blank = stored_name.find(' ');
  if (blank != std::string_view::npos && blank + 1 < stored_name.size()) {
    initials[1] = stored_name[blank + 1];
  }
  return initials;
}

bool IsKeptDataFile(std::string_view file_name) {
  static constexpr std::array<std::string_view, 9> kKept = {
      kComputerPicksName,   kMemberListName, kScheduleName,    kTeamTableName, kHistoryName,
      kRolloverStagingName, kUpdateFileName, kHistoryTempName, kYearTempName};
  if (std::find(kKept.begin(), kKept.end(), file_name) != kKept.end()) return true;
  // The statistics files: a season code of two digits and "_stat.dat".
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  return file_name.size() == 11 && digit(file_name[0]) && digit(file_name[1]) &&
         file_name.substr(2) == "_stat.dat";
}

NewMemberCheck CheckNewMember(std::string_view stored_name,
                              std::span<const std::string> member_list,
                              std::span<const std::string> taken_files) {
  if (stored_name.find(' ') == std::string_view::npos) return NewMemberCheck::NoBlank;
  for (const char c : stored_name) {
    if (UnusableInFileName(c)) return NewMemberCheck::BadCharacter;
  }
  // Compared before the file names, because an equal name also has an equal file name and would be
  // reported as SharedPickFile.
  for (const std::string& line : member_list) {
    if (line == stored_name) return NewMemberCheck::AlreadyListed;
  }
  // Two members on one pick file would overwrite and erase each other's picks.
  const std::string file_name = MemberFileName(stored_name);
  for (const std::string& name : MemberNames(member_list)) {
    if (MemberFileName(name) == file_name) return NewMemberCheck::SharedPickFile;
  }
  // A new pick file replaces any file of its name.
  if (IsKeptDataFile(file_name)) return NewMemberCheck::KeptFile;
  if (std::find(taken_files.begin(), taken_files.end(), file_name) != taken_files.end()) {
    return NewMemberCheck::OtherFile;
  }
  return NewMemberCheck::Accepted;
}

std::vector<std::string> MemberNames(std::span<const std::string> member_list) {
  std::vector<std::string> names;
  // Without this, begin() + 1 would lie past the end of an empty list.
  if (member_list.empty()) return names;
  // An empty line (a file ended twice, a line left by an editor) is no member.
  std::copy_if(member_list.begin() + 1, member_list.end(), std::back_inserter(names),
               [](const std::string& line) { return !line.empty(); });
  return names;
}

// --- Files ---------------------------------------------------------------------

Result<std::vector<std::string>> ReadMemberList() {
  auto lines = ReadMemberFileLines(DataPath(kMemberListName));
  if (!lines.ok()) return lines;
  // After this there is a first line to take the title from.
  if (lines.value().empty()) return EmptyMemberList();
  // Member m is line m + 1 of the list with its empty lines left out: the
  // same members, in the same order, as MemberNames gives.
  std::vector<std::string> list = MemberNames(lines.value());
  // With the title back in front, even an empty one, index m of the list is member m, which
  // ReadMemberName and the removals rely on.
  list.insert(list.begin(), std::move(lines.value().front()));
  return list;
}

// Lists what a new pick file must not replace: every entry of the data folder except the files of
// listed members and pick files without picks.
Result<std::vector<std::string>> TakenDataFiles(std::span<const std::string> member_list) {
  std::vector<std::string> listed;
  for (const std::string& name : MemberNames(member_list)) listed.push_back(MemberFileName(name));
  // A pick file without picks, of either league: nothing is lost.
  const std::string empty_pick_files[] = {JoinLines(EmptyPickFile(kClassicLeague)),
                                          JoinLines(EmptyPickFile(kModernLeague))};

  std::vector<std::string> taken;
  std::error_code error;
  std::filesystem::directory_iterator entries(DataDir(), error);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const std::string name = entries->path().filename().string();
    if (std::find(listed.begin(), listed.end(), name) != listed.end()) continue;
    if (ShapedLikePickFileName(name)) {
      auto bytes = ReadWholeFile(DataPath(name));
      // A file that cannot be read counts as taken, since it may hold picks.
      if (bytes.ok() && std::find(std::begin(empty_pick_files), std::end(empty_pick_files),
                                  bytes.value()) != std::end(empty_pick_files)) {
        continue;
      }
    }
    taken.push_back(name);
  }
  // A listing that broke off may have missed names, so it is an error and not a shorter list. The
  // filesystem calls report through `error`, and ErrnoError reads errno, hence the copy.
  if (error) {
    errno = error.value();
    return ErrnoError("list", DataDir());
  }
  return taken;
}

Result<NewMemberCheck> CheckNewMemberOnDisk(std::string_view stored_name) {
  auto list = ReadMemberList();
  if (!list.ok()) return list.error();
  auto taken = TakenDataFiles(list.value());
  if (!taken.ok()) return taken.error();
  return CheckNewMember(stored_name, list.value(), taken.value());
}

Result<std::vector<std::string>> ReadMemberNames() {
  Result<std::vector<std::string>> list = ReadMemberList();
  if (!list.ok()) return list.error();
  return MemberNames(list.value());
}

Result<std::string> ReadMemberName(int member) {
  Result<std::vector<std::string>> list = ReadMemberList();
  if (!list.ok()) return list.error();
  // Member 0 would otherwise give the title line as a name.
  if (member < 1) return std::string();
  return std::string(LineAt(list.value(), member + 1));
}

Result<void> AppendMember(std::string_view stored_name) {
  Result<std::vector<std::string>> list = ReadMemberList();
  if (!list.ok()) return list.error();
  std::vector<std::string> lines = std::move(list).value();
  lines.emplace_back(stored_name);
  return WriteLinesAtomically(DataPath(kMemberListName), lines, WorkPath(kMemberTempName));
}

Result<void> RemoveMemberLine(int member) {
  Result<std::vector<std::string>> list = ReadMemberList();
  if (!list.ok()) return list.error();
  std::vector<std::string> lines = std::move(list).value();
  // Index 0 is the title, so members run from 1 to size() - 1. Any other number changes nothing
  // and counts as success.
  if (member < 1 || static_cast<std::size_t>(member) >= lines.size()) return {};
  lines.erase(lines.begin() + member);
  return WriteLinesAtomically(DataPath(kMemberListName), lines, WorkPath(kMemberTempName));
}

Result<void> AddMember(const League& league, std::string_view stored_name) {
  // The pick file comes first: a stop before the list is written leaves an unlisted file without
  // picks, which TakenDataFiles passes over, so the same name can be added again. The name must
  // have passed CheckNewMember, as nothing here looks for a file already there.
  if (auto created = CreatePickFile(league, stored_name); !created.ok()) return created;
  return AppendMember(stored_name);
}

Result<void> RemoveMember(int member) {
  Result<std::vector<std::string>> list = ReadMemberList();
  if (!list.ok()) return list.error();
  std::vector<std::string> lines = std::move(list).value();
  if (member < 1 || static_cast<std::size_t>(member) >= lines.size()) return {};
  // Copied before the erase, which moves the next member into this place.
  const std::string name = lines[static_cast<std::size_t>(member)];
  lines.erase(lines.begin() + member);
  std::vector<std::string> removals;
  if (PickFileGoesWith(name, lines)) removals.push_back(MemberPickPath(name));
  const StagedFile staged[] = {{.data_path = DataPath(kMemberListName),
                                .temp_path = WorkPath(kMemberTempName),
                                .lines = std::move(lines)}};
  // List and pick file go through one journal. If the list alone were changed, the picks left
  // behind would make CheckNewMember refuse that name as OtherFile.
  return CommitTogether(staged, DataPath(kMemberJournalName), removals, MemberJournalAllowed);
}

Result<JournalState> FinishInterruptedRemoval() {
  // Journal path and check must be the ones RemoveMember uses, or an interrupted removal would not
  // be found or accepted.
  return FinishTogether(DataPath(kMemberJournalName), MemberJournalAllowed);
}

Result<void> CreatePickFile(const League& league, std::string_view stored_name) {
  if (!UsableMemberName(stored_name)) return UnusableNameError(stored_name);
  return WriteLinesAtomically(MemberPickPath(stored_name), EmptyPickFile(league),
                              WorkPath(kMemberTempName));
}

Result<void> ErasePickFile(std::string_view stored_name) {
  const std::string file_name = MemberFileName(stored_name);
  if (!UsableMemberName(stored_name)) return {};
  auto list = ReadMemberList();
  // Without a list no member can claim the file. A list that exists but cannot be read might still
  // name it, so nothing is erased then.
  if (!list.ok() && list.error().error_number != ENOENT) return list.error();
  if (list.ok()) {
    for (const std::string& name : MemberNames(list.value())) {
      // A listed member still uses this file, under the same name or another that leads to it. To
      // erase a member's own file, the name must be off the list first.
      if (MemberFileName(name) == file_name) return {};
    }
  }
  return RemoveFile(MemberPickPath(stored_name));
}

Result<std::string> ReadWeekPicks(const League& league, std::string_view stored_name, int week) {
  Result<std::vector<std::string>> lines = ReadPickLines(league, stored_name);
  if (!lines.ok()) return lines.error();
  return FitLine(LineAt(lines.value(), week), league.PickLineLength());
}

Result<std::vector<std::string>> ReadPickFile(const League& league, std::string_view stored_name) {
  Result<std::vector<std::string>> lines = ReadPickLines(league, stored_name);
  if (!lines.ok()) return lines.error();
  std::vector<std::string> file;
  // Gives kPickWeeks lines however long the file is, so week w is at index w - 1.
  for (int week = 1; week <= kPickWeeks; ++week) {
    file.push_back(FitLine(LineAt(lines.value(), week), league.PickLineLength()));
  }
  return file;
}

Result<void> ReplaceWeekPicks(const League& league, std::string_view stored_name, int week,
                              std::string_view picks_line) {
  if (week < 1 || week > kPickWeeks) return {};
  // Must come before the read, because ReadPickLines answers an unusable name with an empty pick
  // file instead of an error.
  if (!UsableMemberName(stored_name)) return UnusableNameError(stored_name);
  Result<std::vector<std::string>> read = ReadPickLines(league, stored_name);
  if (!read.ok()) return read.error();
  std::vector<std::string> lines = std::move(read).value();
  const LineReplacement replacement[] = {
      {.line_number = week, .text = FitLine(picks_line, league.PickLineLength())}};
  ApplyReplacements(lines, replacement);
  // The whole file is written again, with the other weeks as they were read. For a member without
  // a file this creates one, starting from EmptyPickFile.
  return WriteLinesAtomically(MemberPickPath(stored_name), lines, WorkPath(kMemberTempName));
}
