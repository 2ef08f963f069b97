// Score entry run in the real program: pairs of answers stored as four
// digits, incomplete pairs and refused answers kept out, Cancel, and the
// weeks without games. Every run checks schedule.dat byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lines_entry_support.h"

namespace fs = std::filesystem;
using namespace lines_entry_test;

namespace {

// Plays scripted answers into the score prompts of week 5 and compares the whole of schedule.dat,
// along with text and pixels in screen shots, with what those answers should leave. SetUp stores
// three games, one of them already scored, and keeps the file's lines; ExpectedSchedule swaps in
// the scores line a test wants. The actions passed to Run begin at the week selector and have to
// return there, by Save, Cancel or a closed error notice, since the leaving steps follow directly.
constexpr const char* kToScores = "click 120 20\nclick 120 180\n";
constexpr const char* kSave = "click 420 460\n";
constexpr const char* kCancel = "click 550 460\n";

std::string Bar(int slot) {
  // Bars are 32 pixels apart and the click lands 12 pixels into one: slot 1 gives y = 12 and slot
  // 3 gives 76.
  return "click 250 " + std::to_string(32 * slot - 20) + "\n";
}

class ScoreEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    install_.AddSetupPictures();
    shots_ = install_.Dir() / "shots";
    // Week 5: three games, the home team favoured in game 1, no line in
    // game 2, the visitor favoured in game 3; game 2 already scored 10-03.
    WriteWeekFiveGames(install_);
    install_.SetLine("data/schedule.dat", 80,
                     Padded("0000"
                            "1003"
                            "0000",
                            60));
    before_ = install_.ReadLines("data/schedule.dat");
  }
  RunResult Run(const std::string& actions) {
    return RunGzr(install_, std::string(kToMenu) + kToScores + actions + kSelectorExit + kExit,
                  shots_, "2001-10-20");
  }
  RgbImage Shot(const std::string& name) const {
    return ReadPng((shots_ / (name + ".png")).string());
  }
  // schedule.dat as it was, with week 5's scores line replaced.
  std::string ExpectedSchedule(const std::string& scores) const {
    std::vector<std::string> lines = before_;
    lines[79] = Padded(scores, 60);
    return JoinCrLf(lines);
  }

  Installation install_;
  fs::path shots_;
  std::vector<std::string> before_;
};

