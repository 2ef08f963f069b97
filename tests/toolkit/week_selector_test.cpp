#include "toolkit/week_selector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Matchups(int games) {
  std::string line;
  for (int g = 1; g <= 15; ++g) {
    char group[8];
    std::snprintf(group, sizeof group, "%02d%02d", g <= games ? 2 * g - 1 : 0, g <= games ? 2 * g : 0);
    line += group;
  }
  return line;
}

TEST(WeekSelector, ScheduleStateFromTheMatchupLine) {
  struct Case {
    const char* what;
    std::string line;
    WeekState expected;
  } const cases[] = {
      {"fifteen games", Matchups(15), WeekState::All},
      {"games in slots 1 to 14", Matchups(14), WeekState::Some},
      {"one game", "0102" + std::string(56, '0'), WeekState::Some},
      {"fresh line of zeros", std::string(60, '0'), WeekState::No},
      {"empty line reads as zeros", "", WeekState::No},
      {"short line of one game", "0102", WeekState::Some},
      // The test is a plain text search: "0000" across two groups counts.
      {"zeros across a group boundary", "1020" + std::string("0003") + Matchups(15).substr(8),
       WeekState::Some},
  };
  for (const Case& c : cases) EXPECT_EQ(ScheduleWeekState(c.line), c.expected) << c.what;
}

TEST(WeekSelector, StatsStateAddsTheWeekFields) {
  // Week 2 block is lines 31..60.
  std::vector<std::string> file(630, std::string(68, '0'));
  EXPECT_EQ(StatsWeekState(file, 2), WeekState::No);
  for (int team = 1; team <= 29; ++team) file[30 + team - 1] = "02" + std::string(66, '1');
  EXPECT_EQ(StatsWeekState(file, 2), WeekState::Some) << "29 of 30 teams";
  file[59] = "02" + std::string(66, '1');
  EXPECT_EQ(StatsWeekState(file, 2), WeekState::All) << "all 30 teams";
  file[59] = "09" + std::string(66, '1');
  EXPECT_EQ(StatsWeekState(file, 2), WeekState::No) << "a sum above 30 x w";
  // A missing file (no lines) has nothing entered.
  EXPECT_EQ(StatsWeekState(std::vector<std::string>{}, 2), WeekState::No);
}

TEST(WeekSelector, ClickMapsToRowAndColumn) {
  struct Case {
    int x, y, week;
  } const cases[] = {
      {171, 50, 1},   {270, 50, 1},  {271, 50, 8},   {371, 50, 8},   {372, 50, 15},
      {471, 210, 21}, {300, 215, 255}, {170, 232, 255}, {320, 72, 8},  {320, 73, 9},
      {320, 61, 8},   {200, 187, 6},  {200, 188, 7},  {472, 140, 18},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WeekFromClick(c.x, c.y), c.week) << "click at (" << c.x << ", " << c.y << ")";
  }
}

}  // namespace
