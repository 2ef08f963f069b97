#include "toolkit/week_board.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/script_backend.h"
#include "platform/script_test_support.h"
#include "seasondb/seasondb.h"
#include "test_support.h"
#include "toolkit/toolkit.h"

namespace {

TEST(SplitTeamName, LastWordGoesToTheSecondRow) {
  struct Case {
    const char* name;
    const char* first;
    const char* second;
  } const cases[] = {
      {"Chicago Bears", "Chicago ", "Bears"},
      {"New York Giants", "New York ", "Giants"},
      {"Tampa Bay Sea Hawks", "Tampa Bay Sea ", "Hawks"},
      {"Riverton", "", "Riverton"},                // no blank: whole name on the second row
      {"Chicago Bears  \r", "Chicago ", "Bears"},  // trailing blanks and CR are no word
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const TeamNameRows rows = SplitTeamName(c.name);
    EXPECT_EQ(rows.first, c.first) << "name '" << c.name << "'";
    EXPECT_EQ(rows.second, c.second) << "name '" << c.name << "'";
  }
}

// A name row longer than its cell is cut at a word where one fits, by
// characters where none does; a row that fits (its trailing blank not
// counted) stays as it is.
TEST(FitTeamNameRows, CutsEachRowAtAWordWhereOneFits) {
  InitGraph();
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 4);
  const int width = TextWidth("Washington");
  struct Case {
    const char* name;
    const char* first;
    const char* second;
  } const cases[] = {
      {"Washington Football Team", "Washington", "Team"},
      {"Washington Team", "Washington ", "Team"},  // fits: unchanged
      {"Washington Sea Hawks", "Washington", "Hawks"},
      {"Washingtonian Football Team", "Washington", "Team"},  // no word fits: characters
      {"Bay Washingtonian", "Bay ", "Washington"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const TeamNameRows rows = FitTeamNameRows(c.name, width);
    EXPECT_EQ(rows.first, c.first) << "name '" << c.name << "'";
    EXPECT_EQ(rows.second, c.second) << "name '" << c.name << "'";
  }
  EXPECT_EQ(FitAtWord("A Bb Ccc", TextWidth("A Bb Cc")), "A Bb");
  EXPECT_EQ(FitAtWord("A Bb Ccc", TextWidth("A")), "A");
  EXPECT_EQ(FitAtWord("Abcdef Gh", TextWidth("Abc")), "Abc");
  EXPECT_EQ(FitAtWord("Abc  ", TextWidth("Abc")), "Abc  ");
  EXPECT_EQ(FitAtWord("Abc", 0), "");
}

TEST(WeekBoardRowAt, RowBandsOfEachLeague) {
  struct Case {
    const League& league;
    int y;
    int slot;
  } const cases[] = {
      {kClassicLeague, 0, 1},    {kClassicLeague, 31, 1},  {kClassicLeague, 32, 2},
      {kClassicLeague, 479, 15}, {kClassicLeague, 480, 0}, {kClassicLeague, -1, 0},
      {kModernLeague, 0, 1},     {kModernLeague, 29, 1},   {kModernLeague, 30, 2},
      {kModernLeague, 449, 15},  {kModernLeague, 450, 16}, {kModernLeague, 479, 16},
      {kModernLeague, 480, 0},   {kModernLeague, -1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WeekBoardRowAt(c.league, c.y), c.slot) << c.league.teams << " teams, y " << c.y;
  }
}

}  // namespace

// --- Boards drawn from a schedule ------------------------------------------------------

