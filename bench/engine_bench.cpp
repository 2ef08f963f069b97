// Times the engine on a full installation: a week of computer picks (15
// games, 30 predictions, every file reread for each) and the grading of a
// whole season. Asserts nothing.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace {

// Builds a synthetic season in a temporary folder and times the engine's calls against the files
// there. The constructor of Installation writes the files and points the engine's working
// directory at them. Install creates that one installation on first use and shares it, so each
// benchmark calls it before its loop to keep the setup out of the timings. The data follows from
// week and team numbers alone, so runs are comparable.
void WriteFile(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : lines) out << line << "\r\n";
}

// Amounts grow with the week, like season-to-date totals: team 1 in week 2 has 2 games and 406
// passing yards. Multiplying by 7 or 11 modulo 30 gives the 30 teams distinct ranks from 1 to 30,
// since neither shares a factor with 30.
StatRecord Stats(int week, int team) {
  using enum StatField;
  StatRecord r;
  const int g = week;
  r[Week] = week;
  r[Games] = g;
  r[PassAttempts] = 30 * g;
  r[PassCompletions] = (17 + team % 5) * g;
  r[PassingYards] = (200 + 3 * team) * g;
  r[PassingTouchdowns] = (1 + team % 3) * g;
  r[InterceptionsThrown] = g;
  r[RushingAttempts] = 28 * g;
  r[RushingYards] = (100 + 2 * team) * g;
  r[RushingTouchdowns] = g;
  r[Fumbles] = g;
  r[FieldGoals] = 2 * g;
  r[PointsScored] = (18 + team % 9) * g;
  r[PointsAllowed] = 20 * g;
  r[OffensiveRunRank] = team;
  r[OffensivePassRank] = 31 - team;
  r[DefensiveRunRank] = 1 + (team * 7) % 30;
  r[DefensivePassRank] = 1 + (team * 11) % 30;
  return r;
}

// A season of 21 weeks of 15 games, every team playing every week; the
// pairing turns from week to week.
std::string Matchups(int week) {
  std::string line;
  for (int slot = 1; slot <= kGameSlots; ++slot) {
    const int home = slot;
    // Visitors rotate through teams 16 to 30, so no team appears twice in a week. In week 8, slot
    // 1 gets 16 + 8 % 15 = 24.
    const int visitor = 16 + (slot - 1 + week) % 15;
    line += ZeroPad(home, 2) + ZeroPad(visitor, 2);
  }
  return line;
}

std::string Repeat(const std::string& group, int times) {
  std::string line;
  for (int i = 0; i < times; ++i) line += group;
  return line;
}

struct Installation {
  std::filesystem::path root;

  Installation() {
    // A writable array, because mkdtemp replaces the X's in place.
    char pattern[] = "/tmp/gzr_engine_bench_XXXXXX";
    root = mkdtemp(pattern);
    std::filesystem::create_directories(root / "data");
    SetWorkDir(root.string());

    std::vector<std::string> table;
    for (int k = 1; k <= kStatPromptCount; ++k) {
      table.push_back("Statistic " + std::to_string(k) + " " + std::to_string(kStatFieldWidths[k]));
    }
    for (int team = 1; team <= kTeamCount; ++team)
      table.push_back("City Team" + std::to_string(team));
    // The closing year 2001 goes with the names 01_stat.dat and 00_stat.dat used below for the
    // current and previous season.
    table.insert(table.end(), {"120", "120", "2001"});
    WriteFile(root / "data" / "football.dat", table);

    std::vector<std::string> schedule = EmptySchedule(kClassicLeague);
    for (int week = 1; week <= kStatWeeks; ++week) {
      // The line helpers count from 1 and the vector from 0, hence the - 1 here and below.
      schedule[MatchupLine(week) - 1] = Matchups(week);
      // Each repeated line holds one fixed-width group per game, and the counts must add up to 15,
      // here 7 + 8.
      schedule[SidesLine(week) - 1] = Repeat("035000", 7) + Repeat("000070", 8);
      schedule[TotalsLine(week) - 1] = Repeat("415", 15);
      schedule[ScoresLine(week) - 1] = Repeat("2420", 8) + Repeat("1727", 7);
      schedule[FormulaLine(kClassicLeague, week) - 1] = "110511010";
    }
    WriteFile(root / "data" / "schedule.dat", schedule);

    std::vector<std::string> current = EmptyStatFile(kClassicLeague);
    std::vector<std::string> previous = EmptyStatFile(kClassicLeague);
    for (int team = 1; team <= kTeamCount; ++team) {
      for (int week = 1; week <= kStatWeeks; ++week) {
        current[StatLine(kClassicLeague, team, week) - 1] = JoinStatRecord(Stats(week, team));
        // The previous season mirrors the teams, so team 1 gets team 30's figures and the two
        // files differ.
        previous[StatLine(kClassicLeague, team, week) - 1] = JoinStatRecord(Stats(week, 31 - team));
      }
    }
    WriteFile(root / "data" / "01_stat.dat", current);
    WriteFile(root / "data" / "00_stat.dat", previous);

    // Thirty past seasons, each the same turning schedule with scores.
    std::vector<std::string> history;
    for (int season = 0; season < 30; ++season) {
      const std::vector<std::string> block = HistoryBlockFromSchedule(kClassicLeague, schedule);
      history.insert(history.end(), block.begin(), block.end());
    }
    WriteFile(root / "data" / "history.dat", history);

    std::vector<std::string> picks = EmptyPickFile(kClassicLeague);
    // Week 1 keeps its empty line, and BM_GradeSeason starts at week 2 to match.
    for (int week = 2; week <= kStatWeeks; ++week)
      picks[week - 1] = Repeat("011", 7) + Repeat("162", 8);
    WriteFile(root / "data" / "com_pick.dat", picks);
  }

  ~Installation() {
    std::error_code error;
    // The error_code overload reports failure without throwing, which would end the program if it
    // escaped a destructor.
    std::filesystem::remove_all(root, error);
  }
};

Installation& Install() {
  // Built on the first call and destroyed at normal program exit, which removes the folder.
  static Installation installation;
  return installation;
}

void BM_MakeComputerPicksWeek(benchmark::State& state) {
  Install();
  const int week = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Result<ComputerWeekPicks> picks = MakeComputerPicks(kClassicLeague, week);
    benchmark::DoNotOptimize(picks);
  }
}
BENCHMARK(BM_MakeComputerPicksWeek)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_GradeSeason(benchmark::State& state) {
  Install();
  for (auto _ : state) {
    GradeCounts season;
    for (int week = 2; week <= kStatWeeks; ++week) {
      Result<WeekGrades> grades = GradeWeek(kClassicLeague, week);
      // A week that fails to grade adds nothing, and the season goes on.
      if (grades.ok()) season.Add(grades.value().counts);
    }
    benchmark::DoNotOptimize(season);
  }
}
BENCHMARK(BM_GradeSeason)->Unit(benchmark::kMillisecond);

// One prediction: the current statistics only, with the 30 seasons of
// history, and with everything the week's formula can ask for.
void BM_PredictGame(benchmark::State& state) {
  Install();
  static const char* const kFormulas[] = {"100000000", "100011000", "110511010"};
  const char* formula = kFormulas[state.range(0)];
  state.SetLabel(formula);
  for (auto _ : state) {
    Result<PredictionString> prediction =
        PredictGame(kClassicLeague, 8, 1, 24, ParseFormula(formula));
    benchmark::DoNotOptimize(prediction);
  }
}
// DenseRange includes both ends, so 0 to 2 must stay in step with the three entries of kFormulas.
BENCHMARK(BM_PredictGame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
