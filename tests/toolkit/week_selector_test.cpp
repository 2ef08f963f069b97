/*
 * Checks how a week is chosen, first through the pure functions and then on the drawn screen.
 * ScheduleWeekState and StatsWeekState sort a week into all, some or no games from lines built in
 * memory, and WeekFromClick turns a point into a week number. The screen tests write a team table
 * and a schedule into a temporary folder, make it the work folder, open the graphics and start a
 * script of clicks before WeekSelector runs. They then compare the returned week and single
 * pixels, whose colours show the same three states.
 */
#include "toolkit/week_selector.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/script_backend.h"
#include "platform/script_test_support.h"
#include "seasondb/seasondb.h"
#include "test_support.h"

namespace {

// A matchup line of `slots` groups with games in the first `games`.
std::string GamesLine(int games, int slots = 15) {
  std::string line;
  for (int g = 1; g <= slots; ++g) {
    char group[8];
    // Slot g holds teams 2g - 1 and 2g, so slot 1 is "0102" and slot 15 is "2930". Slots past
    // `games` become "0000", the mark of an empty slot.
    std::snprintf(group, sizeof group, "%02d%02d", g <= games ? 2 * g - 1 : 0,
                  g <= games ? 2 * g : 0);
    line += group;
  }
  return line;
}

// In the last case "1020" and "0003" are both filled, yet joined they read "10200003", with four
// zeros from the fourth character on. The state is therefore Some although no slot is empty.
TEST(WeekSelector, ScheduleStateFromTheMatchupLine) {
  struct Case {
    const char* what;
    std::string line;
    WeekState expected;
  } const cases[] = {
      {"fifteen games", GamesLine(15), WeekState::All},
      {"games in slots 1 to 14", GamesLine(14), WeekState::Some},
      {"one game", "0102" + std::string(56, '0'), WeekState::Some},
      {"fresh line of zeros", std::string(60, '0'), WeekState::No},
      {"empty line reads as zeros", "", WeekState::No},
      {"short line of one game", "0102", WeekState::Some},
      // The test is a plain text search: "0000" across two groups counts.
      {"zeros across a group boundary", "1020" + std::string("0003") + GamesLine(15).substr(8),
       WeekState::Some},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScheduleWeekState(kClassicLeague, c.line), c.expected) << c.what;
  }
}

TEST(WeekSelector, ModernScheduleStateReadsSixteenGroups) {
  struct Case {
    const char* what;
    std::string line;
    WeekState expected;
  } const cases[] = {
      {"sixteen games", GamesLine(16, 16), WeekState::All},
      {"fifteen games and an empty slot 16", GamesLine(15, 16), WeekState::Some},
      // The classic league's full line is short here: slot 16 reads as zeros.
      {"a 60-character line of fifteen games", GamesLine(15), WeekState::Some},
      {"fresh line of 64 zeros", std::string(64, '0'), WeekState::No},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScheduleWeekState(kModernLeague, c.line), c.expected) << c.what;
  }
}

TEST(WeekSelector, StatsStateAddsTheWeekFields) {
  // Week 2 block is lines 31..60.
  std::vector<std::string> file(630, std::string(68, '0'));
  // The 630 lines are 21 weeks of 30 teams. The first two characters of a line hold its week, and
  // zeros there mean nothing is entered.
  EXPECT_EQ(StatsWeekState(kClassicLeague, file, 2), WeekState::No);
  for (int team = 1; team <= 29; ++team) file[30 + team - 1] = "02" + std::string(66, '1');
  EXPECT_EQ(StatsWeekState(kClassicLeague, file, 2), WeekState::Some) << "29 of 30 teams";
  file[59] = "02" + std::string(66, '1');
  EXPECT_EQ(StatsWeekState(kClassicLeague, file, 2), WeekState::All) << "all 30 teams";
  // The sum is now 58 + 9 = 67, more than the 60 of a complete week, and such a block counts as
  // not entered.
  file[59] = "09" + std::string(66, '1');
  EXPECT_EQ(StatsWeekState(kClassicLeague, file, 2), WeekState::No) << "a sum above 30 x w";
  // A missing file (no lines) has nothing entered.
  EXPECT_EQ(StatsWeekState(kClassicLeague, std::vector<std::string>{}, 2), WeekState::No);
}

// Rows are 23 pixels high from y 50 and a column holds seven weeks. The click at (472, 140) is in
// the third column, fourth row: 14 + 4 = 18. Points below the last row, which ends at y 210, give
// 255.
TEST(WeekSelector, ClickMapsToRowAndColumn) {
  struct Case {
    int x, y, week;
  } const cases[] = {
      {171, 50, 1},   {270, 50, 1},    {271, 50, 8},    {371, 50, 8},   {372, 50, 15},
      {471, 210, 21}, {300, 215, 255}, {170, 232, 255}, {320, 72, 8},   {320, 73, 9},
      {320, 61, 8},   {200, 187, 6},   {200, 188, 7},   {472, 140, 18},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WeekFromClick(kClassicLeague, c.x, c.y), c.week)
        << "click at (" << c.x << ", " << c.y << ")";
  }
}

// Six rows end at y 187, so y 188 already gives 255. The fourth column has only weeks 19 to 22:
// its two lower rows, y 142 to 187, give 0, which is no week and also not the 255 of the area
// below.
TEST(WeekSelector, ModernClickMapsToFourColumnsOfSix) {
  struct Case {
    int x, y, week;
  } const cases[] = {
      {120, 50, 1},    {219, 50, 1},    {220, 50, 7},  {320, 50, 7},
      {321, 50, 13},   {421, 187, 18},  {422, 50, 19}, {521, 125, 22},
      {200, 170, 6},   {450, 164, 0},   {450, 187, 0}, {300, 188, 255},
      {119, 209, 255}, {521, 209, 255}, {300, 72, 7},  {300, 73, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WeekFromClick(kModernLeague, c.x, c.y), c.week)
        << "click at (" << c.x << ", " << c.y << ")";
  }
}

}  // namespace