namespace {

void WriteLinesCrLf(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  WriteText(path, text);
}

// Week 5 has games in slots 1 and 3: the visitor favoured by 3.5 with a total
// of 41.5 and a score of 24-17 in slot 1, the home team favoured by 7 in slot 3.
class WeekBoardFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.Path() / "data");
    std::vector<std::string> table(25, "Prompt 2");
    for (int team = 1; team <= 30; ++team) table.push_back("Town" + std::to_string(team) + " Nick");
    table.insert(table.end(), {"160", "160", "2001"});
    WriteLinesCrLf(dir_.File("data/football.dat"), table);

    std::vector<std::string>& schedule = schedule_;
    for (int i = 0; i < 25; ++i) schedule.emplace_back(60, '0');
    for (int i = 0; i < 25; ++i) schedule.emplace_back(90, '0');
    for (int i = 0; i < 25; ++i) schedule.emplace_back(45, '0');
    for (int i = 0; i < 25; ++i) schedule.emplace_back(60, '0');
    for (int i = 0; i < 400; ++i) schedule.emplace_back(52, '0');
    schedule[4] = "010200000304" + std::string(48, '0');
    schedule[29] = "000035000000070000" + std::string(72, '0');
    schedule[54] = "415000000" + std::string(36, '0');
    schedule[79] = "2417" + std::string(56, '0');
    WriteLinesCrLf(dir_.File("data/schedule.dat"), schedule);
    SetWorkDir(dir_.Path().string());
    InitGraph();
  }

  // Pixels of `colour` in the rectangle, both corners inclusive.
  static int Count(int x1, int y1, int x2, int y2, int colour) {
    int count = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) count += GetPixel(x, y) == colour ? 1 : 0;
    }
    return count;
  }

  // Week 5's sides and totals lines replaced, the board drawn again.
  std::vector<int> BoardWithLines(const std::string& sides, const std::string& totals) {
    schedule_[29] = sides + std::string(90 - sides.size(), '0');
    schedule_[54] = totals + std::string(45 - totals.size(), '0');
    WriteLinesCrLf(dir_.File("data/schedule.dat"), schedule_);
    ClearViewPort();
    DrawWeekGames(kClassicLeague, OrStop(ReadScheduleWeek(kClassicLeague, 5)));
    std::vector<int> pixels;
    for (int y = 0; y < 96; ++y) {
      for (int x = 0; x < 640; ++x) pixels.push_back(GetPixel(x, y));
    }
    return pixels;
  }

  TempDir dir_;
  std::vector<std::string> schedule_;
};

TEST_F(WeekBoardFiles, DamagedLineFieldsReadAsNumbers) {
  // A part that is no number reads as 0; of two parts set, the home team's
  // is the line: one figure, one favourite.
  const std::vector<int> clean = BoardWithLines("000035000000070000", "000000000");
  EXPECT_EQ(BoardWithLines("4z5035000000070040", "4z5000x00"), clean);
}

TEST_F(WeekBoardFiles, GamesBoardDrawsOnlyTheSlotsWithGames) {
  DrawWeekGames(kClassicLeague, OrStop(ReadScheduleWeek(kClassicLeague, 5)));
  EXPECT_EQ(GetPixel(30, 10), 7) << "home cell of slot 1 (no logo library)";
  EXPECT_EQ(GetPixel(30, 45), 0) << "slot 2 has no game";
  EXPECT_EQ(GetPixel(30, 75), 7) << "home cell of slot 3";
  EXPECT_EQ(GetPixel(200, 31), 15) << "white separator";
  EXPECT_EQ(GetPixel(362, 10), 0) << "gap before the line cell";

  // Slot 1: the visitor is favoured; slot 3: the home team.
  EXPECT_EQ(Count(45, 2, 139, 30, 4), 0) << "home name of slot 1 not red";
  EXPECT_GT(Count(45, 2, 139, 30, 0), 0) << "home name of slot 1 in black";
  EXPECT_GT(Count(225, 2, 319, 30, 4), 0) << "visiting name of slot 1 in red";
  EXPECT_GT(Count(45, 66, 139, 94, 4), 0) << "home name of slot 3 in red";
  EXPECT_GT(Count(140, 2, 179, 30, 1), 0) << "blue score";

  // The line cell: spread above, total below; slot 3 has no total.
  EXPECT_GT(Count(366, 2, 399, 16, 0), 0) << "spread of slot 1";
  EXPECT_GT(Count(366, 18, 399, 30, 0), 0) << "total of slot 1";
  EXPECT_GT(Count(366, 66, 399, 80, 0), 0) << "spread of slot 3";
  EXPECT_EQ(Count(366, 83, 399, 94, 0), 0) << "no total in slot 3";
}

TEST_F(WeekBoardFiles, LogosBoardHasWiderCellsAndNoTexts) {
  DrawWeekLogos(kClassicLeague, OrStop(ReadScheduleWeek(kClassicLeague, 5)));
  EXPECT_EQ(GetPixel(190, 10), 7) << "home cell reaches x 199";
  EXPECT_EQ(GetPixel(390, 10), 7) << "visiting cell reaches x 399";
  EXPECT_EQ(Count(0, 0, 399, 30, 4) + Count(0, 0, 399, 30, 1), 0) << "no names or scores";
  EXPECT_EQ(GetPixel(30, 45), 0) << "slot 2 has no game";
  EXPECT_EQ(GetPixel(399, 95), 15) << "separator of slot 3";
}

