// The comparison's figures and bar lengths.

#include "engine/comparison.h"

#include <gtest/gtest.h>

namespace {

using F = StatField;

// Finds a row by its enumerator's value, which works because rows sit at the index of their own
// enumerator; RowsComeInScreenOrder checks that. The result refers into the half, so callers keep
// the half in a variable rather than pass a temporary.
const ComparisonRowFigures& Row(const ComparisonHalf& half, ComparisonRow row) {
  return half[static_cast<std::size_t>(row)];
}

// Week is set before the list is applied, so a list naming it would win. Fields left out keep what
// a fresh StatRecord holds, and the tests count on that being 0, for instance to get a ratio with
// a zero divisor.
StatRecord Record(std::initializer_list<std::pair<F, int>> fields) {
  StatRecord record;
  record[F::Week] = 5;
  for (const auto& [field, value] : fields) record[field] = value;
  return record;
}

}  // namespace

TEST(Comparison, RowsComeInScreenOrder) {
  // Empty records are enough here, since the order of the rows must not depend on the figures.
  // Row() above relies on this order.
  const ComparisonHalf half = CompareHalf(kClassicLeague, StatRecord{}, StatRecord{});
  for (int i = 0; i < kComparisonRows; ++i) {
    EXPECT_EQ(static_cast<int>(half[static_cast<std::size_t>(i)].row), i) << "row " << i;
  }
}

TEST(Comparison, PassRunShareSplitsTheBar) {
  const ComparisonHalf half = CompareHalf(
      kClassicLeague, Record({{F::PassAttempts, 300}, {F::RushingAttempts, 200}}), StatRecord{});
  // 300 passes out of 300 + 200 plays give 0.6 to the first side and the remaining 0.4 to the
  // second.
  const ComparisonRowFigures& row = Row(half, ComparisonRow::PassRunShare);
  ASSERT_TRUE(row.first.defined);
  EXPECT_EQ(row.first.kind, FigureKind::Share);
  EXPECT_DOUBLE_EQ(row.first.value, 0.6);
  EXPECT_DOUBLE_EQ(row.second.value, 0.4);
  // The two parts fill the bar between them: 150 x 0.6 = 90, and 60 are left.
  EXPECT_EQ(row.SplitFirst(150), 90);
  EXPECT_EQ(row.SplitSecond(150), 60);
  // On paper the same share takes 35 of 58 characters and leaves 23.
  EXPECT_EQ(row.SplitFirst(58), 35);
  EXPECT_EQ(row.SplitSecond(58), 23);
}

// The row holds two separate averages on separate scales: 205 / 18 yards per completion against
// 20, and 450 / 100 yards per run against 10. Each has 75 pixels of its own, and lengths go to the
// nearest pixel, 42.7 becoming 43.
TEST(Comparison, YardsRowScalesEachHalf) {
  const ComparisonHalf half = CompareHalf(kClassicLeague,
                                          Record({{F::PassingYards, 205},
                                                  {F::PassCompletions, 18},
                                                  {F::RushingYards, 450},
                                                  {F::RushingAttempts, 100}}),
                                          StatRecord{});
  const ComparisonRowFigures& row = Row(half, ComparisonRow::Yards);
  ASSERT_TRUE(row.has_second);
  EXPECT_NEAR(row.first.value, 11.3888, 1e-3);
  EXPECT_EQ(row.first.BarLength(75), 43);   // nearest(75 x 11.388 / 20)
  EXPECT_EQ(row.second.BarLength(75), 34);  // nearest(75 x 4.5 / 10) = 33.75
}

TEST(Comparison, RanksAreFivePixelsEach) {
  const ComparisonHalf half =
      CompareHalf(kClassicLeague, Record({{F::OffensiveRunRank, 12}, {F::DefensivePassRank, 30}}),
                  StatRecord{});
  const ComparisonRowFigures& run = Row(half, ComparisonRow::OffensiveRunRank);
  EXPECT_EQ(run.first.kind, FigureKind::Rank);
  EXPECT_EQ(run.first.value, 12);
  // 12 x 5 = 60 pixels; rank 30 on the next line fills the 150 exactly.
  EXPECT_EQ(run.first.BarLength(150), 60);
  EXPECT_EQ(Row(half, ComparisonRow::DefensivePassRank).first.BarLength(150), 150);
}

