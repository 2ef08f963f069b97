/*
 * Runs export and summary on a tiny season and compares their text with results worked out by
 * hand. The fixture imports four games, then writes pick files straight into the data folder, so
 * both commands meet stored picks, a week without stored picks and a member without a pick file.
 * Both tests rest on the same games and picks: a score, line or pick changed in the set-up changes
 * the expected rows of one and the totals of the other.
 */
#include <gtest/gtest.h>

#include "exchange/exchange.h"
#include "exchange_test_support.h"
#include "seasondb/seasondb.h"

namespace {

// Week 2 of 1997: three games, two of them played, and the computer's and a
// member's picks on them.
class Reports : public ::testing::Test {
 protected:
  void SetUp() override {
    // A positive spread favours the home team, a negative one the visitor. Arizona gives 3 and
    // wins by 4, with 44 points against a total of 40; Buffalo gives 7 and loses, with 35 points
    // against 44.
    const std::string csv = folder_.Write(
        "week2.csv",
        "season,game_type,week,gameday,away_team,away_score,home_team,home_score,spread_line,"
        "total_line\n"
        "1997,REG,2,1997-09-14,ATL,20,ARI,24,3,40\n"   // home covers, over
        "1997,REG,2,1997-09-14,BUF,14,BAL,21,-7,44\n"  // home covers, under
        "1997,REG,2,1997-09-15,CHI,,CAR,,,\n"          // not played
        "1997,REG,3,1997-09-21,ARI,,ATL,,-3,41\n");
    ASSERT_EQ(folder_.Run({"import", csv}).code, kDataOk);
    folder_.SetDataLine(kComputerPicksName, 2, FitLine("010042000", kPickLineLength));
    folder_.Write("data/users.dat", "Pool Members\r\njohn smith\r\nmary jones\r\n");
    std::vector<std::string> picks = EmptyPickFile(kClassicLeague);
    picks[1] = FitLine("011030051", kPickLineLength);
    // The file name comes from the member's name without its first letter, cut to eight
    // characters, with the space as an underscore.
    folder_.Write("data/ohn_smit.dat", JoinLines(picks));  // mary jones has no pick file yet
  }

  DataFolder folder_;
};

TEST_F(Reports, ExportWritesAGameARowWithItsPicksAndGrades) {
  const DataRun run = folder_.Run({"export", folder_.Path("games.csv")});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  const std::vector<std::string> rows = SplitLines(folder_.Bytes("games.csv"));
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].substr(0, 39), "season,week,slot,home,visitor,favourite");
  EXPECT_EQ(rows[1],
            "1997,2,1,Arizona Cardinals,Atlanta Falcons,Arizona Cardinals,3.0,40.0,24,20,,,,,,,,,"
            "Arizona Cardinals,,WIN,,stored");
  EXPECT_EQ(rows[2],
            "1997,2,2,Baltimore Ravens,Buffalo Bills,Buffalo Bills,7.0,44.0,21,14,,,,,,,,,"
            "Buffalo Bills,under,LOSE,WIN,stored");
  EXPECT_EQ(rows[3], "1997,2,3,Carolina Panthers,Chicago Bears,,,,,,,,,,,,,,,,,,stored");
  // Week 3 was never stored: its picks are made now (no statistics: none).
  EXPECT_EQ(rows[4],
            "1997,3,1,Atlanta Falcons,Arizona Cardinals,Arizona Cardinals,3.0,41.0,,,,,,,,,,,,,,,"
            "made");
  EXPECT_NE(run.err.find("statistics were missing for"), std::string::npos) << run.err;

  const DataRun week = folder_.Run({"export", "--week", "3", "--members", folder_.Path("m.csv")});
  ASSERT_EQ(week.code, kDataOk) << week.err;
  EXPECT_EQ(SplitLines(folder_.Bytes("m.csv")).size(), 3u);  // header, two members, one game
  ASSERT_EQ(folder_.Run({"export", "--members", folder_.Path("m.csv")}).code, kDataOk);
  const std::vector<std::string> members = SplitLines(folder_.Bytes("m.csv"));
  ASSERT_EQ(members.size(), 9u);  // two members, four games
  EXPECT_EQ(members[1],
            "1997,2,1,john smith,Arizona Cardinals,Atlanta Falcons,Arizona Cardinals,"
            "over,WIN,WIN");
  EXPECT_EQ(members[2],
            "1997,2,2,john smith,Baltimore Ravens,Buffalo Bills,Baltimore Ravens,,"
            "WIN,");
  // A pick on a game not yet played is listed, but its two grades stay empty.
  EXPECT_EQ(members[3],
            "1997,2,3,john smith,Carolina Panthers,Chicago Bears,Carolina Panthers,"
            "over,,");
  // Within a week the rows go member by member, so the second member starts after the first one's
  // three games.
  EXPECT_EQ(members[4], "1997,2,1,mary jones,Arizona Cardinals,Atlanta Falcons,,,,");
}

TEST_F(Reports, SummaryCountsRecordsUnitsAndReturnAtTheUsualPrice) {
  const DataRun run = folder_.Run({"summary"});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  // The price is 110 staked to win 100, so breaking even takes 110 / 210 of the picks. A win
  // counts +1 and a loss -1.10: 1-1 gives -0.10 on 2.20 staked, or -4.5%, and 2-0 gives +2.00 on
  // 2.20, or +90.9%.
  EXPECT_NE(run.out.find("52.38%"), std::string::npos);
  EXPECT_NE(run.out.find("1 week as stored, 1 week made now"), std::string::npos) << run.out;
  // Computer: ATS 1-1, O/U 1-0. John Smith: ATS 2-0, O/U 1-0. Mary Jones: nothing.
  EXPECT_NE(run.out.find("computer                 1    1    0   50.00%    -0.10    -4.5%  |"
                         "   1    0    0  100.00%    +1.00   +90.9%"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("John Smith               2    0    0  100.00%    +2.00   +90.9%  |"
                         "   1    0    0  100.00%    +1.00   +90.9%"),
            std::string::npos)
      << run.out;
  // With nothing graded there is nothing to divide by, so dashes stand in for the percentage,
  // units and return.
  EXPECT_NE(run.out.find("Mary Jones               0    0    0        -        -        -  |"),
            std::string::npos)
      << run.out;
}

}  // namespace
