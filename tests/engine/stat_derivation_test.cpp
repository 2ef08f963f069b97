/*
 * Checks how team figures turn into points and how the figures of two opponents are picked out of
 * a season's lines. The point tests give TeamPoints a record and an opponent's ranks, then compare
 * the components with arithmetic written out in the test. The loading tests fill a vector of
 * 68-digit lines, 30 teams to a week, and call LoadMatchupStats through a fixture that keeps the
 * two resulting records in slots and reads complaints from install.notices. The home team is
 * loaded before the visitor and a failed home load ends the call, which several expectations
 * depend on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/engine_internal.h"
#include "engine_test_support.h"

namespace {

using enum StatField;

// The shared table is indexed from field 1, while StatFieldWidths starts at 0, so field k's width
// goes to place k - 1 and entry 0 of the shared table is left out.
const StatFieldWidths kWidths = [] {
  StatFieldWidths widths{};
  for (int k = 1; k < kStatFieldCount; ++k) widths[k - 1] = kStatFieldWidths[k];
  return widths;
}();

// The record of the worked example: 2 games, 40 completions, 5
// interceptions, 500 yards, 4 passing touchdowns.
StatRecord PassingExample() {
  StatRecord r;
  r[Week] = 3;
  r[Games] = 2;
  r[PassCompletions] = 40;
  r[PassingYards] = 500;
  r[PassingTouchdowns] = 4;
  r[InterceptionsThrown] = 5;
  return r;
}

// Sets just the two defensive ranks, because the tests use the opponent to scale points. Ranks of
// 15 fall in the unscaled middle, so Opponent(15, 15) leaves the points as they are.
StatRecord Opponent(int run_rank, int pass_rank) {
  StatRecord y;
  y[DefensiveRunRank] = run_rank;
  y[DefensivePassRank] = pass_rank;
  return y;
}

}  // namespace

// Net completions per game are 40/2 - 5/2 = 17.5, at 12.5 yards each 218.75 yards. With 500/4 =
// 125 yards to a touchdown that makes 1.75 touchdowns, times 7 = 12.25. PointsScored is not set,
// so the other points go negative: -24 / 2 = -12.
TEST(TeamPoints, PassingExampleGives12Point25) {
  const PointComponents points = TeamPoints(kClassicLeague, PassingExample(), Opponent(15, 15));
  EXPECT_DOUBLE_EQ(points.passing, 12.25);
  EXPECT_DOUBLE_EQ(points.rushing, 0.0);
  EXPECT_DOUBLE_EQ(points.kicking, 0.0);
  EXPECT_DOUBLE_EQ(points.other, (0 - 6 * 4) / 2.0);
}

TEST(TeamPoints, AllFourComponentsOfATeam) {
  // 2 games: 40 completions, 2 interceptions, 500 yards, 4 TD passing;
  // 60 rushes, 2 fumbles, 240 yards, 2 TD rushing; 4 field goals, 60 points.
  StatRecord r;
  r[Week] = 3;
  r[Games] = 2;
  r[PassCompletions] = 40;
  r[PassingYards] = 500;
  r[PassingTouchdowns] = 4;
  r[InterceptionsThrown] = 2;
  r[RushingAttempts] = 60;
  r[RushingYards] = 240;
  r[RushingTouchdowns] = 2;
  r[Fumbles] = 2;
  r[FieldGoals] = 4;
  r[PointsScored] = 60;
  const PointComponents points = TeamPoints(kClassicLeague, r, Opponent(15, 15));
  // Interceptions come off the completions before the yards are applied: (20 - 1) * 12.5 = 237.5
  // yards, / 125 = 1.9 touchdowns, * 7 = 13.3. Rushing follows the same pattern, with fumbles
  // taken off the attempts.
  EXPECT_DOUBLE_EQ(points.passing, ((40.0 / 2 - 2.0 / 2) * (500.0 / 40)) / (500.0 / 4) * 7);
  EXPECT_DOUBLE_EQ(points.rushing, ((60.0 / 2 - 2.0 / 2) * (240.0 / 60)) / (240.0 / 2) * 7);
  // 4 field goals at 3 points over 2 games.
  EXPECT_DOUBLE_EQ(points.kicking, 6.0);
  EXPECT_DOUBLE_EQ(points.other, (60 - 24 - 12 - 6.0) / 2);
  EXPECT_DOUBLE_EQ(points.Score(), points.other + points.passing + points.rushing + points.kicking);
}

TEST(TeamPoints, ZeroDivisorsGiveZero) {
  struct Case {
    const char* name;
    // The one field set to 0 in an otherwise filled record; the two flags say which components
    // must then be exactly 0.
    StatField zero_field;
    bool passing_zero;
    bool rushing_zero;
  };
  const Case cases[] = {
      {"no passing touchdowns", PassingTouchdowns, true, false},
      {"no passing yards (touchdowns above 0)", PassingYards, true, false},
      {"no completions", PassCompletions, true, false},
      {"no rushing touchdowns", RushingTouchdowns, false, true},
      {"no rushing attempts", RushingAttempts, false, true},
      {"no games", Games, true, true},
  };
  for (const Case& c : cases) {
    StatRecord r = SampleStats(3, 2);
    r[c.zero_field] = 0;
    const PointComponents points = TeamPoints(kClassicLeague, r, Opponent(15, 15));
    EXPECT_TRUE(std::isfinite(points.Score())) << c.name;
    // Comparing the flags checks both directions: the affected component is 0, and the other one
    // is not wiped out with it.
    EXPECT_EQ(points.passing == 0.0, c.passing_zero) << c.name;
    EXPECT_EQ(points.rushing == 0.0, c.rushing_zero) << c.name;
    if (c.zero_field == Games) {
      EXPECT_EQ(points.kicking, 0.0) << c.name;
      EXPECT_EQ(points.other, 0.0) << c.name;
    }
  }
}

// The opponent's run rank must reach the rushing points and its pass rank the passing points.
// Swapped ranks would show here, since rank 1 gives a factor of 0.5 and rank 25 gives 1.25.
TEST(TeamPoints, OpponentRanksScaleRushingAndPassingApart) {
  const StatRecord x = SampleStats(3, 2);
  const PointComponents plain = TeamPoints(kClassicLeague, x, Opponent(15, 15));
  const PointComponents scaled = TeamPoints(kClassicLeague, x, Opponent(1, 25));
  EXPECT_DOUBLE_EQ(scaled.rushing, plain.rushing / 2) << "run rank 1 halves the rushing points";
  EXPECT_DOUBLE_EQ(scaled.passing, plain.passing * 1.25) << "pass rank 25 adds 25 %";
  EXPECT_DOUBLE_EQ(scaled.kicking, plain.kicking);
  EXPECT_DOUBLE_EQ(scaled.other, plain.other);
  EXPECT_DOUBLE_EQ(TeamPoints(kClassicLeague, PassingExample(), Opponent(15, 1)).passing, 6.125);
}

// Ranks 11 to 20 change nothing. Below 11 each rank takes off 5 %, so rank 10 gives 0.95 and rank
// 1, ten steps down, 0.5; above 20 each adds 5 %, so rank 25 gives 1.25.
TEST(ScaleByRank, PercentPerRankOutsideTheMiddle) {
  const struct {
    int rank;
    double factor;
  } cases[] = {{1, 0.5},  {10, 0.95}, {11, 1.0},  {15, 1.0},
               {20, 1.0}, {21, 1.05}, {25, 1.25}, {30, 1.5}};
  for (const auto& c : cases) {
    EXPECT_NEAR(ScaleByRank(kClassicLeague, 20.0, c.rank), 20.0 * c.factor, 1e-12)
        << "rank " << c.rank;
  }
}

// A team table whose width digits differ from the fixed layout lets a field
// hold nine digits; the points are still the true figures, not wrapped ints.
TEST(TeamPoints, NineDigitFieldsDoNotOverflow) {
  // The line is two digits followed by 25 fields of nine digits each, so the widths passed to the
  // split must be nines as well.
  StatFieldWidths nines{};
  nines.fill(9);
  const std::string line = "01" + std::string(25 * 9, '9');
  const StatRecord wide = SplitStatRecordByWidths(line, nines);
  ASSERT_EQ(wide[PointsScored], 999'999'999);
  StatRecord x = wide;
  // One game makes the per-game figures equal the totals, and no field goals takes kicking out of
  // the sum, leaving simple arithmetic to check.
  x[Games] = 1;
  x[FieldGoals] = 0;
  const PointComponents points = TeamPoints(kClassicLeague, x, wide);
  // 6 points for each of the passing and rushing touchdowns makes 12 * 999'999'999. Even one
  // product by 6 exceeds a 32-bit int, so the multiplication has to be done in floating point or a
  // wider type.
  EXPECT_DOUBLE_EQ(points.other, 999'999'999.0 - 12 * 999'999'999.0);
  // The rank lies 999'999'979 steps above 20; times 5 % this is also past the 32-bit range.
  EXPECT_DOUBLE_EQ(ScaleByRank(kClassicLeague, 2.0, 999'999'999),
                   2.0 + 2.0 * (999'999'979.0 * 5) / 100);
  EXPECT_DOUBLE_EQ(ScaleByRank(kClassicLeague, 20.0, 1), 10.0);
}

// A letter's place in the alphabet is its number of weeks, and the digits '0' and '1' mean no
// window. The way back stops at 'U', so 40 weeks give the same letter as 21.
TEST(WindowMode, LettersCountWeeks) {
  EXPECT_EQ(WindowWeeks('1'), 0);
  EXPECT_EQ(WindowWeeks('A'), 1);
  EXPECT_EQ(WindowWeeks('C'), 3);
  EXPECT_EQ(WindowWeeks('T'), 20);
  EXPECT_EQ(WindowWeeks('U'), 21);
  EXPECT_EQ(WindowWeeks('0'), 0) << "a new season's formula reads as season to date";
  EXPECT_EQ(WindowModeForWeeks(5), 'E');
  EXPECT_EQ(WindowModeForWeeks(21), 'U');
  EXPECT_EQ(WindowModeForWeeks(40), 'U');
}

// --- Loading --------------------------------------------------------------------

class LoadMatchupStatsTest : public ::testing::Test {
 protected:
  TestInstallation install;
  MatchupStats slots;

  // The slots are not cleared between calls, so a test can put a value in one beforehand and see
  // whether the load touched it.
  void Load(char mode, int week, int home, int visitor, const std::vector<std::string>& lines) {
    LoadMatchupStats(kClassicLeague, mode, week, home, visitor, lines, kWidths, install.team_table,
                     slots);
  }
};

TEST_F(LoadMatchupStatsTest, SeasonToDateReadsTheLineOfTheWeekBefore) {
  // 630 lines are 21 weeks of 30 teams. A line of zeros stands for a team whose week has not been
  // entered.
  std::vector<std::string> lines(630, std::string(68, '0'));
  // The index is (week - 1) * 30 + team - 1, here 3 * 30 + 6 = 96.
  lines[96] = JoinStatRecord(SampleStats(4, 4, 9));   // line 97: week 4, team 7
  lines[97] = JoinStatRecord(SampleStats(4, 4, 21));  // line 98: week 4, team 8
  Load('1', 5, 7, 8, lines);
  EXPECT_EQ(slots.home[Week], 4);
  EXPECT_EQ(slots.home[DefensivePassRank], 9);
  EXPECT_EQ(slots.visitor[DefensivePassRank], 21);
  EXPECT_TRUE(install.notices.empty());
}

TEST_F(LoadMatchupStatsTest, WindowIsEndLineLessStartLineWithTheEndLinesRanks) {
  std::vector<std::string> lines(630, std::string(68, '0'));
  for (int team : {3, 4}) {
    install.SetStats(lines, 6, team, SampleStats(6, 6, 12));
    install.SetStats(lines, 9, team, SampleStats(9, 9, 27));
  }
  // Three weeks before week 10: the end line is week 9 and the start line week 6. Counts are
  // subtracted, giving 9 - 6 = 3 games, but a difference of ranks would mean nothing, so those are
  // taken from the end line.
  Load('C', 10, 3, 4, lines);
  EXPECT_EQ(slots.home[Week], 3) << "field 1 counts the weeks between the lines";
  EXPECT_EQ(slots.home[Games], 3);
  EXPECT_EQ(slots.home[PassingYards], 750);
  EXPECT_EQ(slots.home[PointsAllowed], 60);
  EXPECT_EQ(slots.home[OffensiveRunRank], 15);
  EXPECT_EQ(slots.home[DefensiveRunRank], 27) << "ranks are the end line's";
  EXPECT_EQ(slots.visitor[DefensivePassRank], 27);
}

TEST_F(LoadMatchupStatsTest, MissingHomeTeamGivesOneNoticeAndSkipsTheVisitor) {
  std::vector<std::string> lines(630, std::string(68, '0'));
  // The visitor's line is present, so the untouched slot can come only from the load stopping at
  // the home team.
  install.SetStats(lines, 4, 2, SampleStats(4, 4));
  slots.visitor[Week] = 99;  // what the slot held before
  Load('1', 5, 1, 2, lines);
  ASSERT_EQ(install.notices.size(), 1u);
  EXPECT_EQ(install.notices[0].team, 1);
  EXPECT_EQ(install.notices[0].week, 4);
  EXPECT_EQ(install.notices[0].team_name, "City1 Team1");
  EXPECT_FALSE(slots.home.Entered());
  EXPECT_EQ(slots.visitor[Week], 99) << "the visitor is not loaded";
}

TEST_F(LoadMatchupStatsTest, MissingVisitorKeepsTheHomeRecord) {
  std::vector<std::string> lines(630, std::string(68, '0'));
  install.SetStats(lines, 4, 1, SampleStats(4, 4));
  Load('1', 5, 1, 2, lines);
  ASSERT_EQ(install.notices.size(), 1u);
  EXPECT_EQ(install.notices[0].team, 2);
  EXPECT_EQ(slots.home[Week], 4);
  EXPECT_FALSE(slots.visitor.Entered());
}

// The end line of week 9 is there, but the window also needs week 6. The notice must name the week
// that is absent, not the last one played. Team 4 has no lines either, yet adds no second notice.
TEST_F(LoadMatchupStatsTest, MissingStartLineIsReportedForItsWeek) {
  std::vector<std::string> lines(630, std::string(68, '0'));
  install.SetStats(lines, 9, 3, SampleStats(9, 9));
  Load('C', 10, 3, 4, lines);
  ASSERT_EQ(install.notices.size(), 1u);
  EXPECT_EQ(install.notices[0].week, 6);
  EXPECT_EQ(install.notices[0].team, 3);
}

TEST_F(LoadMatchupStatsTest, WindowPastWeekOneTakesTheLastEnteredWeeks) {
  // Last season's file, entered through week 17 for team 5 and week 2 for team 6.
  std::vector<std::string> lines(630, std::string(68, '0'));
  install.SetStats(lines, 13, 5, SampleStats(13, 13, 4));
  install.SetStats(lines, 17, 5, SampleStats(17, 17, 22));
  install.SetStats(lines, 2, 6, SampleStats(2, 2, 8));
  // Team 5 gets week 17 less week 13. Team 6 has two entered weeks, too few for four, so its week
  // 2 line is used without subtraction.
  Load('D', 2, 5, 6, lines);  // week 2, 4 weeks: reaches back before week 1
  EXPECT_TRUE(install.notices.empty());
  EXPECT_EQ(slots.home[Week], 4);
  EXPECT_EQ(slots.home[Games], 4) << "weeks 14 to 17";
  EXPECT_EQ(slots.home[DefensiveRunRank], 22);
  EXPECT_EQ(slots.visitor[Week], 2) << "fewer entered weeks than asked: the season to date";
  EXPECT_EQ(slots.visitor[Games], 2);
  EXPECT_EQ(slots.visitor[DefensivePassRank], 8);
}

// With no lines at all, the search for a last entered week must end in a notice instead of an
// index into the empty vector.
TEST_F(LoadMatchupStatsTest, WindowPastWeekOneWithNothingEnteredIsMissing) {
  const std::vector<std::string> empty_file;
  Load('E', 1, 5, 6, empty_file);
  ASSERT_EQ(install.notices.size(), 1u);
  EXPECT_EQ(install.notices[0].team, 5);
  EXPECT_FALSE(slots.home.Entered());
}

// The text is compared byte for byte, including the double blanks between sentences and the week
// number without a leading zero.
TEST(MissingStatsMessage, ExactText) {
  EXPECT_EQ(
      MissingStatsMessage("North Harbor Gulls", 7),
      "There are no stats entered for the North Harbor Gulls for WEEK#7.  Please correct this "
      "stat entry or change your prediction formula before viewing Computer Picks.  Press "
      "any key or click either mouse button.");
}
