// What a person waits for on every screen, on the demo installation: from
// the click to the drawn screen, measured from the poll that hands the
// program the press to its next poll, when it waits again with the screen
// drawn. For each screen, the click on the menu that opens it and, where
// the screen has one, the click on week 8 of its week selector; the season
// results of the pool with 5, 30 and 60 members; the picks screen of week 9
// with 27, 100 and 300 past seasons. The floor beside them: reading every
// season file once, each with one call (the least a screen that rereads
// its files can cost). Asserts nothing.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "adjust/adjust.h"
#include "demo_installation.h"
#include "engine/engine.h"
#include "entry/entry.h"
#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/script.h"
#include "pool/pool.h"
#include "reports/reports.h"
#include "toolkit/toolkit.h"
#include "views/views.h"

namespace {

using Clock = std::chrono::steady_clock;

// Thrown at the poll that ends a measurement, to leave the screen.
struct Measured {};

// Plays `script`; the press of its last click starts the clock, and the
// program's next poll (the screen drawn, the program waiting) stops it.
// With an empty script the clock runs from the start to the first poll.
class TimingBackend final : public Backend {
 public:
  explicit TimingBackend(std::vector<ScriptAction> actions)
      : _remaining(actions.size()),
        _player(std::move(actions), "/tmp"),
        _start(Clock::now()),
        _timing(_remaining == 0) {}

  double Seconds() const { return std::chrono::duration<double>(_stop - _start).count(); }

  void Present(const Framebuffer& screen) override { _screen = &screen; }
  void Poll() override {
    if (_timing) {
      _stop = Clock::now();
      throw Measured{};
    }
    // Keys not read yet hold the next line, as in the headless backend.
    if (!_player.Input().Keys().empty() && ++_held < 1000) return;
    _held = 0;
    const ScriptPlayer::Step step = _player.Advance(_screen != nullptr ? *_screen : Screen());
    if (step == ScriptPlayer::Step::Finished) throw Measured{};
    if (step == ScriptPlayer::Step::Applied) --_remaining;
    if (step == ScriptPlayer::Step::Pressed && _remaining == 0) {
      _start = Clock::now();
      _timing = true;
    }
  }
  MouseDriverState Pointer() const override { return _player.Input().Pointer(); }
  MouseDriverState ReadPointer() override { return _player.Input().ReadPointer(); }
  void WarpPointer(int x, int y) override { _player.Input().MoveTo(x, y); }
  void SetPointerVisible(bool) override {}
  bool KeyWaiting() const override { return !_player.Input().Keys().empty(); }
  int TakeKey() override { return _player.Input().TakeKey(); }
  void FlushKeys() override { _player.Input().Keys().clear(); }
  void DiscardPresses() override { _player.Input().DiscardPresses(); }
  void Delay(int) override {}
  Date Today() const override { return Date{2026, 10, 1}; }

 private:
  std::size_t _remaining;  // script lines not applied yet
  ScriptPlayer _player;
  const Framebuffer* _screen = nullptr;
  Clock::time_point _start;
  Clock::time_point _stop;
  bool _timing;
  int _held = 0;
};

DemoInstallation& Demo(int seasons, int members) {
  static std::map<std::pair<int, int>, std::unique_ptr<DemoInstallation>> demos;
  auto& demo = demos[{seasons, members}];
  if (!demo) demo = std::make_unique<DemoInstallation>(seasons, members);
  SetWorkDir(demo->Root().string());
  return *demo;
}

// Runs `screen` until the script's last click was answered; the seconds
// from that click's press to the drawn screen.
double TimeScreen(const std::function<void()>& screen, const std::string& script) {
  std::vector<ScriptAction> actions;
  std::string error;
  if (!ParseScript(script, actions, error)) {
    std::fprintf(stderr, "bench: %s\n", error.c_str());
    std::exit(1);
  }
  auto backend = std::make_unique<TimingBackend>(std::move(actions));
  TimingBackend& timing = *backend;
  InstallBackend(std::move(backend));
  InitGraph();
  MouseReset();
  SetStandardPalette();
  try {
    screen();
  } catch (const Measured&) {
  }
  return timing.Seconds();
}

void RunScreen(benchmark::State& state, const std::function<void()>& screen,
               const std::string& script, int seasons = 0, int members = 0,
               const std::function<void(const DemoInstallation&)>& prepare = {}) {
  const DemoInstallation& demo = Demo(seasons, members);
  SetMissingStatsHook([](const MissingStatsReport&) {});
  for (auto _ : state) {
    if (prepare) prepare(demo);
    state.SetIterationTime(TimeScreen(screen, script));
  }
}

// An update of week 9 made of the demo's own lines: the statistics of
// week 8 again, week 9's games and lines, week 8's scores.
void WriteUpdate(const DemoInstallation& demo) {
  const std::vector<std::string> table = ReadTeamTable().value();
  const std::vector<std::string> stats =
      ReadStatFile(DataPath(StatFileName(SeasonCode(SeasonYear(table))))).value();
  const std::vector<std::string> schedule = ReadSchedule().value();
  std::vector<std::string> update = {"9"};
  for (int team = 1; team <= kTeamCount; ++team) {
    update.emplace_back(LineAt(stats, StatLine(kClassicLeague, team, 8)));
  }
  update.emplace_back(LineAt(schedule, MatchupLine(9)));
  update.emplace_back(LineAt(schedule, SidesLine(9)));
  update.emplace_back(LineAt(schedule, TotalsLine(9)));
  update.emplace_back(LineAt(schedule, ScoresLine(8)));
  std::ofstream(demo.Root() / "update.dat", std::ios::binary) << JoinLines(update);
}

// The floor: every season file of the demo read once, each with one call.
void ReadEverySeasonFile(benchmark::State& state) {
  const DemoInstallation& demo = Demo(0, 0);
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(demo.Root() / "data")) {
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  }
  std::vector<char> buffer;
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (const std::string& path : files) bytes += ReadWithOneCall(path, buffer);
    benchmark::DoNotOptimize(bytes);
  }
  state.SetLabel(std::to_string(files.size()) + " files");
}
BENCHMARK(ReadEverySeasonFile)->Unit(benchmark::kMillisecond);

