// Schedule entry, run in the real program on installations made here: the
// matchup line written on Save (the rest of schedule.dat byte for byte as
// it was), nothing written on Cancel, Reset, and the board as drawn.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/installation.h"
#include "shell/screen_check.h"
#include "shell/script_steps.h"

namespace fs = std::filesystem;

namespace {

// Script steps, each ended by its own newline so that they can be joined in any number.
// Coordinates are pixels of the 640-wide screen.
constexpr const char* kOpenScheduleEntry = "click 120 20\nclick 120 60\n";
constexpr const char* kWeek4 = "click 220 129\n";
constexpr const char* kReset = "click 370 465\n";
constexpr const char* kSave = "click 470 465\n";
constexpr const char* kCancel = "click 570 465\n";
// Run appends this to each script, so the steps of a test must already have left the entry screen
// through kSave or kCancel.
const std::string kLeave = std::string(kSelectorExit) + kExit;

// A click on the middle of team n's tile.
std::string ClickTeam(int team) {
  // The board has two columns of 15 tiles, each 32 pixels high. Team 20 is in the second column,
  // row (20 - 1) % 15 = 4, so the click goes to 215, 144.
  const int x = team <= 15 ? 80 : 215;
  const int y = 32 * ((team - 1) % 15) + 16;
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// The last line gets its CR LF too, so a comparison with the file's bytes also checks how the file
// ends.
std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Each test gets an installation of its own with three games stored in week 4. before_ is the
// reference that expected files are built from, so it has to be read after the last SetLine.
class ScheduleEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    shots_ = install_.Dir() / "shots";
    // A week is 60 digits, 15 games of four: two for the home team, two for the visitor. Teams 1
    // to 6 are taken here and 12 slots are free.
    install_.SetLine("data/schedule.dat", 4,
                     "0102"
                     "0304"
                     "0506" +
                         std::string(48, '0'));
    // A line of another week and a sides line, to see that they stay.
    install_.SetLine("data/schedule.dat", 5, "2930" + std::string(56, '0'));
    // The last six of these 90 digits are 000035, so the line is not all zeros and a Save that
    // blanked it would show.
    install_.SetLine("data/schedule.dat", 29, std::string(85, '0') + "00035");
    before_ = install_.ReadLines("data/schedule.dat");
  }
  // The steps start where the week is chosen, so they begin with a week click such as kWeek4. The
  // date is the same for every run.
  RunResult Run(const std::string& steps) {
    return RunGzr(install_, std::string(kPastTitle) + kOpenScheduleEntry + steps + kLeave, shots_,
                  "2001-10-20");
  }
  RgbImage Shot(const std::string& name) const {
    return ReadPng((shots_ / (name + ".png")).string());
  }
  // schedule.dat as it was, with line 4 replaced.
  std::string ExpectedWithWeek4(const std::string& line) const {
    std::vector<std::string> expected = before_;
    expected[3] = line;
    return JoinCrLf(expected);
  }

  Installation install_;
  fs::path shots_;
  std::vector<std::string> before_;
};

