// gzr-data backtest: every season of a range replayed week by week in a
// scratch installation of its own (never the user's files): the teams of the
// season named, its games with lines and scores imported, the seasons before
// it in the same games file as history, the team statistics of the season
// and the one before; then the computer picks every week from week 2 with the
// installation's formula and strength factors, and the picks are graded as
// the computer's results screen grades them. With --factors the same weeks
// are decided again for each strength factor of a range: a decision depends
// only on the computer's prediction, the game's line and the factor, so the
// predictions of the replay serve every factor.
//
// Index
//   Arguments      BacktestOptions, ParseBacktestArguments
//   Input files    the games file and the statistics files, split by season
//   Replay         the scratch installation, ReplaySeason
//   Table          the season rows, the total, the factor rows
//   RunBacktest

#include "exchange/backtest.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "exchange/betting_record.h"
#include "exchange/csv.h"
#include "exchange/exchange_internal.h"
#include "exchange/games_csv.h"
#include "exchange/team_stats.h"
#include "setup/setup.h"

namespace {

constexpr int kLargestFactor = 999;
constexpr int kDefaultFactorStep = 10;

// --- Arguments ---------------------------------------------------------------------

struct BacktestOptions {
  int first_season = 0;  // 0: every season of the games file
  int last_season = 0;
  bool sweep = false;
  int first_factor = 0;
  int last_factor = 0;
  int factor_step = kDefaultFactorStep;
  bool step_given = false;
  std::string chart;               // the chart's file, "" for none
  std::vector<std::string> files;  // the games file and the statistics files
};

constexpr std::string_view kBacktestUsage =
    "usage: gzr-data backtest [--seasons A-B] [--factors A-B [--step N]] [--chart FILE.svg]\n"
    "                         GAMES.csv [STATS.csv ...]\n"
    "  replays each season A to B of the games file (games layout or scores-and-lines\n"
    "  layout) with the team statistics files (team stats layout) in a scratch\n"
    "  installation and grades the computer's picks from week 2; nothing in the\n"
    "  current folder is read or written but the files named.\n"
    "  --factors A-B   also decides the same weeks with every strength factor A, A + N,\n"
    "                  ... up to B (0 to 999, tenths of a point; --step N, default 10)\n"
    "  --chart FILE.svg  draws the win % by season (and by factor) against 52.38%\n"
    "Exit codes: 0 done, 1 bad arguments, 2 a file operation failed, 3 no season could be\n"
    "replayed (the reasons are listed), 5 done, with seasons or rows passed over (listed).\n";

int BadBacktestArguments(std::ostream& err, const std::string& why) {
  err << "gzr-data: " << why << "\n" << kBacktestUsage;
  return kDataBadArguments;
}

// The options, or the exit code of bad arguments (told on `err`).
std::optional<BacktestOptions> ParseBacktestArguments(std::span<const std::string_view> arguments,
                                                      std::ostream& err, int& exit_code) {
  exit_code = kDataBadArguments;
  BacktestOptions options;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const std::optional<std::string_view> value =
        i + 1 < arguments.size() ? std::optional(arguments[i + 1]) : std::nullopt;
    if (argument == "--seasons") {
      const auto seasons = value ? ParseRange(*value, 1000, 9999) : std::nullopt;
      if (!seasons) {
        BadBacktestArguments(err, "--seasons needs A-B, two years, A <= B");
        return std::nullopt;
      }
      options.first_season = seasons->first;
      options.last_season = seasons->second;
      ++i;
    } else if (argument == "--factors") {
      const auto factors = value ? ParseRange(*value, 0, kLargestFactor) : std::nullopt;
      if (!factors) {
        BadBacktestArguments(err, "--factors needs A-B, 0 <= A <= B <= 999");
        return std::nullopt;
      }
      options.sweep = true;
      options.first_factor = factors->first;
      options.last_factor = factors->second;
      ++i;
    } else if (argument == "--step") {
      const auto step = value ? ParseCount(*value) : std::nullopt;
      if (!step || *step < 1 || *step > kLargestFactor) {
        BadBacktestArguments(err, "--step needs a number, 1 to 999");
        return std::nullopt;
      }
      options.factor_step = *step;
      options.step_given = true;
      ++i;
    } else if (argument == "--chart") {
      if (!value || value->empty()) {
        BadBacktestArguments(err, "--chart needs a file");
        return std::nullopt;
      }
      options.chart = std::string(*value);
      ++i;
    } else if (argument.starts_with("-") && argument.size() > 1) {
      BadBacktestArguments(err, "unknown option \"" + std::string(argument) + "\" for backtest");
      return std::nullopt;
    } else {
      options.files.emplace_back(argument);
    }
  }
  if (options.files.empty()) {
    BadBacktestArguments(err, "backtest needs the games file and the team statistics files");
    return std::nullopt;
  }
  if (options.step_given && !options.sweep) {
    BadBacktestArguments(err, "--step is the step of --factors");
    return std::nullopt;
  }
  if (!options.chart.empty() && !options.chart.ends_with(".svg") &&
      !options.chart.ends_with(".SVG")) {
    BadBacktestArguments(err, "--chart writes an SVG picture: name a file FILE.svg");
    return std::nullopt;
  }
  exit_code = kDataOk;
  return options;
}

