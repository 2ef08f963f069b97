#pragma once
// The weekly update file update.dat in WorkDir: one week's statistics,
// matchups, lines and the week before's scores, brought in one import. Its
// shape follows the league (N teams, S slots; 35 lines in the classic
// league, 37 in the modern one):
//
//   line 1           the week W, one or two digits, 1 to the league's weeks
//   lines 2 to N + 1 the statistics records of teams 1 to N for week W; the
//                    first 68 characters of each are the record
//   line N + 2       the matchup line of week W (4 S digits)
//   line N + 3       its sides line (6 S digits)
//   line N + 4       its totals line (3 S digits)
//   line N + 5       the scores line of week W - 1 (of week 1 when W is 1), 4 S digits
//
// Lines after the last are not read. A file is taken only whole: a week out
// of range, too few lines, a line not exactly its record's length or holding
// anything but digits, or a matchup whose team numbers are outside 1 to N
// or name one team twice refuses the whole file, so that an import never
// writes part of an update or shifts the fields of a season file. An empty
// game slot ("0000") is no matchup. A whole update of the other league is
// refused as such (OtherLeague).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "seasondb/atomic_rewrite.h"
#include "seasondb/file_error.h"
#include "seasondb/league.h"
#include "seasondb/team_table.h"

inline constexpr std::string_view kUpdateFileName = "update.dat";
inline constexpr int kUpdateFirstStatLine = 2;
constexpr int UpdateMatchupLine(const League& league) {
  return kUpdateFirstStatLine + league.teams;
}
constexpr int UpdateSidesLine(const League& league) {
  return UpdateMatchupLine(league) + 1;
}
constexpr int UpdateTotalsLine(const League& league) {
  return UpdateMatchupLine(league) + 2;
}
constexpr int UpdateScoresLine(const League& league) {
  return UpdateMatchupLine(league) + 3;
}
static_assert(UpdateScoresLine(kClassicLeague) == kClassicLeague.UpdateLines());
static_assert(UpdateScoresLine(kModernLeague) == kModernLeague.UpdateLines());

struct WeeklyUpdate {
  int week = 0;
  std::vector<std::string> stat_records;  // N records of 68 digits, team order
  std::string matchup_line;               // 4 S digits
  std::string sides_line;                 // 6 S digits
  std::string totals_line;                // 3 S digits
  std::string scores_line;                // 4 S digits, week W - 1
};

enum class UpdateFault {
  None,
  TooFewLines,  // fewer lines than the league's update holds
  BadWeek,      // line 1 is not a week 1 to W written in one or two digits
  WrongLength,  // a record not exactly its length
  NotDigits,    // a record holding something other than digits
  BadTeam,      // a matchup with a team number outside 1 to N
  SameTeams,    // a matchup of a team against itself
  OtherLeague,  // a whole update of the other league
};

struct UpdateCheck {
  UpdateFault fault = UpdateFault::None;
  int line = 0;         // the refused line (from 1); 0 for TooFewLines and OtherLeague
  WeeklyUpdate update;  // the parsed update, only when fault is None
  League file_league;   // OtherLeague: the league the file is an update of
};

// The record length line n (1 to N + 5) of the file must have: 68 for the
// statistics records, the block's length for the four schedule lines, 0 for
// line 1.
int UpdateLineLength(const League& league, int line_number);

// Checks and splits the lines of an update file for the installation's
// league. Total: any lines give an answer, never a crash.
UpdateCheck ParseWeeklyUpdate(const League& league, std::span<const std::string> lines);

// --- The import -------------------------------------------------------------------

// The import's journal in DataDir (see CommitTogether).
inline constexpr std::string_view kImportJournalName = "import.jnl";

// Merges a checked update into the statistics file at `stat_path` (not for
// week 1) and schedule.dat, and erases the update file at `update_path`: all
// or nothing, through stats.tmp and sched.tmp in WorkDir and the journal.
[[nodiscard]] Result<void> ImportWeeklyUpdate(const League& league, const WeeklyUpdate& update,
                                              const std::string& stat_path,
                                              const std::string& update_path);
// Run at start-up: finishes an import stopped after its journal was written;
// without a journal, the import's stray temporary files are removed. A
// journal file that is no journal is left alone (Foreign).
[[nodiscard]] Result<JournalState> FinishInterruptedImport();
