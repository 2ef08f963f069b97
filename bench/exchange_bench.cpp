// Timings of gzr-data's imports: 50 seasons of a CSV file into an empty
// history, and one season into an empty schedule, as a user runs them; and
// the backtest of 25 made-up seasons, alone and with a sweep of 21 strength
// factors, beside its floor: reading and parsing the two input files.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/csv.h"
#include "exchange/exchange.h"
#include "seasondb/seasondb.h"
#include "setup/setup.h"

namespace {

constexpr int kSeasonYear = 1997;

// An installation of the 1997 season whose teams are "City n Team n", and a
// CSV file of the scores-and-lines layout with the seasons first..last: 17
// weeks of 15 games (a round robin) and four play-off rounds each.
class BenchFolder {
 public:
  BenchFolder(int first, int last) {
    std::string pattern = "/tmp/gzr-exchange-bench-XXXXXX";
    root_ = ::mkdtemp(pattern.data());
    (void)WriteInstallation(root_, BuildInstallation(kSeasonYear, false, 1));
    SetWorkDir(root_);
    std::vector<std::string> table = ReadTeamTable().value();
    for (int n = 1; n <= kTeamCount; ++n) table[TeamNameLine(n) - 1] = Name(n);
    (void)WriteLinesAtomically(DataPath(kTeamTableName), table);
    std::string csv =
        "schedule_date,schedule_season,schedule_week,schedule_playoff,team_home,score_home,"
        "score_away,team_away,team_favorite_id,spread_favorite,over_under_line,stadium,"
        "stadium_neutral,weather_temperature,weather_wind_mph,weather_humidity,weather_detail\n";
    const char* rounds[] = {"Wildcard", "Division", "Conference", "Superbowl"};
    for (int season = first; season <= last; ++season) {
      for (int week = 1; week <= 21; ++week) {
        const int games = week <= 17 ? 15 : week == 18 || week == 19 ? 4 : week == 20 ? 2 : 1;
        for (int g = 0; g < games; ++g) {
          // Circle method: team 30 meets team r + 1, the others pair around r.
          const int r = week - 1;
          const int a = g == 0 ? 30 : (r + g) % 29 + 1;
          const int b = g == 0 ? r % 29 + 1 : (r + 29 - g) % 29 + 1;
          csv += "9/7/" + std::to_string(season) + "," + std::to_string(season) + "," +
                 (week <= 17 ? std::to_string(week) : rounds[week - 18]) + ",FALSE," + Name(a) +
                 "," + std::to_string(10 + (a + week) % 25) + "," +
                 std::to_string(7 + (b + season) % 20) + "," + Name(b) + "," + Name(a) + ",-" +
                 std::to_string(1 + g % 9) + ".5," + std::to_string(36 + g % 10) +
                 ",Stadium,FALSE,60,5,,\n";
        }
      }
    }
    csv_path_ = root_ + "/seasons.csv";
    std::ofstream(csv_path_) << csv;
  }
  ~BenchFolder() { std::filesystem::remove_all(root_); }

  static std::string Name(int n) {
    return "City " + std::to_string(n) + " Team" + std::to_string(n);
  }
  const std::string& CsvPath() const { return csv_path_; }

 private:
  std::string root_;
  std::string csv_path_;
};

void Import(benchmark::State& state, std::vector<std::string_view> arguments,
            std::string_view emptied, const std::vector<std::string>& empty_lines) {
  for (auto _ : state) {
    state.PauseTiming();
    (void)WriteLinesAtomically(DataPath(emptied), empty_lines);
    state.ResumeTiming();
    std::ostringstream out;
    std::ostringstream err;
    if (RunData(arguments, out, err) != kDataOk) state.SkipWithError(err.str().c_str());
  }
}

void BM_ImportFiftySeasonsOfHistory(benchmark::State& state) {
  BenchFolder folder(kSeasonYear - 50, kSeasonYear - 1);
  Import(state, {"import", "--history", folder.CsvPath()}, kHistoryName, {});
}
BENCHMARK(BM_ImportFiftySeasonsOfHistory)->Unit(benchmark::kMillisecond);

void BM_ImportOneSeason(benchmark::State& state) {
  BenchFolder folder(kSeasonYear, kSeasonYear);
  Import(state, {"import", folder.CsvPath()}, kScheduleName, EmptySchedule(kClassicLeague));
}
BENCHMARK(BM_ImportOneSeason)->Unit(benchmark::kMillisecond);

#if defined(GZR_BACKTEST_GAMES)

void Backtest(benchmark::State& state, std::vector<std::string_view> arguments) {
  for (auto _ : state) {
    std::ostringstream out;
    std::ostringstream err;
    if (RunData(arguments, out, err) != kDataOk) state.SkipWithError(err.str().c_str());
  }
}

void BM_BacktestTwentyFiveSeasons(benchmark::State& state) {
  Backtest(state, {"backtest", "--seasons", "2000-2024", GZR_BACKTEST_GAMES, GZR_BACKTEST_STATS});
}
BENCHMARK(BM_BacktestTwentyFiveSeasons)->Unit(benchmark::kMillisecond);

void BM_BacktestTwentyFiveSeasonsAndFactors50To250(benchmark::State& state) {
  Backtest(state, {"backtest", "--seasons", "2000-2024", "--factors", "50-250", GZR_BACKTEST_GAMES,
                   GZR_BACKTEST_STATS});
}
BENCHMARK(BM_BacktestTwentyFiveSeasonsAndFactors50To250)->Unit(benchmark::kMillisecond);

// The floor: the two files read and parsed as CSV, nothing more.
void BM_BacktestFloorReadTheInputs(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* path : {GZR_BACKTEST_GAMES, GZR_BACKTEST_STATS}) {
      std::ifstream in(path, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      benchmark::DoNotOptimize(ParseCsv(text.str()).rows.size());
    }
  }
}
BENCHMARK(BM_BacktestFloorReadTheInputs)->Unit(benchmark::kMillisecond);

#endif

}  // namespace

BENCHMARK_MAIN();
