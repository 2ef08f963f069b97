/*
 * Builds a small data folder for the engine: the constructor makes a temporary folder, points the
 * engine's work folder at it and fills the line vectors with mostly zero records. The setters then
 * overwrite lines or fields at fixed offsets. Nothing reaches the disk before Write(), so a test
 * changes its data first, then writes, then calls the engine. The work folder and the
 * missing-statistics hook are state outside the object, so installations should not overlap.
 */
#include "engine_test_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "seasondb/seasondb.h"

namespace {

// Overwrites characters from a 1-based position, as file layouts are counted. The line keeps its
// length as long as the text ends within it; a start beyond the line's end throws.
void Put(std::string& line, int position, const std::string& text) {
  line.replace(static_cast<std::size_t>(position - 1), text.size(), text);
}

void WriteFile(const std::string& path, const std::vector<std::string>& lines) {
  // Binary mode keeps the CR LF written below byte for byte on every platform.
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : lines) out << line << "\r\n";
}

}  // namespace

StatRecord SampleStats(int week, int games, int defensive_rank) {
  using enum StatField;
  StatRecord r;
  r[Week] = week;
  r[Games] = games;
  // Totals are a per-game figure times the games, so the averages stay the same for any count: 7
  // games give 1750 passing yards, still 250 a game. The ranks further down are not scaled.
  r[PassAttempts] = 30 * games;
  r[PassCompletions] = 20 * games;
  r[PassingYards] = 250 * games;
  r[PassingTouchdowns] = 2 * games;
  r[InterceptionsThrown] = games;
  r[RushingAttempts] = 30 * games;
  r[RushingYards] = 120 * games;
  r[RushingTouchdowns] = games;
  r[Fumbles] = games;
  r[FieldGoals] = 2 * games;
  r[PointsScored] = 24 * games;
  r[PointsAllowed] = 20 * games;
  r[OffensiveRunRank] = 15;
  r[OffensivePassRank] = 15;
  r[DefensiveRunRank] = defensive_rank;
  r[DefensivePassRank] = defensive_rank;
  return r;
}

TestInstallation::TestInstallation(int season_year, const League& league_of_files)
    : league(league_of_files) {
  const int teams = league.teams;
  const int slots = league.slots;
  // mkdtemp replaces the X's in place, so the pattern has to be a writable array.
  char pattern[] = "/tmp/gzr_engine_XXXXXX";
  const char* made = mkdtemp(pattern);
  root_ = made != nullptr ? made : "/tmp/gzr_engine_fallback";
  std::filesystem::create_directories(root_ / "data");
  SetWorkDir(root_.string());

  // The width table is read from entry 1, while the prompt for field k lands at index k - 1.
  for (int k = 1; k <= 25; ++k) {
    team_table.push_back("Statistic " + std::to_string(k) + " " +
                         std::to_string(kStatFieldWidths[static_cast<std::size_t>(k)]));
  }
  for (int team = 1; team <= teams; ++team) {
    team_table.push_back("City" + std::to_string(team) + " Team" + std::to_string(team));
  }
  team_table.push_back("160");
  team_table.push_back("160");
  team_table.push_back(std::to_string(season_year));

  auto zeros = [](int length) { return std::string(static_cast<std::size_t>(length), '0'); };
  // The block order fixes the offsets used by the setters: matchups from index 0, sides 25, totals
  // 50, scores 75, adjustments 100, formulas 100 + 25 x slots.
  for (int i = 0; i < 25; ++i) schedule.push_back(zeros(4 * slots));
  for (int i = 0; i < 25; ++i) schedule.push_back(zeros(6 * slots));
  for (int i = 0; i < 25; ++i) schedule.push_back(zeros(3 * slots));
  for (int i = 0; i < 25; ++i) schedule.push_back(zeros(4 * slots));
  for (int i = 0; i < 25 * slots; ++i) schedule.push_back(zeros(52));
  for (int i = 0; i < 25; ++i) schedule.push_back(zeros(9));

  current_stats.assign(static_cast<std::size_t>(league.weeks * teams), zeros(68));
  previous_stats.assign(static_cast<std::size_t>(league.weeks * teams), zeros(68));
  for (int week = 1; week <= 25; ++week) {
    // Distinct lines, so that a rewrite that moves or changes one shows.
    computer_picks.push_back(ZeroPad(week, 2) + zeros(3 * slots - 2));
  }

  // The hook captures this object's address, which a copy or move would not carry along.
  previous_hook_ =
      SetMissingStatsHook([this](const MissingStatsReport& report) { notices.push_back(report); });
}

