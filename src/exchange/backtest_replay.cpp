// gzr-data backtest, its replay: a season replayed week by week in a scratch
// installation of its own, and the weeks replayed decided again with each
// strength factor of a sweep.

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/backtest_internal.h"
#include "exchange/exchange_internal.h"
#include "setup/setup.h"

namespace backtest {

ScratchFolder::ScratchFolder() {
  std::string base = "/tmp";
  std::error_code error;
  if (const char* tmpdir = std::getenv("TMPDIR"); tmpdir != nullptr && *tmpdir != '\0') {
    base = tmpdir;
  } else if (std::filesystem::is_directory("/dev/shm", error) &&
             ::access("/dev/shm", W_OK | X_OK) == 0) {
    base = "/dev/shm";
  }
  base_ = base + "/gzr-backtest-XXXXXX";
  std::string pattern = base_;
  if (::mkdtemp(pattern.data()) != nullptr) {
    path_ = pattern;
  } else {
    error_number_ = errno;
  }
}

ScratchFolder::~ScratchFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

namespace {

// WorkDir pointed at a scratch installation while the object lives.
class WorkDirScope {
 public:
  explicit WorkDirScope(const std::string& folder) : previous_(WorkDir()) { SetWorkDir(folder); }
  ~WorkDirScope() { SetWorkDir(previous_); }
  WorkDirScope(const WorkDirScope&) = delete;
  WorkDirScope& operator=(const WorkDirScope&) = delete;

 private:
  std::string previous_;
};

// The league of a season of `clubs` clubs: the modern one for 31 or 32.
League LeagueOfClubs(int clubs) {
  return clubs >= 31 ? kModernLeague : kClassicLeague;
}

bool AnyGame(const ScheduleWeek& week) {
  return std::any_of(week.matchups.begin(), week.matchups.begin() + week.league.slots,
                     [](const Matchup& m) { return !m.Empty(); });
}

bool AnyLine(const ScheduleWeek& week) {
  for (int slot = 1; slot <= week.league.slots; ++slot) {
    const GameLine game = GameLineOf(week, slot);
    if (game.matchup.home != 0 && game.sides.SpreadTenths() + game.total_tenths != 0) return true;
  }
  return false;
}

enum class Step { Done, Refused, Failed };

// Runs one command of gzr-data in the scratch installation. What it lists
// as passed over is told on `err` under the season; a refusal ends the
// season's replay and a failed file operation the backtest (with the reason
// told).
// The extract it reads stands for `user_file` in what is told, and its rows
// stand on the lines they have there.
Step RunStep(int (*command)(const DataOptions&, std::ostream&, std::ostream&),
             const DataOptions& options, const std::string& user_file, int season,
             std::ostream& err, int& passed_over) {
  std::ostringstream out;
  std::ostringstream problems;
  const int code = command(options, out, problems);
  const auto tell = [&](const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      for (std::size_t at = line.find(options.file); at != std::string::npos;
           at = line.find(options.file, at + user_file.size())) {
        line.replace(at, options.file.size(), user_file);
      }
      if (line.starts_with("gzr-data: ")) line.erase(0, 10);
      err << "gzr-data: season " << season << ": " << line << "\n";
    }
  };
  if (code == kDataOk) return Step::Done;
  if (code == kDataFileError) {
    tell(problems.str());
    return Step::Failed;
  }
  if (code == kDataPassedOver) {
    ++passed_over;
    // The rows passed over are listed on the command's output, after the
    // line that says how many there are.
    const std::string text = out.str();
    const std::size_t start = text.find(" passed over (--skip-refused)");
    if (start != std::string::npos) {
      std::string listed = text.substr(text.rfind('\n', start) + 1);
      std::string rows;
      std::istringstream lines(listed);
      bool first = true;
      for (std::string line; std::getline(lines, line);) {
        if (!first && !line.starts_with("  ")) break;
        rows += line + "\n";
        first = false;
      }
      tell(rows);
    }
    return Step::Done;
  }
  err << "gzr-data: season " << season << ": " << options.command
      << (options.history ? " --history " : " ") << user_file
      << " was refused; the season is not replayed\n";
  std::string text = problems.str();
  constexpr std::string_view kNothingWritten = "gzr-data: nothing was written; ";
  if (text.starts_with(kNothingWritten)) text.erase(10, kNothingWritten.size() - 10);
  tell(text);
  return Step::Refused;
}

}  // namespace

