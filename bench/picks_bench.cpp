// A week's computer picks on the demo installation of each league, beside
// its floor: opening and reading each distinct file the picks read, once,
// with one call into a buffer kept between reads. The classic demo's week 9 (15
// games, up to 30 predictions) and the modern demo's week 8 (16 games, up
// to 32: its week 9 has byes), with the demos' 27 past seasons and with 100
// and 300. The first argument is the league's teams. Asserts nothing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "demo_installation.h"
#include "engine/engine.h"

namespace {

const League& LeagueOf(const benchmark::State& state) {
  return state.range(0) == kModernLeague.teams ? kModernLeague : kClassicLeague;
}

// A mid-season week of each demo that has a game in every slot.
int WeekOf(const League& league) {
  return league == kModernLeague ? 8 : 9;
}

DemoInstallation& Demo(const League& league, int seasons) {
  static std::map<std::pair<int, int>, std::unique_ptr<DemoInstallation>> demos;
  auto& demo = demos[{league.teams, seasons}];
  if (!demo) demo = std::make_unique<DemoInstallation>(seasons, 0, league);
  SetWorkDir(demo->Root().string());
  SetMissingStatsHook([](const MissingStatsReport&) {});
  return *demo;
}

void AddOnce(std::vector<std::string>& files, const std::string& path) {
  if (std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
}

// The files a prediction by `formula` reads, added once each.
void PredictionFiles(const PredictionFormula& formula, const std::string& current,
                     const std::string& previous, std::vector<std::string>& files) {
  AddOnce(files, DataPath(kTeamTableName));
  AddOnce(files, current);
  if (formula.last_season) AddOnce(files, previous);
  if (formula.history) AddOnce(files, DataPath(kHistoryName));
  if (formula.adjusted) AddOnce(files, DataPath(kScheduleName));
}

// Every distinct file the week's picks read; `games` the week's games.
std::vector<std::string> PicksFiles(const League& league, int week, std::size_t& games) {
  const std::vector<std::string> table = ReadTeamTable().value();
  const std::string year = SeasonYear(table);
  const std::string current = DataPath(StatFileName(SeasonCode(year)));
  const std::string previous = DataPath(StatFileName(PreviousSeasonCode(year)));
  std::vector<std::string> files = {DataPath(kTeamTableName), DataPath(kScheduleName)};
  const ComputerWeekPicks picks = MakeComputerPicks(league, week).value();
  games = picks.games.size();
  for (const ComputerGamePick& game : picks.games) {
    PredictionFiles(ComputerFormula(week), current, previous, files);
    if (game.computer != kNoPrediction) PredictionFiles(picks.formula, current, previous, files);
  }
  return files;
}

void WeekPicks(benchmark::State& state) {
  const League& league = LeagueOf(state);
  Demo(league, static_cast<int>(state.range(1)));
  const int week = WeekOf(league);
  std::size_t games = 0;
  for (auto _ : state) {
    Result<ComputerWeekPicks> picks = MakeComputerPicks(league, week);
    games = picks.ok() ? picks.value().games.size() : 0;
    benchmark::DoNotOptimize(picks);
  }
  state.SetLabel("week " + std::to_string(week) + ", " + std::to_string(games) + " games");
}

void WeekPicksReadFloor(benchmark::State& state) {
  const League& league = LeagueOf(state);
  Demo(league, static_cast<int>(state.range(1)));
  std::size_t games = 0;
  const std::vector<std::string> files = PicksFiles(league, WeekOf(league), games);
  std::vector<char> buffer;
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const std::string& path : files) bytes += ReadWithOneCall(path, buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetLabel(std::to_string(games) + " games, " + std::to_string(files.size()) + " reads, " +
                 std::to_string(bytes / 1024) + " KiB");
}

void LeaguesAndSeasons(benchmark::internal::Benchmark* b) {
  b->ArgNames({"teams", "seasons"});
  for (const int seasons : {27, 100, 300}) {
    for (const int teams : {kClassicLeague.teams, kModernLeague.teams}) b->Args({teams, seasons});
  }
}

BENCHMARK(WeekPicks)->Apply(LeaguesAndSeasons)->Unit(benchmark::kMillisecond);
BENCHMARK(WeekPicksReadFloor)->Apply(LeaguesAndSeasons)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
