// The computer picks screen of a 15-game week, from the click on the week
// to the drawn screen: the week's predictions and picks (30 predictions,
// every file read afresh) and the drawing of every row, logos included
// when the installer's pictures are at hand.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "seasondb/seasondb.h"
#include "shell/installation.h"
#include "views/views_internal.h"

namespace {

std::string Two(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// Week 8 of 15 games with statistics of weeks 1 to 7 and a week formula
// that adds the history and adjusted predictions.
void MakeWeek8(const Installation& install) {
  std::vector<std::string> stats = install.ReadLines("data/01_stat.dat");
  for (int week = 1; week <= 7; ++week) {
    for (int team = 1; team <= 30; ++team) {
      stats[static_cast<std::size_t>((week - 1) * 30 + team - 1)] = TestStatLine(team, week);
    }
  }
  install.WriteLines("data/01_stat.dat", stats);
  std::string matchups, sides, totals;
  for (int g = 1; g <= 15; ++g) {
    matchups += Two(2 * g - 1) + Two(2 * g);
    sides += g % 2 == 0 ? "035000" : "000070";
    totals += std::to_string(380 + 5 * g);
  }
  install.SetLine("data/schedule.dat", 8, matchups);
  install.SetLine("data/schedule.dat", 33, sides);
  install.SetLine("data/schedule.dat", 58, totals);
  install.SetLine("data/schedule.dat", 483, "100011010");
}

void ComputerPicksWeek(benchmark::State& state) {
  Installation install;
  MakeWeek8(install);
  const bool logos = install.AddSetupPictures();
  SetWorkDir(install.Dir().string());
  SetMissingStatsHook([](const MissingStatsReport&) {});
  InitGraph();
  for (auto _ : state) {
    const ComputerWeekPicks picks = OrStop(MakeComputerPicks(kClassicLeague, 8));
    ClearViewPort();
    DrawComputerPicksWeek(picks);
    benchmark::DoNotOptimize(Screen().pixels.data());
  }
  state.SetLabel(logos ? "with logos" : "without logos");
}
BENCHMARK(ComputerPicksWeek)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
