// Timings of gzr-data's imports, as a user runs them: 50 seasons of a CSV
// file into an empty history, and one season into an empty schedule; and in
// the modern league, 25 seasons of the games layout (24 into the history,
// the last into the schedule) and that season's team statistics, beside
// reading and splitting the same files (the floor).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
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

// A modern installation of the 2026 season and, from the fixtures'
// generator, the games of 2002 to 2026 and the team statistics of 2026
// (made once for every benchmark of the run).
constexpr int kModernYear = 2026;

class ModernFolder {
 public:
  ModernFolder() {
    std::string pattern = "/tmp/gzr-exchange-bench-XXXXXX";
    root_ = ::mkdtemp(pattern.data());
    (void)WriteInstallation(root_, BuildInstallation(kModernYear, false, 1, kModernLeague));
    SetWorkDir(root_);
    const std::string command = std::string("python3 ") + GZR_SEASON_TOOL + " " +
                                std::to_string(kModernYear - 24) + " " +
                                std::to_string(kModernYear) + " --games " + Games() + " --stats " +
                                Stats() + " --stats-from " + std::to_string(kModernYear);
    ok_ = std::system(command.c_str()) == 0 && Run({"teams", Games()}) &&
          Run({"import", "--history", Games()}) && Run({"import", Games()});
  }
  ~ModernFolder() { std::filesystem::remove_all(root_); }

  static bool Run(std::vector<std::string_view> arguments) {
    std::ostringstream out;
    std::ostringstream err;
    return RunData(arguments, out, err) == kDataOk;
  }
  bool ok() const { return ok_; }
  std::string Games() const { return root_ + "/games.csv"; }
  std::string Stats() const { return root_ + "/stats.csv"; }

 private:
  std::string root_;
  bool ok_ = false;
};

ModernFolder& Modern() {
  static ModernFolder folder;
  SetWorkDir(folder.Games().substr(0, folder.Games().rfind('/')));
  return folder;
}

void ModernImport(benchmark::State& state, std::vector<std::string_view> arguments,
                  std::string_view emptied, const std::vector<std::string>& empty_lines) {
  if (!Modern().ok()) {
    state.SkipWithError("the modern seasons could not be made");
    return;
  }
  const auto kept = ReadLines(DataPath(emptied));
  Import(state, arguments, emptied, empty_lines);
  if (kept.ok()) (void)WriteLinesAtomically(DataPath(emptied), kept.value());
}

void BM_ModernImport24SeasonsOfHistory(benchmark::State& state) {
  const std::string games = Modern().Games();
  ModernImport(state, {"import", "--history", games}, kHistoryName, {});
}
BENCHMARK(BM_ModernImport24SeasonsOfHistory)->Unit(benchmark::kMillisecond);

void BM_ModernImportTheSeasonOf25(benchmark::State& state) {
  const std::string games = Modern().Games();
  ModernImport(state, {"import", games}, kScheduleName, EmptySchedule(kModernLeague));
}
BENCHMARK(BM_ModernImportTheSeasonOf25)->Unit(benchmark::kMillisecond);

void BM_ModernImportTeamStatistics(benchmark::State& state) {
  const std::string stats = Modern().Stats();
  ModernImport(state, {"import-stats", stats}, "26_stat.dat", EmptyStatFile(kModernLeague));
}
BENCHMARK(BM_ModernImportTeamStatistics)->Unit(benchmark::kMillisecond);

// The floor: reading and splitting the two files, nothing more.
void BM_ModernReadAndSplitBothFiles(benchmark::State& state) {
  if (!Modern().ok()) {
    state.SkipWithError("the modern seasons could not be made");
    return;
  }
  for (auto _ : state) {
    for (const std::string& path : {Modern().Games(), Modern().Stats()}) {
      std::ifstream in(path, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      benchmark::DoNotOptimize(ParseCsv(text.str()).rows.size());
    }
  }
}
BENCHMARK(BM_ModernReadAndSplitBothFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
