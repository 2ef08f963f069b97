// The entry screens on an installation of the modern league (32 teams, 16
// games a week, 22 weeks), run in the real program: clicks at the modern
// layouts' places reach week 22, teams 31 and 32 and game slot 16, and
// every file written keeps the league's line count and line lengths.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lines_entry_support.h"

namespace fs = std::filesystem;
using namespace lines_entry_test;

namespace {

// The four entry screens share their first click and differ in the second, whose rows lie 40
// pixels apart. Coordinates are pixels of the 640-wide screen.
constexpr const char* kOpenScheduleEntry = "click 120 20\nclick 120 60\n";
constexpr const char* kOpenStatisticsEntry = "click 120 20\nclick 120 100\n";
constexpr const char* kOpenSpreads = "click 120 20\nclick 120 140\n";
constexpr const char* kOpenScores = "click 120 20\nclick 120 180\n";
constexpr const char* kRunUpdate = "click 40 20\n";
constexpr const char* kBoardSave = "click 470 465\n";
constexpr const char* kEditorSave = "click 50 440\n";
constexpr const char* kLinesSave = "click 420 460\n";
constexpr const char* kDismiss = "click 320 400\n";
// Starts from the week selector, so a script must have closed its board or lines screen before
// using it.
const std::string kLeave = std::string(kModernSelectorExit) + kExit;

// The middle of team n's tile: two columns of 16 tiles 30 pixels apart.
std::string ClickTeam(int team) {
  // Teams 1 to 16 fill the left column and 17 to 32 the right. Team 31, for example, is at x 215,
  // y 30 * 14 + 15 = 435.
  return Click(team <= 16 ? 80 : 215, 30 * ((team - 1) % 16) + 15);
}
// The middle of a game bar's row at x: bars 30 pixels apart.
std::string ClickBar(int x, int slot) {
  // Slots count from 1, so slot 16 is clicked at y 465. The x picks the part of the bar: a team,
  // the spread, the total or the scores.
  return Click(x, 30 * (slot - 1) + 15);
}

// Pixels of a colour in a rectangle of a shot, both corners inclusive.
int InkIn(const RgbImage& shot, int x1, int y1, int x2, int y2, int colour) {
  // Returns a count so that a test can ask for a minimum of text pixels without fixing the exact
  // glyphs.
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) count += ColourAt(shot, x, y) == colour ? 1 : 0;
  }
  return count;
}

// A matchup line of 16 games: slot g is team 2g - 1 at home to team 2g.
std::string SixteenGames() {
  // Gives 64 digits, "01020304" up to "3132". Its first 60 digits are 15 games, which is a full
  // line for a 30-team week.
  std::string line;
  for (int g = 1; g <= 16; ++g) line += Two(2 * g - 1) + Two(2 * g);
  return line;
}

// Runs the program on a temporary modern installation, then judges it by the files it leaves and
// the pictures it took. The installation lasts for a whole test, so a second Run sees what the
// first one wrote.
class ModernEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    install_.AddSetupPictures();
    shots_ = install_.Dir() / "shots";
  }
  RunResult Run(const std::string& steps) {
    // The steps begin at the main menu because the title is passed here. The date is fixed so that
    // runs do not depend on today's.
    return RunGzr(install_, std::string(kPastTitle) + steps, shots_, "2001-10-20");
  }
  RgbImage Shot(const std::string& name) const {
    // Works only for a name that an earlier script saved with a "shot" step. Pictures from a
    // test's runs share one directory, so their names must differ.
    return ReadPng((shots_ / (name + ".png")).string());
  }
  // Every line of a file as long as the league's layout makes it.
  void ExpectScheduleShape() const {
    const std::vector<std::string> lines = install_.ReadLines("data/schedule.dat");
    // A failed ASSERT leaves this helper but not the test that called it, so later checks there
    // still run.
    ASSERT_EQ(lines.size(), 525u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Blocks of 25 lines: matchups at 4 digits a game (16 * 4 = 64), spreads at 6 (96), totals
      // at 3 (48) and scores at 4 (64). Week w is at index w - 1 of its block. The remaining lines
      // are checked by length alone.
      const std::size_t length = i < 25    ? 64
                                 : i < 50  ? 96
                                 : i < 75  ? 48
                                 : i < 100 ? 64
                                 : i < 500 ? 52
                                           : 9;
      EXPECT_EQ(lines[i].size(), length) << "schedule.dat line " << i + 1;
    }
  }

  Installation install_{2001, kModernLeague};
  fs::path shots_;
};

