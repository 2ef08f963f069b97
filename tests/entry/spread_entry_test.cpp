// Spread entry run in the real program: typed sides and totals, the
// favourite chosen by logo, refused answers, Cancel, and the weeks without
// games. Every run checks schedule.dat byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lines_entry_support.h"

namespace fs = std::filesystem;
using namespace lines_entry_test;

namespace {

// Leads from the menu to the choice of a week; the tests go on with WeekClick.
constexpr const char* kToSpreads = "click 120 20\nclick 120 140\n";
// Either click closes the entry screen and returns to the selector, where the exit steps added by
// Run take over.
constexpr const char* kSave = "click 420 460\n";
constexpr const char* kCancel = "click 550 460\n";

// Row s's sides box, totals box and logos.
std::string SidesBox(int slot) {
  // Rows are 32 pixels high and slots count from 1, so slot 3 is clicked at y 76. The x lies
  // between the white rules at 285 and 325.
  return "click 300 " + std::to_string(32 * slot - 20) + "\n";
}
std::string TotalsBox(int slot) {
  // The same height as the sides box, but right of the rule at x 325.
  return "click 345 " + std::to_string(32 * slot - 20) + "\n";
}
std::string HomeLogo(int slot) {
  // The middle of the row: y 16 for slot 1, 48 for slot 2.
  return "click 20 " + std::to_string(32 * slot - 16) + "\n";
}
std::string VisitorLogo(int slot) {
  return "click 160 " + std::to_string(32 * slot - 16) + "\n";
}

// Each test works on its own installation with week 5 filled in. before_ is read last, after all
// lines are set, because every expected file is built from it.
class SpreadEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    install_.AddSetupPictures();
    shots_ = install_.Dir() / "shots";
    // Week 5: three games; the home team favoured by 3.5, no line, the
    // visitor favoured by 7.
    WriteWeekFiveGames(install_);
    // Totals are three digits a game in tenths: 385 is 38.5, 000 is no total, 410 is 41.0. The 45
    // digits make room for 15 games.
    install_.SetLine("data/schedule.dat", 55,
                     Padded("385"
                            "000"
                            "410",
                            45));
    before_ = install_.ReadLines("data/schedule.dat");
  }
  // The actions start at the choice of the week and must end back at the selector, since the exit
  // clicks follow directly.
  RunResult Run(const std::string& actions) {
    return RunGzr(install_, std::string(kToMenu) + kToSpreads + actions + kSelectorExit + kExit,
                  shots_, "2001-10-20");
  }
  RgbImage Shot(const std::string& name) const {
    return ReadPng((shots_ / (name + ".png")).string());
  }
  // schedule.dat as it was, with lines 30 and 55 replaced.
  std::string ExpectedSchedule(const std::string& sides, const std::string& totals) const {
    std::vector<std::string> lines = before_;
    lines[29] = Padded(sides, 90);
    lines[54] = Padded(totals, 45);
    return JoinCrLf(lines);
  }

  Installation install_;
  fs::path shots_;
  std::vector<std::string> before_;
};