// Game 1 is answered twice, 7 and 21, later 24 and 17, and ends as 2417. Game 2 gets 14 but no
// visitor's score, so 1003 stands. Game 3 lacks one half each time: 1a is refused after 3, 9
// follows an empty home score, and x is refused before an empty visitor's score, so it stays 0000.
// Each refusal needs a key Enter to close its notice before the script can go on.
TEST_F(ScoreEntryTest, OnlyCompletePairsAreStoredOnSave) {
  const RunResult run =
      Run(WeekClick(5) + "shot week\n" + Bar(1) + "shot home_prompt\n" + Answer("7") +
          Answer("21") + Bar(2) + Answer("14") + "shot one_given\n" + Answer("") +
          "shot incomplete\n" + Bar(3) + Answer("3") + Answer("1a") + "shot refused\nkey Enter\n" +
          Bar(3) + Answer("") + "shot visitor_asked\n" + Answer("9") + Bar(3) + Answer("x") +
          "key Enter\n" + "shot visitor_after_refusal\n" + Answer("") + Bar(1) + Answer("24") +
          Answer("17") +  // the last pair counts
          kSave);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  EXPECT_EQ(install_.ReadBytes("data/schedule.dat"), ExpectedSchedule("2417"
                                                                      "1003"
                                                                      "0000"));
  EXPECT_FALSE(fs::exists(install_.Path("scores.tmp")));

  const RgbImage week = Shot("week");
  ASSERT_EQ(week.width, 640);
  // Colour 4 (red) marks the favourite's name and 1 (blue) the other; without a line in game 2
  // both names are blue.
  EXPECT_TRUE(TextAt(week, 40, 14, SplitName(1).second, 4, TextStyle::Standard)) << "favourite";
  EXPECT_TRUE(TextAt(week, 225, 14, SplitName(2).second, 1, TextStyle::Standard));
  EXPECT_TRUE(TextAt(week, 40, 46, SplitName(3).second, 1, TextStyle::Standard)) << "no line";
  EXPECT_TRUE(TextAt(week, 225, 46, SplitName(4).second, 1, TextStyle::Standard)) << "no line";
  EXPECT_TRUE(TextAt(week, 225, 78, SplitName(6).second, 4, TextStyle::Standard));
  EXPECT_TRUE(TextAt(week, 152, 37, "10", 0, TextStyle::Tall));
  EXPECT_TRUE(TextAt(week, 337, 37, "03", 0, TextStyle::Tall));
  EXPECT_TRUE(
      TextAt(week, 380, 190, "To enter the SCORES, click either mouse", 14, TextStyle::Tall));
  for (const int x : {140, 180, 325}) EXPECT_EQ(ColourAt(week, x, 50), 15) << "rule at " << x;

  const RgbImage prompt = Shot("home_prompt");
  EXPECT_TRUE(TextAt(prompt, 208, 182, "HOME Team Score", 15, TextStyle::Standard));
  EXPECT_TRUE(TextAt(prompt, 243, 198, "Please enter the score for the", 0, TextStyle::Standard));

  // 14 is shown while the visitor is asked; without the visitor's score
  // the stored 10-03 is shown again.
  EXPECT_TRUE(TextAt(Shot("one_given"), 152, 37, "14", 0, TextStyle::Tall));
  const RgbImage incomplete = Shot("incomplete");
  EXPECT_TRUE(TextAt(incomplete, 152, 37, "10", 0, TextStyle::Tall));
  EXPECT_TRUE(TextAt(incomplete, 337, 37, "03", 0, TextStyle::Tall));

  EXPECT_TRUE(TextAt(Shot("refused"), 208, 182, "ERROR", 15, TextStyle::Standard));
  // An empty or refused home score still asks for the visiting team's.
  for (const char* shot : {"visitor_asked", "visitor_after_refusal"}) {
    EXPECT_TRUE(TextAt(Shot(shot), 208, 182, "VISITING Team Score", 15, TextStyle::Standard))
        << shot;
  }
}

// Both games get complete pairs, so Cancel alone is what keeps them out of the file.
TEST_F(ScoreEntryTest, CancelLeavesTheScoresLineUnchanged) {
  const RunResult run = Run(WeekClick(5) + Bar(1) + Answer("7") + Answer("21") + Bar(3) +
                            Answer("30") + Answer("27") + kCancel);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(install_.ReadBytes("data/schedule.dat"), JoinCrLf(before_));
  EXPECT_FALSE(fs::exists(install_.Path("scores.tmp")));
}

// Keys left waiting would answer the prompts with 10 and 3 and give game 1 the score 1003; 2417
// shows that they were dropped.
TEST_F(ScoreEntryTest, KeysTypedOnTheBoardNeverAnswerAPrompt) {
  const RunResult run = Run(WeekClick(5) + "type 10\nkey Enter\ntype 3\nkey Enter\n" + Bar(1) +
                            Answer("24") + Answer("17") + kSave);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(install_.ReadBytes("data/schedule.dat"), ExpectedSchedule("2417"
                                                                      "1003"
                                                                      "0000"));
}

TEST_F(ScoreEntryTest, AWeekWithoutGamesShowsTheErrorAndNoScreen) {
  // The click closes the notice and brings back the selector, which the steps appended by Run rely
  // on.
  const RunResult run = Run(WeekClick(9) + "shot no_games\nclick 320 240\n");
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(install_.ReadBytes("data/schedule.dat"), JoinCrLf(before_));
  EXPECT_TRUE(TextAt(Shot("no_games"), 188, 182, "ERROR", 15, TextStyle::Standard));
}

}  // namespace
