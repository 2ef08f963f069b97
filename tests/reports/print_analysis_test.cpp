// The printed comparison and past results: their lines, and the real
// program printing them through the Print menu, also with no print command.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/comparison.h"
#include "engine/past_meetings.h"
#include "reports/print_support.h"
#include "reports/reports.h"
#include "reports/reports_internal.h"
#include "seasondb/seasondb.h"
#include "shell/installation.h"
#include "shell/screen_check.h"
#include "shell/script_steps.h"
#include "toolkit/toolkit_internal.h"

namespace fs = std::filesystem;

namespace {

// Appends the whole text each time, so a shade of more than one byte is repeated intact. A count
// of zero gives an empty string.
std::string Repeat(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}
// Strings, not chars, so that they can be joined to labels and searched for. The dark shade draws
// the first figure of a line and the light shade the second.
const std::string D(kDarkShade);
const std::string L(kLightShade);

TEST(ComparisonReport, ShareRankAndYardsLines) {
  StatRecord home;
  StatRecord visitor;
  // PA 300 and RA 200 (fields 3 and 13), 180 completions and 2000 yards,
  // 150 rushing yards, ranks 1 and 12.
  home.fields = {8,   10, 300, 180, 2000, 12, 8,  300, 180, 2000, 12, 8,  200,
                 150, 4,  200, 800, 4,    10, 15, 250, 200, 1,    12, 30, 9};
  // With equal records each team's attack meets a defence of the same figures, so the expected
  // values can be worked out from one list.
  visitor = home;
  const ComparisonHalf half = CompareHalf(kClassicLeague, home, visitor);
  const auto block = ComparisonBlock("Ashford Hawks", half);
  EXPECT_EQ(block[0], "Ashford Hawks");
  EXPECT_EQ(block[1], "");
  // 300 passes and 200 runs are 60 and 40 percent. After the 22-column label 58 columns remain:
  // the dark part takes 1 + 5 + 29 = 35 and the light part 1 + 5 + 17 = 23, which are those shares
  // of 58 rounded.
  EXPECT_EQ(block[2],
            "Passes/Runs per game  " + D + "60.0%" + Repeat(D, 29) + L + "40.0%" + Repeat(L, 17));
  // Two columns stand for each rank, with the shade character and the digits counted in. Rank 12
  // gives 1 + 2 + 21 = 24 and rank 9 gives 18, while rank 1 would give 2 and still shows its three
  // characters.
  EXPECT_EQ(block[21], "Offensive Run Rank  " + D + "01");
  EXPECT_EQ(block[22], "Offensive Pass Rank " + D + "12" + Repeat(D, 21));
  EXPECT_EQ(block[24], "Defensive Pass Rank " + D + "09" + Repeat(D, 15));
  // 2000 / 180 = 11.1 yards a completion: nearest(29 x 11.11 / 20) = 16
  // characters; 150 / 200 = .7 a run: nearest(29 x .75 / 10) = 2, so the
  // segment is its character and text only, starting in column 52.
  const std::string yards = block[8];
  EXPECT_EQ(yards, "Yds/Complete  Yds/Run " + D + "11.1" + Repeat(D, 10) + std::string(14, ' ') +
                       L + ".7");
  // The label takes 22 columns and the first figure a field of 29, here 15 characters and 14
  // spaces. The second figure thus starts in column 52 however short the first bar is.
  EXPECT_EQ(CharacterCount(yards.substr(0, yards.find(L))), 51);
  // The block is padded with five empty lines to 30, so the second team's block always begins 30
  // lines after the first.
  for (int line = 25; line < 30; ++line) EXPECT_EQ(block[static_cast<std::size_t>(line)], "");
}

// All divisors are zero here, which must end in a plain 0 without percent sign, decimals or shade
// instead of a division by zero.
TEST(ComparisonReport, FigureWithoutDivisorShowsZeroAndNoBar) {
  StatRecord empty;  // no games, no attempts
  const auto block = ComparisonBlock("Team", CompareHalf(kClassicLeague, empty, empty));
  EXPECT_EQ(block[2], "Passes/Runs per game  0");
  EXPECT_EQ(block[5], "Pass Completion %     0");
  EXPECT_EQ(block[14], "Interceptions/Game    0");
  // The single 0 and 28 spaces fill the 29-column field, so the second figure keeps its place in
  // column 52 even without bars.
  EXPECT_EQ(block[8], "Yds/Complete  Yds/Run 0" + std::string(28, ' ') + "0");
}

TEST(PastResultsReport, Lines) {
  const auto heading = PastResultsHeading("Millbrook Mustangs", "Ashford Hawks");
  EXPECT_EQ(heading[0], "Past matchups - Millbrook Mustangs   hosting   Ashford Hawks");
  EXPECT_EQ(heading[1], "YEAR  WK  FAVORED                 SPRD  HM  VS");

  // The sides group is two three-digit numbers in tenths, home first: "075000" means the home team
  // is favoured by 7.5. The two flags say whose name goes in the FAVORED column.
  PastMeeting home_favoured{.season = 1995,
                            .week = 7,
                            .home_score = 24,
                            .visitor_score = 17,
                            .score_group = "2417",
                            .sides_group = "075000",
                            .home_favoured = true,
                            .visitor_favoured = false};
  EXPECT_EQ(PastMeetingLine(home_favoured, "Queensbury Quakes", "Ashford Hawks"),
            "1995  07  Queensbury Quakes       07.5  24  17");
  PastMeeting visitor_favoured = home_favoured;
  // The group and both flags are changed together, because the line needs the favoured team's name
  // and its spread to agree.
  visitor_favoured.sides_group = "000030";
  visitor_favoured.home_favoured = false;
  visitor_favoured.visitor_favoured = true;
  EXPECT_EQ(PastMeetingLine(visitor_favoured, "Queensbury Quakes", "Ashford Hawks"),
            "1995  07  Ashford Hawks           03.0  24  17");
  // With neither side favoured the name, the spread and their gaps stay blank: 22 + 2 + 4 + 2 = 30
  // spaces, so the scores keep their columns.
  PastMeeting pickem = home_favoured;
  pickem.week = 12;
  pickem.sides_group = "000000";
  pickem.home_favoured = false;
  EXPECT_EQ(PastMeetingLine(pickem, "A", "B"), "1995  12  " + std::string(30, ' ') + "24  17");
  // The name is 24 characters against a column of 22. It is not cut, and the two-space gap follows
  // it, so the spread and the scores move two columns to the right.
  PastMeeting long_name = home_favoured;
  EXPECT_EQ(PastMeetingLine(long_name, "Cold Spring Cougars Club", "B"),
            "1995  07  Cold Spring Cougars Club  07.5  24  17")
      << "a longer name is kept whole";

  // With no meetings there is nothing to divide by, and dashes stand in place of the averages.
  PastMeetings none;
  const auto no_meetings = PastResultsAverages(none);
  EXPECT_EQ(no_meetings[0], "");
  EXPECT_EQ(no_meetings[1], "Home Team average score - -- .. Visiting Team average score - --");
  EXPECT_EQ(no_meetings[2], "Average Total score is - --");
}

// --- The program ---------------------------------------------------------------------

// Week 8: game 1 is team 13 at home to team 1, game 2 team 2 at home to 3.
// History of 2 seasons (2000 last): 13 hosted 1 in both, favoured by 7.5 in
// 1999 and a pick'em in 2000; 1 hosted 13 once (not a meeting).
void MakeSeason(const Installation& install) {
  // Fifteen slots of four digits make 60 characters: two games and 52 zeros for the 13 empty
  // slots.
  install.SetLine("data/schedule.dat", 8,
                  "1301"
                  "0203" +
                      std::string(52, '0'));
  std::vector<std::string> history;
  for (int season = 0; season < 2; ++season) {
    for (int line = 1; line <= 75; ++line) {
      std::string text(line <= 25 ? 60 : line <= 50 ? 60 : 90, '0');
      if (line == 7)
        text =
            "1301"
            "0113" +
            std::string(52, '0');
      // The second slot is the game with hosts reversed, 10 to 10. If it were wrongly counted as a
      // meeting, the averages of 27 and 19 in kGame1Past would come out lower.
      if (line == 25 + 7)
        text = (season == 0 ? "2417" : "3021") + std::string("1010") + std::string(52, '0');
      if (line == 50 + 7)
        text = (season == 0 ? "075000" : "000000") + std::string("000030") + std::string(78, '0');
      history.push_back(text);
    }
  }
  install.WriteLines("data/history.dat", history);
  std::vector<std::string> stats = install.ReadLines("data/01_stat.dat");
  for (int team = 1; team <= 30; ++team) {
    // Week 8 starts after seven weeks of 30 teams, so team 1 is at index 210 and team 30 at 239.
    // Game1Comparison builds its expectation from the same TestStatLine calls.
    stats[static_cast<std::size_t>(7 * 30 + team - 1)] = TestStatLine(team, 8);
  }
  install.WriteLines("data/01_stat.dat", stats);
}

// The past results of game 1 of MakeSeason over 2 years.
const std::vector<std::string> kGame1Past = {
    "Past matchups - Millbrook Mustangs   hosting   Ashford Hawks",
    "YEAR  WK  FAVORED                 SPRD  HM  VS",
    "1999  07  Millbrook Mustangs      07.5  24  17",
    "2000  07  " + std::string(30, ' ') + "30  21",
    "",
    "Home Team average score - 27 .. Visiting Team average score - 19",
    "Average Total score is - 46",
};

// The comparison of game 1 of MakeSeason: the home block, then the visitor's.
std::vector<std::string> Game1Comparison(const Installation& install) {
  SetWorkDir(install.Dir().string());
  const StatRecord home = SplitStatRecord(TestStatLine(13, 8));
  const StatRecord visitor = SplitStatRecord(TestStatLine(1, 8));
  std::vector<std::string> lines;
  for (const std::string& line :
       ComparisonBlock("Millbrook Mustangs", CompareHalf(kClassicLeague, home, visitor)))
    lines.push_back(line);
  // The records are swapped for the visitor, so its own figures come first and the home team's
  // serve as the opponent's.
  for (const std::string& line :
       ComparisonBlock("Ashford Hawks", CompareHalf(kClassicLeague, visitor, home)))
    lines.push_back(line);
  return lines;
}

class PrintedAnalysis : public ::testing::Test {
 protected:
  void SetUp() override {
    shots_ = install_.Dir() / "shots";
    // Writes the schedule, history and statistics before the program starts, as the expected
    // sheets rest on them.
    MakeSeason(install_);
  }
  Installation install_;
  fs::path shots_;
};

TEST_F(PrintedAnalysis, PastResultsOfAGameArePrintedEachTimeAsTheirOwnReport) {
  FakeLp lp;
  // Print menu, Past Res, week 8, game 1, 2 years, ready; again; DONE; EXIT.
  const std::string game1 =
      "click 100 10\nshot prompt\ntype 2\nkey Enter\nshot ready\nclick 320 240\n";
  // The game's steps are given twice within one visit to the list, to show that the second report
  // starts afresh and is not added to the first.
  const RunResult run = RunGzrPrinting(
      install_,
      std::string(kPastTitle) + "click 520 20\nclick 520 180\nclick 321 60\nshot list\n" + game1 +
          game1 + "click 465 465\n" + kSelectorExit + kExit,
      shots_, lp.SearchPath());
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  // Two jobs with the same contents: a shared or uncleared report file would give one job, or a
  // second sheet holding both reports.
  ASSERT_EQ(lp.JobCount(), 2);
  ExpectSheet(lp.JobPath(1), kGame1Past, 1);
  ExpectSheet(lp.JobPath(2), kGame1Past, 1);
  EXPECT_EQ(lp.Arguments(1), "-s\n-t\nGZR past results, week 8\n");
  // The working file must be gone once the report has been handed over.
  EXPECT_FALSE(fs::exists(install_.Path("past.tmp")));
}

TEST_F(PrintedAnalysis, ComparisonIsPrintedWithoutNoticeAsTwoBlocks) {
  FakeLp lp;
  const RunResult run = RunGzrPrinting(
      install_,
      std::string(kPastTitle) + "click 520 20\nclick 520 140\nclick 321 60\nshot board\n" +
          "click 100 10\nshot after\nclick 530 415\n" + kSelectorExit + kExit,
      shots_, lp.SearchPath());
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  ASSERT_EQ(lp.JobCount(), 1);
  const std::vector<std::string> expected = Game1Comparison(install_);
  // Two blocks of 30 lines, so index 30 is the visitor's name and the whole comparison fits on one
  // sheet.
  ASSERT_EQ(expected.size(), 60u);
  EXPECT_EQ(expected[30], "Ashford Hawks");
  // Both blocks on one sheet, their bars drawn as boxes between the figures.
  ExpectSheet(lp.JobPath(1), expected, 1);
  EXPECT_EQ(lp.Arguments(1), "-s\n-t\nGZR comparison, week 8\n");
  EXPECT_FALSE(fs::exists(install_.Path("compare.tmp")));
}

TEST_F(PrintedAnalysis, WithoutPrintCommandTheReportIsKeptAndTheUserTold) {
  // An empty folder is the whole search path of this run, so lp cannot be found even on a machine
  // that has it.
  TempDir no_lp;
  // The first click at 320 240 answers the ready box and the second closes the warning. Without
  // the second the later clicks would meet the box instead of the list.
  const RunResult run = RunGzrPrinting(
      install_,
      std::string(kPastTitle) + "click 520 20\nclick 520 180\nclick 321 60\n" +
          "click 100 10\ntype 2\nkey Enter\nclick 320 240\nshot warning\nclick 320 240\n" +
          "click 465 465\n" + kSelectorExit + kExit,
      shots_, no_lp.Path().string());
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_FALSE(fs::exists(install_.Path("past.tmp")));
  // The failed report is kept as a PDF with the same contents as a printed one, its week written
  // with two digits. The program still exits with 0, as a missing print command is not fatal.
  ExpectSheet(install_.Path("printed/past-results-week-08.pdf"), kGame1Past, 1);
  ExpectMessageBox(shots_ / "warning.png", "Warning", "5",
                   "The report was not printed: the print command lp was not found.  It is kept "
                   "as printed/past-results-week-08.pdf in the working folder.  Press any KEY or "
                   "click either mouse BUTTON to continue.");
}

// Here lp is found but turns the job down, so the warning quotes its message instead of saying
// that the command is missing. One full stop may follow the quoted words before "It is kept".
TEST_F(PrintedAnalysis, ARefusingSpoolerIsQuotedWithOneFullStop) {
  FakeLp lp(FakeLpBehaviour::Refuse);
  const RunResult run = RunGzrPrinting(
      install_,
      std::string(kPastTitle) + "click 520 20\nclick 520 180\nclick 321 60\n" +
          "click 100 10\ntype 2\nkey Enter\nclick 320 240\nshot warning\nclick 320 240\n" +
          "click 465 465\n" + kSelectorExit + kExit,
      shots_, lp.SearchPath());
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  ExpectMessageBox(shots_ / "warning.png", "Warning", "5",
                   "The report was not printed: lp: Error - no default destination available.  "
                   "It is kept as printed/past-results-week-08.pdf in the working folder.  Press "
                   "any KEY or click either mouse BUTTON to continue.");
  // A refused job leaves the report in the same place as a missing command does.
  EXPECT_TRUE(fs::exists(install_.Path("printed/past-results-week-08.pdf")));
}

TEST_F(PrintedAnalysis, ARealPdfPrinterMakesBothSheetsWithTheirText) {
  PrivateCups cups;
  // Skipped rather than failed where no server can be started, as that says nothing about the
  // program.
  if (!cups.Started()) GTEST_SKIP() << "no private CUPS server here: " << cups.Reason();
  // The script has to be complete on disk before the run. The temporary stream below closes, and
  // so writes out its text, at the end of its statement.
  const fs::path script = install_.Dir() / "print.txt";
  // The comparison of game 1, then its past results over 2 years.
  std::ofstream(script) << kPastTitle << "click 520 20\nclick 520 140\nclick 321 60\n"
                        << "click 100 10\nwait 1\nclick 530 415\n"
                        << kSelectorExit << "click 520 20\nclick 520 180\nclick 321 60\n"
                        << "click 100 10\ntype 2\nkey Enter\nclick 320 240\nwait 1\n"
                        << "click 465 465\n"
                        << kSelectorExit << kExit;
  const RunResult run = RunGzrArgs(install_.Dir(),
                                   {"--headless", "--script", script.string(), "--shots",
                                    shots_.string(), "--date", "2001-10-20"},
                                   cups.Environment());
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  // The other tests find refused or unprinted reports in this folder, so its absence shows that
  // neither report had to be kept.
  EXPECT_FALSE(fs::exists(install_.Path("printed"))) << "the server took both reports";
  // The printer works apart from the program, so its file may come after the program has ended. It
  // is looked up by job title, and an empty path means that none was found.
  const fs::path comparison = cups.WaitForPdf("GZR comparison, week 8");
  ASSERT_FALSE(comparison.empty()) << "the printer made no file of the comparison";
  ExpectSheet(comparison, Game1Comparison(install_), 1);
  const fs::path past = cups.WaitForPdf("GZR past results, week 8");
  ASSERT_FALSE(past.empty()) << "the printer made no file of the past results";
  ExpectSheet(past, kGame1Past, 1);
}

}  // namespace
