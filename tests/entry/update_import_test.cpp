// The weekly update import run in the real program: the lines an update
// replaces in the statistics file and schedule.dat, every other line kept
// byte for byte, update.dat erased only after a successful import, and the
// refusals and missing files that change nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lines_entry_support.h"
#include "toolkit/toolkit_internal.h"

namespace fs = std::filesystem;
using namespace lines_entry_test;

namespace {

// Run puts this step straight after kToMenu, so a test's own script begins with the import already
// started.
constexpr const char* kRunUpdate = "click 40 20\n";
// Closes one message. A run that shows two messages needs it twice, with the shot of each message
// taken before its click.
constexpr const char* kDismiss = "click 320 400\n";

// A well-formed update of week `week`, with texts that differ from every
// line of the installation.
std::vector<std::string> UpdateLines(int week) {
  // The list ends up with 35 entries: the week at index 0, the team records at 1 to 30, then
  // matchups at 31, sides at 32, totals at 33 and scores at 34. Because the week comes first, a
  // team's record sits at the index equal to its number, which the merge test relies on.
  std::vector<std::string> lines = {std::to_string(week)};
  for (int team = 1; team <= 30; ++team) lines.push_back(TestStatLine(team, week));
  // Matchups are groups of four digits, two for each team, so 15 games take 60 characters. Here
  // two slots are filled: 02 with 01, and 04 with 03.
  lines.push_back(
      Padded("0201"
             "0403",
             60));
  // Sides take six digits a game, three for each seat in tenths, so 15 games take 90. The
  // favourite's half holds the line: 3.5 in the second seat of game 1, 7.0 in the first seat of
  // game 2.
  lines.push_back(
      Padded("000035"
             "070000",
             90));
  // Totals take three digits a game in tenths, 45 for 15 games: 38.5 and 41.0.
  lines.push_back(
      Padded("385"
             "410",
             45));
  // Scores take two digits a seat in the same order as the matchups: 24 to 17, then 3 to 10.
  lines.push_back(
      Padded("2417"
             "0310",
             60));
  return lines;
}

// Gives a test a fresh installation whose season files hold recognisable lines, together with a
// copy of those lines taken before the program runs. Tests build their expected files from the
// copy, or require the files to equal it.
class UpdateImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    install_.AddSetupPictures();
    shots_ = install_.Dir() / "shots";
    // Something in every block, so that a line moved or lost would show.
    for (int n = 1; n <= 100; ++n) install_.SetLine("data/schedule.dat", n, Marked(n));
    // The number of lines stays as installed and just the content changes: line i becomes its own
    // number padded to the record length of 68, so a record written to the wrong place cannot go
    // unnoticed.
    std::vector<std::string> stats = install_.ReadLines("data/01_stat.dat");
    for (std::size_t i = 0; i < stats.size(); ++i) stats[i] = Padded(std::to_string(i + 1), 68);
    install_.WriteLines("data/01_stat.dat", stats);
    // The copies must be read after the writes above, since they stand for the state on disk when
    // a test begins.
    schedule_before_ = install_.ReadLines("data/schedule.dat");
    stats_before_ = install_.ReadLines("data/01_stat.dat");
  }
  // Line n of the schedule's first four blocks made unique.
  static std::string Marked(int n) {
    const std::size_t length = n <= 25 ? 60 : n <= 50 ? 90 : n <= 75 ? 45 : 60;
    return Padded("9" + Two(n), length);
  }
  // The script in after_menu has to close the messages it causes and, unless the program ends by
  // itself, finish with kExit.
  RunResult Run(const std::string& after_menu) {
    return RunGzr(install_, std::string(kToMenu) + kRunUpdate + after_menu, shots_, "2001-10-20");
  }
  // Loads the picture that a "shot" step of the script saved under this name, so Run has to come
  // first.
  RgbImage Shot(const std::string& name) const {
    return ReadPng((shots_ / (name + ".png")).string());
  }
  // Compares bytes, so changed line ends would fail as well. The caller must read update_bytes
  // before the run, because afterwards there is no independent copy to compare with.
  void ExpectNothingChanged(const std::string& update_bytes) const {
    EXPECT_EQ(install_.ReadBytes("data/schedule.dat"), JoinCrLf(schedule_before_));
    EXPECT_EQ(install_.ReadBytes("data/01_stat.dat"), JoinCrLf(stats_before_));
    EXPECT_EQ(install_.ReadBytes("update.dat"), update_bytes) << "update.dat stays";
    // A refused import must also leave none of its working files behind.
    for (const char* temp : {"stats.tmp", "sched.tmp", "data/import.jnl"}) {
      EXPECT_FALSE(fs::exists(install_.Path(temp))) << temp;
    }
  }

  Installation install_;
  fs::path shots_;
  // Besides serving as the expected content, these copies are written back between cases that
  // share one installation.
  std::vector<std::string> schedule_before_;
  std::vector<std::string> stats_before_;
};

