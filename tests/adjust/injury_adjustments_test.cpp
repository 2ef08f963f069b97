// The adjustment board run in the real program: the clicks on its scales,
// what SAVE writes (only the game's record line), CANCEL and empty slots
// writing nothing, the drawn bars and values, and the adjusted prediction
// that follows from the saved record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "adjust/adjust_test_support.h"
#include "engine/engine.h"
#include "platform/graphics.h"
#include "seasondb/seasondb.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWeek = 8;
constexpr int kGames = 6;

// Game list and board positions.
constexpr int kSaveX = 260, kSaveY = 470;
constexpr int kCancelX = 380, kCancelY = 470;
constexpr int kListDoneX = 530, kListDoneY = 415;
std::string ClickSlot(int slot) {
  return Click(100, 32 * (slot - 1) + 16);
}
// Personnel item k's row, 5 pixels into it.
int ItemY(int k) {
  return 30 * k + 7;
}
constexpr int kHomeLeft = 135, kHomeRight = 315, kVisitorLeft = 450, kVisitorRight = 565;
constexpr int kFirstRowY = 377, kSecondRowY = 422;

// The weather's value follows its bar's left end but stays inside the
// value area, which ends at x = 510.
int WeatherTextX(int tenths) {
  SetTextStyle(SmallFont, HorizDir, UserCharSize);
  SetUserCharSize(7, 6, 5, 4);
  const std::string text = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "pt";
  return std::min(515 - 2 * tenths, 510 - TextWidth(text));
}

class InjuryBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(install_.AddSetupPictures()) << "the tests draw the installer's icon libraries";
    MakeAdjustSeason(install_, kWeek, kGames);
    shots_ = install_.Dir() / "shots";
  }
  RunResult Run(const std::string& script) {
    return RunGzr(install_, script, shots_, "2001-10-20");
  }
  std::string ScheduleBytes() const { return install_.ReadBytes("data/schedule.dat"); }

  Installation install_;
  fs::path shots_;
};

// The edits of one game, as clicks, and the record they make.
const std::string kEdits =
    Clicks(kHomeRight, ItemY(5), 21) +      // quarterback up to +20 % and not past it
    Click(kVisitorLeft, ItemY(1)) +         // the visitor's head coach down to -1 %
    Click(200, ItemY(1)) +                  // the same spot in the home column: nothing
    Clicks(kVisitorRight, ItemY(4), 3) +    // the visitor's morale +3 %
    Clicks(kHomeLeft, ItemY(11), 2) +       // the home secondary -2 %
    Click(kHomeLeft, kFirstRowY) +          // field condition -1 point
    Clicks(kVisitorRight, kFirstRowY, 2) +  // home field advantage 1.0
    Clicks(kHomeLeft, kSecondRowY, 2) +     // trend: below 0.0 to the home team at 3.0, then 2.5
    Clicks(435, kSecondRowY, 2);            // weather 1.0
const std::string kEditedRecord =
    std::string("00000000200000000000") + "12" + "11000003000000000000" + "00" + "41012510";

