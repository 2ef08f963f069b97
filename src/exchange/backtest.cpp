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
//                  (backtest_input.cpp)
//   Replay         the scratch installation, ReplaySeason (backtest_replay.cpp)
//   Table          the season rows, the total, the factor rows
//   RunBacktest
// What the files share is in backtest_internal.h (BacktestOptions there).

#include "exchange/backtest.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>

#include "exchange/backtest_internal.h"
#include "exchange/betting_record.h"
#include "exchange/exchange_internal.h"
#include "exchange/games_csv.h"

namespace {

using backtest::BacktestOptions;
using backtest::CountsWithFactor;
using backtest::GamesInput;
using backtest::InputExtract;
using backtest::ReadInputs;
using backtest::ReplaySeason;
using backtest::ScratchFolder;
using backtest::SeasonReplay;

constexpr int kLargestFactor = 999;

// --- Arguments ---------------------------------------------------------------------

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