TestInstallation::~TestInstallation() {
  SetMissingStatsHook(std::move(previous_hook_));
  // The error_code overload reports a failed removal here instead of throwing out of the
  // destructor.
  std::error_code error;
  std::filesystem::remove_all(root_, error);
}

std::string TestInstallation::DataFile(const std::string& name) const {
  return (root_ / "data" / name).string();
}

void TestInstallation::SetStats(std::vector<std::string>& file, int week, int team,
                                const StatRecord& record) {
  // Teams run within weeks: with 30 teams, team 1 of week 2 is at index 30.
  file[static_cast<std::size_t>((week - 1) * league.teams + team - 1)] = JoinStatRecord(record);
}

void TestInstallation::SetGame(int week, int slot, int home, int visitor, const std::string& sides,
                               const std::string& total, const std::string& score) {
  Put(schedule[static_cast<std::size_t>(week - 1)], 4 * slot - 3,
      ZeroPad(home, 2) + ZeroPad(visitor, 2));
  // Each field has its own width per slot: slot 2 starts at position 5 in matchups and scores, 7
  // in sides and 4 in totals.
  Put(schedule[static_cast<std::size_t>(25 + week - 1)], 6 * slot - 5, sides);
  Put(schedule[static_cast<std::size_t>(50 + week - 1)], 3 * slot - 2, total);
  Put(schedule[static_cast<std::size_t>(75 + week - 1)], 4 * slot - 3, score);
}

void TestInstallation::SetFormula(int week, const std::string& formula) {
  schedule[static_cast<std::size_t>(100 + 25 * league.slots + week - 1)] = formula;
}

void TestInstallation::SetAdjustment(int week, int slot, const std::string& record) {
  schedule[static_cast<std::size_t>(100 + (week - 1) * league.slots + slot - 1)] = record;
}

void TestInstallation::AddHistorySeason(const std::vector<HistoryGame>& games) {
  std::vector<std::string> block;
  const auto slots = static_cast<std::size_t>(league.slots);
  for (int i = 0; i < 25; ++i) block.push_back(std::string(4 * slots, '0'));
  // Scores come second in a history block and sides last, unlike the schedule, where sides follow
  // the matchups.
  for (int i = 0; i < 25; ++i) block.push_back(std::string(4 * slots, '0'));
  for (int i = 0; i < 25; ++i) block.push_back(std::string(6 * slots, '0'));
  for (const HistoryGame& game : games) {
    Put(block[static_cast<std::size_t>(game.week - 1)], 4 * game.slot - 3,
        ZeroPad(game.home, 2) + ZeroPad(game.visitor, 2));
    Put(block[static_cast<std::size_t>(25 + game.week - 1)], 4 * game.slot - 3, game.score);
  }
  history.insert(history.end(), block.begin(), block.end());
}

void TestInstallation::Write() const {
  const std::string year = SeasonYear(team_table);
  WriteFile(DataFile("football.dat"), team_table);
  WriteFile(DataFile("schedule.dat"), schedule);
  WriteFile(DataFile(StatFileName(SeasonCode(year))), current_stats);
  const std::string previous = DataFile(StatFileName(PreviousSeasonCode(year)));
  if (write_previous_stats) {
    WriteFile(previous, previous_stats);
  } else {
    // Removes a file left by an earlier Write(), so the season really is absent.
    std::filesystem::remove(previous);
  }
  WriteFile(DataFile("history.dat"), history);
  WriteFile(DataFile("com_pick.dat"), computer_picks);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}