// The stray clicks are mixed in before, between and after the two real choices. If one of them
// chose a team, the fourth game would not come out as home 20, visitor 7.
TEST_F(ScheduleEntry, FourthGameJoinsThreeStoredOnesAndOnlyTheWeekLineChanges) {
  // Clicks that must do nothing: a used team, a free team's neighbour on the
  // button row edges, the gap left of Reset.
  const RunResult run = Run(std::string(kWeek4) + "shot board\n" + ClickTeam(3) +
                            "click 421 465\nclick 522 465\nclick 300 465\n" + ClickTeam(20) +
                            "shot home\n" + ClickTeam(20) + ClickTeam(1) + "click 421 465\n" +
                            ClickTeam(7) + "shot visitor\n" + kSave);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  // Four games take 16 digits and the 44 zeros fill the line to 60.
  EXPECT_EQ(install_.ReadBytes("data/schedule.dat"), ExpectedWithWeek4("0102"
                                                                       "0304"
                                                                       "0506"
                                                                       "2007" +
                                                                       std::string(44, '0')));
  // The temporary file must not outlive a successful Save.
  EXPECT_FALSE(fs::exists(install_.Dir() / "sched.tmp"));

  // Teams 1 to 6 are off the board; the others are there.
  const RgbImage board = Shot("board");
  ASSERT_EQ(board.width, 640);
  for (int team = 1; team <= 30; ++team) {
    const int x0 = team <= 15 ? 0 : 135;
    const int y0 = 32 * ((team - 1) % 15);
    // The probe is near the right end of the tile's panel: 7 where the panel is drawn, 0 where the
    // tile has been blacked out.
    EXPECT_EQ(ColourAt(board, x0 + 125, y0 + 16), team <= 6 ? 0 : 7) << "tile of team " << team;
  }
  EXPECT_TRUE(TextAt(board, 350, 0, "Schedule Entry", 11, TextStyle::TriplexFull));
  EXPECT_TRUE(TextAt(board, 370, 30, "For WEEK 04", 11, TextStyle::TriplexFull));
  EXPECT_TRUE(TextAt(board, 320, 140, "This will NOT change the current weeks schedule.", 14,
                     TextStyle::Tall));
  EXPECT_TRUE(TextAt(board, 320, 170, "Use SAVE to write changes to the schedule file.", 14,
                     TextStyle::Tall));
  EXPECT_TRUE(TextAt(board, 320, 270, "or name and click either button.", 14, TextStyle::Tall));
  EXPECT_TRUE(TextAt(board, 320, 330, "Select the", 15, TextStyle::Tall));
  EXPECT_TRUE(TextAt(board, 397, 330, "HOME", 9, TextStyle::Tall));
  EXPECT_TRUE(TextAt(board, 435, 330, "team or click on any of the", 15, TextStyle::Tall));
  for (const int x : {370, 470, 570}) EXPECT_EQ(ColourAt(board, x, 470), 7) << "button at " << x;

  // The home team leaves the board at once and the prompt asks for AWAY.
  const RgbImage home = Shot("home");
  // Team 20's tile starts at x 135 in row 4. Probing at 125 and at 40 pixels into it shows that
  // more than the panel is cleared.
  EXPECT_EQ(ColourAt(home, 135 + 125, 32 * 4 + 16), 0) << "team 20 blacked out";
  EXPECT_EQ(ColourAt(home, 135 + 40, 32 * 4 + 16), 0) << "team 20's logo area blacked out";
  EXPECT_TRUE(TextAt(home, 397, 330, "AWAY", 9, TextStyle::Tall));

  // The game is complete: the prompt asks for the next home team.
  const RgbImage visitor = Shot("visitor");
  EXPECT_EQ(ColourAt(visitor, 125, 32 * 6 + 16), 0) << "team 7 blacked out";
  EXPECT_TRUE(TextAt(visitor, 397, 330, "HOME", 9, TextStyle::Tall));
}

// A club name longer than its tile's panel is cut at a word: "Washington
// Football" would run off the panel's right edge.
TEST_F(ScheduleEntry, ALongNameIsCutAtAWordToStayOnItsTile) {
  install_.SetLine("data/football.dat", 25 + 7, "Washington Football Team");
  const RunResult run = Run(std::string(kWeek4) + "shot board\n" + kCancel);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  const RgbImage board = Shot("board");
  const int y0 = 32 * 6;  // team 7's tile
  // Both counts are of text pixels, colour 0, in the upper part of the tile: kept where the first
  // word stands, past from x 98 on, where a second word would go.
  int kept = 0, past = 0;
  for (int y = y0 + 1; y < y0 + 15; ++y) {
    for (int x = 42; x < 96; ++x) kept += ColourAt(board, x, y) == 0 ? 1 : 0;
    for (int x = 98; x < 128; ++x) past += ColourAt(board, x, y) == 0 ? 1 : 0;
  }
  // A threshold instead of an exact count, so the test does not depend on the shape of each
  // letter.
  EXPECT_GT(kept, 20) << "\"Washington\" is written";
  EXPECT_EQ(past, 0) << "nothing of \"Football\" after it";
  EXPECT_EQ(ColourAt(board, 125, y0 + 16), 7) << "the panel";
}

