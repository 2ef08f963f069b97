#include "seasondb/season_rollover.h"

#include <cerrno>
#include <string>
#include <vector>

#include "seasondb/atomic_rewrite.h"
#include "seasondb/history_file.h"
#include "seasondb/paths.h"
#include "seasondb/pick_file.h"
#include "seasondb/schedule_file.h"
#include "seasondb/stat_file.h"
#include "seasondb/team_table.h"
#include "seasondb/text_file.h"

// How the rollover survives a stop at any point.
//
// Every file is written whole through a temporary file and renamed into
// place, so each file is at all times wholly old or wholly new; what remains
// is to order the steps so that a restart can always tell where it was.
//
// The old season exists in the schedule until the schedule is reset, and
// from then on only in the staging file temp.dat until the history file
// holds it. So temp.dat is written (in one step) before the schedule is
// touched, and it is the rollover's journal: its lines 1-75 are the old
// season's block, line 76 the new year and line 77 the number of seasons
// the history file held before. While temp.dat exists a rollover is under
// way, and every start finishes it before anything else:
//
//   - resetting the schedule and writing the year line are repeated as they
//     are (writing the same contents twice is harmless);
//   - the history append is done only while the history file still holds the
//     recorded number of seasons, so the season is added exactly once;
//   - temp.dat is erased last.
//
// A stop before temp.dat exists leaves the schedule and the year line
// untouched, so the next start simply runs the whole rollover again (the new
// statistics, computer picks and member files are written afresh).

namespace {

constexpr int kStagingYearLine = kHistoryBlockLines + 1;
constexpr int kStagingSeasonsLine = kHistoryBlockLines + 2;

struct Staging {
  std::vector<std::string> block;  // the old season's 75 lines
  std::string new_year;
  std::optional<int> seasons_before;  // unknown for a staging file without its journal lines
};

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

// The staging file, when one is there. A file too short to hold a season is
// no staging: it cannot carry the old season, and the schedule still does.
Result<std::optional<Staging>> ReadStaging(int clock_year) {
  const std::string path = DataPath(kRolloverStagingName);
  auto lines = ReadLines(path);
  if (!lines.ok()) {
    if (lines.error().error_number == ENOENT) return std::optional<Staging>{};
    return lines.error();
  }
  const auto& text = lines.value();
  if (static_cast<int>(text.size()) < kHistoryBlockLines) return std::optional<Staging>{};

  Staging staging;
  staging.block.assign(text.begin(), text.begin() + kHistoryBlockLines);
  const std::string year(LineAt(text, kStagingYearLine));
  const std::string seasons(LineAt(text, kStagingSeasonsLine));
  staging.new_year = year.size() == 4 && AllDigits(year) ? year : std::to_string(clock_year);
  if (AllDigits(seasons) && seasons.size() <= 6) {
    staging.seasons_before = FieldNumber(seasons, 1, static_cast<int>(seasons.size()));
  }
  return std::optional<Staging>{std::move(staging)};
}

// Steps from the schedule reset on; each may be repeated after a stop.
Result<void> FinishRollover(const Staging& staging) {
  if (auto reset = WriteLinesAtomically(DataPath(kScheduleName), EmptySchedule()); !reset.ok()) {
    return reset;
  }

  // Only the year line: a team name of four characters must stay a name.
  const LineReplacement year_line[] = {{kSeasonYearLine, staging.new_year}};
  if (auto year = RewriteLines(DataPath(kTeamTableName), kYearTempName, year_line); !year.ok()) {
    return year;
  }

  auto history = ReadHistory();
  if (!history.ok()) return history.error();
  const bool appended = staging.seasons_before.has_value() &&
                        HistorySeasonCount(history.value()) > *staging.seasons_before;
  if (!appended) {
    if (auto append = AppendHistorySeason(staging.block); !append.ok()) return append;
  }
  return RemoveFile(DataPath(kRolloverStagingName));
}

std::string AskForYear(int clock_year, const RolloverHooks& hooks) {
  while (true) {
    const std::string answer = hooks.ask_year ? hooks.ask_year(RolloverQuestion(clock_year)) : "";
    if (auto year = ConfirmedYear(answer, clock_year)) return *year;
    if (hooks.refuse) hooks.refuse(RolloverRefusal(clock_year));
  }
}

}  // namespace

std::string RolloverQuestion(int clock_year) {
  return "The system shows the current year to be " + std::to_string(clock_year) +
         ".  If this " + "is correct - press ENTER.  Otherwise please enter the " +
         "correct year.";
}

std::string RolloverRefusal(int clock_year) {
  const std::string year = std::to_string(clock_year);
  return "Please enter the year as four digits ending in " + SeasonCode(year) +
         ", or press ENTER for " + year + ".";
}

std::optional<std::string> ConfirmedYear(std::string_view answer, int clock_year) {
  const std::string clock = std::to_string(clock_year);
  const std::string typed = Trimmed(answer);
  if (typed.empty()) return clock;
  if (typed.size() != 4 || !AllDigits(typed)) return std::nullopt;
  if (SeasonCode(typed) != SeasonCode(clock)) return std::nullopt;
  return typed;
}

Result<RolloverOutcome> SeasonRolloverCheck(const ClockDate& today, const RolloverHooks& hooks) {
  auto table = ReadTeamTable();
  if (!table.ok()) return table.error();
  if (!SeasonYearIntact(table.value())) return RolloverOutcome::DamagedYear;

  // An interrupted rollover is finished first, whatever the date says now.
  auto staged = ReadStaging(today.year);
  if (!staged.ok()) return staged.error();
  if (staged.value()) {
    if (auto finished = FinishRollover(*staged.value()); !finished.ok()) return finished.error();
    return RolloverOutcome::Resumed;
  }

  const std::string clock_year = std::to_string(today.year);
  if (SeasonYear(table.value()) == clock_year || today.month == 1) return RolloverOutcome::NotDue;

  const std::string confirmed = AskForYear(today.year, hooks);

  const std::string stat_path = DataPath(StatFileName(SeasonCode(confirmed)));
  if (auto stats = WriteLinesAtomically(stat_path, EmptyStatFile()); !stats.ok()) {
    return stats.error();
  }
  if (auto picks = WriteLinesAtomically(DataPath(kComputerPicksName), EmptyPickFile());
      !picks.ok()) {
    return picks.error();
  }
  if (auto members = WriteLinesAtomically(DataPath(kMemberListName), EmptyMemberList());
      !members.ok()) {
    return members.error();
  }

  // The old season, staged with the journal lines before the schedule is reset.
  auto schedule = ReadSchedule();
  if (!schedule.ok()) return schedule.error();
  auto history = ReadHistory();
  if (!history.ok()) return history.error();
  Staging staging{.block = HistoryBlockFromSchedule(schedule.value()),
                  .new_year = clock_year,
                  .seasons_before = HistorySeasonCount(history.value())};
  std::vector<std::string> staging_lines = staging.block;
  staging_lines.push_back(staging.new_year);
  staging_lines.push_back(std::to_string(*staging.seasons_before));
  if (auto staged_now = WriteLinesAtomically(DataPath(kRolloverStagingName), staging_lines);
      !staged_now.ok()) {
    return staged_now.error();
  }

  if (auto finished = FinishRollover(staging); !finished.ok()) return finished.error();
  return RolloverOutcome::RolledOver;
}
