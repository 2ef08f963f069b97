// The comparison's figures, row by row.

#include "engine/comparison.h"

#include <cmath>

namespace {

// Integer counts become doubles as they are passed in, so 13 over 20 gives 0.65 instead of an
// integer 0. A zero divisor never reaches the division; kind and scale are kept even then, and
// callers need no check of their own.
ComparisonFigure Ratio(FigureKind kind, double numerator, double divisor, double scale) {
  if (divisor == 0.0) return {.kind = kind, .defined = false, .value = 0.0, .scale = scale};
  return {.kind = kind, .defined = true, .value = numerator / divisor, .scale = scale};
}

// A share of a whole and the rest of it, as the split-bar rows show them.
ComparisonRowFigures ShareRow(ComparisonRow row, int part, int other) {
  // The cast comes before the addition, so the sum is made in floating point and cannot overflow
  // an int.
  const double whole = static_cast<double>(part) + other;
  ComparisonRowFigures figures;
  figures.row = row;
  figures.first = Ratio(FigureKind::Share, part, whole, 1.0);
  // The copy carries over kind, scale and the undefined state, leaving only the value to change:
  // 30 and 20 give 0.6 and 0.4. When both counts are 0, the second stays undefined at 0 and does
  // not become 1.
  figures.second = figures.first;
  if (figures.first.defined) figures.second.value = 1.0 - figures.first.value;
  figures.has_second = true;
  return figures;
}

ComparisonRowFigures SingleRow(ComparisonRow row, ComparisonFigure figure) {
  return {.row = row, .first = figure, .second = {}, .has_second = false};
}

// Passing yards per completion on a scale of 20, rushing yards per run on
// a scale of 10; each bar is half the row's width.
ComparisonRowFigures YardsRow(ComparisonRow row, int yards, int completions, int rush_yards,
                              int runs) {
  // The two figures are defined independently, so a team with runs but no completions still gets
  // its rushing figure.
  return {.row = row,
          .first = Ratio(FigureKind::Decimal, yards, completions, 20.0),
          .second = Ratio(FigureKind::Decimal, rush_yards, runs, 10.0),
          .has_second = true};
}

ComparisonFigure PerGame(int figure, int games, double scale) {
  return Ratio(FigureKind::Decimal, figure, games, scale);
}

// Ranks run 1 to N across the whole width (5 pixels a rank on the screen
// for 30 teams).
ComparisonFigure Rank(const League& league, int rank) {
  // Nothing is divided here, so the figure counts as defined whatever rank is stored.
  return {.kind = FigureKind::Rank,
          .defined = true,
          .value = static_cast<double>(rank),
          .scale = static_cast<double>(league.teams)};
}

}  // namespace

// The rounded value must fit in an int, since the cast does not check its range.
int NearestWhole(double x) {
  return static_cast<int>(std::round(x));
}

int ComparisonFigure::BarLength(int width) const {
  if (!defined) return 0;
  // The product is already a double before the division: width 150, value 12.5 and scale 20 give
  // 93.75, so 94.
  return NearestWhole(width * value / scale);
}

int ComparisonRowFigures::SplitFirst(int width) const {
  if (!first.defined) return 0;
  // The scale is left out, which holds because ShareRow always sets it to 1.
  return NearestWhole(width * first.value);
}

int ComparisonRowFigures::SplitSecond(int width) const {
  if (!first.defined) return 0;
  // Subtracting keeps the parts adding up to the width. At width 5 and share 0.5, rounding each
  // part would give 3 and 3; this gives 3 and 2.
  return width - SplitFirst(width);
}

ComparisonHalf CompareHalf(const League& league, const StatRecord& t, const StatRecord& o) {
  using F = StatField;
  const int games = t[F::Games];
  // Position in this list is the array index, so the entries must stay in the order of
  // ComparisonRow.
  return {{
      ShareRow(ComparisonRow::PassRunShare, t[F::PassAttempts], t[F::RushingAttempts]),
      ShareRow(ComparisonRow::PassRunShareAllowed, o[F::PassAttemptsAllowed],
               o[F::RushingAttemptsAllowed]),
      SingleRow(ComparisonRow::Completion,
                Ratio(FigureKind::Share, t[F::PassCompletions], t[F::PassAttempts], 1.0)),
      SingleRow(
          ComparisonRow::CompletionAllowed,
          Ratio(FigureKind::Share, o[F::PassCompletionsAllowed], o[F::PassAttemptsAllowed], 1.0)),
      YardsRow(ComparisonRow::Yards, t[F::PassingYards], t[F::PassCompletions], t[F::RushingYards],
               t[F::RushingAttempts]),
      YardsRow(ComparisonRow::YardsAllowed, o[F::PassingYardsAllowed], o[F::PassCompletionsAllowed],
               o[F::RushingYardsAllowed], o[F::RushingAttemptsAllowed]),
      ShareRow(ComparisonRow::TouchdownShare, t[F::PassingTouchdowns], t[F::RushingTouchdowns]),
      ShareRow(ComparisonRow::TouchdownShareAllowed, o[F::PassingTouchdownsAllowed],
               o[F::RushingTouchdownsAllowed]),
      SingleRow(ComparisonRow::Interceptions, PerGame(t[F::InterceptionsThrown], games, 5.0)),
      SingleRow(ComparisonRow::Fumbles, PerGame(t[F::Fumbles], games, 5.0)),
      SingleRow(ComparisonRow::FieldGoals, PerGame(t[F::FieldGoals], games, 5.0)),
      SingleRow(ComparisonRow::Points, PerGame(t[F::PointsScored], games, 50.0)),
      SingleRow(ComparisonRow::PointsAllowed, PerGame(o[F::PointsAllowed], o[F::Games], 50.0)),
      SingleRow(ComparisonRow::OffensiveRunRank, Rank(league, t[F::OffensiveRunRank])),
      SingleRow(ComparisonRow::OffensivePassRank, Rank(league, t[F::OffensivePassRank])),
      SingleRow(ComparisonRow::DefensiveRunRank, Rank(league, t[F::DefensiveRunRank])),
      SingleRow(ComparisonRow::DefensivePassRank, Rank(league, t[F::DefensivePassRank])),
  }};
}