TEST_F(UpdateImportTest, MergesTheWeekAndErasesTheUpdate) {
  struct Case {
    int week;
    // For weeks 2, 5 and 21 this is 74 + week, giving 76, 79 and 95. Week 1 also uses 76, so the
    // value is listed for each case and not computed.
    int scores_line;  // the line of schedule.dat that takes the scores
  };
  for (const Case& c : {Case{5, 79}, Case{1, 76}, Case{2, 76}, Case{21, 95}}) {
    SCOPED_TRACE("week " + std::to_string(c.week));
    // The cases share one installation, and the case before has changed both files and used up
    // update.dat. Without this reset its lines would show up as differences.
    install_.WriteLines("data/schedule.dat", schedule_before_);
    install_.WriteLines("data/01_stat.dat", stats_before_);
    const std::vector<std::string> update = UpdateLines(c.week);
    install_.WriteLines("update.dat", update);

    const RunResult run = Run("shot success\n" + std::string(kDismiss) + kExit);
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

    std::vector<std::string> schedule = schedule_before_;
    schedule[c.week - 1] = update[31];
    schedule[25 + c.week - 1] = update[32];
    schedule[50 + c.week - 1] = update[33];
    schedule[c.scores_line - 1] = update[34];
    EXPECT_EQ(install_.ReadBytes("data/schedule.dat"), JoinCrLf(schedule));

    // Week 1 leaves the statistics file as it is; any other week replaces
    // its block of 30 lines.
    std::vector<std::string> stats = stats_before_;
    if (c.week != 1) {
      for (int team = 1; team <= 30; ++team) {
        stats[static_cast<std::size_t>((c.week - 1) * 30 + team - 1)] = update[team];
      }
    }
    EXPECT_EQ(install_.ReadBytes("data/01_stat.dat"), JoinCrLf(stats));

    EXPECT_FALSE(fs::exists(install_.Path("update.dat")));
    EXPECT_FALSE(fs::exists(install_.Path("stats.tmp")));
    EXPECT_FALSE(fs::exists(install_.Path("sched.tmp")));

    const RgbImage shot = Shot("success");
    EXPECT_TRUE(TextAt(shot, 188, 102, "SUCCESS", 15, TextStyle::Standard));
    EXPECT_TRUE(TextAt(shot, 223, 118, "Statistics have been updated", 0, TextStyle::Standard));
  }
}

