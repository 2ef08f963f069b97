// The views and analysis screens on an installation of the modern league
// (32 teams, 16 games a week, 22 weeks), run in the real program: the
// modern layouts draw game slot 16, teams 31 and 32 and weeks 21 and 22
// where the screen has room for them, and clicks there reach them.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "seasondb/seasondb.h"
#include "shell/installation.h"
#include "shell/screen_check.h"
#include "shell/script_steps.h"
#include "toolkit/toolkit_internal.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBlack = 0, kBlue = 1, kRed = 4, kLightGrey = 7, kDarkGrey = 8, kLightRed = 12,
              kMagenta = 5, kCyan = 3, kLightCyan = 11, kWhite = 15;

std::string Two(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string Nickname(int team) {
  const std::string name = TestTeamName(team);
  return name.substr(name.rfind(' ') + 1);
}

// Pixels of a colour in a rectangle of a shot, both corners inclusive.
int InkIn(const RgbImage& shot, int x1, int y1, int x2, int y2, int colour) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) count += ColourAt(shot, x, y) == colour ? 1 : 0;
  }
  return count;
}

constexpr const char* kComputerPicks = "click 200 20\nclick 200 60\n";
constexpr const char* kComputerResults = "click 200 20\nclick 200 100\n";
constexpr const char* kCompare = "click 280 20\nclick 280 60\n";
constexpr const char* kPastResults = "click 280 20\nclick 280 100\n";
constexpr const char* kPower = "click 280 20\nclick 280 140\n";
constexpr const char* kProgress = "click 280 20\nclick 280 180\n";
// Game slot 16 of a board or game list: rows 30 high.
constexpr const char* kSlot16 = "click 100 465\n";

// A modern season: week 8 holds 16 games, slot g team 2g - 1 at home to 2g,
// the home team favoured, with scores; week 22 (the final) holds one game
// in slot 16, team 31 at home to 32. Statistics of weeks 1 to 8 for every
// team (all 22 weeks for teams 31 and 32), low strength factors so that the
// computer picks, and one past season in which 31 hosted 32.
class ModernViews : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(install_.AddSetupPictures()) << "the logos of a modern installation";
    shots_ = install_.Dir() / "shots";
    install_.SetLine("data/football.dat", kModernLeague.AtsFactorLine(), "050");
    install_.SetLine("data/football.dat", kModernLeague.OuFactorLine(), "050");
    std::vector<std::string> stats = install_.ReadLines("data/01_stat.dat");
    for (int week = 1; week <= 22; ++week) {
      for (int team = 1; team <= 32; ++team) {
        if (week <= 8 || team >= 31) {
          stats[static_cast<std::size_t>((week - 1) * 32 + team - 1)] = TestStatLine(team, week);
        }
      }
    }
    install_.WriteLines("data/01_stat.dat", stats);

    std::string matchups, sides, totals, scores;
    for (int g = 1; g <= 16; ++g) {
      matchups += Two(2 * g - 1) + Two(2 * g);
      sides += "0" + Two(g + 10) + "000";
      totals += std::to_string(380 + 5 * g);
      scores += Two(20 + g % 7) + Two(17);
    }
    install_.SetLine("data/schedule.dat", 8, matchups);
    install_.SetLine("data/schedule.dat", 25 + 8, sides);
    install_.SetLine("data/schedule.dat", 50 + 8, totals);
    install_.SetLine("data/schedule.dat", 75 + 8, scores);
    install_.SetLine("data/schedule.dat", 22, std::string(60, '0') + "3132");
    install_.SetLine("data/schedule.dat", 25 + 22, std::string(90, '0') + "030000");
    install_.SetLine("data/schedule.dat", 50 + 22, std::string(45, '0') + "455");

    std::vector<std::string> season;
    for (int line = 1; line <= 75; ++line) {
      std::string text(line <= 50 ? 64 : 96, '0');
      if (line == 7) text.replace(60, 4, "3132");
      if (line == 25 + 7) text.replace(60, 4, "2720");
      season.push_back(text);
    }
    install_.WriteLines("data/history.dat", season);
  }
  RunResult Run(const std::string& steps) {
    return RunGzr(install_, std::string(kPastTitle) + steps, shots_, "2001-10-20");
  }
  RgbImage Shot(const std::string& name) const {
    return ReadPng((shots_ / (name + ".png")).string());
  }

  Installation install_{2001, kModernLeague};
  fs::path shots_;
};

