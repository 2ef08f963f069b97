// Statistics entry, run in the real program on installations made here:
// the week block written on Save (every other line byte for byte as it
// was), where the record editor starts, what typing stores, Reset, and the
// board and editor as drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "shell/installation.h"
#include "shell/screen_check.h"
#include "shell/script_steps.h"

namespace fs = std::filesystem;

namespace {

// Runs statistics entry by script and checks both 01_stat.dat and the drawn screens. Control
// passes through two levels: a board of teams still to be entered, and a record editor opened by
// clicking a team. The editor's SAVE hands the record back to the board, and only the board's Save
// writes the file. SetUp fills weeks 1 to 4 and part of week 5 and keeps the lines in before_,
// from which the tests derive the wanted file. Steps given to Run must leave the editor and then
// the board, since the appended clicks are for the selector.
constexpr const char* kOpenStatisticsEntry = "click 120 20\nclick 120 100\n";
constexpr const char* kWeek1 = "click 220 60\n";
constexpr const char* kWeek5 = "click 220 152\n";
constexpr const char* kBoardReset = "click 370 465\n";
constexpr const char* kBoardSave = "click 470 465\n";
constexpr const char* kBoardCancel = "click 570 465\n";
constexpr const char* kEditorSave = "click 50 440\n";
constexpr const char* kEditorExit = "click 160 440\n";
const std::string kLeave = std::string(kSelectorExit) + kExit;

// Character widths of a record's 26 fields, 68 in total, which is the length of a whole line.
// Field 1 is the week number and fields 2 to 26 are statistics 1 to 25, so statistic k is field k
// + 1 throughout these tests.
constexpr std::array<int, 26> kWidths = {2, 2, 3, 3, 4, 2, 2, 3, 3, 4, 2, 2, 3,
                                         4, 2, 3, 4, 2, 2, 2, 3, 3, 2, 2, 2, 2};

std::string ClickTeam(int team) {
  const int x = team <= 15 ? 80 : 215;
  const int y = 32 * ((team - 1) % 15) + 16;
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// One key a line: the editor reads a key each time it looks at the pointer,
// which plays one line of the script.
std::string Type(std::string_view digits) {
  std::string steps;
  for (const char c : digits) steps += std::string("key ") + c + "\n";
  return steps;
}

std::string Keys(const char* name, int count) {
  std::string steps;
  for (int i = 0; i < count; ++i) steps += std::string("key ") + name + "\n";
  return steps;
}

// First character (from 0) of field k (1 to 26) of a record.
std::size_t FieldOffset(int k) {
  // Adds up the widths of the fields before k: field 1 starts at 0, field 4 at 2 + 2 + 3 = 7 and
  // field 26 at 66. k has to be from 1 to 26, as the table is not range-checked.
  std::size_t offset = 0;
  for (int i = 1; i < k; ++i) offset += static_cast<std::size_t>(kWidths[i - 1]);
  return offset;
}
std::string Field(const std::string& record, int k) {
  return record.substr(FieldOffset(k), static_cast<std::size_t>(kWidths[k - 1]));
}
std::string WithField(std::string record, int k, const std::string& text) {
  // The text must be exactly as wide as the field, or the fields after it would shift and the
  // record would no longer be 68 characters long.
  record.replace(FieldOffset(k), static_cast<std::size_t>(kWidths[k - 1]), text);
  return record;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The file's bytes against the lines it should hold; a failure names the
// first line that differs instead of printing the whole file.
void ExpectFile(const std::string& bytes, const std::vector<std::string>& lines) {
  const std::string expected = JoinCrLf(lines);
  if (bytes == expected) return;
  std::size_t line = 1;
  for (std::size_t i = 0; i < std::min(bytes.size(), expected.size()); ++i) {
    if (bytes[i] != expected[i]) {
      const std::size_t start =
          expected.rfind('\n', i) == std::string::npos ? 0 : expected.rfind('\n', i) + 1;
      ADD_FAILURE() << "line " << line << " differs: got \"" << bytes.substr(start, 68)
                    << "\", expected \"" << expected.substr(start, 68) << "\"";
      return;
    }
    if (expected[i] == '\n') ++line;
  }
  // Reached when one text is the beginning of the other, so the lengths are all that differ.
  ADD_FAILURE() << "the file is " << bytes.size() << " bytes, expected " << expected.size();
}

constexpr int RowY(int k) {
  // Screen row of statistic k in the editor: 45 for the first and 405 for the twenty-fifth.
  return 15 * k + 30;
}

class StatisticsEntry : public ::testing::Test {
 protected:
  // Weeks 1 to 4 entered for every team, week 5 for teams 1 and 2.
  void SetUp() override {
    shots_ = install_.Dir() / "shots";
    std::vector<std::string> stats = install_.ReadLines("data/01_stat.dat");
    for (int week = 1; week <= 4; ++week) {
      for (int team = 1; team <= 30; ++team) Line(stats, team, week) = TestStatLine(team, week);
    }
    Line(stats, 1, 5) = TestStatLine(1, 5);
    Line(stats, 2, 5) = TestStatLine(2, 5);
    install_.WriteLines("data/01_stat.dat", stats);
    before_ = stats;
  }
  static std::string& Line(std::vector<std::string>& stats, int team, int week) {
    // Weeks follow one another in blocks of 30 lines, one for each team. Team 3 in week 5 is index
    // 4 * 30 + 2 = 122. The index is not checked, so the vector must already hold the line.
    return stats[static_cast<std::size_t>((week - 1) * 30 + team - 1)];
  }
  RunResult Run(const std::string& steps) {
    return RunGzr(install_, std::string(kPastTitle) + kOpenStatisticsEntry + steps + kLeave, shots_,
                  "2001-10-20");
  }
  RgbImage Shot(const std::string& name) const {
    return ReadPng((shots_ / (name + ".png")).string());
  }

  Installation install_;
  fs::path shots_;
  std::vector<std::string> before_;
};

// Team 1 already has its week-5 record, so the click on it must do nothing and the next one opens
// the editor for team 3. Saving without typing a figure still counts as an entry: it stores week
// 4's figures under week 5.
TEST_F(StatisticsEntry, UnenteredTeamStartsFromTheWeekBeforeAndSavesItAsThisWeek) {
  const RunResult run = Run(std::string(kWeek5) + "shot board\n" + ClickTeam(1) + ClickTeam(3) +
                            "shot editor\n" + kEditorSave + "shot entered\n" + kBoardSave);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  std::vector<std::string> expected = before_;
  // Only the week number differs from the record of the week before.
  Line(expected, 3, 5) = WithField(TestStatLine(3, 4), 1, "05");
  ExpectFile(install_.ReadBytes("data/01_stat.dat"), expected);
  EXPECT_FALSE(fs::exists(install_.Dir() / "stat.tmp"));

  const RgbImage board = Shot("board");
  ASSERT_EQ(board.width, 640);
  for (int team = 1; team <= 30; ++team) {
    const int x0 = team <= 15 ? 0 : 135;
    const int y0 = 32 * ((team - 1) % 15);
    EXPECT_EQ(ColourAt(board, x0 + 125, y0 + 16), team <= 2 ? 0 : 7) << "tile of team " << team;
  }
  EXPECT_EQ(ColourAt(board, 60, 64), 15) << "team 3's panel keeps its top bevel under team 2";
  EXPECT_TRUE(TextAt(board, 350, 0, "Statistics Entry", 11, TextStyle::TriplexFull));
  EXPECT_TRUE(TextAt(board, 370, 30, "For WEEK 05", 11, TextStyle::TriplexFull));
  EXPECT_TRUE(TextAt(board, 320, 140, "This will NOT change the current weeks stats.", 14,
                     TextStyle::Tall));
  EXPECT_TRUE(
      TextAt(board, 320, 170, "Use SAVE to write changes to the stats file.", 14, TextStyle::Tall));

  // The editor: the team table's prompts, week 4's figures as current and new.
  const RgbImage editor = Shot("editor");
  EXPECT_TRUE(TextAt(editor, 400, 30, "Current Stats", 1, TextStyle::Standard));
  EXPECT_TRUE(TextAt(editor, 520, 30, "New Stats", 9, TextStyle::Standard));
  const std::string week4 = TestStatLine(3, 4);
  // Row k stands for statistic k, which is field k + 1 because field 1, the week number, has no
  // row in the editor.
  for (int k = 1; k <= 25; ++k) {
    EXPECT_TRUE(
        TextAt(editor, 0, RowY(k), "Statistic " + std::to_string(k), 15, TextStyle::Standard))
        << "prompt " << k;
    EXPECT_TRUE(TextAt(editor, 400, RowY(k), Field(week4, k + 1), 1, TextStyle::Standard))
        << "current figure " << k;
    if (k > 1) {  // row 1 is the blinking one
      EXPECT_TRUE(TextAt(editor, 520, RowY(k), Field(week4, k + 1), 9, TextStyle::Standard))
          << "new figure " << k;
    }
  }
  EXPECT_TRUE(TextAt(editor, 5, 437, "SAVE new stats", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(editor, 137, 445, "Saving", 0, TextStyle::Standard));
  EXPECT_EQ(ColourAt(editor, 95, 456), 7) << "SAVE panel";
  EXPECT_TRUE(TextAt(editor, 220, 445, "prompts.  Use the mouse to SAVE or CANCEL new stats entry.",
                     14, TextStyle::Standard));

  EXPECT_EQ(ColourAt(Shot("entered"), 125, 32 * 2 + 16), 0) << "team 3 is entered";
}

TEST_F(StatisticsEntry, TypedFiguresArePaddedToTheirWidthsAndKeysOutsideTheRulesDoNothing) {
  // Up after the 8 commits statistic 5 and moves to statistic 4. From there 21 of the 30 Downs
  // reach statistic 25 and the other nine must have no effect. The Down between 9 and 1 must not
  // disturb the typing either, so Enter commits 91. The editor stays on that prompt, and the 2
  // typed next replaces the 91 when SAVE commits it.
  const std::string steps =
      std::string(kWeek5) + ClickTeam(3) + "key Up\n" + Type("3") +
      "key Enter\n" +                  // statistic 1: up at the first prompt stays
      Type("7") + "key Enter\n" +      // statistic 2 (3 digits): 007
      Type("12345") + "key Enter\n" +  // statistic 3: digits past the width ignored
      Type("45") + "key Backspace\nkey Backspace\nkey a\nkey Enter\n" +  // statistic 4 kept
      Type("9") + "key Backspace\n" + Type("8") + "key Up\n" +           // statistic 5: 08
      "shot typed\n" + Keys("Down", 30) +  // to statistic 25, where down does nothing
      Type("9") + "key Down\n" + Type("1") + "key Enter\n" +  // 91; Enter there stays there
      Type("2") + kEditorSave + kBoardSave;
  const RunResult run = Run(steps);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  // The week number is set first, then the typed figures, each padded with zeros on the left to
  // its field. Field 5 is left out on purpose: both digits of statistic 4 were erased and the
  // letter was ignored, so Enter keeps the old figure.
  std::string record = WithField(TestStatLine(3, 4), 1, "05");
  record = WithField(record, 2, "03");
  record = WithField(record, 3, "007");
  record = WithField(record, 4, "123");
  record = WithField(record, 6, "08");
  record = WithField(record, 26, "02");  // "91" committed by Enter, then "2" on SAVE
  std::vector<std::string> expected = before_;
  Line(expected, 3, 5) = record;
  ExpectFile(install_.ReadBytes("data/01_stat.dat"), expected);

  // Committed figures stand in the New Stats column.
  const RgbImage typed = Shot("typed");
  // When the shot is taken the prompt stands on statistic 4, so rows 2, 3 and 5 show figures
  // already committed.
  EXPECT_TRUE(TextAt(typed, 520, RowY(2), "007", 9, TextStyle::Standard));
  EXPECT_TRUE(TextAt(typed, 520, RowY(3), "123", 9, TextStyle::Standard));
  EXPECT_TRUE(TextAt(typed, 520, RowY(5), "08", 9, TextStyle::Standard));
}

TEST_F(StatisticsEntry, Week1StartsFromZerosAndExitWithoutSavingLeavesTheTeamUnentered) {
  std::vector<std::string> stats = before_;
  // SetUp has entered every team for week 1, so team 20 is emptied first to bring it back on the
  // board. The copy is changed instead of before_ and then serves as the expected file.
  Line(stats, 20, 1) = std::string(68, '0');
  install_.WriteLines("data/01_stat.dat", stats);

  const RunResult run =
      Run(std::string(kWeek1) + ClickTeam(20) + Type("55") + kEditorExit + "shot after_exit\n" +
          ClickTeam(20) + "shot editor\n" + kEditorSave + kBoardSave);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  // A saved record of zeros still gets its week number, 01, in field 1. The 55 typed before EXIT
  // would have shown up in field 2.
  Line(stats, 20, 1) = "01" + std::string(66, '0');
  ExpectFile(install_.ReadBytes("data/01_stat.dat"), stats);

  const RgbImage after_exit = Shot("after_exit");
  EXPECT_EQ(ColourAt(after_exit, 135 + 125, 32 * 4 + 16), 7) << "team 20 still on the board";
  EXPECT_EQ(ColourAt(after_exit, 125, 16), 0) << "team 1 entered in week 1";
  const RgbImage editor = Shot("editor");
  EXPECT_TRUE(TextAt(editor, 400, RowY(4), "0000", 1, TextStyle::Standard));
  EXPECT_TRUE(TextAt(editor, 520, RowY(4), "0000", 9, TextStyle::Standard))
      << "the typing left with EXIT is gone";
}

TEST_F(StatisticsEntry, ResetEmptiesTheWeekButTheEditorStartsFromTheRecordsRead) {
  // Team 1 chosen again after Reset shows its week-5 figures; saved as they
  // are it stays unentered, so Save writes an empty week.
  const RunResult run = Run(std::string(kWeek5) + kBoardReset + "shot reset\n" + ClickTeam(1) +
                            "shot editor\n" + kEditorSave + "shot back\n" + kBoardSave);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  std::vector<std::string> expected = before_;
  // Reset empties the whole week, so team 2 loses its record as well although the script never
  // clicks it.
  Line(expected, 1, 5) = std::string(68, '0');
  Line(expected, 2, 5) = std::string(68, '0');
  ExpectFile(install_.ReadBytes("data/01_stat.dat"), expected);

  EXPECT_EQ(ColourAt(Shot("reset"), 125, 16), 7) << "team 1 on the board after Reset";
  const std::string week5 = TestStatLine(1, 5);
  const RgbImage editor = Shot("editor");
  // The column of current figures is compared from row 1, since it is only the new figure of the
  // active row that blinks.
  for (int k = 1; k <= 25; ++k) {
    EXPECT_TRUE(TextAt(editor, 400, RowY(k), Field(week5, k + 1), 1, TextStyle::Standard))
        << "current figure " << k;
  }
  EXPECT_EQ(ColourAt(Shot("back"), 125, 16), 7) << "team 1 still unentered";
}

// The editor's SAVE has already given the board a record for team 3 and Reset has emptied the week
// in memory. Neither change may reach the file when the board is left with Cancel.
TEST_F(StatisticsEntry, CancelWritesNothing) {
  const std::string original = install_.ReadBytes("data/01_stat.dat");
  const RunResult run = Run(std::string(kWeek5) + ClickTeam(3) + Type("9") + kEditorSave +
                            kBoardReset + kBoardCancel);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(install_.ReadBytes("data/01_stat.dat"), original);
}

}  // namespace
