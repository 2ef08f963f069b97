// Timings of the season files as the screens use them: every call reopens
// and rereads its file, so these are the costs a click pays.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "seasondb/seasondb.h"

namespace {

// A season of 2001 in a temporary installation: a full schedule, a filled
// statistics file and 30 seasons of history.
class BenchInstall {
 public:
  BenchInstall() {
    std::string pattern = "/tmp/gzr-seasondb-bench-XXXXXX";
    root_ = ::mkdtemp(pattern.data());
    std::filesystem::create_directory(root_ + "/data");
    SetWorkDir(root_);
    std::vector<std::string> table(58, "Statistic 2");
    table[57] = "2001";
    auto schedule = EmptySchedule(kClassicLeague);
    for (int w = 1; w <= 21; ++w) {
      Matchups matchups{};
      for (int g = 1; g <= 15; ++g) matchups[g - 1] = {.home = 2 * g - 1, .visitor = 2 * g};
      schedule[MatchupLine(w) - 1] = JoinMatchups(kClassicLeague, matchups);
    }
    std::vector<std::string> history;
    for (int s = 0; s < 30; ++s) {
      const auto block = HistoryBlockFromSchedule(kClassicLeague, schedule);
      history.insert(history.end(), block.begin(), block.end());
    }
    auto stats = EmptyStatFile(kClassicLeague);
    for (auto& line : stats) line = "05" + std::string(66, '7');
    (void)WriteLinesAtomically(DataPath("football.dat"), table);
    (void)WriteLinesAtomically(DataPath("schedule.dat"), schedule);
    (void)WriteLinesAtomically(DataPath("history.dat"), history);
    (void)WriteLinesAtomically(DataPath("01_stat.dat"), stats);
  }
  ~BenchInstall() { std::filesystem::remove_all(root_); }

 private:
  std::string root_;
};

BenchInstall& Install() {
  static BenchInstall install;
  return install;
}

void BM_ReadScheduleWeek(benchmark::State& state) {
  Install();
  for (auto _ : state) benchmark::DoNotOptimize(OrStop(ReadScheduleWeek(kClassicLeague, 8)));
}
BENCHMARK(BM_ReadScheduleWeek);

void BM_ReadStatWeekRecords(benchmark::State& state) {
  Install();
  for (auto _ : state) {
    const auto lines = OrStop(ReadStatFile(DataPath("01_stat.dat")));
    for (const auto& line : StatWeekBlock(kClassicLeague, lines, 7))
      benchmark::DoNotOptimize(SplitStatRecord(line));
  }
}
BENCHMARK(BM_ReadStatWeekRecords);

void BM_SearchPairInThirtySeasons(benchmark::State& state) {
  Install();
  for (auto _ : state) {
    const auto history = OrStop(ReadHistory());
    for (int block = 1; block <= HistorySeasonCount(history); ++block) {
      benchmark::DoNotOptimize(FindPairInSeason(kClassicLeague, history, block, 29, 30));
    }
  }
}
BENCHMARK(BM_SearchPairInThirtySeasons);

// One score entry: a whole-file rewrite of the schedule, synced to disk.
void BM_RewriteScheduleLine(benchmark::State& state) {
  Install();
  const std::string scores = "2417" + std::string(56, '0');
  for (auto _ : state) OrStop(WriteWeekScores(kClassicLeague, 8, scores));
}
BENCHMARK(BM_RewriteScheduleLine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