// The top of slot g's row on the modern computer picks screen.
constexpr int PicksRowTop(int slot) {
  return 30 + 28 * (slot - 1);
}

TEST_F(ModernViews, ComputerPicksShowSixteenRowsAndStoreTheWeek) {
  SetWorkDir(install_.Dir().string());
  SetMissingStatsHook([](const MissingStatsReport& report) {
    ADD_FAILURE() << "unexpected missing statistics: " << report.message;
  });
  const Result<ComputerWeekPicks> week8 = MakeComputerPicks(kModernLeague, 8);
  const Result<ComputerWeekPicks> week22 = MakeComputerPicks(kModernLeague, 22);
  ASSERT_TRUE(week8.ok() && week22.ok());
  ASSERT_EQ(week8.value().games.size(), 16u);
  ASSERT_NE(week8.value().picks_line, std::string(48, '0')) << "the fixture must give picks";
  const std::vector<std::string> before = install_.ReadLines("data/com_pick.dat");

  const RunResult run = Run(std::string(kComputerPicks) + WeekClick(kModernLeague, 8) +
                            "shot week8\nclick 320 240\n" + WeekClick(kModernLeague, 22) +
                            "shot week22\nclick 320 240\n" + kModernSelectorExit + kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  std::vector<std::string> expected = before;
  expected[7] = week8.value().picks_line;
  expected[21] = week22.value().picks_line;
  EXPECT_EQ(install_.ReadBytes("data/com_pick.dat"), JoinCrLf(expected));
  for (const std::string& line : install_.ReadLines("data/com_pick.dat")) {
    EXPECT_EQ(line.size(), 48u);
  }

  // Sixteen rows of 28 under the headers, each with its line cell, its
  // home nickname in red, the computer's scores and its rule; the closing
  // bar under row 16 stays on the screen.
  const RgbImage shot = Shot("week8");
  EXPECT_TRUE(
      TextAt(shot, 5, 0, "WEEK 8 -- Press either mouse button", kLightRed, TextStyle::Standard));
  for (const ComputerGamePick& game : week8.value().games) {
    const int y = PicksRowTop(game.slot);
    EXPECT_EQ(ColourAt(shot, 242, y + 14), kLightGrey) << "line cell, slot " << game.slot;
    EXPECT_TRUE(
        TextAt(shot, 40, y + 6, Nickname(game.game.matchup.home), kRed, TextStyle::Standard))
        << "home nickname, slot " << game.slot;
    const std::string r1 = PredictionText(game.computer, Prediction::Computer);
    EXPECT_TRUE(TextAt(shot, 325, y + 6, r1.substr(0, 2), kBlack, TextStyle::Standard))
        << "computer's home score, slot " << game.slot;
    EXPECT_EQ(ColourAt(shot, 310, y + 27), kDarkGrey) << "row rule, slot " << game.slot;
    const char totals = game.field[2];
    if (totals == '1' || totals == '2') {
      EXPECT_TRUE(
          TextAt(shot, 622, y + 6, totals == '1' ? "OV" : "UN", kBlack, TextStyle::Standard))
          << "totals pick, slot " << game.slot;
    }
  }
  EXPECT_TRUE(TextAt(shot, 160, PicksRowTop(16) + 6, Nickname(32), kBlue, TextStyle::Standard))
      << "team 32, the visitor of slot 16";
  EXPECT_EQ(ColourAt(shot, 270, 478), kBlack) << "closing bar";
  EXPECT_EQ(ColourAt(shot, 270, 479), kBlack) << "closing bar";

  // The final: slot 16 alone, in its own row.
  const RgbImage final_week = Shot("week22");
  EXPECT_TRUE(TextAt(final_week, 5, 0, "WEEK 22 -- Press either mouse button", kLightRed,
                     TextStyle::Standard));
  EXPECT_EQ(ColourAt(final_week, 242, PicksRowTop(16) + 14), kLightGrey);
  EXPECT_TRUE(TextAt(final_week, 40, PicksRowTop(16) + 6, Nickname(31), kRed, TextStyle::Standard));
  EXPECT_EQ(InkIn(final_week, 0, PicksRowTop(1), 239, PicksRowTop(16) - 1, kLightGrey), 0)
      << "slots 1 to 15 are empty";
}

TEST_F(ModernViews, ComputerResultsGradeSlot16AndListTheSeasonsTwentyTwoWeeks) {
  // The computer took team 32 (+2.6) and the over (46.0) in slot 16, which
  // team 31 won 22 to 17: both picks lose.
  std::vector<std::string> picks(25, std::string(48, '0'));
  picks[7] = std::string(45, '0') + "321";
  install_.WriteLines("data/com_pick.dat", picks);

  const RunResult run = Run(std::string(kComputerResults) + "click 230 240\n" +
                            WeekClick(kModernLeague, 8) + "shot week\nclick 320 240\n" +
                            "click 320 240\nshot season\nclick 320 240\nclick 410 240\n" + kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  const RgbImage week = Shot("week");
  const int y = 30 * 15;  // slot 16's row on the board
  EXPECT_GT(InkIn(week, 406, y, 437, y + 28, kBlack), 0);
  EXPECT_LT(InkIn(week, 406, y, 437, y + 28, kBlack), 32 * 29) << "team 32's logo";
  EXPECT_TRUE(TextAt(week, 440, y + 6, "LOSE", 14, TextStyle::Standard));
  EXPECT_EQ(ColourAt(week, 477, y + 20), kLightGrey) << "the OV cell";
  EXPECT_TRUE(TextAt(week, 480, y + 6, "OV", kBlack, TextStyle::Standard));
  EXPECT_TRUE(TextAt(week, 505, y + 6, "LOSE", 14, TextStyle::Standard));
  EXPECT_EQ(ColourAt(week, 520, y + 29), kWhite) << "the row's rule";
  EXPECT_EQ(ColourAt(week, 540, y + 10), kWhite) << "the row's end";
  EXPECT_EQ(ColourAt(week, 520, y - 1), kWhite) << "slot 15's rule";
  EXPECT_TRUE(TextAt(week, 543, 410, "0 - 1 - 0", 10, TextStyle::TriplexHalf)) << "ATS counts";

  // Rows of 14 from y 80: week 8's losses, week 22 above the sums' rule.
  const RgbImage season = Shot("season");
  EXPECT_TRUE(TextAt(season, 20, 80 + 14 * 7, "08", kWhite, TextStyle::Standard));
  EXPECT_TRUE(TextAt(season, 200, 80 + 14 * 7, "1", kWhite, TextStyle::Standard));
  EXPECT_TRUE(TextAt(season, 500, 80 + 14 * 7, "1", kWhite, TextStyle::Standard));
  EXPECT_TRUE(TextAt(season, 20, 80 + 14 * 20, "21", kWhite, TextStyle::Standard));
  EXPECT_TRUE(TextAt(season, 20, 80 + 14 * 21, "22", kWhite, TextStyle::Standard));
  EXPECT_EQ(ColourAt(season, 600, 397), kDarkGrey) << "the sums' rule";
  EXPECT_TRUE(TextAt(season, 200, 400, "1", 9, TextStyle::Standard)) << "the season's losses";
}

TEST_F(ModernViews, TeamProgressListsThe32ClubsAndChartsWeek21) {
  const RunResult run = Run(std::string(kProgress) + "shot clubs\nclick 240 465\n" +
                            "click 212 253\nshot offense\nclick 320 240\nclick 415 253\n" +
                            "click 240 15\nclick 314 253\nshot defense\nclick 320 240\n" +
                            "click 415 253\nclick 475 415\n" + kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  // Two columns of 16 rows of 30, teams 17 to 32 on the right.
  const RgbImage clubs = Shot("clubs");
  for (int team = 1; team <= 32; ++team) {
    const int x0 = team <= 16 ? 0 : 160;
    const int y0 = 30 * ((team - 1) % 16);
    EXPECT_EQ(ColourAt(clubs, x0 + 150, y0 + 15), kLightGrey) << "tile of team " << team;
    EXPECT_EQ(ColourAt(clubs, x0 + 150, y0 + 29), kDarkGrey) << "rule of team " << team;
    EXPECT_TRUE(TextAt(clubs, x0 + 45, y0 + 15, Nickname(team), kBlack, TextStyle::Standard))
        << "nickname of team " << team;
  }
  EXPECT_TRUE(TextAt(clubs, 205, 30 * 15 + 1, "Gold Coast", kBlack, TextStyle::Standard));

  // Team 32's charts: weeks 1 to 21 in both rows of charts, week 22 not.
  const RgbImage offense = Shot("offense");
  // (Only the last line of a chart shows its label alone in its text box.)
  EXPECT_EQ(ColourAt(offense, 45, 39 + 6), kLightRed) << "week 1's pass efficiency bar";
  EXPECT_TRUE(TextAt(offense, 0, 239, "WK 21", kWhite, TextStyle::Standard));
  EXPECT_TRUE(TextAt(offense, 0, 252, "Run Production", kWhite, TextStyle::Standard));
  EXPECT_TRUE(TextAt(offense, 0, 467, "WK 21", kWhite, TextStyle::Standard));
  EXPECT_TRUE(TextAt(offense, 480, 467, "WK 21", kWhite, TextStyle::Standard));
  EXPECT_GT(InkIn(offense, 40, 472, 150, 475, kDarkGrey), 0) << "week 21's run production bar";
  EXPECT_EQ(InkIn(offense, 0, 478, 639, 479, kWhite), 0) << "nothing below week 21";
  // Team 17 has statistics of weeks 1 to 8 only.
  const RgbImage defense = Shot("defense");
  EXPECT_TRUE(TextAt(defense, 0, 267 + 70, "WK 08", kWhite, TextStyle::Standard));
  EXPECT_EQ(InkIn(defense, 0, 267 + 80 + 3, 639, 479, kWhite), 0) << "no week after 8";
}

TEST_F(ModernViews, AnalysisScreensReachSlot16) {
  const RunResult run =
      Run(std::string(kCompare) + WeekClick(kModernLeague, 8) + "shot board\n" + kSlot16 +
          "shot compare\nclick 320 240\nclick 530 415\n" + kModernSelectorExit + kPastResults +
          WeekClick(kModernLeague, 8) + kSlot16 + "type 1\nkey Enter\nshot past\n" +
          "click 320 240\nclick 465 465\n" + kModernSelectorExit + kPower +
          WeekClick(kModernLeague, 8) + kSlot16 + "shot power\nclick 320 240\nclick 465 465\n" +
          kModernSelectorExit + kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  // The comparison of slot 16 shows the logos of teams 31 and 32, as the
  // board's row 16 does.
  const RgbImage board = Shot("board");
  const RgbImage compare = Shot("compare");
  int differing = 0;
  // Row 0 of the comparison's logos lies under its dotted frame.
  for (int y = 1; y < 29; ++y) {
    for (int x = 1; x <= 31; ++x) {  // a logo's 31 columns
      differing += ColourAt(board, x, 450 + y) != ColourAt(compare, x + 2, y) ? 1 : 0;
      differing += ColourAt(board, 180 + x, 450 + y) != ColourAt(compare, 322 + x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0) << "logos of slot 16's teams";
  EXPECT_GT(InkIn(compare, 150, 270, 300, 285, kDarkGrey), 0) << "offensive run rank bar";

  // Past match-ups: the meeting of 2000, week 7.
  const RgbImage past = Shot("past");
  EXPECT_TRUE(TextAt(past, 200, 4, TestTeamName(31), kLightCyan, TextStyle::Standard));
  EXPECT_TRUE(TextAt(past, 400, 4, TestTeamName(32), kCyan, TextStyle::Standard));
  EXPECT_TRUE(TextAt(past, 0, 60, "2000", kWhite, TextStyle::Standard));
  EXPECT_TRUE(TextAt(past, 35, 60, "07", kWhite, TextStyle::Standard));

  // Power ratings: both teams' bars.
  const RgbImage power = Shot("power");
  EXPECT_GT(InkIn(power, 151, 96, 200, 100, kLightRed), 0) << "team 31's bar";
  EXPECT_GT(InkIn(power, 151, 102, 200, 106, kMagenta), 0) << "team 32's bar";
}

}  // namespace