// SetUp writes no update.dat, so the import finds none. Two messages follow one another, hence two
// clicks before the exit.
TEST_F(UpdateImportTest, AMissingUpdateFileGivesTheTwoNoticesAndWritesNothing) {
  const RunResult run =
      Run("shot file_error\n" + std::string(kDismiss) + "shot warning\n" + kDismiss + kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  // ExpectNothingChanged does not fit here, since it expects an update.dat to compare; the two
  // season files are checked directly.
  EXPECT_EQ(install_.ReadBytes("data/schedule.dat"), JoinCrLf(schedule_before_));
  EXPECT_EQ(install_.ReadBytes("data/01_stat.dat"), JoinCrLf(stats_before_));
  EXPECT_TRUE(TextAt(Shot("file_error"), 188, 102, "File Error", 15, TextStyle::Standard));
  EXPECT_TRUE(TextAt(Shot("file_error"), 223, 118, "Could not locate", 0, TextStyle::Standard));
  // Lines 1 to 3 stand beside the symbol, the rest below it.
  const MessageLayout layout =
      LayoutMessageBox("File Error", "2",
                       "Could not locate " + install_.Path("update.dat") +
                           "  This file must be placed in your main GZR directory before "
                           "calling this routine.  Press any key or click either button.");
  // The text rows are 14 pixels apart: slot 1 is at 104 + 14 = 118, the row checked above, and
  // slot 4 at 160, where the text moves left to 188. Slots that the layout leaves empty are
  // skipped.
  for (int slot = 1; slot <= 8; ++slot) {
    const std::string& line = layout.lines[static_cast<std::size_t>(slot - 1)];
    if (line.empty()) continue;
    EXPECT_TRUE(TextAt(Shot("file_error"), slot <= 3 ? 223 : 188, 104 + 14 * slot, line, 0,
                       TextStyle::Standard))
        << line;
  }
  EXPECT_TRUE(TextAt(Shot("warning"), 188, 102, "WARNING", 15, TextStyle::Standard));
}

// Every case spoils one thing in an otherwise valid update of week 5, so a refusal can be put down
// to that one rule.
TEST_F(UpdateImportTest, AMalformedUpdateIsRefusedAndKept) {
  struct Case {
    const char* name;
    int line;  // from 1; 0: drop the last line
    std::string text;
  };
  // Wrong lengths are mostly off by one: 89 for a sides line of 90, 61 for a matchup line of 60.
  // The record with a letter has the right length, 1 + 66 + 1 = 68, so a length check alone would
  // let it through. Weeks 0 and 22 lie just outside 1 to 21, and team 31 just above 30.
  const std::vector<Case> cases = {
      {"week 22", 1, "22"},
      {"week 0", 1, "0"},
      {"34 lines", 0, ""},
      {"short sides line", 33, std::string(89, '0')},
      {"long matchup line", 32, std::string(61, '0')},
      {"letter in a record", 10, "0" + std::string(66, '1') + "x"},
      {"short record", 31, std::string(60, '0')},
      {"long record", 2, TestStatLine(1, 5) + "0"},
      {"team 31", 32, Padded("3101", 60)},
      {"a team against itself", 32,
       Padded("0201"
              "0404",
              60)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> update = UpdateLines(5);
    if (c.line == 0) {
      update.pop_back();
    } else {
      update[static_cast<std::size_t>(c.line - 1)] = c.text;
    }
    install_.WriteLines("update.dat", update);
    // Read back from the disk before the run, so the later comparison covers the exact bytes, line
    // ends included.
    const std::string update_bytes = install_.ReadBytes("update.dat");

    const RunResult run =
        Run("shot refused\n" + std::string(kDismiss) + "shot warning\n" + kDismiss + kExit);
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    ExpectNothingChanged(update_bytes);
    EXPECT_TRUE(TextAt(Shot("refused"), 188, 102, "ERROR", 15, TextStyle::Standard));
    EXPECT_TRUE(TextAt(Shot("warning"), 188, 102, "WARNING", 15, TextStyle::Standard));
  }
}

TEST_F(UpdateImportTest, AMissingSeasonFileEndsTheProgramWithoutWriting) {
  // The start-up check must not catch the missing file first.
  install_.WriteLines("gzr.cfg", {"GZR installation - required files", "\\data\\football.dat"});
  // The update itself is valid, which leaves the missing season file as the sole reason to stop.
  const std::vector<std::string> update = UpdateLines(5);
  install_.WriteLines("update.dat", update);
  const std::string update_bytes = install_.ReadBytes("update.dat");

  for (const char* missing : {"data/01_stat.dat", "data/schedule.dat"}) {
    SCOPED_TRACE(missing);
    const std::string kept = install_.ReadBytes(missing);
    // Moved aside and not deleted, so that the same bytes can be put back before the next case.
    fs::rename(install_.Path(missing), install_.Path("kept.dat"));

    // No Exit click: the program ends after the message by itself.
    const RunResult run = Run("shot critical\n" + std::string(kDismiss));
    EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
    const RgbImage shot = Shot("critical");
    EXPECT_TRUE(TextAt(shot, 188, 102, "File Error", 15, TextStyle::Standard));
    EXPECT_TRUE(TextAt(shot, 223, 118, "Could not locate", 0, TextStyle::Standard));
    // The program must not create an empty season file in place of the missing one.
    EXPECT_FALSE(fs::exists(install_.Path(missing)));
    EXPECT_EQ(install_.ReadBytes("update.dat"), update_bytes);

    // Has to happen before the comparisons below, which read both season files.
    fs::rename(install_.Path("kept.dat"), install_.Path(missing));
    EXPECT_EQ(install_.ReadBytes("data/schedule.dat"), JoinCrLf(schedule_before_));
    EXPECT_EQ(install_.ReadBytes("data/01_stat.dat"), JoinCrLf(stats_before_));
    EXPECT_EQ(install_.ReadBytes(missing), kept);
  }
}

}  // namespace