// Typing a side takes two steps, the number and then the favourite's logo. A zero line skips the
// second step, so the click on the totals box that follows must already act as one.
TEST_F(SpreadEntryTest, TypedLinesAreStoredInTenthsOnSave) {
  const RunResult run =
      Run(WeekClick(5) + "shot week\n" + SidesBox(1) + Answer("3") + "shot favourite\n" +
          HomeLogo(1) + "shot typed\n" + SidesBox(2) + Answer("10.5") + VisitorLogo(2) +
          SidesBox(3) + Answer("00.0") +  // no favourite asked for
          TotalsBox(1) + "shot total_prompt\n" + Answer("10") + TotalsBox(3) + Answer("0") +
          TotalsBox(2) + Answer("") +  // Enter alone keeps 00.0
          "shot edited\n" + kSave);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  // Game 1 becomes 030000 from "3" and the home logo, game 2 becomes 000105 from "10.5" and the
  // visitor's logo, and game 3 loses the visitor's 7 points. Of the totals, 385 becomes 100 and
  // 410 becomes 000.
  EXPECT_EQ(install_.ReadBytes("data/schedule.dat"), ExpectedSchedule("030000"
                                                                      "000105"
                                                                      "000000",
                                                                      "100"
                                                                      "000"
                                                                      "000"));
  EXPECT_FALSE(fs::exists(install_.Path("spread.tmp")));

  // The week as read: names red for the favourite, blue otherwise; values
  // in their boxes; the heading.
  const RgbImage week = Shot("week");
  ASSERT_EQ(week.width, 640);
  // Row n's names are written at y 14 + 32 * (n - 1), home at x 40 and visitor at x 180. Teams 1
  // to 6 fill the three rows in order.
  EXPECT_TRUE(TextAt(week, 40, 14, SplitName(1).second, 4, TextStyle::Standard)) << "home fav";
  EXPECT_TRUE(TextAt(week, 180, 14, SplitName(2).second, 1, TextStyle::Standard));
  EXPECT_TRUE(TextAt(week, 180, 78, SplitName(6).second, 4, TextStyle::Standard)) << "vis fav";
  EXPECT_TRUE(TextAt(week, 290, 5, "03.5", 0, TextStyle::Tall));
  EXPECT_TRUE(TextAt(week, 330, 5, "38.5", 0, TextStyle::Tall));
  EXPECT_TRUE(TextAt(week, 290, 37, "00.0", 0, TextStyle::Tall));
  EXPECT_TRUE(TextAt(week, 290, 69, "07.0", 0, TextStyle::Tall));
  EXPECT_TRUE(TextAt(week, 380, 80, "Teams are shown HOME team first", 14, TextStyle::Tall));
  EXPECT_TRUE(TextAt(week, 380, 360, "Clicking on the CANCEL button will", 14, TextStyle::Tall));
  EXPECT_EQ(ColourAt(week, 285, 50), 15) << "white rule at x 285";
  EXPECT_EQ(ColourAt(week, 325, 90), 15) << "white rule at x 325";
  // A fourth row would cover y 96 to 127, so this point shows that only three are drawn.
  EXPECT_EQ(ColourAt(week, 200, 120), 0) << "no bar below the last game";
  EXPECT_EQ(ColourAt(week, 420, 470), 7) << "Save button";

  // Typing 3 shows 03.0 and asks for the favourite in the hint. The first
  // row reaches into the heading: its hint stands below the heading, right
  // of the boxes, and every pixel of the heading stays.
  const RgbImage favourite = Shot("favourite");
  EXPECT_TRUE(TextAt(favourite, 290, 5, "03.0", 0, TextStyle::Tall));
  EXPECT_EQ(ColourAt(favourite, 620, 80), 7) << "hint panel over the help";
  EXPECT_EQ(ColourAt(favourite, 345, 20), ColourAt(week, 345, 20)) << "the totals box stays";
  // Changed pixels are counted rather than stopping at the first, so a failure tells how much of
  // the heading was covered.
  int heading_changed = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 366; x < 640; ++x) {
      heading_changed += ColourAt(favourite, x, y) != ColourAt(week, x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(heading_changed, 0) << "pixels of the heading covered";
  const RgbImage typed = Shot("typed");
  // Compared with the first shot, not with a fixed colour: whatever the help shows there has to be
  // restored.
  EXPECT_EQ(ColourAt(typed, 620, 80), ColourAt(week, 620, 80)) << "the hint is gone again";

  // The totals prompt names the current total with its point.
  const RgbImage prompt = Shot("total_prompt");
  EXPECT_TRUE(TextAt(prompt, 208, 182, "Changing current TOTALS line", 15, TextStyle::Standard));
  EXPECT_TRUE(TextAt(prompt, 243, 198, "The current TOTALS line is", 0, TextStyle::Standard));
  // Still 38.5 here, as the sides edited before this prompt leave the totals alone.
  EXPECT_TRUE(TextAt(prompt, 243, 212, "38.5Please enter the new TOTALS", 0, TextStyle::Standard));

  // After the edits: the new favourites in red, the pick'em in blue.
  const RgbImage edited = Shot("edited");
  // Row 2 had no favourite and now has its visitor in red. Row 3's visitor was red in the first
  // shot and turns blue once its line is zero.
  EXPECT_TRUE(TextAt(edited, 180, 46, SplitName(4).second, 4, TextStyle::Standard));
  EXPECT_TRUE(TextAt(edited, 40, 46, SplitName(3).second, 1, TextStyle::Standard));
  EXPECT_TRUE(TextAt(edited, 180, 78, SplitName(6).second, 1, TextStyle::Standard));
  EXPECT_TRUE(TextAt(edited, 290, 37, "10.5", 0, TextStyle::Tall));
  EXPECT_TRUE(TextAt(edited, 330, 5, "10.0", 0, TextStyle::Tall));
}

// The second click on the same logo shows that a click sets the favourite and does not toggle it:
// the points stay at 000035.
TEST_F(SpreadEntryTest, LogoClicksMoveTheFavouritesPoints) {
  const RunResult run = Run(WeekClick(5) + VisitorLogo(1) + VisitorLogo(1) +  // 035000 -> 000035
                            HomeLogo(2) +                                     // 000000 stays
                            "click 370 10\nclick 372 40\n" +                  // the gap: nothing
                            "click 100 110\nclick 300 110\n" +                // below the bars
                            "shot clicked\n" + kSave);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  // Games 2 and 3 and all totals are as in SetUp; only game 1's points have changed sides.
  EXPECT_EQ(install_.ReadBytes("data/schedule.dat"), ExpectedSchedule("000035"
                                                                      "000000"
                                                                      "000070",
                                                                      "385"
                                                                      "000"
                                                                      "410"));

  const RgbImage shot = Shot("clicked");
  EXPECT_TRUE(TextAt(shot, 180, 14, SplitName(2).second, 4, TextStyle::Standard));
  EXPECT_TRUE(TextAt(shot, 40, 14, SplitName(1).second, 1, TextStyle::Standard));
  // The colour follows the click although the stored line stays 000000, so red on the screen does
  // not prove that there are points in the file.
  EXPECT_TRUE(TextAt(shot, 40, 46, SplitName(3).second, 4, TextStyle::Standard))
      << "the clicked team of a game without a line is painted red";
  EXPECT_TRUE(TextAt(shot, 290, 5, "03.5", 0, TextStyle::Tall));
}

// Two decimals, a letter after a digit, letters alone and a point without a leading digit are all
// refused. Each refusal needs its own Enter to close the box before the next click can reach the
// rows.
TEST_F(SpreadEntryTest, RefusedAnswersAndCancelLeaveTheFileAsItWas) {
  const RunResult run =
      Run(WeekClick(5) + SidesBox(1) + Answer("3.55") + "shot refused\n" + "key Enter\n" +
          SidesBox(1) + Answer("1x") + "key Enter\n" + TotalsBox(1) + Answer("abc") +
          "key Enter\n" + TotalsBox(1) + Answer(".5") + "key Enter\n" + "shot kept\n" +
          // A good answer, then Cancel: nothing is written.
          SidesBox(2) + Answer("6") + HomeLogo(2) + kCancel);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  // The accepted 6 for game 2 is lost too: Cancel drops good edits along with the refused ones.
  EXPECT_EQ(install_.ReadBytes("data/schedule.dat"), JoinCrLf(before_));
  EXPECT_FALSE(fs::exists(install_.Path("spread.tmp")));

  const RgbImage refused = Shot("refused");
  EXPECT_TRUE(TextAt(refused, 208, 182, "ERROR", 15, TextStyle::Standard));
  // Taken after the four refusals and before the good answer, so the row must still show the
  // values of SetUp.
  const RgbImage kept = Shot("kept");
  EXPECT_TRUE(TextAt(kept, 290, 5, "03.5", 0, TextStyle::Tall));
  EXPECT_TRUE(TextAt(kept, 330, 5, "38.5", 0, TextStyle::Tall));
}

// Only week 5 has games. The click closes the error box and must lead back to the selector,
// because Run's exit steps start from there.
TEST_F(SpreadEntryTest, AWeekWithoutGamesShowsTheErrorAndNoScreen) {
  const RunResult run = Run(WeekClick(6) + "shot no_games\nclick 320 240\nshot back\n");
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(install_.ReadBytes("data/schedule.dat"), JoinCrLf(before_));
  const RgbImage shot = Shot("no_games");
  EXPECT_TRUE(TextAt(shot, 188, 182, "ERROR", 15, TextStyle::Standard));
  EXPECT_TRUE(TextAt(shot, 223, 198, "There are no games entered for the", 0, TextStyle::Standard));
  // The same place is not probed before the error; colour 9 alone stands for the bar being drawn
  // again.
  EXPECT_EQ(ColourAt(Shot("back"), 175, 228), 9) << "the selector's EXIT bar again";
}

}  // namespace