// Replays `season` in a folder of `scratch`. False only when a file
// operation of the replay's own fails (told on `err`, with the exit code);
// a season that cannot be imported is a row that says so.
bool ReplaySeason(const GamesInput& games, const std::vector<InputExtract>& stats,
                  const std::string& scratch, int season, SeasonReplay& replay, std::ostream& err,
                  int& exit_code, int& passed_over) {
  BacktestSeason& row = replay.row;
  row.season = season;
  const auto clubs = games.clubs.find(season);
  row.clubs = clubs == games.clubs.end() ? 0 : static_cast<int>(clubs->second.size());
  if (row.clubs == 0) {
    row.notes.push_back("no games in the file");
    return true;
  }
  const League league = LeagueOfClubs(row.clubs);

  // The installation: the data files and gzr.cfg of a new one; the title
  // picture and the icon libraries are no part of a replay. Its files to
  // import: the season's games, the seasons before it that the computer's
  // history prediction looks at, and the statistics of the season and the
  // one before.
  const std::string folder = scratch + "/" + std::to_string(season);
  const Installation installation = BuildSeasonFiles(season, league);
  if (auto written = WriteInstallation(folder, installation); !written) {
    exit_code = FileFailure(err, written.error());
    return false;
  }
  const int history_seasons = ComputerFormula(2).history_seasons;
  const std::string games_path = folder + "/games.csv";
  const std::string history_path = folder + "/history.csv";
  const bool has_history = HasSeasons(games.file, season - history_seasons, season - 1);
  const auto any_stats = [&](int first, int last) {
    return std::any_of(stats.begin(), stats.end(),
                       [&](const InputExtract& file) { return HasSeasons(file, first, last); });
  };
  const bool has_stats = any_stats(season, season);
  if (!has_stats) row.notes.push_back("no statistics of " + std::to_string(season));
  if (has_stats && !any_stats(season - 1, season - 1)) {
    row.notes.push_back("none of " + std::to_string(season - 1));
  }
  for (const auto& [path, lines] :
       {std::pair{games_path, RowsOfSeasons(games.file, season, season)},
        std::pair{history_path, RowsOfSeasons(games.file, season - history_seasons, season - 1)}}) {
    if (auto written = WriteLinesAtomically(path, lines); !written) {
      exit_code = FileFailure(err, written.error());
      return false;
    }
  }

  WorkDirScope scope(folder);
  DataOptions options;
  options.skip_refused = true;
  // Each step in turn; the first one refused ends the season's replay, a
  // failed file operation the backtest.
  Step step = Step::Done;
  const auto run = [&](auto command, std::string_view name, const std::string& file,
                       const std::string& user_file, bool history, std::string_view what) {
    if (step != Step::Done) return;
    options.command = std::string(name);
    options.file = file;
    options.history = history;
    step = RunStep(command, options, user_file, season, err, passed_over);
    if (step == Step::Refused) {
      row.notes.push_back("not replayed: its " + std::string(what) +
                          " were refused (listed above)");
    }
  };
  run(RunTeams, "teams", games_path, games.file.path, false, "teams");
  if (has_history) run(RunImport, "import", history_path, games.file.path, true, "past seasons");
  run(RunImport, "import", games_path, games.file.path, false, "games");
  // Each statistics file with rows of the season or the one before, in the
  // order named.
  const std::string stats_path = folder + "/stats.csv";
  for (const InputExtract& file : stats) {
    if (step != Step::Done || !HasSeasons(file, season - 1, season)) continue;
    if (auto written = WriteLinesAtomically(stats_path, RowsOfSeasons(file, season - 1, season));
        !written) {
      exit_code = FileFailure(err, written.error());
      return false;
    }
    run(RunImportStats, "import-stats", stats_path, file.path, false, "statistics");
  }
  if (step == Step::Failed) {
    exit_code = kDataFileError;
    return false;
  }
  if (step == Step::Refused) return true;

  row.replayed = true;
  int missing = 0;
  const MissingStatsHook previous =
      SetMissingStatsHook([&missing](const MissingStatsReport&) { ++missing; });
  struct HookRestore {
    const MissingStatsHook& hook;
    ~HookRestore() { SetMissingStatsHook(hook); }
  } restore{previous};
  for (int week = 2; week <= league.weeks; ++week) {
    auto schedule = ReadScheduleWeek(league, week);
    if (!schedule) {
      exit_code = FileFailure(err, schedule.error());
      return false;
    }
    if (!AnyGame(schedule.value())) continue;
    if (!AnyLine(schedule.value())) {
      ++row.weeks_without_lines;
      continue;
    }
    auto picks = MakeComputerPicks(league, week);
    if (!picks) {
      exit_code = FileFailure(err, picks.error());
      return false;
    }
    ++row.picked_weeks;
    row.counts.Add(
        GradePicksLine(schedule.value(), picks.value().picks_line, GradeView::Season).counts);
    replay.weeks.push_back({std::move(schedule).value(), std::move(picks).value()});
  }
  row.missing_predictions = missing;
  if (row.weeks_without_lines > 0) {
    row.notes.push_back(std::to_string(row.weeks_without_lines) +
                        (row.weeks_without_lines == 1 ? " week" : " weeks") + " without lines");
  }
  if (missing > 0) {
    row.notes.push_back(std::to_string(missing) + (missing == 1 ? " prediction" : " predictions") +
                        " short of statistics");
  }
  return true;
}

// The picks of the weeks replayed decided again with `factor` for both the
// spread and the total, graded.
GradeCounts CountsWithFactor(const std::vector<SeasonReplay>& replays, int factor) {
  const StrengthFactors factors{.ats = factor, .ou = factor};
  GradeCounts counts;
  for (const SeasonReplay& replay : replays) {
    for (const ReplayedWeek& week : replay.weeks) {
      std::string line = week.picks.picks_line;
      std::fill(line.begin(), line.end(), '0');
      for (const ComputerGamePick& game : week.picks.games) {
        line.replace(static_cast<std::size_t>(3 * game.slot - 3), 3,
                     DecidePick(week.picks.week, game.computer, game.game, factors));
      }
      counts.Add(GradePicksLine(week.schedule, line, GradeView::Season).counts);
    }
  }
  return counts;
}

}  // namespace backtest