struct ScreenEntry {
  const char* name;
  void (*function)();
  bool week_selector;  // its first screen is the week selector
};

constexpr ScreenEntry kScreens[] = {
    {"update", WeeklyUpdateImport, false},
    {"schedule", ScheduleEntry, true},
    {"statistics", StatisticsEntry, true},
    {"spreads", SpreadEntry, true},
    {"scores", ScoreEntry, true},
    {"computer_picks", ShowComputerPicks, true},
    {"computer_results", ShowComputerResults, false},
    {"user_picks", ShowMemberPicks, false},
    {"user_results", ShowMemberResults, false},
    {"graphic_comparison", GraphicComparison, true},
    {"past_history", PastMatchUps, true},
    {"team_progress", TeamProgress, false},
    {"power_ratings", PowerRatings, true},
    {"add_user", ShowAddMember, false},
    {"delete_user", ShowRemoveMember, false},
    {"make_picks", ShowMakePicks, false},
    {"injury", InjuryAdjustments, true},
    {"formula", AdjustFormula, true},
    {"print_computer_picks", PrintComputerPicks, true},
    {"print_user_picks", PrintMemberPicks, true},
    {"print_comparison", PrintComparison, true},
    {"print_past_results", PrintPastResults, true},
};

// Week 8 of the selector: column 2, row 1.
constexpr const char* kWeek8 = "click 321 60\n";
constexpr const char* kWeek9 = "click 321 83\n";

void RegisterScreens() {
  for (const ScreenEntry& screen : kScreens) {
    benchmark::RegisterBenchmark(
        (std::string("Open/") + screen.name).c_str(),
        [screen](benchmark::State& state) { RunScreen(state, screen.function, ""); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    if (!screen.week_selector) continue;
    benchmark::RegisterBenchmark(
        (std::string("Week8/") + screen.name).c_str(),
        [screen](benchmark::State& state) { RunScreen(state, screen.function, kWeek8); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  // The weekly update import of a whole week.
  benchmark::RegisterBenchmark(
      "UpdateImport/week9",
      [](benchmark::State& state) { RunScreen(state, WeeklyUpdateImport, "", 0, 0, WriteUpdate); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  // The picks screen as the past seasons grow.
  for (const int seasons : {27, 100, 300}) {
    benchmark::RegisterBenchmark(
        ("Week9/computer_picks/seasons:" + std::to_string(seasons)).c_str(),
        [seasons](benchmark::State& state) {
          RunScreen(state, ShowComputerPicks, kWeek9, seasons);
        })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  // The pool's season results (the second choice) as the members grow.
  for (const int members : {5, 30, 60}) {
    benchmark::RegisterBenchmark(("SeasonResults/members:" + std::to_string(members)).c_str(),
                                 [members](benchmark::State& state) {
                                   RunScreen(state, ShowMemberResults, "click 320 240\n", 0,
                                             members);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  RegisterScreens();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