TEST_F(InjuryBoard, SaveWritesOnlyTheGamesRecordAndTheBoardShowsIt) {
  const std::vector<std::string> before = install_.ReadLines("data/schedule.dat");
  const RunResult run = Run(
      std::string(kOpenInjury) + ClickWeek(kWeek) + "shot list\n" + ClickSlot(2) + "shot fresh\n" +
      kEdits + "shot board\n" + Click(kSaveX, kSaveY) + "shot list_after\n" + ClickSlot(2) +
      "shot board_again\n" + Click(kCancelX, kCancelY) + Click(kListDoneX, kListDoneY) + kLeave);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  std::vector<std::string> expected = before;
  expected[static_cast<std::size_t>(AdjustmentLine(kClassicLeague, kWeek, 2) - 1)] = kEditedRecord;
  EXPECT_EQ(ScheduleBytes(), JoinCrLf(expected));
  EXPECT_FALSE(fs::exists(install_.Dir() / "temp.txt"));

  // The game list.
  const RgbImage list = Shot(shots_, "list");
  ASSERT_EQ(list.width, 640);
  EXPECT_TRUE(TextAt(list, 420, 0, "Injury Adjustments", 9, TextStyle::Triplex));
  EXPECT_TRUE(TextAt(list, 420, 20, "for Week 8", 9, TextStyle::Triplex));
  EXPECT_TRUE(TextAt(list, 420, 50, "Use MOUSE to select a game for", 14, TextStyle::Standard));
  EXPECT_TRUE(TextAt(list, 420, 80, "button below", 14, TextStyle::Standard));
  EXPECT_TRUE(TextAt(list, 515, 408, "DONE", 0, TextStyle::Standard));
  EXPECT_EQ(ColourAt(list, 500, 420), 7) << "DONE panel";
  EXPECT_EQ(ColourAt(list, 100, 32 * 5 + 20), 7) << "slot 6 is on the board";
  EXPECT_EQ(ColourAt(list, 100, 32 * 6 + 20), 0) << "slot 7 is empty";

  // A fresh record: no bars, "0%" everywhere, "0pt" and three "0.0pt".
  const RgbImage fresh = Shot(shots_, "fresh");
  EXPECT_TRUE(TextAt(fresh, 150, 0, TestTeamName(3), 7, TextStyle::Standard));
  EXPECT_TRUE(TextAt(fresh, 400, 0, TestTeamName(4), 7, TextStyle::Standard));
  EXPECT_TRUE(TextAt(fresh, 0, 30, "Head Coach", 9, TextStyle::Standard));
  EXPECT_TRUE(TextAt(fresh, 0, 240, "Recievers", 9, TextStyle::Standard));
  EXPECT_TRUE(TextAt(fresh, 0, 330, "Secondary", 9, TextStyle::Standard));
  for (int k = 1; k <= 11; ++k) {
    EXPECT_TRUE(TextAt(fresh, 230, 30 * k, "0%", 15, TextStyle::Standard)) << "home item " << k;
    EXPECT_TRUE(TextAt(fresh, 480, 30 * k, "0%", 15, TextStyle::Standard)) << "visitor item " << k;
    EXPECT_EQ(ColourAt(fresh, 260, 30 * k + 12), 0) << "no bar, item " << k;
  }
  EXPECT_TRUE(TextAt(fresh, 185, 370, "0pt", 15, TextStyle::Standard));
  EXPECT_TRUE(TextAt(fresh, 455, 370, "0.0pt", 15, TextStyle::Standard));
  EXPECT_TRUE(TextAt(fresh, 155, 415, "0.0pt", 15, TextStyle::Standard));
  EXPECT_TRUE(TextAt(fresh, WeatherTextX(0), 415, "0.0pt", 15, TextStyle::Standard));
  EXPECT_TRUE(TextAt(fresh, 245, 462, "SAVE", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(fresh, 360, 462, "CANCEL", 0, TextStyle::Standard));
  int side_text = 0;
  for (int y = 430; y <= 445; ++y) {
    for (int x = 125; x <= 250; ++x) side_text += ColourAt(fresh, x, y) != 0;
  }
  EXPECT_EQ(side_text, 0) << "no trend side text at 0.0";

  // The edited board.
  for (const char* name : {"board", "board_again"}) {
    SCOPED_TRACE(name);
    const RgbImage board = Shot(shots_, name);
    EXPECT_EQ(ColourAt(board, 294, 157), 1) << "quarterback +20 %: 70 pixels of blue";
    EXPECT_EQ(ColourAt(board, 297, 157), 0) << "and no more";
    EXPECT_TRUE(TextAt(board, 230, 150, "20%", 15, TextStyle::Standard));
    EXPECT_EQ(ColourAt(board, 462, 42), 4) << "visitor head coach -1 %: 15 pixels of red";
    EXPECT_EQ(ColourAt(board, 458, 42), 0);
    EXPECT_TRUE(TextAt(board, 465, 30, "1%", 15, TextStyle::Standard));
    EXPECT_TRUE(TextAt(board, 230, 30, "0%", 15, TextStyle::Standard)) << "home head coach";
    EXPECT_EQ(ColourAt(board, 476, 132), 1) << "visitor morale +3 %";
    EXPECT_TRUE(TextAt(board, 480, 120, "3%", 15, TextStyle::Standard));
    EXPECT_EQ(ColourAt(board, 196, 342), 4) << "home secondary -2 %: 30 pixels of red";
    EXPECT_TRUE(TextAt(board, 200, 330, "2%", 15, TextStyle::Standard));
    EXPECT_EQ(ColourAt(board, 172, 384), 4) << "field condition -1: 10 pixels of red";
    EXPECT_EQ(ColourAt(board, 168, 384), 0);
    EXPECT_TRUE(TextAt(board, 185, 370, "1pt", 15, TextStyle::Standard));
    EXPECT_EQ(ColourAt(board, 468, 384), 1) << "home field 1.0: 20 pixels of blue";
    EXPECT_TRUE(TextAt(board, 455, 370, "1.0pt", 15, TextStyle::Standard));
    EXPECT_EQ(ColourAt(board, 198, 429), 1) << "trend 2.5: 50 pixels of blue";
    EXPECT_TRUE(TextAt(board, 155, 415, "2.5pt", 15, TextStyle::Standard));
    EXPECT_EQ(ColourAt(board, 492, 429), 4) << "weather 1.0: 20 pixels of red";
    EXPECT_TRUE(TextAt(board, WeatherTextX(10), 415, "1.0pt", 15, TextStyle::Standard));
    int side_text = 0;
    for (int y = 430; y <= 445; ++y) {
      for (int x = 125; x <= 250; ++x) side_text += ColourAt(board, x, y) == 15;
    }
    EXPECT_GT(side_text, 50) << "the trend's side text";
  }
}

TEST_F(InjuryBoard, CancelAndEmptySlotsWriteNothing) {
  const std::string before = ScheduleBytes();
  const RunResult run =
      Run(std::string(kOpenInjury) + ClickWeek(kWeek) + ClickSlot(3) + kEdits +
          Click(kCancelX, kCancelY) + "shot after_cancel\n" + ClickSlot(kGames + 2) +
          Click(500, 300) + "shot after_empty\n" + Click(kListDoneX, kListDoneY) + kLeave);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(ScheduleBytes(), before);
  EXPECT_FALSE(fs::exists(install_.Dir() / "temp.txt"));
  // Both clicks leave the game list as it was.
  for (const char* name : {"after_cancel", "after_empty"}) {
    const RgbImage shot = Shot(shots_, name);
    EXPECT_TRUE(TextAt(shot, 420, 50, "Use MOUSE to select a game for", 14, TextStyle::Standard))
        << name;
    EXPECT_EQ(ColourAt(shot, 100, 32 * 2 + 20), 7) << name;
  }
}

TEST_F(InjuryBoard, AWeekWithoutGamesEndsTheScreen) {
  const std::string before = ScheduleBytes();
  const RunResult run = Run(std::string(kOpenInjury) + ClickWeek(3) + "shot notice\n" +
                            "click 320 240\nclick 600 20\n");
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(ScheduleBytes(), before);
}

// The adjusted prediction of the game follows what the board saved.
TEST_F(InjuryBoard, SavedItemsMoveTheAdjustedPrediction) {
  SetWorkDir(install_.Dir().string());
  SetMissingStatsHook([](const MissingStatsReport& report) {
    ADD_FAILURE() << "unexpected missing statistics: " << report.message;
  });
  constexpr std::string_view kFormula = "100000010";
  const PredictionString plain =
      OrStop(PredictGame(kClassicLeague, kWeek, 3, 4, ParseFormula(kFormula)));
  ASSERT_EQ(PredictionText(plain, Prediction::Adjusted),
            PredictionText(plain, Prediction::Computer));

  const RunResult run = Run(std::string(kOpenInjury) + ClickWeek(kWeek) + ClickSlot(2) + kEdits +
                            Click(kSaveX, kSaveY) + Click(kListDoneX, kListDoneY) + kLeave);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  const PredictionString adjusted =
      OrStop(PredictGame(kClassicLeague, kWeek, 3, 4, ParseFormula(kFormula)));
  const auto computer = PredictionPair(adjusted, Prediction::Computer);
  const auto with_adjust = PredictionPair(adjusted, Prediction::Adjusted);
  ASSERT_TRUE(computer && with_adjust) << adjusted;
  // Home: +20 % and -2 %, then -1 (field) +1.0 (home field) +2.5 (trend)
  // -1.0 (weather). Visitor: -1 % and +3 %, then -1 and -1.0. The computer's
  // pair is the unadjusted scores rounded, so the expectation is good to
  // about a point.
  EXPECT_NEAR(with_adjust->home, computer->home * 1.2 * 0.98 + 1.5, 1.1) << adjusted;
  EXPECT_NEAR(with_adjust->visitor, computer->visitor * 0.99 * 1.03 - 2.0, 1.1) << adjusted;
  EXPECT_NE(with_adjust->home, computer->home);
}

// The modern league: the list has 16 rows of 30 pixels, and SAVE on slot
// 16 writes its own record line of the week's 16 (line 100 + 16 (w - 1) +
// 16) and leaves the file's 525 lines as long as they were.
TEST(ModernInjuryBoard, SaveOfSlot16WritesItsLineAndKeepsTheFilesShape) {
  Installation install(2001, kModernLeague);
  ASSERT_TRUE(install.AddSetupPictures()) << "the tests draw the installer's icon libraries";
  std::string matchups;
  for (int g = 1; g <= 16; ++g) {
    char pair[8];
    std::snprintf(pair, sizeof pair, "%02d%02d", 2 * g - 1, 2 * g);
    matchups += pair;
  }
  install.SetLine("data/schedule.dat", kWeek, matchups);
  const std::vector<std::string> before = install.ReadLines("data/schedule.dat");
  ASSERT_EQ(before.size(), 525u);
  const fs::path shots = install.Dir() / "shots";

  const RunResult run = RunGzr(
      install,
      kOpenInjury + WeekClick(kModernLeague, kWeek) + "shot list\n" + Click(100, 465) +
          "shot board\n" + kEdits + Click(kSaveX, kSaveY) + Click(100, 465) +
          Click(kCancelX, kCancelY) + Click(kListDoneX, kListDoneY) + kModernSelectorExit + kExit,
      shots, "2001-10-20");
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  std::vector<std::string> expected = before;
  const int line = AdjustmentLine(kModernLeague, kWeek, 16);
  ASSERT_EQ(line, 228);
  expected[static_cast<std::size_t>(line - 1)] = kEditedRecord;
  EXPECT_EQ(install.ReadBytes("data/schedule.dat"), JoinCrLf(expected));
  EXPECT_FALSE(fs::exists(install.Dir() / "temp.txt"));

  const RgbImage list = Shot(shots, "list");
  EXPECT_TRUE(TextAt(list, 420, 20, "for Week 8", 9, TextStyle::Triplex));
  EXPECT_EQ(ColourAt(list, 100, 30 * 15 + 20), 7) << "slot 16 is on the list";
  EXPECT_EQ(ColourAt(list, 100, 30 * 15 + 29), 15) << "its rule at the screen's foot";
  const RgbImage board = Shot(shots, "board");
  EXPECT_TRUE(TextAt(board, 150, 0, TestTeamName(31), 7, TextStyle::Standard));
  EXPECT_TRUE(TextAt(board, 400, 0, TestTeamName(32), 7, TextStyle::Standard));
}

}  // namespace
