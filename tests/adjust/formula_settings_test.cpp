// The formula settings screen run in the real program: what DONE writes
// (the week's formula line and the two strength factors, nothing else),
// the clamping of every answer, and EXIT writing nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adjust/adjust_test_support.h"
#include "platform/graphics.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kDone = "click 30 458\n";
// The check boxes are clicked at x = 20, the number boxes beside them at x = 80. Switching last
// season or history on asks for its number, so an Answer must follow that click; switching it off
// asks nothing.
const std::string kLastSeasonCheck = Click(20, 86);
const std::string kWeeksBox = Click(80, 86);
const std::string kHistoryCheck = Click(20, 146);
const std::string kSeasonsBox = Click(80, 146);
const std::string kAdjustmentsCheck = Click(20, 200);
const std::string kAtsBox = Click(25, 318);
const std::string kOuBox = Click(25, 383);
// The keys that answer a prompt. An empty text sends Enter alone, which closes the prompt with an
// empty answer.
std::string Answer(const std::string& text) {
  return (text.empty() ? "" : "type " + text + "\n") + "key Enter\n";
}

// A check box image at (4, y): its tick crosses column 13, row 18.
bool Ticked(const RgbImage& shot, int y) {
  // The tick is drawn in colour 0, so the single point (18, y + 18) tells a ticked box from an
  // empty one.
  return ColourAt(shot, 4 + 1 + 13, y + 18) == 0;
}

// Runs the program by script in an installation the test has prepared, then lets the test compare
// files and shots. Googletest builds the fixture anew for each test, so the members are not
// carried over.
class FormulaScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(install_.AddSetupPictures()) << "the tests draw the installer's icon libraries";
    shots_ = install_.Dir() / "shots";
  }
  RunResult Run(const std::string& script) {
    return RunGzr(install_, script, shots_, "2001-10-20");
  }
  // A season is 75 lines of 60 characters; extra_lines adds the beginning of a further season,
  // which must not be counted while it is incomplete.
  void SetHistorySeasons(int seasons, int extra_lines = 0) const {
    install_.WriteLines("data/history.dat",
                        std::vector<std::string>(75 * seasons + extra_lines, std::string(60, '0')));
  }
  std::string Bytes(const char* file) const { return install_.ReadBytes(file); }

  Installation install_;
  fs::path shots_;
};

