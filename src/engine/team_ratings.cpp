// Power ratings and team progress bars from a statistics record.

#include "engine/team_ratings.h"

#include <algorithm>
#include <cmath>

namespace {

using F = StatField;

// Rounded to the nearest whole number, halves away from zero.
int Rounded(double x) {
  return static_cast<int>(std::round(x));
}

// numerator / divisor, when the divisor is not 0.
std::optional<double> Ratio(int numerator, int divisor) {
  if (divisor == 0) return std::nullopt;
  // The cast comes before the division, so the fraction survives: 3 over 2 gives 1.5, not 1.
  return static_cast<double>(numerator) / divisor;
}

// A bar of negative length is not drawn.
std::optional<int> Drawn(std::optional<int> length) {
  if (length && *length < 0) return std::nullopt;
  return length;
}

// Rounds once, after scaling, so 2 / 3 at scale 100 gives 67. A missing ratio passes through as
// nothing instead of turning into 0.
std::optional<int> Scaled(std::optional<double> ratio, double scale) {
  if (!ratio) return std::nullopt;
  return Rounded(*ratio * scale);
}

// 450 less the scaled ratio: the defence's bars grow as it allows less.
std::optional<int> Inverted(std::optional<int> value) {
  if (!value) return std::nullopt;
  // A value above 450 turns negative here and loses its bar later in Drawn: 210 becomes 240, but
  // 480 becomes -30.
  return 450 - *value;
}

// Unlike Drawn, this keeps an out-of-range bar: a negative length becomes a bar of 0, not a
// missing one.
int Clamp(int x) {
  return std::clamp(x, 0, 100);
}

}  // namespace

PowerRatingBars PowerRatingsOf(const StatRecord& r) {
  // The efficiencies multiply before they scale: F4 / F3 x 10 x 45.
  const auto efficiency = [](int numerator, int divisor) -> std::optional<int> {
    const std::optional<double> ratio = Ratio(numerator, divisor);
    if (!ratio) return std::nullopt;
    // 18 completions in 30 attempts give 0.6 x 10 x 45 = 270. Folding the factors into one could
    // change the last bit of the product and tip a half the other way.
    return Rounded(*ratio * 10 * 45);
  };
  // Values are matched to PowerRating by position alone, so the two orders must change together.
  // The last three entries divide by nothing and so have a value here even for an all-zero record.
  // For example, 24 points with 1 field goal, 2 passing and 1 rushing touchdowns leave 24 - 3 - 12
  // - 6 = 3, a bar of 9.
  const PowerRatingBars values = {
      efficiency(r[F::PassCompletions], r[F::PassAttempts]),
      Scaled(Ratio(r[F::PassingYards], r[F::PassAttempts]), 30),
      Scaled(Ratio(r[F::PassingTouchdowns], r[F::InterceptionsThrown]), 64.2),
      Scaled(Ratio(r[F::PassingYards], r[F::PassingTouchdowns]), 0.89),
      Scaled(Ratio(r[F::RushingYards], r[F::RushingAttempts]), 45),
      Scaled(Ratio(r[F::RushingYards], r[F::RushingTouchdowns]), 0.89),
      Inverted(efficiency(r[F::PassCompletionsAllowed], r[F::PassAttemptsAllowed])),
      Inverted(Scaled(Ratio(r[F::PassingYardsAllowed], r[F::PassAttemptsAllowed]), 30)),
      Scaled(Ratio(r[F::PassingTouchdownsAllowed], r[F::InterceptionsTaken]), 64.2),
      Inverted(Scaled(Ratio(r[F::PassingYardsAllowed], r[F::PassingTouchdownsAllowed]), 0.89)),
      Inverted(Scaled(Ratio(r[F::RushingYardsAllowed], r[F::RushingAttemptsAllowed]), 45)),
      Inverted(Scaled(Ratio(r[F::RushingYardsAllowed], r[F::RushingTouchdownsAllowed]), 0.89)),
      10 * r[F::FieldGoals],
      3 * (r[F::PointsScored] - 3 * r[F::FieldGoals] - 6 * r[F::PassingTouchdowns] -
           6 * r[F::RushingTouchdowns]),
      450 - 5 * (r[F::Fumbles] + r[F::InterceptionsThrown]),
  };
  PowerRatingBars bars{};
  // Runs after the inversions and subtractions, since those are what can produce negative lengths.
  // A length of exactly 0 stays.
  std::transform(values.begin(), values.end(), bars.begin(), Drawn);
  return bars;
}