// --- The selector on the screen ---------------------------------------------------------

namespace {

// A team table of the league's length: 25 prompts, N names, two factors
// and the year.
void WriteTeamTable(const TempDir& dir, const League& league) {
  // WeekSelector is handed only a title, so the files written by the tests are what tells the
  // leagues apart. This table has 58 lines for 30 teams and 60 for 32.
  std::string table;
  for (int line = 1; line <= 25; ++line) table += "Prompt 2\r\n";
  for (int team = 1; team <= league.teams; ++team) table += "Town Nick\r\n";
  table += "160\r\n160\r\n2001\r\n";
  WriteText(dir.File("data/football.dat"), table);
}

TEST(WeekSelectorScreen, ColoursByStateAndTheClickedWeek) {
  TempDir dir;
  // The folder must exist before anything is written, because WriteBytes gives up silently when it
  // cannot open a file.
  std::filesystem::create_directories(dir.Path() / "data");
  WriteTeamTable(dir, kClassicLeague);
  std::string schedule;
  // Week 2 is full, week 3 has four games and the rest have none, so each of the three colours
  // appears on the screen.
  for (int week = 1; week <= 25; ++week) {
    schedule += (week == 2   ? GamesLine(15)
                 : week == 3 ? GamesLine(4)
                             : std::string(60, '0')) +
                "\r\n";
  }
  WriteText(dir.File("data/schedule.dat"), schedule);
  SetWorkDir(dir.Path().string());
  InitGraph();

  // One script serves both WeekSelector calls below: the first click picks week 8, at the top of
  // the second column, and the click at y 215 is left for the second call, which it ends with
  // EXIT.
  std::string error;
  // The pointer starts at (320, 140); the first poll sees no button.
  ASSERT_TRUE(
      StartScriptBackendFromText("move 320 140\nclick 320 61\nmove 320 140\n"
                                 "click 300 215\n",
                                 error))
      << error;
  EXPECT_EQ(WeekSelector("Computer Picks"), 8);
  // Week buttons are sampled at one x and 23 pixels apart, the height of a row, so y 66, 89 and
  // 112 are weeks 1, 2 and 3.
  EXPECT_EQ(GetPixel(180, 66), 7) << "week 1: no games";
  EXPECT_EQ(GetPixel(180, 89), 0) << "week 2: all games";
  EXPECT_EQ(GetPixel(180, 112), 8) << "week 3: some games";
  EXPECT_EQ(GetPixel(175, 228), 9) << "EXIT bar";
  EXPECT_EQ(GetPixel(125, 325), 0) << "legend ALL";
  EXPECT_EQ(GetPixel(125, 385), 7) << "legend NO";
  EXPECT_EQ(WeekSelector("Computer Picks"), kWeekSelectorExit);
}

TEST(WeekSelectorScreen, ModernLeagueShowsTwentyTwoWeeksInFourColumns) {
  TempDir dir;
  std::filesystem::create_directories(dir.Path() / "data");
  WriteTeamTable(dir, kModernLeague);
  std::string schedule;
  // Weeks 19 and 22 are the first and last of the short fourth column, so a wrong column or row
  // count would move the colours checked below.
  for (int week = 1; week <= 25; ++week) {
    schedule += (week == 19   ? GamesLine(16, 16)
                 : week == 22 ? GamesLine(6, 16)
                              : std::string(64, '0')) +
                "\r\n";
  }
  WriteText(dir.File("data/schedule.dat"), schedule);
  SetWorkDir(dir.Path().string());
  InitGraph();

  // At y 170 the first click falls in the sixth row of the fourth column, where there is no week,
  // so the selector must keep waiting. The one at y 120 is in the fourth row: 18 + 4 = 22.
  std::string error;
  // A click under the last play-off round chooses nothing; week 22 then.
  ASSERT_TRUE(
      StartScriptBackendFromText("move 320 140\nclick 470 170\nmove 320 140\nclick 470 120\n"
                                 "move 320 140\nclick 300 200\n",
                                 error))
      << error;
  EXPECT_EQ(WeekSelector("Schedule Entry"), 22);
  EXPECT_EQ(GetPixel(130, 66), 7) << "week 1: no games";
  EXPECT_EQ(GetPixel(430, 66), 0) << "week 19: all games";
  EXPECT_EQ(GetPixel(430, 135), 8) << "week 22: some games";
  // One row height below week 22's sample at y 135, where a 23rd button would be.
  EXPECT_EQ(GetPixel(430, 158), 0) << "nothing under week 22";
  EXPECT_EQ(GetPixel(330, 181), 7) << "week 18 in the third column's last row";
  // With six rows instead of seven, the EXIT bar and the legend are sampled 23 pixels higher than
  // in the classic test: 205 for 228 and 302 for 325.
  EXPECT_EQ(GetPixel(125, 205), 9) << "EXIT bar across the four columns";
  EXPECT_EQ(GetPixel(515, 205), 9) << "EXIT bar across the four columns";
  EXPECT_EQ(GetPixel(125, 302), 0) << "legend ALL";
  EXPECT_EQ(GetPixel(125, 362), 7) << "legend NO";
  EXPECT_EQ(WeekSelector("Schedule Entry"), kWeekSelectorExit);
}

}  // namespace