TEST(Comparison, AllowedRowsReadTheOpponent) {
  // The team's own values are decoys: read by mistake, they would give 999 / 4 points allowed
  // instead of the opponent's 110 / 5.
  const StatRecord team = Record({{F::Games, 4}, {F::PointsAllowed, 999}});
  const StatRecord opponent = Record({{F::Games, 5},
                                      {F::PassAttemptsAllowed, 100},
                                      {F::RushingAttemptsAllowed, 300},
                                      {F::PassCompletionsAllowed, 55},
                                      {F::PointsAllowed, 110},
                                      {F::PassingTouchdownsAllowed, 3},
                                      {F::RushingTouchdownsAllowed, 1}});
  const ComparisonHalf half = CompareHalf(kClassicLeague, team, opponent);
  // 100 / (100 + 300) passes allowed; the touchdown share below is built the same way, 3 / (3 +
  // 1).
  EXPECT_DOUBLE_EQ(Row(half, ComparisonRow::PassRunShareAllowed).first.value, 0.25);
  EXPECT_DOUBLE_EQ(Row(half, ComparisonRow::CompletionAllowed).first.value, 0.55);
  // A length that falls on a half rounds up.
  EXPECT_EQ(Row(half, ComparisonRow::CompletionAllowed).first.BarLength(150), 83);  // 82.5
  EXPECT_DOUBLE_EQ(Row(half, ComparisonRow::TouchdownShareAllowed).first.value, 0.75);
  // Points allowed per game of the opponent's own five games.
  const ComparisonFigure& points = Row(half, ComparisonRow::PointsAllowed).first;
  EXPECT_DOUBLE_EQ(points.value, 22.0);
  // Points are drawn on a scale of 50: 150 x 22 / 50 = 66.
  EXPECT_EQ(points.BarLength(150), 66);
}

TEST(Comparison, PerGameFiguresUseTheirScales) {
  const ComparisonHalf half = CompareHalf(kClassicLeague,
                                          Record({{F::Games, 8},
                                                  {F::InterceptionsThrown, 10},
                                                  {F::Fumbles, 4},
                                                  {F::FieldGoals, 12},
                                                  {F::PointsScored, 200}}),
                                          StatRecord{});
  struct Case {
    ComparisonRow row;
    double value;
    int bar;
  };
  // The values are the season's counts divided by 8 games, such as 10 / 8 = 1.25 interceptions.
  // The first three rows use a scale of 5 and points one of 50, so 25.0 fills half the bar.
  const Case cases[] = {
      {ComparisonRow::Interceptions, 1.25, 38},  // 150 x 1.25 / 5 = 37.5
      {ComparisonRow::Fumbles, 0.5, 15},
      {ComparisonRow::FieldGoals, 1.5, 45},
      {ComparisonRow::Points, 25.0, 75},
  };
  for (const Case& c : cases) {
    const ComparisonFigure& figure = Row(half, c.row).first;
    EXPECT_DOUBLE_EQ(figure.value, c.value) << "row " << static_cast<int>(c.row);
    EXPECT_EQ(figure.BarLength(150), c.bar) << "row " << static_cast<int>(c.row);
  }
}

TEST(Comparison, ZeroDivisorsLeaveFiguresUndefinedWithoutBars) {
  // A record of a team before its first game: every ratio divides by 0.
  const ComparisonHalf half =
      CompareHalf(kClassicLeague, Record({{F::OffensiveRunRank, 7}}), StatRecord{});
  for (const ComparisonRowFigures& row : half) {
    // A rank is a stored number and divides by nothing, so it stays defined even in a record
    // without games.
    const bool rank = row.first.kind == FigureKind::Rank;
    EXPECT_EQ(row.first.defined, rank) << "row " << static_cast<int>(row.row);
    // Ranks keep their bars, so the zero lengths below do not apply to them: the rank of 7 set
    // above is 35 pixels long.
    if (rank) continue;
    EXPECT_EQ(row.first.BarLength(150), 0) << "row " << static_cast<int>(row.row);
    EXPECT_EQ(row.SplitFirst(150), 0) << "row " << static_cast<int>(row.row);
    EXPECT_EQ(row.SplitSecond(150), 0) << "row " << static_cast<int>(row.row);
    EXPECT_FALSE(row.second.defined) << "row " << static_cast<int>(row.row);
  }
}

// No completions leave the passing average without a divisor, while the rushing one is still 80 /
// 20 = 4.0. Code drawing this row must therefore check the two halves separately.
TEST(Comparison, YardsHalvesAreUndefinedApart) {
  const ComparisonHalf half = CompareHalf(
      kClassicLeague, Record({{F::RushingYards, 80}, {F::RushingAttempts, 20}}), StatRecord{});
  const ComparisonRowFigures& row = Row(half, ComparisonRow::Yards);
  EXPECT_FALSE(row.first.defined);
  ASSERT_TRUE(row.second.defined);
  EXPECT_DOUBLE_EQ(row.second.value, 4.0);
}

// A zero numerator differs from a zero divisor: 0 of 3 touchdowns is a defined share of 0. The
// values are compared exactly because 0 / 3, 3 / 3 and 9 / 9 need no rounding.
TEST(Comparison, ShareOfAllOrNothingIsExact) {
  const ComparisonHalf half = CompareHalf(
      kClassicLeague,
      Record({{F::PassingTouchdowns, 0}, {F::RushingTouchdowns, 3}, {F::PassAttempts, 9}}),
      StatRecord{});
  const ComparisonRowFigures& td = Row(half, ComparisonRow::TouchdownShare);
  EXPECT_EQ(td.first.value, 0.0);
  EXPECT_EQ(td.second.value, 1.0);
  EXPECT_EQ(td.SplitFirst(150), 0);
  EXPECT_EQ(td.SplitSecond(150), 150);
  EXPECT_EQ(Row(half, ComparisonRow::PassRunShare).first.value, 1.0);
}
