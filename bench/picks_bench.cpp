// A week's computer picks on the demo installation (week 9: 15 games, up
// to 30 predictions, every file read afresh for each), beside its floor:
// opening and reading the same files, each with one call into a buffer
// kept between reads, in the same order and as often. With the demo's 27
// past seasons and with 100 and 300. Asserts nothing.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "demo_installation.h"
#include "engine/engine.h"

namespace {

constexpr int kWeek = 9;

DemoInstallation& Demo(int seasons) {
  static std::map<int, std::unique_ptr<DemoInstallation>> demos;
  auto& demo = demos[seasons];
  if (!demo) demo = std::make_unique<DemoInstallation>(seasons);
  SetWorkDir(demo->Root().string());
  SetMissingStatsHook([](const MissingStatsReport&) {});
  return *demo;
}

// The files one PredictGame call reads for `formula`, in its order.
void PredictionFiles(const PredictionFormula& formula, const std::string& current,
                     const std::string& previous, std::vector<std::string>& files) {
  files.push_back(DataPath(kTeamTableName));
  files.push_back(current);
  if (formula.last_season) files.push_back(previous);
  if (formula.history) files.push_back(DataPath(kHistoryName));
  if (formula.adjusted) files.push_back(DataPath(kScheduleName));
}

// Every file the week's picks read, in order, as one run of MakeComputerPicks reads them.
std::vector<std::string> PicksFiles() {
  const std::vector<std::string> table = ReadTeamTable().value();
  const std::string year = SeasonYear(table);
  const std::string current = DataPath(StatFileName(SeasonCode(year)));
  const std::string previous = DataPath(StatFileName(PreviousSeasonCode(year)));
  std::vector<std::string> files = {DataPath(kTeamTableName), DataPath(kScheduleName)};
  const ComputerWeekPicks picks = MakeComputerPicks(kClassicLeague, kWeek).value();
  for (const ComputerGamePick& game : picks.games) {
    PredictionFiles(ComputerFormula(kWeek), current, previous, files);
    if (game.computer != kNoPrediction) PredictionFiles(picks.formula, current, previous, files);
  }
  return files;
}

void WeekPicks(benchmark::State& state) {
  Demo(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Result<ComputerWeekPicks> picks = MakeComputerPicks(kClassicLeague, kWeek);
    benchmark::DoNotOptimize(picks);
  }
}

void WeekPicksReadFloor(benchmark::State& state) {
  Demo(static_cast<int>(state.range(0)));
  const std::vector<std::string> files = PicksFiles();
  std::vector<char> buffer;
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const std::string& path : files) bytes += ReadWithOneCall(path, buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetLabel(std::to_string(files.size()) + " reads, " + std::to_string(bytes / 1024) + " KiB");
}

BENCHMARK(WeekPicks)->Arg(27)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(WeekPicksReadFloor)->Arg(27)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