namespace {

// The bar of a yards-per-touchdown chart: 100 at 100 yards or fewer, 0 at
// 300 or more.
std::optional<int> PerTouchdown(std::optional<double> t) {
  if (!t) return std::nullopt;
  // 160 yards a touchdown gives 100 - 60 / 2 = 70.
  return Clamp(Rounded(100 - (*t - 100) / 2));
}

// The same chart on the defence: 100 less the rounded offence figure.
std::optional<int> PerTouchdownAllowed(std::optional<double> t) {
  if (!t) return std::nullopt;
  // The inner figure is rounded before the subtraction, which matters at halves: 101 yards gives
  // 99.5, rounded to 100, so the bar is 0 and not 1.
  return Clamp(100 - Rounded(100 - (*t - 100) / 2));
}

ProgressBars OffenseBars(const StatRecord& r) {
  // With 0 attempts and 0 completions the chart shows a width of 0 instead of having no value.
  const int attempts = r[F::PassAttempts] == 0 ? 1 : r[F::PassAttempts];
  const auto pass_efficiency = Scaled(Ratio(r[F::PassCompletions], attempts), 100);
  // Tenths of a yard per completion: 12.5 yards become 125, which the mapping below turns into a
  // width of 50.
  const auto pass_production = Scaled(Ratio(r[F::PassingYards], r[F::PassCompletions]), 10);
  const auto td_int = Scaled(Ratio(r[F::PassingTouchdowns], r[F::InterceptionsThrown]), 10);
  const auto run_production = Scaled(Ratio(r[F::RushingYards], r[F::RushingAttempts]), 10);
  const auto td_fumble = Scaled(Ratio(r[F::RushingTouchdowns], r[F::Fumbles]), 100);
  const auto map = [](std::optional<int> p, auto f) -> std::optional<int> {
    if (!p) return std::nullopt;
    return f(*p);
  };
  // Entries follow the order of ProgressChart. Pass efficiency starts at 30 percent and is full at
  // 80, so 55 gives 50. Run production has no lower limit: under 1 yard an attempt it goes
  // negative and is left for Drawn to remove. The last chart adds yards and touchdowns before
  // dividing, so it has a value even when only one kind of touchdown was scored.
  return {
      map(pass_efficiency, [](int p) { return std::min(100, 2 * std::max(0, p - 30)); }),
      map(pass_production, [](int p) { return std::min(100, 2 * std::max(0, p - 100)); }),
      PerTouchdown(Ratio(r[F::PassingYards], r[F::PassingTouchdowns])),
      map(td_int, [](int p) { return Clamp(2 * p); }),
      map(run_production, [](int p) { return std::min(100, 2 * (p - 10)); }),
      PerTouchdown(Ratio(r[F::RushingYards], r[F::RushingTouchdowns])),
      map(td_fumble, [](int p) { return Clamp(p); }),
      PerTouchdown(Ratio(r[F::PassingYards] + r[F::RushingYards],
                         r[F::PassingTouchdowns] + r[F::RushingTouchdowns])),
  };
}

ProgressBars DefenseBars(const StatRecord& r) {
  // No substitute divisor here: 0 attempts allowed leave this chart without a value.
  const auto pass_efficiency =
      Scaled(Ratio(r[F::PassCompletionsAllowed], r[F::PassAttemptsAllowed]), 100);
  const auto pass_production =
      Scaled(Ratio(r[F::PassingYardsAllowed], r[F::PassCompletionsAllowed]), 10);
  const auto td_int = Scaled(Ratio(r[F::PassingTouchdownsAllowed], r[F::InterceptionsTaken]), 10);
  const auto run_production =
      Scaled(Ratio(r[F::RushingYardsAllowed], r[F::RushingAttemptsAllowed]), 10);
  const auto td_fumble = Scaled(Ratio(r[F::RushingTouchdownsAllowed], r[F::Fumbles]), 100);
  const auto map = [](std::optional<int> p, auto f) -> std::optional<int> {
    if (!p) return std::nullopt;
    return f(*p);
  };
  // The two pass charts are capped at 100 but not at 0: 55 percent allowed gives 50, while 85
  // gives -10 and so no bar. The clamped charts stop at 0 instead.
  return {
      map(pass_efficiency, [](int p) { return 100 - 2 * std::max(0, p - 30); }),
      map(pass_production, [](int p) { return 100 - 2 * std::max(0, p - 100); }),
      PerTouchdownAllowed(Ratio(r[F::PassingYardsAllowed], r[F::PassingTouchdownsAllowed])),
      map(td_int, [](int p) { return Clamp(100 - 2 * p); }),
      map(run_production, [](int p) { return std::min(100, 2 * (p - 10)); }),
      PerTouchdownAllowed(Ratio(r[F::RushingYardsAllowed], r[F::RushingTouchdownsAllowed])),
      map(td_fumble, [](int p) { return Clamp(100 - p); }),
      PerTouchdownAllowed(Ratio(r[F::PassingYardsAllowed] + r[F::RushingYardsAllowed],
                                r[F::PassingTouchdownsAllowed] + r[F::RushingTouchdownsAllowed])),
  };
}

}  // namespace

ProgressBars ProgressBarsOf(const StatRecord& record, ProgressSide side) {
  ProgressBars bars = side == ProgressSide::Offense ? OffenseBars(record) : DefenseBars(record);
  // Filtering in place is fine because each element depends only on itself. It covers both sides,
  // so neither helper has to drop its own negative widths.
  std::transform(bars.begin(), bars.end(), bars.begin(), Drawn);
  return bars;
}
