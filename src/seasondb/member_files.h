#pragma once
// The football pool's files in DataDir: the member list users.dat (the
// header "Pool Members", then one stored member name a line, in the order the
// members were added) and one pick file per member, named from the member's
// name by MemberFileName: 25 lines of S PickFields, line w for week w.
//
// Every call opens, reads or rewrites and closes its file; nothing is kept.
// Changes go through the temporary file "temp" in WorkDir and are renamed
// over the data file in one step.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "seasondb/atomic_rewrite.h"
#include "seasondb/file_error.h"
#include "seasondb/league.h"

// The chooser shows two columns of 30: members past the 60th could never be
// chosen, so the pool holds at most 60.
inline constexpr int kMaxPoolMembers = 60;
inline constexpr std::string_view kMemberTempName = "temp";
// The journal of a member's removal, in DataDir.
inline constexpr std::string_view kMemberJournalName = "member.jnl";

// --- Names ---------------------------------------------------------------------

// A typed name as it is stored: A-Z become a-z, every other character stays.
std::string StoredMemberName(std::string_view typed_name);

// The 12-character name of the member's pick file: the three characters
// before the first blank ("x"-filled on the left), "_", the four characters
// after it ("x"-filled on the right), ".dat". "john smith" gives
// "ohn_smit.dat", "al li" gives "xal_lixx.dat". A name without a blank is
// taken as all first name.
std::string MemberFileName(std::string_view stored_name);

// The name as messages show it: its first character and the first character
// after its first blank in upper case ("john smith" is "John Smith").
std::string DisplayMemberName(std::string_view stored_name);

// The first character of the name and the first after its first blank,
// followed by one blank ("john smith" is "js "). Missing characters are
// blanks.
std::string MemberInitials(std::string_view stored_name);

// Why a new member's name cannot be added, checked in this order.
enum class NewMemberCheck {
  Accepted,
  NoBlank,         // no blank between first and last name
  BadCharacter,    // "/", "\" or a control character: no usable file name
  AlreadyListed,   // equal to a line of users.dat
  SharedPickFile,  // its pick file name is that of a listed member
  KeptFile,        // its pick file name is that of a file the system keeps
  OtherFile,       // its pick file name is that of another file in DataDir
};
// Checks `stored_name` against the whole member list `member_list` (header
// included, as users.dat holds it) and the names of the files in DataDir
// that a new pick file may not replace, `taken_files`.
NewMemberCheck CheckNewMember(std::string_view stored_name,
                              std::span<const std::string> member_list,
                              std::span<const std::string> taken_files = {});

// Whether a listed name can have a pick file of its own: no "/", "\" or
// control character (NUL among them), and its pick file is no file the
// system keeps. users.dat may have been edited by hand, so every name read
// from it is checked: the picks of an unusable name read as none, are never
// written, and no file is removed for it.
bool UsableMemberName(std::string_view stored_name);

// A file the system keeps in DataDir (com_pick.dat, users.dat, the schedule,
// the team table, the history, the statistics files, ...), by its name.
bool IsKeptDataFile(std::string_view file_name);

// The names of a member list: every line after the header but empty ones,
// which name no member.
std::vector<std::string> MemberNames(std::span<const std::string> member_list);

// --- Files ---------------------------------------------------------------------

// users.dat, header first, then its members as MemberNames gives them (its
// empty lines left out). An empty file is the header alone.
[[nodiscard]] Result<std::vector<std::string>> ReadMemberList();
// The names of users.dat in file order (the header skipped).
[[nodiscard]] Result<std::vector<std::string>> ReadMemberNames();
// Member `member` (1 = line 2), or "" when there is no such line.
[[nodiscard]] Result<std::string> ReadMemberName(int member);

// The files in DataDir a new member's pick file may not replace: every one
// that is no listed member's pick file, except a pick file without picks
// (25 lines of zeros, of either league, as a stopped add leaves it), which
// loses nothing.
[[nodiscard]] Result<std::vector<std::string>> TakenDataFiles(
    std::span<const std::string> member_list);
// CheckNewMember against users.dat and the files of DataDir.
[[nodiscard]] Result<NewMemberCheck> CheckNewMemberOnDisk(std::string_view stored_name);

// users.dat with `stored_name` as its new last line.
[[nodiscard]] Result<void> AppendMember(std::string_view stored_name);
// users.dat without the line of member `member` (1 = line 2); the header and
// every other line stay in their order. A number with no line changes nothing.
[[nodiscard]] Result<void> RemoveMemberLine(int member);

// Adding a member touches two files: the pick file is written first, then
// users.dat. A stop between them leaves the pool as it was, with a pick file
// of zeros that the next add of the name replaces.
[[nodiscard]] Result<void> AddMember(const League& league, std::string_view stored_name);
// Removing member `member` (1 = line 2): users.dat loses the line and the
// member's pick file goes (unless another listed name shares it), all or
// nothing through the journal kMemberJournalName (see CommitTogether). A
// number with no line changes nothing.
[[nodiscard]] Result<void> RemoveMember(int member);
// Run at start-up: finishes a removal stopped after its journal was written.
// A journal file that is no such journal is left alone (Foreign).
[[nodiscard]] Result<JournalState> FinishInterruptedRemoval();

// A pick file of 25 lines of 3 S zeros for the member, replacing any file of
// that name.
[[nodiscard]] Result<void> CreatePickFile(const League& league, std::string_view stored_name);
// Removes the member's pick file; a file already gone is no failure. A file
// the system keeps, or one a listed member of users.dat still uses, stays.
[[nodiscard]] Result<void> ErasePickFile(std::string_view stored_name);
// Line `week` of the member's pick file, cut or "0"-filled to 3 S characters.
// A missing pick file reads as a member without picks (zeros).
[[nodiscard]] Result<std::string> ReadWeekPicks(const League& league, std::string_view stored_name,
                                                int week);
// The member's whole pick file: 25 lines, each cut or "0"-filled to 3 S
// characters. A missing pick file reads as 25 lines of zeros.
[[nodiscard]] Result<std::vector<std::string>> ReadPickFile(const League& league,
                                                            std::string_view stored_name);
// Replaces line `week` (1 to 25) of the member's pick file with `picks_line`
// (fitted to 3 S characters); every other line stays as it was. A week out of
// range writes nothing; a missing pick file is made, zeros but for the week.
[[nodiscard]] Result<void> ReplaceWeekPicks(const League& league, std::string_view stored_name,
                                            int week, std::string_view picks_line);