// --- Input files -------------------------------------------------------------------

// The column that names a row's season, or -1.
int SeasonColumn(const CsvHeader& header) {
  const int column = header.Find("season");
  return column >= 0 ? column : header.Find("schedule_season");
}

// One row's season, 0 when it names none.
int SeasonOf(const CsvRow& row, int column) {
  return ParseCount(CsvField(row, column)).value_or(0);
}

std::string JoinRow(const std::vector<std::string>& fields) {
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) text += ',';
    text += CsvText(fields[i]);
  }
  return text;
}

// One input file cut down to what the importers read: the header and the
// rows by season, each a line of CSV again with the columns the importer
// reads, and the line of the file it came from. The extract of some seasons
// puts each row on its own line again (blank lines between, which no reader
// takes for a row), so that the importers' messages name the lines of the
// user's file.
struct InputExtract {
  std::string path;
  std::string header;
  std::map<int, std::vector<std::pair<int, std::string>>> rows;  // by season: line, text
};

struct GamesInput {
  InputExtract file;
  std::map<int, std::set<std::string>> clubs;  // by season, the names the file gives
};

// The columns gzr-data's importers read of the two games layouts and the
// team statistics layout.
constexpr std::array<std::string_view, 22> kReadColumns = {
    "season",          "game_type",       "week",
    "gameday",         "home_team",       "away_team",
    "home_score",      "away_score",      "spread_line",
    "total_line",      "schedule_season", "schedule_week",
    "schedule_date",   "team_home",       "team_away",
    "score_home",      "score_away",      "team_favorite_id",
    "spread_favorite", "over_under_line", "team",
    "opponent_team"};

bool ReadColumn(const std::string& name) {
  if (name == "season_type") return true;
  if (std::find(kTeamStatsFigures.begin(), kTeamStatsFigures.end(), name) !=
      kTeamStatsFigures.end()) {
    return true;
  }
  return std::find(kReadColumns.begin(), kReadColumns.end(), name) != kReadColumns.end();
}

InputExtract ExtractOf(const std::string& path, const CsvFile& csv) {
  InputExtract extract;
  extract.path = path;
  const CsvHeader header(csv.rows[0]);
  std::vector<int> kept;
  std::vector<std::string> names;
  for (int column = 0; column < header.Size(); ++column) {
    if (!ReadColumn(header.Name(column))) continue;
    kept.push_back(column);
    names.push_back(csv.rows[0].fields[static_cast<std::size_t>(column)]);
  }
  extract.header = JoinRow(names);
  const int season_column = SeasonColumn(header);
  std::vector<std::string> fields;
  for (std::size_t r = 1; r < csv.rows.size(); ++r) {
    const CsvRow& row = csv.rows[r];
    fields.clear();
    for (int column : kept) fields.emplace_back(CsvField(row, column));
    extract.rows[SeasonOf(row, season_column)].emplace_back(row.line, JoinRow(fields));
  }
  return extract;
}

bool HasSeasons(const InputExtract& extract, int first, int last) {
  const auto from = extract.rows.lower_bound(first);
  return from != extract.rows.end() && from->first <= last;
}

// The rows of the seasons `first` to `last` as a file, each on the line it
// has in the user's file.
std::vector<std::string> RowsOfSeasons(const InputExtract& extract, int first, int last) {
  std::vector<const std::pair<int, std::string>*> rows;
  for (auto season = extract.rows.lower_bound(first);
       season != extract.rows.end() && season->first <= last; ++season) {
    for (const auto& row : season->second) rows.push_back(&row);
  }
  std::sort(rows.begin(), rows.end(), [](auto a, auto b) { return a->first < b->first; });
  std::vector<std::string> lines{extract.header};
  for (const auto* row : rows) {
    if (static_cast<int>(lines.size()) + 1 < row->first) {
      lines.resize(static_cast<std::size_t>(row->first) - 1);
    }
    lines.push_back(row->second);
  }
  return lines;
}