TEST_F(FormulaScreen, DoneWithoutChangesWritesTheSameLines) {
  install_.SetLine("data/schedule.dat", 475 + 9, "100011000");
  SetHistorySeasons(10);
  const std::string schedule = Bytes("data/schedule.dat");
  const std::string table = Bytes("data/football.dat");

  const RunResult run =
      Run(std::string(kOpenFormula) + ClickWeek(9) + "shot formula\n" + kDone + kLeave);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(Bytes("data/schedule.dat"), schedule);
  EXPECT_EQ(Bytes("data/football.dat"), table);
  EXPECT_FALSE(fs::exists(install_.Dir() / "temp"));

  const RgbImage shot = Shot(shots_, "formula");
  ASSERT_EQ(shot.width, 640);
  EXPECT_EQ(ColourAt(shot, 630, 470), 8) << "dark grey screen";
  EXPECT_TRUE(Ticked(shot, 30)) << "current statistics, always on";
  EXPECT_FALSE(Ticked(shot, 70)) << "last season off";
  EXPECT_TRUE(Ticked(shot, 130)) << "history on";
  EXPECT_FALSE(Ticked(shot, 185)) << "adjustments off";
  EXPECT_TRUE(TextAt(shot, 74, 78, "00", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(shot, 74, 138, "10", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(shot, 14, 310, "160", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(shot, 14, 375, "160", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(shot, 16, 450, "DONE", 0, TextStyle::Standard));
  EXPECT_EQ(ColourAt(shot, 40, 462), 7) << "DONE panel";
  EXPECT_TRUE(TextAt(shot, 40, 38, "USE CURRENT STATS", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(shot, 200, 38, "This section of the formula is NOT adjustable", 0,
                     TextStyle::Standard));
  EXPECT_TRUE(TextAt(shot, 40, 207, "TO INJURIES/WEATHER", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(shot, 200, 420,
                     "value will decrease the number of picks. Click on box to change.", 0,
                     TextStyle::Standard));
  EXPECT_TRUE(TextAt(shot, 70, 280,
                     "picks made by the computer and thereby the RESULTS of the computer picks", 1,
                     TextStyle::Standard));
  // TextWidth measures in the style set last, so the title's font and size must be set before its
  // centring around x = 319.
  SetTextStyle(TriplexFont, HorizDir, UserCharSize);
  SetUserCharSize(2, 2, 2, 2);
  const std::string title = "Adjust Formula - Week 9";
  EXPECT_TRUE(TextAt(shot, 319 - TextWidth(title) / 2, 0, title, 4, TextStyle::TriplexFull));
}

TEST_F(FormulaScreen, AnswersAreClampedAndDoneWritesFormulaAndFactors) {
  install_.SetLine("data/schedule.dat", 475 + 9, "100000000");
  SetHistorySeasons(8);  // 600 lines
  // Both files are read before the run; below, just the lines expected to change are edited, so
  // the comparison covers the untouched lines too.
  std::vector<std::string> schedule = install_.ReadLines("data/schedule.dat");
  std::vector<std::string> table = install_.ReadLines("data/football.dat");

  const RunResult run =
      Run(std::string(kOpenFormula) + ClickWeek(9) + kLastSeasonCheck + Answer("30") + kSeasonsBox +
          "shot seasons_prompt\n" + Answer("12") + kAdjustmentsCheck + kAtsBox + Answer("35") +
          kOuBox + Answer("300") + "shot changed\n" + kDone + kLeave);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  // Last season is on with 30 held at 21 weeks, history is on with 12 held at the 8 stored
  // seasons, and the adjustments are on. The index is one less than the line number because the
  // vector counts from zero.
  schedule[475 + 9 - 1] = "112110810";
  EXPECT_EQ(Bytes("data/schedule.dat"), JoinCrLf(schedule));
  // The strength factors are held between 050 and 250: 35 rises to the lower limit, 300 falls to
  // the upper.
  table[55] = "050";
  table[56] = "250";
  EXPECT_EQ(Bytes("data/football.dat"), JoinCrLf(table));

  const RgbImage prompt = Shot(shots_, "seasons_prompt");
  // The box's layout is the message box's own: look for the first line of
  // the message near the box's top left corner.
  bool found = false;
  for (int y = 210; y <= 232 && !found; ++y) {
    for (int x = 200; x <= 215 && !found; ++x) {
      found =
          TextAt(prompt, x, y, "Please enter a value from 1 to 8.  This", 0, TextStyle::Standard);
    }
  }
  EXPECT_TRUE(found) << "the seasons prompt counts 600 lines as 8 seasons";
  const RgbImage changed = Shot(shots_, "changed");
  EXPECT_TRUE(Ticked(changed, 70));
  // History started switched off and just its seasons box was clicked, so this tick shows that
  // entering a number switches the section on.
  EXPECT_TRUE(Ticked(changed, 130));
  EXPECT_TRUE(Ticked(changed, 185));
  EXPECT_TRUE(TextAt(changed, 74, 78, "21", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(changed, 74, 138, "08", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(changed, 14, 310, "050", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(changed, 14, 375, "250", 0, TextStyle::Standard));
}

TEST_F(FormulaScreen, SwitchingOffClearsAndLowAnswersRiseToOne) {
  install_.SetLine("data/schedule.dat", 475 + 9, "112011010");
  SetHistorySeasons(0, 74);  // not one whole season
  std::vector<std::string> schedule = install_.ReadLines("data/schedule.dat");
  std::vector<std::string> table = install_.ReadLines("data/football.dat");

  // Week 9: last season and history switched off, an empty ATS answer keeps
  // its factor and an O/U answer that is no number gives 050. Week 10: weeks
  // "0" gives 1, and with no stored season the seasons are 0 whatever the
  // answer.
  const RunResult run =
      Run(std::string(kOpenFormula) + ClickWeek(9) + kLastSeasonCheck + kHistoryCheck +
          "shot switched_off\n" + kAtsBox + Answer("") + kOuBox + Answer("abc") + kDone +
          ClickWeek(10) + kWeeksBox + Answer("0") + kHistoryCheck + Answer("3") + kDone + kLeave);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  // Switching a section off clears its number as well: week 9 loses its 20 weeks and 10 seasons
  // but keeps the adjustments. Week 10 ends with history on at 00 seasons.
  schedule[475 + 9 - 1] = "100000010";
  schedule[475 + 10 - 1] = "110110000";
  EXPECT_EQ(Bytes("data/schedule.dat"), JoinCrLf(schedule));
  // Were the factor 050 already, the answer that is no number could not be seen to change it. The
  // ATS factor in table[55] stays as read.
  ASSERT_NE(table[56], "050");
  table[56] = "050";
  EXPECT_EQ(Bytes("data/football.dat"), JoinCrLf(table));

  const RgbImage off = Shot(shots_, "switched_off");
  EXPECT_FALSE(Ticked(off, 70));
  EXPECT_FALSE(Ticked(off, 130));
  EXPECT_TRUE(TextAt(off, 74, 78, "00", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(off, 74, 138, "00", 0, TextStyle::Standard));
}

TEST_F(FormulaScreen, ExitInTheWeekSelectorWritesNothing) {
  const std::string schedule = Bytes("data/schedule.dat");
  const std::string table = Bytes("data/football.dat");
  // The script leaves the selector without choosing a week, so no week's settings are opened and
  // both files must keep every byte.
  const RunResult run = Run(std::string(kOpenFormula) + kLeave);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(Bytes("data/schedule.dat"), schedule);
  EXPECT_EQ(Bytes("data/football.dat"), table);
}

}  // namespace