TEST_F(WeekBoardFiles, WeekHasGamesAsksNothingOfAWeekWithGames) {
  std::string error;
  // The notice of week 6 waits for the key; week 5 needs no input at all.
  ASSERT_TRUE(StartScriptBackendFromText("key Enter\n", error)) << error;
  EXPECT_TRUE(WeekHasGames(5));
  EXPECT_FALSE(WeekHasGames(6));
}

}  // namespace

// --- The modern league's board ----------------------------------------------------------

namespace {

// A modern installation: 60-line team table, a teams.lib whose logos fill
// all 32 rows with light red, and week 3 with games in slots 1, 15 and 16.
class ModernWeekBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.Path() / "data");
    std::vector<std::string> table(25, "Prompt 2");
    for (int team = 1; team <= 32; ++team) table.push_back("Town" + std::to_string(team) + " Nick");
    table.insert(table.end(), {"160", "160", "2001"});
    WriteLinesCrLf(dir_.File("data/football.dat"), table);
    std::string library;
    for (int line = 0; line < 32 * 32; ++line) library += std::string(40, 'c') + "\r\n";
    WriteText(dir_.File("teams.lib"), library);

    std::vector<std::string> schedule;
    for (int i = 0; i < 25; ++i) schedule.emplace_back(64, '0');
    for (int i = 0; i < 25; ++i) schedule.emplace_back(96, '0');
    for (int i = 0; i < 25; ++i) schedule.emplace_back(48, '0');
    for (int i = 0; i < 25; ++i) schedule.emplace_back(64, '0');
    for (int i = 0; i < 400; ++i) schedule.emplace_back(52, '0');
    for (int i = 0; i < 25; ++i) schedule.emplace_back(9, '0');
    schedule[2] = "0102" + std::string(52, '0') + "2930" + "3132";
    schedule[52] = "415" + std::string(42, '0') + "385";
    schedule[77] = std::string(60, '0') + "2417";
    WriteLinesCrLf(dir_.File("data/schedule.dat"), schedule);
    SetWorkDir(dir_.Path().string());
    InitGraph();
  }

  TempDir dir_;
};

TEST_F(ModernWeekBoard, RowsOfThirtyPixelsWithTheLogoCutAtTheRule) {
  // Icon libraries are found in the current folder.
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir_.Path());
  DrawWeekGames(kModernLeague, OrStop(ReadScheduleWeek(kModernLeague, 3)));
  std::filesystem::current_path(previous);
  struct Pixel {
    int x, y, colour;
    const char* what;
  } const pixels[] = {
      {10, 28, 12, "slot 1's logo"},
      {10, 29, 15, "slot 1's white rule at the row's foot"},
      {10, 30, 7, "the cell's fill below the rule: the logo's rows 31 and 32 are cut"},
      {10, 31, 0, "slot 2 has no game"},
      {10, 420, 12, "slot 15's logo at 30 x 14"},
      {10, 448, 12, "slot 15's logo"},
      {190, 449, 15, "slot 15's rule"},
      {10, 450, 12, "slot 16's logo at 30 x 15"},
      {10, 478, 12, "slot 16's logo down to the screen's last row but one"},
      {190, 479, 15, "slot 16's rule on the screen's last row"},
      {362, 460, 0, "the gap before slot 16's line cell"},
      {390, 460, 7, "slot 16's line cell"},
  };
  for (const Pixel& p : pixels) EXPECT_EQ(GetPixel(p.x, p.y), p.colour) << p.what;
  // The total of slot 1 in the line cell's upper and lower rows, between
  // the row's top and its rule.
  int ink = 0;
  for (int y = 15; y <= 28; ++y) {
    for (int x = 366; x <= 399; ++x) ink += GetPixel(x, y) == 0 ? 1 : 0;
  }
  EXPECT_GT(ink, 0) << "slot 1's total in the line cell's lower row";
  // Slot 16's score and total, on the screen.
  int score_ink = 0, total_ink = 0;
  for (int y = 450; y <= 478; ++y) {
    for (int x = 140; x <= 179; ++x) score_ink += GetPixel(x, y) == 1 ? 1 : 0;
    for (int x = 366; x <= 399; ++x) total_ink += GetPixel(x, y) == 0 ? 1 : 0;
  }
  EXPECT_GT(score_ink, 0) << "slot 16's home score in blue";
  EXPECT_GT(total_ink, 0) << "slot 16's total";
}

}  // namespace