TEST_F(ModernEntry, ScheduleEntryPutsTeams31And32IntoSlot16OfWeek22) {
  // Week 22 holds 15 games of teams 1 to 30: only 31 and 32 are left.
  std::string fifteen = SixteenGames().substr(0, 60);
  install_.SetLine("data/schedule.dat", 22, fifteen + "0000");
  const std::vector<std::string> before = install_.ReadLines("data/schedule.dat");

  // Week 1 is opened first just for a picture of a full board, then left for the selector without
  // placing a game. In week 22 the first team clicked becomes the home team and the second its
  // visitor.
  const RunResult run =
      Run(std::string(kOpenScheduleEntry) + WeekClick(kModernLeague, 1) + "shot fresh\n" +
          "click 570 465\n" + WeekClick(kModernLeague, 22) + "shot board\n" + ClickTeam(31) +
          "shot home\n" + ClickTeam(32) + kBoardSave + kLeave);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  std::vector<std::string> expected = before;
  // Week 22 is index 21. Comparing the whole file also proves that no other line was changed, week
  // 1 included.
  expected[21] = fifteen + "3132";
  EXPECT_EQ(install_.ReadBytes("data/schedule.dat"), JoinCrLf(expected));
  ExpectScheduleShape();

  // A fresh week shows all 32 tiles, each panel within its 30 rows.
  const RgbImage fresh = Shot("fresh");
  ASSERT_EQ(fresh.width, 640);
  for (int team = 1; team <= 32; ++team) {
    // The columns start at x 0 and 135, and 16 rows of 30 pixels fill the 480 lines exactly.
    // Sampling at x0 + 125 checks the face, the light top edge and the dark foot of the panel.
    const int x0 = team <= 16 ? 0 : 135;
    const int y0 = 30 * ((team - 1) % 16);
    EXPECT_EQ(ColourAt(fresh, x0 + 125, y0 + 15), 7) << "panel of team " << team;
    EXPECT_EQ(ColourAt(fresh, x0 + 125, y0), 15) << "top edge of team " << team;
    EXPECT_EQ(ColourAt(fresh, x0 + 125, y0 + 29), 8) << "foot of team " << team;
  }
  // Colour 0 is also what an empty tile shows, so this count means something only because the loop
  // above found the panel in place.
  EXPECT_GT(InkIn(fresh, 177, 451, 266, 478, 0), 20) << "team 32's name in its panel";
  EXPECT_TRUE(TextAt(fresh, 370, 30, "For WEEK 01", 11, TextStyle::TriplexFull));

  // Week 22: the teams already placed are off the board.
  const RgbImage board = Shot("board");
  EXPECT_EQ(ColourAt(board, 125, 15), 0) << "team 1 is placed";
  EXPECT_EQ(ColourAt(board, 135 + 125, 30 * 14 + 15), 7) << "team 31";
  EXPECT_EQ(ColourAt(board, 135 + 125, 30 * 15 + 15), 7) << "team 32";
  EXPECT_TRUE(TextAt(board, 370, 30, "For WEEK 22", 11, TextStyle::TriplexFull));
  const RgbImage home = Shot("home");
  EXPECT_EQ(ColourAt(home, 135 + 125, 30 * 14 + 15), 0) << "team 31 chosen";
  // Taking team 31 off must clear its own 30 rows and stop there; one row too many would erase
  // this edge at y 450.
  EXPECT_EQ(ColourAt(home, 135 + 125, 30 * 15), 15) << "team 32's top edge is left";
}

