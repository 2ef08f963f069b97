#pragma once
// gzr-data backtest: the computer's picks replayed over past seasons of the
// public files, and the chart of how they did.

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

// One season of a backtest: where it stands and how the computer's picks at
// the installation's strength factors did.
struct BacktestSeason {
  int season = 0;
  int clubs = 0;  // in the games file
  bool replayed = false;
  GradeCounts counts;           // weeks 2 on, graded for the season
  int picked_weeks = 0;         // weeks 2 on with games and lines
  int weeks_without_lines = 0;  // weeks 2 on whose games have no line and no total
  int missing_predictions = 0;  // predictions short of statistics
  std::vector<std::string> notes;
};

// The counts of one strength factor over every season replayed: the spread
// picks made with the factor for the spread, the total picks with the factor
// for the total.
struct BacktestFactor {
  int factor = 0;
  GradeCounts counts;
};

struct BacktestChartData {
  std::vector<BacktestSeason> seasons;
  std::vector<BacktestFactor> factors;  // empty: no sweep
  StrengthFactors installation_factors;
};

// The chart as SVG text: win % against the spread and on totals by season
// (and by strength factor when there was a sweep) beside the 52.38 % a pick
// must win at -110.
std::string BacktestChartSvg(const BacktestChartData& data);

// The win % of picks decided (ties left out); nothing when none was.
std::optional<double> WinPercent(int wins, int losses);

inline constexpr double kBreakEvenPercent = 100.0 / 1.91;  // 52.38: win 1, risk 1.10

// gzr-data backtest with its arguments (the first is "backtest").
int RunBacktest(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);
