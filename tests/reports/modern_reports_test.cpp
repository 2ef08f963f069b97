// The four printed reports on an installation of the modern league (32
// teams, 16 games a week): the member picks part with its 16 slot rows,
// the rank bars of ranks 31 and 32 within the 80 columns, and the real
// program printing each report of a week whose slot 16 holds teams 31 and
// 32 to a stand-in print command.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/comparison.h"
#include "engine/engine.h"
#include "reports/print_support.h"
#include "reports/report_pdf.h"
#include "reports/reports.h"
#include "reports/reports_internal.h"
#include "seasondb/member_files.h"
#include "seasondb/seasondb.h"
#include "shell/installation.h"
#include "shell/screen_check.h"
#include "shell/script_steps.h"
#include "toolkit/toolkit.h"

namespace fs = std::filesystem;

namespace {

const std::string kDashes(80, '-');
// Forty characters wide, like the other member part rows below. Two members printed side by side
// then fill the 80 columns, so a change of width here would break the joined rows of the sheet.
const std::string kNoPickRow = "--------------------        ||--       |";
const std::string kRule = "---------------------------------------|";
// The headings of the two sides place LINE one column apart, yet both come to 40 characters.
// SheetSide decides which one a part gets.
const std::string kLeftHeading = "Picks ATS            LINE  W||Pick OU W|";
const std::string kRightHeading = "Picks ATS             LINE W||Pick OU W|";
const std::string kLoss = "                           L||        L|";

// Pads to two digits, 8 giving "08" and 12 giving "12". The data lines have no separators, so a
// slot is found by its offset and a missing zero would shift the slots after it.
std::string Two(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

// Takes a string rather than a char because the shade used for the bars need not be a single byte.
// Zero times gives an empty string.
std::string Repeat(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// A picks line of the modern league: the fields given, then "000" groups.
std::string Picks(const std::vector<std::string>& fields) {
  // A week's picks are 16 groups of three digits, hence 48. At most 16 fields may be given: the
  // subtraction is unsigned and would wrap round for a longer line.
  std::string line;
  for (const std::string& field : fields) line += field;
  return line + std::string(48 - line.size(), '0');
}

// --- Lines -----------------------------------------------------------------------------

// Slot 1: team 1 at home to 2, favoured by 3.5, total 41; slot 16: team 31
// at home to 32, the visitor favoured by 7, total 44.5; slots 2 to 15 empty.
ScheduleWeek ModernWeek() {
  ScheduleWeek week;
  week.league = kModernLeague;
  week.week = 22;
  // Assigned before the slots are filled, since assigning it later would wipe them. Slot g stands
  // at index g - 1, so slot 16 is index 15; lines and totals are in tenths, 35 meaning 3.5.
  week.matchups = Matchups(kModernLeague);
  week.matchups[0] = {.home = 1, .visitor = 2};
  week.sides[0] = {.home_tenths = 35, .visitor_tenths = 0};
  week.totals[0] = 410;
  week.matchups[15] = {.home = 31, .visitor = 32};
  week.sides[15] = {.home_tenths = 0, .visitor_tenths = 70};
  week.totals[15] = 445;
  return week;
}

std::vector<std::string> ModernTeamTable() {
  // Twenty-five lines come before the names, which puts team t at index 24 + t: team 1 at 25, team
  // 32 at 56. With the three closing lines the table has 60.
  std::vector<std::string> table(25, "prompt");
  for (int team = 1; team <= 32; ++team) table.push_back(TestTeamName(team));
  table.insert(table.end(), {"160", "160", "2001"});
  return table;
}

TEST(ModernMemberPicksReport, SixteenSlotRowsThenTheRuleAndOneEmptyLine) {
  // The field "011" is team 01 with 1 for over. Team 1 gives 3.5 points, so its row reads -03.5
  // and OV 41.0.
  const auto part = MemberPicksPart("john smith", 22, SheetSide::Left, ModernWeek(),
                                    ModernTeamTable(), Picks({"011"}) /* slot 1 */);
  EXPECT_EQ(part[4], "Ashford Hawks        -03.5 _||OV 41.0 _|");
  // Four lines precede the slots, so slot g is at index 3 + g. Indexes 5 to 18 are slots 2 to 15,
  // which hold neither a game nor a pick.
  for (int row = 5; row < 19; ++row) EXPECT_EQ(part[static_cast<std::size_t>(row)], kNoPickRow);

  // The 45 zeros are the 15 empty groups before slot 16. "322" is team 32 with 2 for under, and as
  // the favoured visitor it shows -07.0.
  const std::string slot16 = std::string(45, '0') + "322";
  const auto last =
      MemberPicksPart("john smith", 22, SheetSide::Right, ModernWeek(), ModernTeamTable(), slot16);
  EXPECT_EQ(last[1], kRightHeading);
  EXPECT_EQ(last[19], "Gold Coast Gulls     -07.0 _||UN 44.5 _|") << "slot 16 on line 20";
  EXPECT_EQ(last[20], kRule);
  EXPECT_EQ(last[21], "");
  // Indexes 0 to 20 are the printed rows, and index 21 is the empty line that ends the part. A row
  // of any other width would push the neighbouring member out of its columns.
  for (int row = 0; row < 21; ++row) {
    EXPECT_EQ(last[static_cast<std::size_t>(row)].size(), 40u) << "line " << row + 1;
  }

  // Six members: three blocks of 22 lines fill one 66-line page.
  std::vector<std::array<std::string, kMemberPartLines>> parts(6, last);
  const std::vector<std::string> sheet = MemberPicksSheet(parts);
  ASSERT_EQ(sheet.size(), 66u);
  EXPECT_EQ(SheetPages(ReportText(sheet)).size(), 1u);
  EXPECT_EQ(sheet[44 + 19], last[19] + last[19]);
}

// A rank bar is two columns for each rank, its shade character and two digits included, and the
// label takes 20 columns. Rank 29 gives 58 and rank 30 gives 60, which just fits; ranks 31 and 32
// would need 62 and 64 and are cut to 60.
TEST(ModernComparisonReport, RankBarsOf31And32StopAtColumn80) {
  StatRecord team;
  // The last four fields are the ranks in the order offensive run, offensive pass, defensive run,
  // defensive pass: 31, 32, 30 and 29. The same record serves as both teams, as nothing checked
  // here depends on the opponent.
  team.fields = {8,   10, 300, 180, 2000, 12, 8,  300, 180, 2000, 12, 8,  200,
                 150, 4,  200, 800, 4,    10, 15, 250, 200, 31,   32, 30, 29};
  const auto block = ComparisonBlock("Gold Coast Gulls", CompareHalf(kModernLeague, team, team));
  const std::string d(kDarkShade);
  EXPECT_EQ(block[21], "Offensive Run Rank  " + d + "31" + Repeat(d, 57));
  EXPECT_EQ(block[22], "Offensive Pass Rank " + d + "32" + Repeat(d, 57));
  EXPECT_EQ(block[23], "Defensive Run Rank  " + d + "30" + Repeat(d, 57));
  EXPECT_EQ(block[24], "Defensive Pass Rank " + d + "29" + Repeat(d, 55));
  // Index 24 is left out because rank 29 ends at column 78. The other three bars reach column 80
  // exactly.
  for (int line = 21; line <= 23; ++line) {
    EXPECT_EQ(CharacterCount(block[static_cast<std::size_t>(line)]), 80) << "line " << line + 1;
  }
}

// The last word of a test team's name.
std::string Nickname(int team) {
  // Cuts after the last space, so "Gold Coast Gulls" gives "Gulls". A name without a space comes
  // back whole, because npos + 1 wraps to 0.
  const std::string name = TestTeamName(team);
  return name.substr(name.rfind(' ') + 1);
}

// --- The program ---------------------------------------------------------------------

constexpr const char* kPrintComputerPicks = "click 520 20\nclick 520 60\n";
// The four reports are entries of one menu opened by the click at 520 20, their heights 40 apart
// from 60 to 180.
constexpr const char* kPrintUserPicks = "click 520 20\nclick 520 100\n";
constexpr const char* kPrintComparison = "click 520 20\nclick 520 140\n";
constexpr const char* kPrintPastResults = "click 520 20\nclick 520 180\n";
// Game slot 16 of a game list or board: the modern rows are 30 high.
constexpr const char* kSlot16 = "click 100 465\n";

// A statistics line of team t after week w with its four ranks.
std::string StatWithRanks(int team, int week, const std::string& ranks) {
  // The ranks are four two-digit numbers from offset 60 on. Whatever the test line carried there
  // is dropped, so the caller must give all eight digits.
  return TestStatLine(team, week).substr(0, 60) + ranks;
}

// Week 8 of a modern season: 16 games, slot g team 2g - 1 at home to 2g,
// each home team favoured; statistics of weeks 1 to 8 for every team, with
// teams 31 and 32 ranked 29 to 32 in week 8 (the week the comparison
// shows); low strength factors so that the computer picks.
class ModernReports : public ::testing::Test {
 protected:
  void SetUp() override {
    shots_ = install_.Dir() / "shots";
    // ComputerPicksPrintAllSixteenGames passes 50 for both factors to DecidePick, so these two
    // lines and that test must change together.
    install_.SetLine("data/football.dat", kModernLeague.AtsFactorLine(), "050");
    install_.SetLine("data/football.dat", kModernLeague.OuFactorLine(), "050");
    std::vector<std::string> stats = install_.ReadLines("data/01_stat.dat");
    // 22 weeks of 32 teams make 704 lines. The check comes before the lines are written by index,
    // and a fatal failure in SetUp keeps the test body from running.
    ASSERT_EQ(stats.size(), 704u);
    for (int week = 1; week <= 8; ++week) {
      for (int team = 1; team <= 32; ++team) {
        stats[static_cast<std::size_t>((week - 1) * 32 + team - 1)] = TestStatLine(team, week);
      }
    }
    // Written after the loop, which would otherwise overwrite them. Week 8 begins at index 7 x 32
    // = 224, so team 31 is at 254 and team 32 at 255.
    stats[7 * 32 + 30] = StatWithRanks(31, 8, "31323130");
    stats[7 * 32 + 31] = StatWithRanks(32, 8, "32313231");
    install_.WriteLines("data/01_stat.dat", stats);

    std::string matchups, sides, totals;
    // Slot 1 becomes "0102", "011000" and "385": team 1 favoured by 1.1 over team 2, total 38.5.
    // Slot 16 becomes "3132", "026000" and "460", that is 2.6 and 46.0, the figures the tests
    // below expect.
    for (int g = 1; g <= 16; ++g) {
      matchups += Two(2 * g - 1) + Two(2 * g);
      sides += "0" + Two(g + 10) + "000";
      totals += std::to_string(380 + 5 * g);
    }
    install_.SetLine("data/schedule.dat", 8, matchups);
    install_.SetLine("data/schedule.dat", 25 + 8, sides);
    install_.SetLine("data/schedule.dat", 50 + 8, totals);
  }
  RunResult Print(const std::string& steps, const FakeLp& lp) {
    return RunGzrPrinting(install_, std::string(kPastTitle) + steps, shots_, lp.SearchPath());
  }

  Installation install_{2001, kModernLeague};
  fs::path shots_;
};

TEST_F(ModernReports, ComputerPicksPrintAllSixteenGames) {
  // The report of week 8 as the engine decides it: the names, line and
  // total written out, the computer's scores and pick from the engine.
  SetWorkDir(install_.Dir().string());
  const auto heading = ComputerPicksHeading(8, ParseFormula("000000000"));
  std::vector<std::string> expected(heading.begin(), heading.end());
  // Takes no path, so it depends on the working folder set above; the prediction and the formula
  // are asked for in the same way.
  const ScheduleWeek schedule = OrStop(ReadScheduleWeek(kModernLeague, 8));
  const StrengthFactors factors{.ats = 50, .ou = 50};
  int picked_games = 0;
  for (int g = 1; g <= 16; ++g) {
    const std::string home = UpperCase(Nickname(2 * g - 1));
    const std::string visitor = LowerCase(Nickname(2 * g));
    const std::string r1 =
        OrStop(PredictGame(kModernLeague, 8, 2 * g - 1, 2 * g, ComputerFormula(8)));
    // Stops here if a game has no prediction, because the code below cuts two two-digit scores out
    // of r1.
    ASSERT_NE(r1, kNoPrediction) << "slot " << g;
    std::string line = FitColumn(home, 14) + " " + FitColumn(visitor, 14) + "|" +
                       TenthsDisplay(ZeroPad(g + 10, 3)) + " " +
                       TenthsDisplay(ZeroPad(380 + 5 * g, 3)) + "|" + r1.substr(0, 2) + "-" +
                       r1.substr(2, 2) + "|     |     |     ||";
    // The pick is a two-digit team, 00 for none, then 1 for over, 2 for under or another digit for
    // neither. "322" would print the visitor's name and UN.
    const std::string pick = DecidePick(8, r1, GameLineOf(schedule, g), factors);
    const int picked = std::stoi(pick.substr(0, 2));
    const std::string name = picked == 2 * g - 1 ? home : visitor;
    // The name is cut to ten letters and a space is added, so even a long nickname leaves a gap
    // before OV or UN. Without a side the same 11 columns stay blank.
    line += picked == 0 ? std::string(11, ' ') : FitColumn(name.substr(0, 10) + " ", 11);
    line += pick[2] == '1' ? "OV" : pick[2] == '2' ? "UN" : "";
    picked_games += picked != 0 ? 1 : 0;
    expected.push_back(line);
    expected.push_back(kDashes);
  }
  expected.push_back("\f");
  // Without this the test could pass on sheets whose pick columns are empty throughout.
  ASSERT_GT(picked_games, 0) << "the fixture must give some picks";
  // The heading takes 10 entries and each game two, its line and its dashes, so slot 16 is at 10 +
  // 2 x 15 = 40. The home name is in capitals and the visitor's in small letters.
  EXPECT_EQ(expected[10 + 2 * 15].substr(0, 30), "FALCONS        gulls         |");

  FakeLp lp;
  const RunResult run = Print(std::string(kPrintComputerPicks) + WeekClick(kModernLeague, 8) +
                                  "click 320 240\n" + kModernSelectorExit + kExit,
                              lp);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  ASSERT_EQ(lp.JobCount(), 1);
  ExpectSheet(lp.JobPath(1), expected, 1);
  EXPECT_EQ(lp.Arguments(1), "-s\n-t\nGZR computer picks, week 8\n");
}

TEST_F(ModernReports, MemberPicksPrintSixteenSlotsForEachMember) {
  SetWorkDir(install_.Dir().string());
  install_.WriteLines("data/users.dat", {"Pool Members"});
  // Three members make an odd number, so the second block has a left part and nothing beside it.
  // One picks the first slot, one the last and one none.
  const std::vector<std::pair<std::string, std::string>> members = {
      {"john smith", Picks({"011"}) /* slot 1 */},
      {"mary jones", std::string(45, '0') + "322" /* slot 16 */},
      {"al li", Picks({})}};
  for (const auto& [name, picks] : members) {
    ASSERT_TRUE(AppendMember(name).ok());
    // The pick file has to exist before the week's picks can be replaced in it.
    ASSERT_TRUE(CreatePickFile(kModernLeague, name).ok());
    ASSERT_TRUE(ReplaceWeekPicks(kModernLeague, name, 8, picks).ok());
  }
  std::vector<std::string> expected = {
      "john smith -- Week 8                   |mary jones -- Week 8                   |",
      kLeftHeading + kRightHeading,
      kLoss + kLoss,
      kRule + kRule,
      "Ashford Hawks        -01.1 _||OV 38.5 _|" + kNoPickRow,
  };
  // Neither member of the first pair picks in slots 2 to 15. In slot 16 mary jones takes team 32,
  // the underdog, so the line is +02.6 and not -02.6.
  for (int slot = 2; slot <= 15; ++slot) expected.push_back(kNoPickRow + kNoPickRow);
  expected.push_back(kNoPickRow + "Gold Coast Gulls     +02.6 _||UN 46.0 _|");
  expected.insert(expected.end(), {kRule + kRule, ""});
  expected.insert(expected.end(),
                  {"al li -- Week 8                        |", kLeftHeading, kLoss, kRule});
  for (int slot = 1; slot <= 16; ++slot) expected.push_back(kNoPickRow);
  expected.insert(expected.end(), {kRule, ""});
  // Two blocks of 22: four lines above the slots, 16 slot rows, the rule and an empty line.
  ASSERT_EQ(expected.size(), 44u);

  FakeLp lp;
  const RunResult run = Print(std::string(kPrintUserPicks) + WeekClick(kModernLeague, 8) +
                                  "click 320 240\n" + kModernSelectorExit + kExit,
                              lp);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  ASSERT_EQ(lp.JobCount(), 1);
  ExpectSheet(lp.JobPath(1), expected, 1);
}

TEST_F(ModernReports, ComparisonOfSlot16PrintsTeams31And32WithTheirRanks) {
  FakeLp lp;
  const RunResult run =
      Print(std::string(kPrintComparison) + WeekClick(kModernLeague, 8) + "shot board\n" + kSlot16 +
                "click 530 415\n" + kModernSelectorExit + kExit,
            lp);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  ASSERT_EQ(lp.JobCount(), 1);

  // The same strings that SetUp writes for week 8; if one changes, the other must follow or the
  // sheet will differ.
  const StatRecord home = SplitStatRecord(StatWithRanks(31, 8, "31323130"));
  const StatRecord visitor = SplitStatRecord(StatWithRanks(32, 8, "32313231"));
  std::vector<std::string> expected;
  for (const std::string& line :
       ComparisonBlock(TestTeamName(31), CompareHalf(kModernLeague, home, visitor))) {
    expected.push_back(line);
  }
  // The visitor's block is made with the two records swapped, since the first record is the team
  // described and the second its opponent.
  for (const std::string& line :
       ComparisonBlock(TestTeamName(32), CompareHalf(kModernLeague, visitor, home))) {
    expected.push_back(line);
  }
  ASSERT_EQ(expected[0], "Fernhill Falcons");
  // A block is 30 lines long, so the visitor's name opens at index 30.
  ASSERT_EQ(expected[30], "Gold Coast Gulls");
  const std::string d(kDarkShade);
  EXPECT_EQ(expected[22], "Offensive Pass Rank " + d + "32" + Repeat(d, 57));
  ExpectSheet(lp.JobPath(1), expected, 1);
}

TEST_F(ModernReports, PastResultsOfSlot16FindTheMeetingsOfTeams31And32) {
  // One past season (2000): team 31 hosted 32 in week 7, slot 16, favoured
  // by 3, and won 27 to 20.
  std::vector<std::string> season;
  // A season takes 75 lines: 25 of matchups, 25 of scores and 25 of lines. Sixteen games need 4
  // characters each in the first two blocks (64) and 6 in the third (96).
  for (int line = 1; line <= 75; ++line) {
    std::string text(line <= 50 ? 64 : 96, '0');
    if (line == 7) text.replace(60, 4, "3132");
    if (line == 25 + 7) text.replace(60, 4, "2720");
    if (line == 50 + 7) text.replace(90, 6, "030000");
    season.push_back(text);
  }
  install_.WriteLines("data/history.dat", season);

  FakeLp lp;
  const RunResult run = Print(std::string(kPrintPastResults) + WeekClick(kModernLeague, 8) +
                                  "shot list\n" + kSlot16 + "type 1\nkey Enter\nclick 320 240\n" +
                                  "click 465 465\n" + kModernSelectorExit + kExit,
                              lp);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  ASSERT_EQ(lp.JobCount(), 1);
  // With a single meeting the averages are its own scores, 27 and 20, and their total is 47.
  ExpectSheet(lp.JobPath(1),
              {"Past matchups - Fernhill Falcons   hosting   Gold Coast Gulls",
               "YEAR  WK  FAVORED                 SPRD  HM  VS",
               "2000  07  Fernhill Falcons        03.0  27  20", "",
               "Home Team average score - 27 .. Visiting Team average score - 20",
               "Average Total score is - 47"},
              1);
  // The list shows slot 16's row: its light grey fill and white rule.
  const RgbImage list = ReadPng((shots_ / "list.png").string());
  // 465 is the height that kSlot16 clicks, so the row examined is the one the click selects.
  EXPECT_EQ(ColourAt(list, 120, 465), 7);
  EXPECT_EQ(ColourAt(list, 120, 479), 15);
}

}  // namespace