TEST_F(ModernEntry, StatisticsEntryWritesTeam32OfWeek22) {
  std::vector<std::string> stats = install_.ReadLines("data/01_stat.dat");
  ASSERT_EQ(stats.size(), 704u);
  // Lines are ordered by week, then team: index (week - 1) * 32 + team - 1. Team 32 in week 22 is
  // therefore the last line, 703, and has nothing entered yet.
  stats[20 * 32 + 31] = TestStatLine(32, 21);  // team 32, week 21
  stats[21 * 32 + 16] = TestStatLine(17, 22);  // team 17 entered in week 22
  install_.WriteLines("data/01_stat.dat", stats);

  // Team 17 is already entered, so the click on it must do nothing. If it opened an editor, the
  // typing would land in the wrong line and the file comparison would fail.
  const RunResult run =
      Run(std::string(kOpenStatisticsEntry) + WeekClick(kModernLeague, 22) + "shot board\n" +
          ClickTeam(17) + ClickTeam(32) + "shot editor\n" + "type 7\nkey Enter\n" + kEditorSave +
          "shot entered\n" + kBoardSave + kLeave);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  // Team 32 starts from its week-21 figures; its first statistic is typed.
  std::vector<std::string> expected = stats;
  // The line keeps its length: week 22, the typed 7 padded to "07", then the remaining 64 digits
  // carried over from week 21.
  expected[703] = "2207" + TestStatLine(32, 21).substr(4);
  EXPECT_EQ(install_.ReadBytes("data/01_stat.dat"), JoinCrLf(expected));
  for (const std::string& line : install_.ReadLines("data/01_stat.dat")) {
    ASSERT_EQ(line.size(), 68u);
  }

  const RgbImage board = Shot("board");
  ASSERT_EQ(board.width, 640);
  EXPECT_EQ(ColourAt(board, 135 + 125, 15), 0) << "team 17 is entered";
  EXPECT_EQ(ColourAt(board, 135 + 125, 30), 15) << "team 18's top edge is left";
  EXPECT_EQ(ColourAt(board, 135 + 125, 465), 7) << "team 32";
  // Taken after the editor's save and before the board's, so it shows the tile cleared as soon as
  // the team is done.
  EXPECT_EQ(ColourAt(Shot("entered"), 135 + 125, 465), 0) << "team 32 is entered";
}

TEST_F(ModernEntry, SpreadAndScoreEntryReachSlot16) {
  install_.SetLine("data/schedule.dat", 3, SixteenGames());
  const std::vector<std::string> before = install_.ReadLines("data/schedule.dat");

  // The spread is typed first, then a click at x 20 names the home team as favourite, and x 345
  // opens the total. The favourite decides which half of the spread field is filled.
  const RunResult spreads =
      Run(std::string(kOpenSpreads) + WeekClick(kModernLeague, 3) + "shot spreads\n" +
          ClickBar(300, 16) + Answer("3.5") + "shot favourite\n" + ClickBar(20, 16) +
          ClickBar(345, 16) + Answer("41") + "shot spreads_entered\n" + kLinesSave + kLeave);
  ASSERT_EQ(spreads.exit_code, 0) << spreads.stderr_text;
  // Run on the same installation, so the spreads and totals just saved must survive the score
  // entry. Slot 1 is filled too, to check both ends of the line.
  const RunResult scores =
      Run(std::string(kOpenScores) + WeekClick(kModernLeague, 3) + "shot scores\n" +
          ClickBar(100, 16) + Answer("21") + Answer("7") + ClickBar(100, 1) + Answer("3") +
          Answer("10") + "shot scores_entered\n" + kLinesSave + kLeave);
  ASSERT_EQ(scores.exit_code, 0) << scores.stderr_text;

  std::vector<std::string> expected = before;
  // Week 3 is index 2 of each block, so the lines are 25 + 2, 50 + 2 and 75 + 2. Fifteen empty
  // games come first; then 3.5 is stored as 035 in the home half, with 000 for the visitor.
  expected[27] = std::string(90, '0') + "035000";
  // The total is held in tenths: 41 becomes 410.
  expected[52] = std::string(45, '0') + "410";
  // Slot 1 has 03 and 10, slots 2 to 15 take 14 * 4 = 56 zeros, and slot 16 has 21 and 07. Scores
  // are stored in the order they were answered.
  expected[77] = "0310" + std::string(56, '0') + "2107";
  EXPECT_EQ(install_.ReadBytes("data/schedule.dat"), JoinCrLf(expected));
  ExpectScheduleShape();

  // Sixteen bars fill the screen; slot 16's boxes show what was typed.
  const RgbImage shot = Shot("spreads");
  ASSERT_EQ(shot.width, 640);
  for (int slot = 1; slot <= 16; ++slot) {
    EXPECT_EQ(ColourAt(shot, 100, 30 * (slot - 1)), 15) << "top edge of bar " << slot;
    EXPECT_EQ(ColourAt(shot, 250, 30 * (slot - 1) + 15), 7) << "bar " << slot;
  }
  const NameRows home = SplitName(31);
  EXPECT_TRUE(TextAt(shot, 40, 451, home.first, 1, TextStyle::Standard)) << "team 31 in slot 16";
  EXPECT_TRUE(TextAt(Shot("spreads_entered"), 290, 455, "03.5", 0, TextStyle::Tall));
  EXPECT_TRUE(TextAt(Shot("spreads_entered"), 330, 455, "41.0", 0, TextStyle::Tall));
  EXPECT_TRUE(TextAt(Shot("spreads_entered"), 40, 451, home.first, 4, TextStyle::Standard))
      << "the favourite in red";
  // The hint over the boxes of slot 16 while the favourite is chosen.
  const RgbImage hint = Shot("favourite");
  EXPECT_EQ(ColourAt(hint, 620, 465), 7) << "the hint's panel over slot 16";
  EXPECT_GT(InkIn(hint, 365, 450, 620, 478, 0), 100) << "the hint's two lines";
  // Row 445 belongs to slot 15, whose bar ends at 449. The hint has to fit into the last 30 rows
  // instead of spilling upwards.
  EXPECT_EQ(ColourAt(hint, 620, 445), 0) << "nothing of the hint above slot 16";
  EXPECT_TRUE(TextAt(Shot("scores_entered"), 152, 455, "21", 0, TextStyle::Tall));
  EXPECT_TRUE(TextAt(Shot("scores_entered"), 337, 455, "07", 0, TextStyle::Tall));
}