// After the refusal only a visitor is clicked. The stored game 1011 can come about only if team 10
// was still held as the home team.
TEST_F(ScheduleEntry, SaveWithoutVisitorIsRefusedAndTheHomeTeamStays) {
  const RunResult run = Run(std::string(kWeek4) + ClickTeam(10) + kSave + "shot refused\n" +
                            "key Enter\n" + "shot dismissed\n" + ClickTeam(11) + kSave);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  const RgbImage refused = Shot("refused");
  // The same x is probed in the title bar and in the body, and the body's point again after Enter,
  // when it must be back to 0.
  EXPECT_EQ(ColourAt(refused, 600, 210), 1) << "the ERROR box's title bar";
  EXPECT_EQ(ColourAt(refused, 600, 260), 7) << "the ERROR box's body";
  const RgbImage dismissed = Shot("dismissed");
  EXPECT_EQ(ColourAt(dismissed, 600, 260), 0) << "the screen under the notice is back";
  EXPECT_TRUE(TextAt(dismissed, 397, 330, "AWAY", 9, TextStyle::Tall))
      << "still choosing the visitor";
  EXPECT_EQ(install_.ReadBytes("data/schedule.dat"), ExpectedWithWeek4("0102"
                                                                       "0304"
                                                                       "0506"
                                                                       "1011" +
                                                                       std::string(44, '0')));
}

// The cases leave from different states: a home team waiting for its visitor, a week emptied by
// Reset, and a complete game with no choice pending.
TEST_F(ScheduleEntry, CancelWritesNothing) {
  struct Case {
    const char* name;
    std::string steps;
  };
  const std::vector<Case> cases = {
      {"after a complete game and a home team",
       std::string(kWeek4) + ClickTeam(8) + ClickTeam(9) + ClickTeam(10) + kCancel},
      {"after Reset", std::string(kWeek4) + kReset + kCancel},
      {"from the home phase", std::string(kWeek4) + ClickTeam(8) + ClickTeam(9) + kCancel},
  };
  // One reading serves all cases: as no run may write, each starts from the same file.
  const std::string original = install_.ReadBytes("data/schedule.dat");
  for (const Case& c : cases) {
    const RunResult run = Run(c.steps);
    ASSERT_EQ(run.exit_code, 0) << c.name << ": " << run.stderr_text;
    EXPECT_EQ(install_.ReadBytes("data/schedule.dat"), original) << c.name;
  }
}

// Reset itself writes nothing; its effect is seen in the file only through the Save that follows.
TEST_F(ScheduleEntry, ResetEmptiesTheWeekInMemory) {
  struct Case {
    const char* name;
    std::string steps;
    std::string week_line;
  };
  // Teams 1 and 2 were taken by a stored game, so 0201 shows that Reset frees them. In the last
  // case a home team 12 that survived Reset would give 1204 instead of 0412.
  const std::vector<Case> cases = {
      {"Reset then Save", std::string(kWeek4) + kReset + "shot reset\n" + kSave,
       std::string(60, '0')},
      {"games after the Reset", std::string(kWeek4) + kReset + ClickTeam(2) + ClickTeam(1) + kSave,
       "0201" + std::string(56, '0')},
      {"Reset while choosing the visitor forgets the home team",
       std::string(kWeek4) + ClickTeam(12) + kReset + ClickTeam(4) + ClickTeam(12) + kSave,
       "0412" + std::string(56, '0')},
  };
  for (const Case& c : cases) {
    const RunResult run = Run(c.steps);
    ASSERT_EQ(run.exit_code, 0) << c.name << ": " << run.stderr_text;
    EXPECT_EQ(install_.ReadBytes("data/schedule.dat"), ExpectedWithWeek4(c.week_line)) << c.name;
    // Save has changed the file, so it is put back for the next case, which needs the three stored
    // games again.
    install_.WriteLines("data/schedule.dat", before_);
  }
  // Reset shows every team again.
  const RgbImage reset = Shot("reset");
  // Teams 1, 2 and 6 come from the stored games; 7 was free all along and serves as the control.
  for (const int team : {1, 2, 6, 7}) {
    EXPECT_EQ(ColourAt(reset, 125, 32 * (team - 1) + 16), 7) << "tile of team " << team;
  }
}

}  // namespace
