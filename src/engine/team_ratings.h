#pragma once
// Ratings drawn as bars from a team's season-to-date statistics: the fifteen
// power ratings of a game's two teams and the eight weekly progress charts
// of one team, offence or defence. Each gives the bar length in pixels, or
// nothing where no bar is drawn: a ratio whose divisor is 0 has no value,
// and a bar of negative length is not drawn.

#include <array>
#include <optional>

#include "seasondb/seasondb.h"

// --- Power ratings ---------------------------------------------------------------

enum class PowerRating {
  PassEfficiency,  // offence
  PassProduction,
  TouchdownInterceptionRatio,
  YardsForPassTouchdown,
  RunProduction,
  YardsForRunTouchdown,
  PassEfficiencyAllowed,  // defence
  PassProductionAllowed,
  TouchdownInterceptionRatioAllowed,
  YardsForPassTouchdownAllowed,
  RunProductionAllowed,
  YardsForRunTouchdownAllowed,
  Kicking,
  SpecialTeams,
  GiveawayTakeaway,
};
inline constexpr int kPowerRatings = 15;

// The bar lengths of one team's record, in the order above; 45 pixels a
// grid step. Nothing for a ratio whose divisor is 0 or a negative length.
using PowerRatingBars = std::array<std::optional<int>, kPowerRatings>;
PowerRatingBars PowerRatingsOf(const StatRecord& record);

// --- Team progress ---------------------------------------------------------------

enum class ProgressSide { Offense, Defense };

enum class ProgressChart {
  PassEfficiency,
  PassProduction,
  PointsPassEfficiency,
  TouchdownInterceptionRatio,
  RunProduction,
  PointsRunEfficiency,
  TouchdownFumbleRatio,
  ScoringEfficiency,
};
inline constexpr int kProgressCharts = 8;

// One week's bar widths (0 to 100 pixels, where the chart limits them) of
// the eight charts, in the order above. Nothing for a ratio whose divisor
// is 0 (the offensive pass efficiency takes 1 for 0 attempts) or a negative
// width.
using ProgressBars = std::array<std::optional<int>, kProgressCharts>;
ProgressBars ProgressBarsOf(const StatRecord& record, ProgressSide side);