TEST_F(ModernEntry, UpdateImportMergesAWeekOf32TeamsAndRefusesAClassicUpdate) {
  // An update is the week number, one statistics line a team, then matchups, spreads, totals and
  // scores. The week takes index 0, so update[team] is that team's line and the schedule lines are
  // 33 to 36.
  std::vector<std::string> update = {"3"};
  for (int team = 1; team <= 32; ++team) update.push_back(TestStatLine(team, 3));
  update.push_back(SixteenGames());
  update.push_back(Padded("035000", 96));
  update.push_back(Padded("385", 48));
  update.push_back(Padded("2417", 60) + "1013");
  const std::vector<std::string> schedule_before = install_.ReadLines("data/schedule.dat");
  const std::vector<std::string> stats_before = install_.ReadLines("data/01_stat.dat");

  // A classic week's update: the other league's file changes nothing.
  std::vector<std::string> classic = {"3"};
  // With 30 teams and 15 games the file has 35 lines instead of 37, and its schedule lines are
  // shorter.
  for (int team = 1; team <= 30; ++team) classic.push_back(TestStatLine(team, 3));
  classic.push_back(SixteenGames().substr(0, 60));
  classic.push_back(std::string(90, '0'));
  classic.push_back(std::string(45, '0'));
  classic.push_back(std::string(60, '0'));
  install_.WriteLines("update.dat", classic);
  // The refused import runs first, while both data files are still untouched, so any partial merge
  // would show. The program still exits normally, and update.dat has to stay where it is.
  const RunResult refused =
      Run(std::string(kRunUpdate) + "shot refused\n" + kDismiss + kDismiss + kExit);
  ASSERT_EQ(refused.exit_code, 0) << refused.stderr_text;
  EXPECT_EQ(install_.ReadLines("data/schedule.dat"), schedule_before);
  EXPECT_EQ(install_.ReadLines("data/01_stat.dat"), stats_before);
  EXPECT_TRUE(fs::exists(install_.Path("update.dat")));

  install_.WriteLines("update.dat", update);
  const RunResult run = Run(std::string(kRunUpdate) + "shot success\n" + kDismiss + kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  std::vector<std::string> schedule = schedule_before;
  schedule[2] = update[33];
  schedule[27] = update[34];
  schedule[52] = update[35];
  // The scores belong to the week before the update's, so they go to index 75 + 1, while the
  // matchups, spreads and totals go to week 3 at index 2 of their blocks.
  schedule[76] = update[36];  // the scores of week 2
  EXPECT_EQ(install_.ReadBytes("data/schedule.dat"), JoinCrLf(schedule));
  ExpectScheduleShape();
  std::vector<std::string> stats = stats_before;
  for (int team = 1; team <= 32; ++team)
    stats[static_cast<std::size_t>(64 + team - 1)] = update[team];
  EXPECT_EQ(install_.ReadBytes("data/01_stat.dat"), JoinCrLf(stats));
  // A successful import removes its input, in contrast to the refusal above.
  EXPECT_FALSE(fs::exists(install_.Path("update.dat")));
}

}  // namespace
