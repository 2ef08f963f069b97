// The printed member picks: a member's part of the sheet, the blocks of two,
// and the real program printing a week of a three-member pool.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "reports/print_support.h"
#include "reports/reports.h"
#include "reports/reports_internal.h"
#include "seasondb/member_files.h"
#include "seasondb/seasondb.h"
#include "shell/installation.h"
#include "shell/screen_check.h"
#include "shell/script_steps.h"

namespace fs = std::filesystem;

namespace {

// Stands for a slot without any pick. It is 40 characters like the rule below, bar included, so
// that two parts side by side fill 80.
const std::string kNoPickRow = "--------------------        ||--       |";
const std::string kRule = "---------------------------------------|";

// Team n is named "Team n" but for the three the cases need.
std::vector<std::string> TeamTable() {
  // Team n is at index 25 + n - 1, after 25 filler lines: team 3 is index 27 and team 30 index 54.
  // The fillers must stay 25 or every name shifts.
  std::vector<std::string> table(25, "prompt2");
  for (int team = 1; team <= 30; ++team) table.push_back("Team " + std::to_string(team));
  table[25 + 3 - 1] = "Carver City Comets";
  table[25 + 4 - 1] = "Dunmore Dragons";
  table[25 + 9 - 1] = "Greater Ironton Knights";  // 23 characters
  table.insert(table.end(), {"160", "160", "2001"});
  return table;
}

// Slot 1: home 3 favoured by 3.5 over 4, total 38.5; slot 2: visitor 9
// favoured by 7 over 10, total 41; slot 3: a game without line or total.
// Slots 4 to 15 are empty.
ScheduleWeek Week7() {
  // Array index i is slot i + 1. Spreads and totals are in tenths, and the side with the amount
  // above zero is the favourite.
  ScheduleWeek week;
  week.week = 7;
  week.matchups[0] = {.home = 3, .visitor = 4};
  week.sides[0] = {.home_tenths = 35, .visitor_tenths = 0};
  week.totals[0] = 385;
  week.matchups[1] = {.home = 10, .visitor = 9};
  week.sides[1] = {.home_tenths = 0, .visitor_tenths = 70};
  week.totals[1] = 410;
  week.matchups[2] = {.home = 11, .visitor = 12};
  return week;
}

// Joins three-digit picks, one a slot from slot 1, and fills up to the 45 digits of 15 slots:
// {"031", "002"} becomes 031002 and 39 zeros. In a field the first two digits are the team and the
// third is 1 for over, 2 for under. More than 15 fields would make the unsigned subtraction wrap
// and the string constructor throw.
std::string Picks(std::vector<std::string> fields) {
  std::string line;
  for (const std::string& field : fields) line += field;
  return line + std::string(45 - line.size(), '0');
}

TEST(MemberPicksReport, PartOfOneMember) {
  const std::vector<std::string> table = TeamTable();
  const auto part = MemberPicksPart("john smith", 7, SheetSide::Left, Week7(), table,
                                    Picks({"031", "002", "110"}));
  EXPECT_EQ(part[0], "john smith -- Week 7                   |");
  EXPECT_EQ(part[1], "Picks ATS            LINE  W||Pick OU W|");
  EXPECT_EQ(part[2], "                           L||        L|");
  EXPECT_EQ(part[3], kRule);
  EXPECT_EQ(part[4], "Carver City Comets   -03.5 _||OV 38.5 _|") << "home favourite picked";
  // Slot s prints on index 3 + s, below four heading lines. Pick 031 is team 3 with the over: the
  // favourite gives points, hence -03.5, and OV takes the total of 38.5.
  EXPECT_EQ(part[5], "--------------------        ||UN 41.0 _|") << "an under pick only";
  EXPECT_EQ(part[6], "Team 11              +00.0 _||--       |") << "no line: no favourite";
  // Slots 4 to 15 have no game, and the fields for them are zeros from Picks.
  for (int row = 7; row < 19; ++row)
    EXPECT_EQ(part[static_cast<std::size_t>(row)], kNoPickRow) << row;
  EXPECT_EQ(part[19], kRule);
  EXPECT_EQ(part[20], "");
  EXPECT_EQ(part[21], "");
  // The two blank lines at the end are left out: they separate blocks and stay empty, while the
  // other 20 need their full width to keep the right-hand part in its column.
  for (int row = 0; row < 20; ++row) {
    EXPECT_EQ(part[static_cast<std::size_t>(row)].size(), 40u) << "line " << row + 1;
  }
}

// The sign belongs to the picked team and not to the home side: minus when the member took the
// favourite, plus when he took the underdog. The last case shows that an empty slot drops the
// whole pick, its over included.
TEST(MemberPicksReport, SignsFollowTheFavourite) {
  struct Case {
    const char* name;
    std::string picks;
    std::string row;
    int slot;
  };
  const std::vector<Case> cases = {
      {"home favourite, home picked", Picks({"030"}), "Carver City Comets   -03.5 _||--       |",
       1},
      {"home favourite, visitor picked", Picks({"040"}), "Dunmore Dragons      +03.5 _||--       |",
       1},
      {"visiting favourite, visitor picked (name cut to 20)", Picks({"000", "091"}),
       "Greater Ironton Knig -07.0 _||OV 41.0 _|", 2},
      {"visiting favourite, home picked", Picks({"000", "102"}),
       "Team 10              +07.0 _||UN 41.0 _|", 2},
      {"a pick stored on an empty slot prints the no-pick row", Picks({"000", "000", "000", "031"}),
       kNoPickRow, 4},
  };
  const std::vector<std::string> table = TeamTable();
  for (const Case& c : cases) {
    const auto part = MemberPicksPart("al li", 7, SheetSide::Right, Week7(), table, c.picks);
    EXPECT_EQ(part[static_cast<std::size_t>(3 + c.slot)], c.row) << c.name;
    // The right-hand part has LINE one place further right than the left-hand one; the width is
    // the same.
    EXPECT_EQ(part[1], "Picks ATS             LINE W||Pick OU W|");
  }
}

TEST(MemberPicksReport, LongMemberNameIsCutToKeepTheBar) {
  const auto part =
      MemberPicksPart(std::string(45, 'n'), 12, SheetSide::Left, Week7(), TeamTable(), Picks({}));
  // The name gives way and the week stays: 28 letters, the 11 characters of " -- Week 12" and the
  // bar make 40.
  EXPECT_EQ(part[0], std::string(28, 'n') + " -- Week 12|");
}

TEST(MemberPicksReport, BlocksHoldTwoMembersAndTheLastAloneWhenOdd) {
  const std::vector<std::string> table = TeamTable();
  std::vector<std::array<std::string, kMemberPartLines>> parts;
  for (const char* name : {"ann a", "bob b", "cy c"}) {
    // The side comes from the count before the new part is added: 0 is left, 1 is right and 2 is
    // left again, the order in which MemberPicksSheet pairs them.
    parts.push_back(MemberPicksPart(name, 7, parts.size() % 2 ? SheetSide::Right : SheetSide::Left,
                                    Week7(), table, Picks({"031"})));
  }
  const std::vector<std::string> three = MemberPicksSheet(parts);
  ASSERT_EQ(three.size(), 44u);
  EXPECT_EQ(three[0], parts[0][0] + parts[1][0]);
  EXPECT_EQ(three[0].size(), 80u);
  // The second block starts at index 22, after the 20 printed and two blank lines of the first. A
  // member without a partner keeps a width of 40, with no filling on the right.
  EXPECT_EQ(three[22], parts[2][0]);
  EXPECT_EQ(three[22].size(), 40u);
  EXPECT_EQ(three[20], "");

  // A fourth member fills the empty half of the second block, so the sheet grows wider there but
  // stays at 44 lines.
  parts.push_back(parts[1]);
  const std::vector<std::string> four = MemberPicksSheet(parts);
  ASSERT_EQ(four.size(), 44u);
  EXPECT_EQ(four[23], parts[2][1] + parts[3][1]);
}

// --- The program ---------------------------------------------------------------------

constexpr const char* kPrintUserPicks = "click 520 20\nclick 520 100\n";
constexpr const char* kWeek7 = "click 220 198\n";  // column 0, row 7

class PrintedMemberPicks : public ::testing::Test {
 protected:
  void SetUp() override {
    shots_ = install_.Dir() / "shots";
    // The first two games of Week7() in the form of the data file, with the remaining 13 slots
    // empty. The spreads and totals below follow the same slot order, at six and three digits a
    // slot.
    install_.SetLine("data/schedule.dat", 7,
                     "0304"
                     "1009" +
                         std::string(52, '0'));
    install_.SetLine("data/schedule.dat", 25 + 7,
                     "035000"
                     "000070" +
                         std::string(78, '0'));
    install_.SetLine("data/schedule.dat", 50 + 7,
                     "385"
                     "410" +
                         std::string(39, '0'));
  }
  void AddMember(const std::string& name, const std::string& week7) {
    // Must come first, as the calls below take no path. The member is listed, then gets a pick
    // file, and only then are the week's picks replaced in it. A failed ASSERT leaves this helper
    // only; the calling test goes on.
    SetWorkDir(install_.Dir().string());
    ASSERT_TRUE(AppendMember(name).ok());
    ASSERT_TRUE(CreatePickFile(kClassicLeague, name).ok());
    ASSERT_TRUE(ReplaceWeekPicks(kClassicLeague, name, 7, week7).ok());
  }
  // Three members with picks of week 7; the sheet they print.
  std::vector<std::string> AddThreeMembers() {
    // Leaves only the heading line, so the members added next are the whole pool and print in this
    // order.
    install_.WriteLines("data/users.dat", {"Pool Members"});
    AddMember("john smith", Picks({"031", "092"}));
    AddMember("mary jones", Picks({"040", "002"}));
    AddMember("al li", Picks({}));

    const std::string left_heading = "Picks ATS            LINE  W||Pick OU W|";
    const std::string right_heading = "Picks ATS             LINE W||Pick OU W|";
    const std::string loss = "                           L||        L|";
    std::vector<std::string> expected = {
        "john smith -- Week 7                   |mary jones -- Week 7                   |",
        left_heading + right_heading,
        loss + loss,
        kRule + kRule,
        "Carver City Comets   -03.5 _||OV 38.5 _|Dunmore Dragons      +03.5 _||--       |",
        "Ironton Knights      -07.0 _||UN 41.0 _|--------------------        ||UN 41.0 _|",
    };
    // Thirteen empty slots after six lines, then the rule and two blanks, make a block of 22; the
    // block of the third member is 4 + 15 + 3 = 22 as well.
    for (int slot = 3; slot <= 15; ++slot) expected.push_back(kNoPickRow + kNoPickRow);
    expected.insert(expected.end(), {kRule + kRule, "", ""});
    expected.insert(expected.end(),
                    {"al li -- Week 7                        |", left_heading, loss, kRule});
    for (int slot = 1; slot <= 15; ++slot) expected.push_back(kNoPickRow);
    expected.insert(expected.end(), {kRule, "", ""});
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
    EXPECT_EQ(expected.size(), 44u);
    return expected;
  }
  Installation install_;
  fs::path shots_;
};

TEST_F(PrintedMemberPicks, ThreeMembersPrintTwoBlocks) {
  const std::vector<std::string> expected = AddThreeMembers();

  FakeLp lp;
  // Prints the week twice in one run, so that lines left over from the first report would show up
  // in the second.
  const RunResult run = RunGzrPrinting(
      install_,
      std::string(kPastTitle) + kPrintUserPicks + "shot selector\n" + kWeek7 + "shot ready\n" +
          "click 320 240\n" + kWeek7 + "click 320 240\n" + kSelectorExit + kExit,
      shots_, lp.SearchPath());
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  ASSERT_EQ(lp.JobCount(), 2) << "the week printed twice";
  ExpectSheet(lp.JobPath(1), expected, 1);
  ExpectSheet(lp.JobPath(2), expected, 1);  // each report holds only its own lines
  EXPECT_EQ(lp.Arguments(1), "-s\n-t\nGZR member picks, week 7\n");
  EXPECT_FALSE(fs::exists(install_.Path("picks.tmp")));
  EXPECT_TRUE(TextAt(ReadPng((shots_ / "selector.png").string()), 170, 250,
                     "To select a WEEK for Print User Picks, position", 14, TextStyle::Tall));
}

TEST_F(PrintedMemberPicks, EmptyPoolSaysSoAndPrintsNothing) {
  install_.WriteLines("data/users.dat", {"Pool Members"});
  FakeLp lp;
  // With no members the menu entry leads to a box and not to the selector, so the script has
  // neither a week nor a selector exit: one click closes the box and the exit follows.
  const RunResult run = RunGzrPrinting(
      install_, std::string(kPastTitle) + kPrintUserPicks + "shot empty\nclick 320 240\n" + kExit,
      shots_, lp.SearchPath());
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(lp.JobCount(), 0);
}

TEST_F(PrintedMemberPicks, ThirtyOneMembersPrintTheFirstThirty) {
  install_.WriteLines("data/users.dat", {"Pool Members"});
  // Names run from member 101 to member 131, so the thirtieth is member 130 and the one left out
  // is member 131.
  for (int i = 1; i <= 31; ++i) AddMember("member " + std::to_string(100 + i), Picks({}));
  FakeLp lp;
  const RunResult run = RunGzrPrinting(install_,
                                       std::string(kPastTitle) + kPrintUserPicks + kWeek7 +
                                           "click 320 240\n" + kSelectorExit + kExit,
                                       shots_, lp.SearchPath());
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  ASSERT_EQ(lp.JobCount(), 1);
  // Fifteen blocks of 22 lines, three to a page of 66.
  const PdfReading sheet = ReadPdf(lp.JobPath(1));
  // Thirty members make 15 blocks, and 15 * 22 = 330 lines fill 5 pages of 66 exactly.
  EXPECT_EQ(sheet.pages, 5);
  std::string text;
  for (const std::string& line : sheet.lines) text += line + "\n";
  // Finding 129 and 130 on one line shows that the last pair printed shares a block.
  EXPECT_NE(text.find("member 129 -- Week 7                   |member 130 -- Week 7"),
            std::string::npos);
  EXPECT_EQ(text.find("member 131"), std::string::npos);
  EXPECT_EQ(sheet.lines.size(), 15u * 20u) << "20 lines of each block have text";
}

TEST_F(PrintedMemberPicks, ARealPdfPrinterMakesTheSheetWithItsText) {
  PrivateCups cups;
  if (!cups.Started()) GTEST_SKIP() << "no private CUPS server here: " << cups.Reason();
  // Comes after the skip above, so the pool is only built when there is a server to print to.
  const std::vector<std::string> expected = AddThreeMembers();
  const fs::path script = install_.Dir() / "print.txt";
  std::ofstream(script) << kPastTitle << kPrintUserPicks << kWeek7 << "click 320 240\nwait 1\n"
                        << kSelectorExit << kExit;
  const RunResult run = RunGzrArgs(install_.Dir(),
                                   {"--headless", "--script", script.string(), "--shots",
                                    shots_.string(), "--date", "2001-10-20"},
                                   cups.Environment());
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  // The title is the only link between this run and the file the server writes, so it must match
  // the one the program gives its job.
  const fs::path pdf = cups.WaitForPdf("GZR member picks, week 7");
  ASSERT_FALSE(pdf.empty()) << "the printer made no file of the job";
  ExpectSheet(pdf, expected, 1);
}

}  // namespace
