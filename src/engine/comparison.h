#pragma once
// The figures of a game's comparison: seventeen rows that set one team's
// offence against the defence of the team it will meet. The screen draws
// them as bars in two mirrored halves; the printed comparison writes the
// same figures as text lines. Both take their numbers from here.
//
// A half is made of T, the half's own team, and O, its opponent: the home
// team's half has T = home and O = visitor, the visitor's half the reverse.

#include <array>
#include <string>

#include "seasondb/seasondb.h"

// The rows, top to bottom.
enum class ComparisonRow {
  PassRunShare,           // PA / (PA + RA) of T, and its rest
  PassRunShareAllowed,    // PAA / (PAA + RAA) of O
  Completion,             // PC / PA of T
  CompletionAllowed,      // PCA / PAA of O
  Yards,                  // PY / PC and RY / RA of T
  YardsAllowed,           // PYA / PCA and RYA / RAA of O
  TouchdownShare,         // PTD / (PTD + RTD) of T, and its rest
  TouchdownShareAllowed,  // PTDA / (PTDA + RTDA) of O
  Interceptions,          // INT / G of T
  Fumbles,                // FUM / G of T
  FieldGoals,             // FG / G of T
  Points,                 // PTS / G of T
  PointsAllowed,          // PTSA / G of O (O's own games)
  OffensiveRunRank,       // ranks of T as stored
  OffensivePassRank,
  DefensiveRunRank,
  DefensivePassRank,
};
inline constexpr int kComparisonRows = 17;

// How a figure is written.
enum class FigureKind {
  Share,    // a percentage text: two digits, a point, one digit, "%"
  Decimal,  // one decimal, cut off
  Rank,     // the two stored digits
};

// One figure with the length of its bar. A figure whose divisor is 0 is
// not defined: it is written "0" and has no bar.
struct ComparisonFigure {
  FigureKind kind = FigureKind::Decimal;
  bool defined = false;
  double value = 0.0;  // the share, ratio, average or rank
  // The bar is nearest(width x value / scale) for the row's bar width.
  double scale = 1.0;

  // The bar length for a bar `width` wide at full scale (150 pixels on the
  // screen); 0 when the figure is not defined. Not clipped: a value past
  // the scale gives a longer bar.
  int BarLength(int width) const;
};

// A row's figures. Share rows hold the share in `first` and its rest
// (1 - share) in `second`; the yards rows hold the yards per completion in
// `first` and per run in `second`; every other row has only `first`.
struct ComparisonRowFigures {
  ComparisonRow row = ComparisonRow::PassRunShare;
  ComparisonFigure first;
  ComparisonFigure second;
  bool has_second = false;

  // For a share row: the first part of the split bar, nearest(width x s),
  // and the rest, width less the first part. Both 0 when not defined.
  int SplitFirst(int width) const;
  int SplitSecond(int width) const;
};

using ComparisonHalf = std::array<ComparisonRowFigures, kComparisonRows>;

// The seventeen rows of the half of `team` (T) against `opponent` (O),
// computed in floating point from the integer statistics. The rank rows
// run 1 to the league's N across the bar's width.
ComparisonHalf CompareHalf(const League& league, const StatRecord& team,
                           const StatRecord& opponent);

// nearest(x): the nearest whole number, halves away from zero.
int NearestWhole(double x);

// --- Figure texts ---------------------------------------------------------------

// The magnitude of `value` with exactly `decimals` digits after the point,
// cut off, never rounded (beyond the 11 significant digits it starts from);
// no sign, and no "0" before the point when the magnitude is below 1 (but
// "0.00" for zero itself). FormatDecimal(2.96, 1) is "2.9",
// FormatDecimal(0.0456, 2) is ".04", FormatDecimal(7, 0) is "7.".
std::string FormatDecimal(double value, int decimals);

// A share written as a percentage the way the comparison screens and
// reports write it: two digits, a point, one digit and "%", cut off, never
// rounded (0.5823 is "58.2%", 0.0567 is "05.6%"). A share of exactly 0 is
// "00.0%" and of exactly 1 "100.0%"; a share above 1 (damaged figures)
// keeps all of its whole digits ("120.0%"), a negative one reads as 0.
std::string SharePercentText(double share);

// A figure's text: its share, its decimal or its two rank digits; a figure
// whose divisor is 0 reads "0".
std::string FigureText(const ComparisonFigure& figure);
