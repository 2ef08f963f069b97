#pragma once
// The weekly update file update.dat in WorkDir: one week's statistics,
// matchups, lines and the week before's scores, brought in one import.
//
//   line 1       the week W, one or two digits, 1 to 21
//   lines 2-31   the statistics records of teams 1 to 30 for week W; the
//                first 68 characters of each are the record
//   line 32      the matchup line of week W (60 digits)
//   line 33      its sides line (90 digits)
//   line 34      its totals line (45 digits)
//   line 35      the scores line of week W - 1 (of week 1 when W is 1), 60 digits
//
// Lines after the 35th are not read. A file is taken only whole: a week
// outside 1 to 21, fewer than 35 lines, a line not exactly its record's
// length or holding anything but digits, or a matchup whose team numbers
// are outside 1 to 30 or name one team twice refuses the whole file, so that
// an import never writes part of an update or shifts the fields of a season
// file. An empty game slot ("0000") is no matchup.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "seasondb/atomic_rewrite.h"
#include "seasondb/file_error.h"
#include "seasondb/team_table.h"

inline constexpr std::string_view kUpdateFileName = "update.dat";
inline constexpr int kUpdateLines = 35;
inline constexpr int kUpdateFirstStatLine = 2;
inline constexpr int kUpdateMatchupLine = 32;
inline constexpr int kUpdateSidesLine = 33;
inline constexpr int kUpdateTotalsLine = 34;
inline constexpr int kUpdateScoresLine = 35;

struct WeeklyUpdate {
  int week = 0;
  std::array<std::string, kTeamCount> stat_records{};  // 68 digits each, team order
  std::string matchup_line;                            // 60 digits
  std::string sides_line;                              // 90 digits
  std::string totals_line;                             // 45 digits
  std::string scores_line;                             // 60 digits, week W - 1
};

enum class UpdateFault {
  None,
  TooFewLines,  // fewer than 35 lines
  BadWeek,      // line 1 is not a week 1 to 21 written in one or two digits
  WrongLength,  // a record not exactly its length
  NotDigits,    // a record holding something other than digits
  BadTeam,      // a matchup of line 32 with a team number outside 1 to 30
  SameTeams,    // a matchup of line 32 of a team against itself
};

struct UpdateCheck {
  UpdateFault fault = UpdateFault::None;
  int line = 0;         // the refused line (from 1); 0 for TooFewLines
  WeeklyUpdate update;  // the parsed update, only when fault is None
};

// The record length line n (1 to 35) of the file must have: 68 for the
// statistics records, the block's length for lines 32 to 35, 0 for line 1.
int UpdateLineLength(int line_number);

// Checks and splits the lines of an update file. Total: any lines give an
// answer, never a crash.
UpdateCheck ParseWeeklyUpdate(std::span<const std::string> lines);

// --- The import -------------------------------------------------------------------

// The import's journal in DataDir (see CommitTogether).
inline constexpr std::string_view kImportJournalName = "import.jnl";

// Merges a checked update into the statistics file at `stat_path` (not for
// week 1) and schedule.dat, and erases the update file at `update_path`: all
// or nothing, through stats.tmp and sched.tmp in WorkDir and the journal.
[[nodiscard]] Result<void> ImportWeeklyUpdate(const WeeklyUpdate& update,
                                              const std::string& stat_path,
                                              const std::string& update_path);
// Run at start-up: finishes an import stopped after its journal was written;
// without a journal, the import's stray temporary files are removed. A
// journal file that is no journal is left alone (Foreign).
[[nodiscard]] Result<JournalState> FinishInterruptedImport();