// What the files named are: one games file, any number of statistics files.
// False, with the exit code, when a file cannot be read or is neither.
bool ReadInputs(const BacktestOptions& options, GamesInput& games, std::vector<InputExtract>& stats,
                std::ostream& err, int& exit_code) {
  std::vector<std::string> refusals;
  bool have_games = false;
  for (const std::string& path : options.files) {
    auto csv = ReadCsvInput(path, err, exit_code);
    if (!csv) return false;
    if (csv->open_quote_line) {
      refusals.push_back(path + ": line " + std::to_string(*csv->open_quote_line) +
                         ": a quoted field is never closed (the file is cut off)");
      continue;
    }
    if (csv->rows.empty()) {
      refusals.push_back(path + " is empty");
      continue;
    }
    const CsvHeader header(csv->rows[0]);
    if (IsTeamStatsHeader(header)) {
      stats.push_back(ExtractOf(path, *csv));
      continue;
    }
    CsvGames read = ReadCsvGames(*csv);
    if (!read.layout) {
      refusals.push_back(path +
                         ": the header is no games file (games layout or scores-and-lines "
                         "layout) and no team statistics file (team stats layout)");
      continue;
    }
    if (have_games) {
      refusals.push_back(path + ": a second games file (" + games.file.path +
                         " is the first); a backtest reads one");
      continue;
    }
    have_games = true;
    games.file = ExtractOf(path, *csv);
    for (const CsvGame& game : read.games) {
      games.clubs[game.season].insert(NameKey(game.home));
      games.clubs[game.season].insert(NameKey(game.visitor));
    }
  }
  if (!have_games && refusals.empty()) {
    refusals.push_back("no games file among the files named");
  }
  if (!refusals.empty()) {
    err << "gzr-data: nothing was replayed:\n";
    for (const std::string& refusal : refusals) err << "  " << refusal << "\n";
    exit_code = kDataRefused;
    return false;
  }
  return true;
}

// --- Replay ------------------------------------------------------------------------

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

// A folder of the system's temporary space, removed with everything in it
// when the object goes: under TMPDIR when it is set, otherwise in the
// memory-backed /dev/shm where the system has one (a replay writes and syncs
// some twenty files a season, which a disk makes the slowest part), otherwise
// in /tmp.
class ScratchFolder {
 public:
  ScratchFolder() {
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
  ~ScratchFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }
  FileError Error() const { return FileError{"create folder", base_, error_number_}; }

 private:
  std::string path_;
  std::string base_;
  int error_number_ = 0;
};

// A week replayed: its schedule and the computer's predictions and picks.
struct ReplayedWeek {
  ScheduleWeek schedule;
  ComputerWeekPicks picks;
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

struct SeasonReplay {
  BacktestSeason row;
  std::vector<ReplayedWeek> weeks;
};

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

// --- Table -------------------------------------------------------------------------

// The columns of the backtest's records: a season's counts run past 999.
constexpr RecordWidths kWidths{.counts = 5, .ret = 5};

std::string Record(int wins, int losses, int ties) {
  return BettingRecord(wins, losses, ties, kWidths);
}

std::string Records(const GradeCounts& counts) {
  return Record(counts.ats_wins, counts.ats_losses, counts.ats_ties) + "  |" +
         Record(counts.ou_wins, counts.ou_losses, counts.ou_ties);
}

constexpr std::string_view kRecordColumns = "  won  lost tied   win %    units  return";

void PrintSeasons(std::ostream& out, const std::vector<SeasonReplay>& replays,
                  const StrengthFactors& factors, const std::string& games_path) {
  out << "Backtest of the computer's picks, weeks 2 on, " << games_path << "; strength factors "
      << factors.ats << " (spread) and " << factors.ou << " (total)\n";
  out << "Break-even at -110: 52.38%; units = won - 1.10 x lost; return = units / (1.10 x "
         "(won + lost)); ties count nothing\n\n";
  out << "              "
      << "against the spread" << std::string(24, ' ') << "|  totals\n";
  out << "season clubs  " << kRecordColumns.substr(1) << "  |" << kRecordColumns << "  notes\n";
  GradeCounts total;
  int replayed = 0;
  for (const SeasonReplay& replay : replays) {
    const BacktestSeason& row = replay.row;
    char head[32];
    std::snprintf(head, sizeof head, "%-6d %5d ", row.season, row.clubs);
    std::string notes;
    for (std::size_t i = 0; i < row.notes.size(); ++i) notes += (i ? "; " : "") + row.notes[i];
    out << head << Records(row.counts) << (notes.empty() ? "" : "  " + notes) << "\n";
    total.Add(row.counts);
    replayed += row.replayed ? 1 : 0;
  }
  out << "total        " << Records(total) << "  " << replayed
      << (replayed == 1 ? " season" : " seasons") << " replayed\n";
}

void PrintFactors(std::ostream& out, const std::vector<BacktestFactor>& factors) {
  out << "\nThe same weeks with each strength factor (tenths of a point) for the spread and the "
         "total:\n";
  out << "              against the spread" << std::string(24, ' ') << "|  totals\n";
  out << "factor  picks " << kRecordColumns.substr(1) << "  | picks" << kRecordColumns << "\n";
  for (const BacktestFactor& factor : factors) {
    const GradeCounts& c = factor.counts;
    char head[64];
    std::snprintf(head, sizeof head, "%6d %6d ", factor.factor,
                  c.ats_wins + c.ats_losses + c.ats_ties);
    char ou_picks[16];
    std::snprintf(ou_picks, sizeof ou_picks, "%6d", c.ou_wins + c.ou_losses + c.ou_ties);
    out << head << Record(c.ats_wins, c.ats_losses, c.ats_ties) << "  |" << ou_picks
        << Record(c.ou_wins, c.ou_losses, c.ou_ties) << "\n";
  }
}

}  // namespace

