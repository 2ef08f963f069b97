#pragma once
// The season rollover check, run once at start-up: from February of a new
// calendar year it closes the old season (its matchups, scores and sides go
// into the history file) and opens empty files for the new one.
//
// The question to the user goes through RolloverHooks, which the shell fills
// with its MessageBox: the question box (with input) at kRolloverBoxX,
// kRolloverBoxY with icon kRolloverIcon of menu.lib and the title
// kRolloverTitle; a refusal as a notice titled kRolloverRefusalTitle.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "seasondb/file_error.h"

inline constexpr std::string_view kRolloverTitle = "Millenium Check";
inline constexpr std::string_view kRolloverRefusalTitle = "ERROR";
inline constexpr int kRolloverBoxX = 180;
inline constexpr int kRolloverBoxY = 100;
inline constexpr std::string_view kRolloverIconLibrary = "menu.lib";
inline constexpr int kRolloverIcon = 7;
// The rollover's journal in DataDir: it carries the old season until the
// history file holds it. Before its first write the rollover copies every
// file it replaces into DataDir + "archive/" + the old SeasonYear + "/",
// the old pool's pick files too; those then leave DataDir, so the names of
// the old season can be added to the new pool.
inline constexpr std::string_view kRolloverStagingName = "temp.dat";
// The temporary file in WorkDir through which the year line is written.
inline constexpr std::string_view kYearTempName = "dat.tmp";

struct ClockDate {
  int year = 0;
  int month = 0;  // 1..12
};

struct RolloverHooks {
  // Shows `message` with an input line and returns what the user typed ("" for
  // Enter alone). Unset: every question is answered with Enter.
  std::function<std::string(std::string_view message)> ask_year;
  // Tells the user why an answer was refused; the question comes again.
  std::function<void(std::string_view message)> refuse;
};

// "The system shows the current year to be 2001.  If this is correct - press
// ENTER.  Otherwise please enter the correct year."
std::string RolloverQuestion(int clock_year);
// Why an answer was refused, naming what is accepted.
std::string RolloverRefusal(int clock_year);
// The confirmed year for an answer: the clock year for an empty answer, the
// answer itself when it is four digits whose characters 3-4 are the clock
// year's; no value when the answer is refused. Blanks around it are ignored.
std::optional<std::string> ConfirmedYear(std::string_view answer, int clock_year);

enum class RolloverOutcome {
  NotDue,          // the stored year is the clock's, or it is January
  RolledOver,      // a new season was opened
  Resumed,         // an interrupted rollover was finished
  DamagedYear,     // the team table's year line is no year: nothing was done
  ForeignJournal,  // a temp.dat that is not the rollover's journal: left alone, nothing done
};

// The rollover's journal: the old season's block and what the rest of the
// rollover needs to run without the question.
struct RolloverJournal {
  std::vector<std::string> block;  // the old season's 75 lines
  std::string new_year;            // the year line to be written
  int seasons_before = 0;          // seasons the history file held before
  std::string confirmed_year;      // names the new statistics file
  std::string old_year;
  std::string archive;      // "archive/2000", from DataDir
  bool write_stats = true;  // false: the statistics file held entered weeks
};
// The journal's text, one line each: the block, then the fields in the
// order above, then a closing line.
std::vector<std::string> RolloverJournalLines(const RolloverJournal& journal);
// The journal in `text` when the text is exactly one as written (CR LF line
// ends, every field in its form); the archive it names is checked apart.
std::optional<RolloverJournal> ParseRolloverJournal(std::string_view text);

// What start-up tells the user about a temp.dat at `path` that is not the
// rollover's journal.
std::string ForeignJournalMessage(std::string_view path);

// Only the first step of the check: an interrupted rollover is finished
// (Resumed); NotDue when none is pending. Never asks anything: for the
// programs that change the season files without opening a new season.
[[nodiscard]] Result<RolloverOutcome> FinishInterruptedRollover();

// The check. Any failing file operation is returned (the shell stops with
// StopOnFileError); the files are then left in a state from which the next
// start finishes the rollover.
[[nodiscard]] Result<RolloverOutcome> SeasonRolloverCheck(const ClockDate& today,
                                                          const RolloverHooks& hooks);
