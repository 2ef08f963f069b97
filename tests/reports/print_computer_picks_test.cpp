// The printed computer picks: the texts of its lines, and the real program
// printing a week through the Print menu to a stand-in print command.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "reports/print_support.h"
#include "reports/reports.h"
#include "reports/reports_internal.h"
#include "seasondb/seasondb.h"
#include "shell/installation.h"
#include "shell/screen_check.h"
#include "shell/script_steps.h"
#include "toolkit/toolkit.h"

namespace fs = std::filesystem;

namespace {

const std::string kDashes(80, '-');

// --- Lines -----------------------------------------------------------------------------

TEST(ComputerPicksReport, HeadingShowsTheWeekAndTheFormulasSpans) {
  // Counting from 1, digits 3-4 and 6-7 of the formula are the spans the heading prints: 110511000
  // holds 05 and 10, which become "05 wk" and "10 yr".
  const auto heading = ComputerPicksHeading(8, ParseFormula("110511000"));
  EXPECT_EQ(heading[0], "Computer Picks for WEEK 8 -- Favorites in CAPITALS");
  EXPECT_EQ(heading[1], kDashes);
  EXPECT_EQ(heading[2], "          Curnt Stats -- predicted score using this seasons statistics");
  EXPECT_EQ(heading[6], kDashes);
  EXPECT_EQ(heading[7], std::string(29, ' ') + "|         |Curnt|05 wk|10 yr|with ||");
  EXPECT_EQ(heading[8],
            "Home           Visitor       |ATS  O/U |Stats|Last |Hist |Adjst||Computer Pks");
  EXPECT_EQ(heading[9], kDashes);
  // An empty formula must still give a heading of the same width, so both spans print as 00 rather
  // than as blanks.
  EXPECT_EQ(ComputerPicksHeading(12, ParseFormula(""))[7],
            std::string(29, ' ') + "|         |Curnt|00 wk|00 yr|with ||");
}

// Builds one game for the line test. Both result strings are fixed, so the score columns a case
// shows depend on its formula and week alone: 24-17, 26-19, 21-20 and 23-18 belong to Stats, Last,
// Hist and Adjst in that order. Amounts are in tenths, so 35 is a spread of 3.5 and 410 a total of
// 41.0.
ComputerPicksGame Game(int week, std::string formula, int home_tenths, int visitor_tenths,
                       int total_tenths, std::string home_name, std::string visitor_name,
                       std::string pick) {
  ComputerPicksGame game;
  game.week = week;
  game.formula = ParseFormula(formula);
  // These numbers give the cases' picks their meaning: 011 is team 01, the home side, with the
  // over, and 022 is team 02, the visitor, with the under.
  game.game.matchup = {.home = 1, .visitor = 2};
  game.game.sides = {.home_tenths = home_tenths, .visitor_tenths = visitor_tenths};
  game.game.total_tenths = total_tenths;
  game.home_name = std::move(home_name);
  game.visitor_name = std::move(visitor_name);
  game.computer = "24170000000000000000";
  game.week_formula = "24172619212023180000";
  game.pick = std::move(pick);
  return game;
}

// Compares whole lines, so every width counts. The nickname is what follows the last blank of a
// team name; the home one fills 15 places and the visiting one 14, together the 29 blanks that
// open the heading's column titles.
TEST(ComputerPicksReport, GameLines) {
  struct Case {
    const char* name;
    ComputerPicksGame game;
    std::string expected;
  };
  // The pick column is a nickname of at most 10 letters filled up to 11 places, then OV or UN:
  // ALPHA gets six blanks, MOUNTAINEE one. A 0 in the formula blanks its score column, so
  // 100011010 has no Last and 110511000 no Adjst.
  const std::vector<Case> cases = {
      {"home favourite: capitals, history and adjusted columns, side and over pick",
       Game(8, "100011010", 35, 0, 410, "Town Alpha", "City Beta", "011"),
       "ALPHA          beta          |03.5 41.0|24-17|     |21-20|23-18||ALPHA      OV"},
      {"visiting favourite of a 12-letter nickname: its pick cut to 10 letters",
       Game(8, "110511000", 0, 70, 385, "Old Town Rovers", "High Peak Mountaineers", "022"),
       "rovers         MOUNTAINEERS  |07.0 38.5|24-17|26-19|21-20|     ||MOUNTAINEE UN"},
      {"a line but no side pick: eleven blanks before the totals pick",
       Game(8, "100000000", 35, 0, 410, "Town Alpha", "City Beta", "002"),
       "ALPHA          beta          |03.5 41.0|24-17|     |     |     ||           UN"},
      {"a line and no pick at all: eleven blanks",
       Game(8, "100000000", 35, 0, 410, "Town Alpha", "City Beta", "000"),
       "ALPHA          beta          |03.5 41.0|24-17|     |     |     ||           "},
      {"no line and no total: the visitor in capitals and no pick text",
       Game(8, "100000000", 0, 0, 0, "Town Alpha", "City Beta", "000"),
       "alpha          BETA          |00.0 00.0|24-17|     |     |     ||"},
      {"week 1: no current-stats or adjusted column and no picks",
       Game(1, "110511010", 35, 0, 410, "Town Alpha", "City Beta", "011"),
       "ALPHA          beta          |03.5 41.0|     |26-19|21-20|     ||"},
      {"a nickname longer than its column is cut to 14",
       Game(8, "100000000", 35, 0, 410, "Big Extraordinarylongname", "City Beta", "010"),
       "EXTRAORDINARYL beta          |03.5 41.0|24-17|     |     |     ||EXTRAORDIN "},
      {"a name without a blank is its own nickname",
       Game(8, "100000000", 0, 15, 410, "Solo", "City Beta", "020"),
       "solo           BETA          |01.5 41.0|24-17|     |     |     ||BETA       "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComputerPicksGameLine(c.game), c.expected) << c.name;
  }
}

// --- The program ---------------------------------------------------------------------

constexpr const char* kPrintComputerPicks = "click 520 20\nclick 520 60\n";
// Valid only while the week selector is open, so it follows kPrintComputerPicks in a script. The
// selector returns after a report, which lets a script use this twice without going through the
// menu again.
constexpr const char* kWeek8 = "click 321 60\n";

// Week 8 with games in slots 1, 3 and 4 (slot 2 empty): a home favourite,
// a visiting favourite and a game without a line; statistics of weeks 1 to 7.
void MakeWeek8(const Installation& install) {
  // Week8Report gives DecidePick factors of 50 and 50 to match these two lines; a change here has
  // to be repeated there.
  install.SetLine("data/football.dat", 56, "050");
  install.SetLine("data/football.dat", 57, "050");
  std::vector<std::string> stats = install.ReadLines("data/01_stat.dat");
  for (int week = 1; week <= 7; ++week) {
    for (int team = 1; team <= 30; ++team) {
      // The file has 30 lines to a week, teams in order: week 1, team 1 is index 0 and week 7,
      // team 30 is 6 * 30 + 29 = 209. The file must therefore already have at least 210 lines, as
      // the index is not checked.
      stats[static_cast<std::size_t>((week - 1) * 30 + team - 1)] = TestStatLine(team, week);
    }
  }
  install.WriteLines("data/01_stat.dat", stats);
  // Four digits a slot, home team then visitor, for 15 slots: 16 digits here and 44 zeros make 60.
  // An empty slot is 0000.
  install.SetLine("data/schedule.dat", 8,
                  "0102"
                  "0000"
                  "1305"
                  "2811" +
                      std::string(44, '0'));
  install.SetLine("data/schedule.dat", 25 + 8,
                  "035000"
                  "000000"
                  "000070"
                  "000000" +
                      std::string(66, '0'));
  install.SetLine("data/schedule.dat", 50 + 8,
                  "410"
                  "000"
                  "385"
                  "000" +
                      std::string(33, '0'));
  // The week's own formula; Week8Report repeats it for the heading and for the second prediction,
  // and the three must agree.
  install.SetLine("data/schedule.dat", 475 + 8, "100011010");
}

// The report of MakeWeek8, with the engine's figures for the three games
// in the score columns.
std::vector<std::string> Week8Report(const Installation& install) {
  // The calls below take no path and read from the working folder, so it has to be set before
  // them, and MakeWeek8 must already have written the data.
  SetWorkDir(install.Dir().string());
  struct Expected {
    int home, visitor;
    std::string prefix;                   // names, spread and total, written out here
    std::string home_case, visitor_case;  // the nicknames as this line prints them
  };
  const std::vector<Expected> games = {
      {1, 2, "HAWKS          bears         |03.5 41.0|", "HAWKS", "bears"},
      {13, 5, "mustangs       EAGLES        |07.0 38.5|", "mustangs", "EAGLES"},
      {28, 11, "cougars        KINGS         |00.0 00.0|", "cougars", "KINGS"},
  };
  const auto heading = ComputerPicksHeading(8, ParseFormula("100011010"));
  std::vector<std::string> expected(heading.begin(), heading.end());
  const StrengthFactors factors{.ats = 50, .ou = 50};
  const ScheduleWeek schedule = OrStop(ReadScheduleWeek(kClassicLeague, 8));
  // Slot 2 is empty and prints nothing, so the second and third games come from slots 3 and 4.
  const int slots[] = {1, 3, 4};
  for (std::size_t i = 0; i < games.size(); ++i) {
    const Expected& g = games[i];
    // The computer's own formula supplies the Stats column and the pick; the week's formula, next,
    // supplies only the Hist and Adjst columns.
    const std::string r1 =
        OrStop(PredictGame(kClassicLeague, 8, g.home, g.visitor, ComputerFormula(8)));
    const std::string r2 =
        OrStop(PredictGame(kClassicLeague, 8, g.home, g.visitor, ParseFormula("100011010")));
    // Without a real prediction the score columns below would be cut from the no-prediction text
    // and the comparison would prove little.
    EXPECT_NE(r1, kNoPrediction);
    // Each column is two two-digit scores: characters 0-3 for Stats, 8-11 for Hist and 12-15 for
    // Adjst. With 2120 at 8 the Hist column reads 21-20. Last stays blank because the second digit
    // of the week's formula is 0.
    std::string line = g.prefix + r1.substr(0, 2) + "-" + r1.substr(2, 2) + "|" + "     |" +
                       r2.substr(8, 2) + "-" + r2.substr(10, 2) + "|" + r2.substr(12, 2) + "-" +
                       r2.substr(14, 2) + "||";
    const std::string pick = DecidePick(8, r1, GameLineOf(schedule, slots[i]), factors);
    if (i < 2) {  // the third game has no line and no total: no pick text
      // The first two digits of a pick are the team number, 00 for no side; the third is 1 for
      // over and 2 for under.
      const int picked = std::stoi(pick.substr(0, 2));
      // The pick repeats the nickname in the letters of its own line, so a picked underdog is
      // expected in small letters.
      const std::string name = picked == g.home ? g.home_case : g.visitor_case;
      // Filled to 11 places as in GameLines. The subtraction is unsigned and relies on names of at
      // most 11 letters; the longest here has 8.
      line += picked == 0 ? std::string(11, ' ') : name + std::string(11 - name.size(), ' ');
      line += pick[2] == '1' ? "OV" : pick[2] == '2' ? "UN" : "";
    }
    expected.push_back(line);
    expected.push_back(kDashes);
  }
  expected.push_back("\f");
  return expected;
}

// Googletest makes a new fixture object for each test, so every test starts with its own
// installation and changes to its data files do not reach the next one.
class PrintedComputerPicks : public ::testing::Test {
 protected:
  void SetUp() override { shots_ = install_.Dir() / "shots"; }
  RgbImage Shot(const std::string& name) const {
    return ReadPng((shots_ / (name + ".png")).string());
  }
  Installation install_;
  fs::path shots_;
};

TEST_F(PrintedComputerPicks, WeekIsPrintedAsTheReportAndNothingIsStored) {
  MakeWeek8(install_);
  // Read before the run, because the last check compares the file byte for byte with what the
  // program leaves behind.
  const std::string picks_before = install_.ReadBytes("data/com_pick.dat");

  const std::vector<std::string> expected = Week8Report(install_);

  FakeLp lp;
  // The order of the script matters: the menu opens the selector, the week brings up the box, and
  // the click at 320 240 answers it before the selector is left.
  const RunResult run =
      RunGzrPrinting(install_,
                     std::string(kPastTitle) + kPrintComputerPicks + "shot selector\n" + kWeek8 +
                         "shot ready\n" + "click 320 240\nshot after\n" + kSelectorExit + kExit,
                     shots_, lp.SearchPath());
  // Stops the test here on failure, since the checks after it open the files of a job that would
  // not exist.
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  ASSERT_EQ(lp.JobCount(), 1);
  // The sheet ends at the report's form feed: no empty page after it.
  ExpectSheet(lp.JobPath(1), expected, 1);
  // One argument a line: -s keeps lp from reporting a request id, and -t gives the job its title.
  EXPECT_EQ(lp.Arguments(1), "-s\n-t\nGZR computer picks, week 8\n");
  EXPECT_FALSE(fs::exists(install_.Path("temp.txt"))) << "the report file is erased";
  EXPECT_FALSE(fs::exists(install_.Path("printed"))) << "nothing kept when printed";
  EXPECT_EQ(install_.ReadBytes("data/com_pick.dat"), picks_before) << "picks are not stored";
}

// --- A folder of PDFs ---------------------------------------------------------------------

TEST_F(PrintedComputerPicks, WithAPdfFolderEachReportIsSavedThereUnderANameOfItsOwn) {
  MakeWeek8(install_);
  const std::vector<std::string> expected = Week8Report(install_);
  FakeLp lp;
  ChildEnvironment environment = PrintEnvironment(lp.SearchPath());
  // The option is taken relative to the folder the program starts in.
  const fs::path script = install_.Dir() / "print.txt";
  // The stream is a temporary, closed at the end of this statement, so the script is complete on
  // disk before the program reads it. It prints the same week twice to force a second file name.
  std::ofstream(script) << kPastTitle << kPrintComputerPicks << kWeek8 << "shot saved\n"
                        << "click 320 240\n"
                        << kWeek8 << "click 320 240\n"
                        << kSelectorExit << kExit;
  RunResult run = RunGzrArgs(install_.Dir(),
                             {"--headless", "--script", script.string(), "--shots", shots_.string(),
                              "--date", "2001-10-20", "--pdf-dir", "sheets/"},
                             environment);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(lp.JobCount(), 0) << "nothing is printed";
  const fs::path folder = install_.Dir() / "sheets";
  ExpectSheet(folder / "computer-picks-week-08.pdf", expected, 1);
  // The second report of the same week must not replace the first; it gets -2 before the
  // extension.
  ExpectSheet(folder / "computer-picks-week-08-2.pdf", expected, 1);
  EXPECT_FALSE(fs::exists(install_.Path("temp.txt")));
  EXPECT_FALSE(fs::exists(install_.Path("printed")));
  // No "Ready to print": the box after the week says where the report went.
  ExpectMessageBox(
      shots_ / "saved.png", "Report saved", "16",
      MessageWithPath("Report saved", "16", "The report is saved as computer-picks-week-08.pdf in ",
                      folder.string(),
                      ".  Press any KEY or click either mouse BUTTON to continue."));

  // The environment variable does the same, and a folder that cannot be
  // made sends the report to printed/ with the reason.
  TempDir other;
  // Leaves no entry in the list that could take away the variable added next.
  environment.unset.clear();
  environment.set.emplace_back("GZR_PDF_DIR", other.Path().string());
  std::ofstream(script) << kPastTitle << kPrintComputerPicks << kWeek8 << "click 320 240\n"
                        << kSelectorExit << kExit;
  // Runs without --pdf-dir, so the environment variable alone decides where the report goes.
  run =
      RunGzrArgs(install_.Dir(),
                 {"--headless", "--script", script.string(), "--date", "2001-10-20"}, environment);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  ExpectSheet(other.Path() / "computer-picks-week-08.pdf", expected, 1);

  // An ordinary file stands where a folder is needed, so making a-file/sheets fails with the
  // system's "Not a directory", the reason the warning must quote.
  WriteText(other.File("a-file"), "");
  const std::string unusable = other.File("a-file/sheets");
  std::ofstream(script) << kPastTitle << kPrintComputerPicks << kWeek8 << "shot warning\n"
                        << "click 320 240\n"
                        << kSelectorExit << kExit;
  // GZR_PDF_DIR still names a usable folder here. The report is expected in printed/ all the same,
  // so the option goes before the variable and its failure does not fall back to it.
  run = RunGzrArgs(install_.Dir(),
                   {"--headless", "--script", script.string(), "--shots", shots_.string(), "--date",
                    "2001-10-20", "--pdf-dir", unusable},
                   environment);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  ExpectSheet(install_.Path("printed/computer-picks-week-08.pdf"), expected, 1);
  ExpectMessageBox(shots_ / "warning.png", "Warning", "5",
                   MessageWithPath("Warning", "5", "The report could not be saved in ", unusable,
                                   ": Not a directory.  It is kept as "
                                   "printed/computer-picks-week-08.pdf in the working folder.  "
                                   "Press any KEY or click either mouse BUTTON to continue."));
  // Covers all three runs: even the report that could not be saved in its folder is not sent to
  // the printer.
  EXPECT_EQ(lp.JobCount(), 0);
}

// --- A real print server --------------------------------------------------------------

TEST_F(PrintedComputerPicks, ARealPdfPrinterMakesTheSheetWithItsTextNamedAfterTheReport) {
  PrivateCups cups;
  if (!cups.Started()) GTEST_SKIP() << "no private CUPS server here: " << cups.Reason();
  MakeWeek8(install_);
  const fs::path script = install_.Dir() / "print.txt";
  std::ofstream(script) << kPastTitle << kPrintComputerPicks << kWeek8 << "click 320 240\nwait 1\n"
                        << "shot after\n"
                        << kSelectorExit << kExit;
  const RunResult run = RunGzrArgs(install_.Dir(),
                                   {"--headless", "--script", script.string(), "--shots",
                                    shots_.string(), "--date", "2001-10-20"},
                                   cups.Environment());
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_FALSE(fs::exists(install_.Path("printed"))) << "the server took the report";

  // The server makes the file in its own time after the program has ended, so the test waits for
  // it, finding it by the job title.
  const fs::path pdf = cups.WaitForPdf("GZR computer picks, week 8");
  ASSERT_FALSE(pdf.empty()) << "the printer made no file of the job";
  // Worked out after the run this time, which holds because printing leaves the schedule and
  // statistics as they were.
  ExpectSheet(pdf, Week8Report(install_), 1);
  EXPECT_NE(CommandOutput("pdfinfo '" + pdf.string() + "'").find("GZR computer picks, week 8"),
            std::string::npos);
}

}  // namespace