std::optional<double> WinPercent(int wins, int losses) {
  if (wins + losses <= 0) return std::nullopt;
  return 100.0 * wins / (wins + losses);
}

int RunBacktest(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  int code = kDataOk;
  const auto options = ParseBacktestArguments(arguments, err, code);
  if (!options) return code;
  GamesInput games;
  std::vector<InputExtract> stats;
  if (!ReadInputs(*options, games, stats, err, code)) return code;
  if (games.clubs.empty()) {
    err << "gzr-data: nothing was replayed; " << games.file.path << " holds no game\n";
    return kDataRefused;
  }
  const int first = options->first_season ? options->first_season : games.clubs.begin()->first;
  const int last = options->last_season ? options->last_season : games.clubs.rbegin()->first;
  if (games.clubs.lower_bound(first) == games.clubs.upper_bound(last)) {
    err << "gzr-data: nothing was replayed; " << games.file.path << " holds no game of the seasons "
        << first << " to " << last << " (its seasons: " << games.clubs.begin()->first << " to "
        << games.clubs.rbegin()->first << ")\n";
    return kDataRefused;
  }

  ScratchFolder scratch;
  if (!scratch.ok()) return FileFailure(err, scratch.Error());
  std::vector<SeasonReplay> replays;
  int passed_over = 0;
  for (int season = first; season <= last; ++season) {
    SeasonReplay replay;
    if (!ReplaySeason(games, stats, scratch.Path(), season, replay, err, code, passed_over)) {
      return code;
    }
    // Each season's folder goes once it is replayed: the weeks kept hold
    // everything the table and the factors need.
    std::error_code ignored;
    std::filesystem::remove_all(scratch.Path() + "/" + std::to_string(season), ignored);
    replays.push_back(std::move(replay));
  }

  const StrengthFactors installation_factors{};
  PrintSeasons(out, replays, installation_factors, games.file.path);
  BacktestChartData chart;
  chart.installation_factors = installation_factors;
  if (options->sweep) {
    for (int factor = options->first_factor; factor <= options->last_factor;
         factor += options->factor_step) {
      chart.factors.push_back({factor, CountsWithFactor(replays, factor)});
    }
    PrintFactors(out, chart.factors);
  }
  for (const SeasonReplay& replay : replays) chart.seasons.push_back(replay.row);
  if (!options->chart.empty()) {
    const std::string svg = BacktestChartSvg(chart);
    std::vector<std::string> lines;
    std::istringstream text(svg);
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    if (auto written = WriteLinesAtomically(options->chart, lines); !written) {
      return FileFailure(err, written.error());
    }
    out << "gzr-data: the chart is in " << options->chart << "\n";
  }
  const bool any = std::any_of(replays.begin(), replays.end(),
                               [](const SeasonReplay& r) { return r.row.replayed; });
  if (!any) {
    err << "gzr-data: no season could be replayed\n";
    return kDataRefused;
  }
  const bool all = std::all_of(replays.begin(), replays.end(), [](const SeasonReplay& r) {
    return r.row.replayed || r.row.clubs == 0;
  });
  return passed_over == 0 && all ? kDataOk : kDataPassedOver;
}
