/*
 * Checks how rows of single games become season-to-date records, first in memory and then through
 * the whole import-stats command. SeasonToDate pairs a team's row with its opponent's row of the
 * same week, because the figures a team allowed are the ones its opponent gained, and takes the
 * points from a lookup of final scores. The results are indexed by week - 1 and then team - 1. The
 * command tests put scores into schedule.dat or history.dat before the import, since a game
 * without a final score is refused, and then read the records back from the statistics files.
 */
#include "exchange/team_stats.h"

#include <gtest/gtest.h>

#include "exchange/exchange.h"
#include "exchange_test_support.h"
#include "seasondb/seasondb.h"

namespace {

// The figures of kTeamStatsFigures in order.
enum {
  kComp,
  kAtt,
  kPassYds,
  kPassTd,
  kInt,
  kSackFum,
  kCarries,
  kRushYds,
  kRushTd,
  kRushFum,
  kRecFum,
  kDefInt,
  kFg
};

// Only the yards differ between rows, so the other expected totals are a fixed figure times the
// games played: 30 attempts a game make 90 after three games.
TeamGameRow GameRow(int line, int week, int team, int opponent, long pass_yards, long rush_yards) {
  TeamGameRow row{.line = line, .week = week, .team = team, .opponent = opponent};
  // The order is that of the enum above. Fumbles are spread over three places, 1 on sacks, 0 on
  // runs and 1 after catches, which gives the 2 a game the totals expect.
  row.figures = {20, 30, pass_yards, 2, 1, 1, 25, rush_yards, 1, 0, 1, 2, 3};
  return row;
}

// Scores: every game 21-14 for the lower team number, except what `missing` lists.
PointsOf Points(std::vector<std::tuple<int, int, int>> missing = {}) {
  // The list is captured by value because the lookup outlives this function's parameter. A missing
  // game is found whichever of its two teams asks.
  return [missing](int week, int team, int opponent) -> std::optional<GamePoints> {
    for (const auto& [w, a, b] : missing) {
      if (w == week && ((a == team && b == opponent) || (a == opponent && b == team))) {
        return std::nullopt;
      }
    }
    // The asking team's points come first, so both sides of a game get mirrored answers: team 1
    // scores 21 and allows 14, team 2 the reverse.
    return team < opponent ? GamePoints{21, 14} : GamePoints{14, 21};
  };
}

TEST(TeamStats, SeasonToDateRecordsWithByesPlayoffsAndRanks) {
  // Five teams: week 1 1-2 and 3-4, week 2 1-3 (2 and 4 on a bye), week 3 a
  // play-off game 1-2. Team 5 never plays.
  const std::vector<TeamGameRow> rows = {
      GameRow(2, 1, 1, 2, 200, 100), GameRow(3, 1, 2, 1, 250, 80), GameRow(4, 1, 3, 4, 200, 100),
      GameRow(5, 1, 4, 3, 150, 120), GameRow(6, 2, 1, 3, 300, 50), GameRow(7, 2, 3, 1, 100, 40),
      GameRow(8, 3, 2, 1, 220, 90),  GameRow(9, 3, 1, 2, 180, 70)};
  // The second argument is the number of teams, which gives team 5 a record although no row names
  // it. The last one is the name of the scores' source as the refusals quote it.
  const SeasonRecords season = SeasonToDate(rows, 5, Points(), "schedule.dat");
  // Stops here on a refusal, and the size checks below stop as well, because the rest indexes the
  // records directly.
  ASSERT_TRUE(season.refusals.empty()) << season.refusals[0];
  ASSERT_EQ(season.last_week, 3);
  ASSERT_EQ(season.records.size(), 3u);

  const StatRecord& one = season.records[2][0];  // team 1 after week 3
  EXPECT_EQ(one[StatField::Week], 3);
  EXPECT_EQ(one[StatField::Games], 3);
  EXPECT_EQ(one[StatField::PassAttempts], 90);
  EXPECT_EQ(one[StatField::PassCompletions], 60);
  EXPECT_EQ(one[StatField::PassingYards], 200 + 300 + 180);
  EXPECT_EQ(one[StatField::PassingYardsAllowed], 250 + 100 + 220);  // the opponents' rows
  EXPECT_EQ(one[StatField::RushingYardsAllowed], 80 + 40 + 90);
  EXPECT_EQ(one[StatField::InterceptionsTaken], 6);  // def_interceptions
  EXPECT_EQ(one[StatField::Fumbles], 6);             // rushing + receiving + sack, 2 a game
  EXPECT_EQ(one[StatField::FieldGoals], 9);
  EXPECT_EQ(one[StatField::PointsScored], 63);
  EXPECT_EQ(one[StatField::PointsAllowed], 42);

  // Team 4 on a bye in week 2 and out of the play-offs: its totals, the week's number.
  for (int week = 2; week <= 3; ++week) {
    // A week without a game carries the earlier totals forward unchanged and moves on only the
    // week number, so 120 rushing yards from one game stand in weeks 2 and 3.
    StatRecord four = season.records[week - 1][3];
    EXPECT_EQ(four[StatField::Week], week);
    EXPECT_EQ(four[StatField::Games], 1);
    EXPECT_EQ(four[StatField::RushingYards], 120);
  }
  // Team 5 never played: figures 0, every week, ranked after the others.
  const StatRecord& five = season.records[0][4];
  EXPECT_EQ(five[StatField::Week], 1);
  EXPECT_EQ(five[StatField::Games], 0);
  EXPECT_EQ(five[StatField::OffensiveRunRank], 5);
  EXPECT_EQ(five[StatField::DefensivePassRank], 5);

  // Week 1 ranks: rushing 100, 80, 100, 120 -> 4 first, then the tie of 1
  // and 3 to the lower number; passing given up 250, 200, 150, 200: fewest
  // first, the tie of 2 and 4 to the lower number.
  const std::vector<int> run = {2, 4, 3, 1, 5};
  const std::vector<int> pass_defence = {4, 2, 1, 3, 5};
  for (int t = 0; t < 5; ++t) {
    EXPECT_EQ(season.records[0][t][StatField::OffensiveRunRank], run[t]) << t + 1;
    EXPECT_EQ(season.records[0][t][StatField::DefensivePassRank], pass_defence[t]) << t + 1;
  }
  // Week 2: per game, not totals: team 1 ran 150 in 2 games (75 a game),
  // team 4 120 in 1.
  EXPECT_EQ(season.records[1][3][StatField::OffensiveRunRank], 1);
  // Week 2 averages are 120 for team 4, 80 for team 2, 75 for team 1 and 70 for team 3. Ranked by
  // totals, team 1 would come first with 150.
  EXPECT_EQ(season.records[1][0][StatField::OffensiveRunRank], 3);
}

TEST(TeamStats, RowsWithoutTheirOpponentOrScoreOrThatOverflowAreRefused) {
  std::vector<TeamGameRow> rows = {
      GameRow(2, 1, 1, 2, 200, 100),  GameRow(3, 1, 2, 1, 250, 80),
      GameRow(4, 1, 3, 4, 200, 100),                                  // 4's row is missing
      GameRow(5, 2, 1, 2, 200, 100),  GameRow(6, 2, 2, 1, 250, 80),   // no score
      GameRow(7, 3, 1, 2, 9900, 100), GameRow(8, 3, 2, 1, 250, 80)};  // 10300 passing yards
  // The lookup knows no score for week 2 of teams 1 and 2, which refuses the rows of both teams.
  const SeasonRecords season = SeasonToDate(rows, 4, Points({{2, 1, 2}}), "schedule.dat");
  // The refusals come in the order of the rows. Team 1 reaches 200 + 9900 = 10100 passing yards,
  // because the refused week 2 row adds nothing. The same sum is what team 2 allowed, so its own
  // row is refused too, under another statistic, although its own yards are small.
  const std::vector<std::string> expected = {
      "line 4: the opponent's row of this week 1 game is missing",
      "line 5: the game's final score is not in schedule.dat (week 2)",
      "line 6: the game's final score is not in schedule.dat (week 2)",
      "line 7: statistic 4 comes to 10100 by week 3, which does not fit its 4 digits",
      "line 8: statistic 9 comes to 10100 by week 3, which does not fit its 4 digits"};
  EXPECT_EQ(season.refusals, expected);
  // The rows taken still count; a refused one adds nothing.
  EXPECT_EQ(season.records[2][0][StatField::Games], 1);
  EXPECT_EQ(season.records[2][0][StatField::PassingYards], 200);
  // Team 3's only row lacks its opponent's row, so even the figures it gained itself are left out.
  EXPECT_EQ(season.records[2][2][StatField::Games], 0);
}

// Some columns here, such as passing_epa and sacks_suffered, are not among the figures the import
// keeps, and they stand between those that are. The figures therefore have to be found by column
// name, not by position.
constexpr std::string_view kHeader =
    "season,week,team,season_type,opponent_team,passing_epa,completions,attempts,passing_yards,"
    "passing_tds,passing_interceptions,sacks_suffered,sack_fumbles_lost,carries,rushing_yards,"
    "rushing_tds,rushing_fumbles_lost,receiving_fumbles_lost,def_interceptions,fg_made\n";

// The passing yards are text so that a test can pass a value that is no number. The receiving
// fumbles are left empty on purpose, and an empty figure counts as 0.
std::string StatsRow(const std::string& season, int week, const std::string& team,
                     const std::string& opponent, const std::string& passing_yards = "210",
                     const std::string& type = "REG") {
  return season + "," + std::to_string(week) + "," + team + "," + type + "," + opponent +
         ",0.13,20,31," + passing_yards + ",2,1,3,0,28,115,1,1,,1,2\n";
}

TEST(ImportStats, TheTeamStatisticsLayoutFillsThisSeasonsAndLastSeasonsFiles) {
  DataFolder folder;  // 1997: Chicago (6) beat Detroit (10) 24-17 in week 1
  folder.SetDataLine(kScheduleName, MatchupLine(1), MatchupLineOf({{6, 10}}));
  // The home side's points come first, two digits a side: Chicago 24, Detroit 17.
  folder.SetDataLine(kScheduleName, ScoresLine(1), FitLine("2417", kScoresLineLength));
  std::string csv(kHeader);
  csv += StatsRow("1997", 1, "CHI", "DET") + StatsRow("1997", 1, "DET", "CHI", "305");
  csv += StatsRow("1996", 2, "OAK", "KC") + StatsRow("1996", 2, "KC", "OAK");
  csv += StatsRow("1990", 1, "CHI", "DET");  // another season: passed over
  const std::string path = folder.Write("stats.csv", csv);

  // 1996's score is not known yet: refused, nothing written.
  DataRun run = folder.Run({"import-stats", path});
  EXPECT_EQ(run.code, kDataRefused);
  EXPECT_NE(run.err.find("line 4: the game's final score is not in the 1996 block of history.dat"),
            std::string::npos)
      << run.err;

  // The 1996 block: week 2, Kansas City (14) 10 - Oakland (21) 13.
  std::vector<std::string> block(75, std::string(60, '0'));
  block[HistoryMatchupLine(2) - 1] = MatchupLineOf({{14, 21}});
  // Kansas City is at home, so "1013" gives Oakland, the visitor, the last two digits: 13.
  block[HistoryScoresLine(2) - 1] = FitLine("1013", 60);
  folder.Write("data/history.dat", JoinLines(block));
  // The same input passes now, because only the missing score stood in its way.
  run = folder.Run({"import-stats", path});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  EXPECT_NE(run.out.find("1 rows of season 1990 passed over"), std::string::npos) << run.out;

  const std::vector<std::string> current = SplitLines(folder.Bytes("data/97_stat.dat"));
  // StatLine counts lines from 1 and the vector from 0, hence the - 1 here and below.
  const StatRecord chicago = SplitStatRecord(current[StatLine(kClassicLeague, 6, 1) - 1]);
  EXPECT_EQ(chicago[StatField::Week], 1);
  EXPECT_EQ(chicago[StatField::PassingYards], 210);
  EXPECT_EQ(chicago[StatField::PassingYardsAllowed], 305);
  EXPECT_EQ(chicago[StatField::Fumbles], 1);  // 0 + 1 + an empty figure, 0
  EXPECT_EQ(chicago[StatField::PointsScored], 24);
  EXPECT_EQ(chicago[StatField::PointsAllowed], 17);
  EXPECT_EQ(chicago[StatField::DefensivePassRank], 2);  // gave up 305, Detroit 210
  EXPECT_EQ(
      SplitStatRecord(current[StatLine(kClassicLeague, 10, 1) - 1])[StatField::DefensivePassRank],
      1);
  EXPECT_EQ(SplitStatRecord(current[StatLine(kClassicLeague, 1, 1) - 1])[StatField::Week],
            1);  // no game
  EXPECT_FALSE(SplitStatRecord(current[StatLine(kClassicLeague, 1, 2) - 1])
                   .Entered());  // past the file's weeks

  const std::vector<std::string> previous = SplitLines(folder.Bytes("data/96_stat.dat"));
  // The size is asserted first because the lines below are indexed without a check.
  ASSERT_EQ(previous.size(), 630u);
  const StatRecord oakland = SplitStatRecord(previous[StatLine(kClassicLeague, 21, 2) - 1]);
  EXPECT_EQ(oakland[StatField::Week], 2);
  EXPECT_EQ(oakland[StatField::Games], 1);
  EXPECT_EQ(oakland[StatField::PointsScored], 13);
  // The 1996 rows start at week 2, yet week 1 still gets a record, with no games in it.
  EXPECT_EQ(SplitStatRecord(previous[StatLine(kClassicLeague, 21, 1) - 1])[StatField::Games],
            0);  // a bye
}

TEST(ImportStats, TheTeamStatisticsLayoutRefusesBadRowsWithTheirLines) {
  DataFolder folder;
  folder.SetDataLine(kScheduleName, MatchupLine(1), MatchupLineOf({{6, 10}}));
  folder.SetDataLine(kScheduleName, ScoresLine(1), FitLine("2417", kScoresLineLength));
  std::string csv(kHeader);
  csv += StatsRow("1997", 1, "CHI", "DET") + StatsRow("1997", 1, "DET", "CHI", "3x5");
  csv += StatsRow("1997", 22, "CHI", "DET") + StatsRow("1997", 2, "CHI", "DET", "1", "PRE");
  csv += StatsRow("1997", 2, "HOU", "DET");
  const std::string before = folder.Bytes("data/97_stat.dat");
  const DataRun run = folder.Run({"import-stats", folder.Write("bad.csv", csv)});
  EXPECT_EQ(run.code, kDataRefused);
  // Each text is searched for on its own, so the order of the messages is not fixed by this test.
  for (const char* text : {"line 3: passing_yards \"3x5\" is no whole number",
                           "line 4: the week \"22\" is not 1 to 21",
                           "line 5: the season type \"PRE\" is neither REG nor POST",
                           "unknown team \"HOU\" on line 6: no team of the team table is that club",
                           "line 2: the opponent's row of this week 1 game is missing"}) {
    EXPECT_NE(run.err.find(text), std::string::npos) << text << "\n" << run.err;
  }
  // Comparing inside EXPECT_TRUE keeps a failure from printing the whole statistics file twice.
  EXPECT_TRUE(folder.Bytes("data/97_stat.dat") == before);
}

}  // namespace
