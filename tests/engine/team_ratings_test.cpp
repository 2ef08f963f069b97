// Power ratings and team progress bars.

#include "engine/team_ratings.h"

#include <gtest/gtest.h>

namespace {

using F = StatField;

// Fields not listed count as 0; cases with a short or empty list use this to reach a zero divisor.
StatRecord Record(std::initializer_list<std::pair<F, int>> fields) {
  StatRecord record;
  record[F::Week] = 6;
  for (const auto& [field, value] : fields) record[field] = value;
  return record;
}

// The value of the enum is the index into the returned bars, so the order of PowerRating must
// agree with that of the result.
std::optional<int> Rating(const StatRecord& record, PowerRating rating) {
  return PowerRatingsOf(record)[static_cast<std::size_t>(rating)];
}

// Indexed like Rating(), but side chooses between the team's own figures and those it allowed.
std::optional<int> Progress(const StatRecord& record, ProgressSide side, ProgressChart chart) {
  return ProgressBarsOf(record, side)[static_cast<std::size_t>(chart)];
}

}  // namespace

TEST(PowerRatings, ScaledRatios) {
  // An empty bar means that none can be drawn, which is different from a bar of length 0.
  struct Case {
    const char* name;
    StatRecord record;
    PowerRating rating;
    std::optional<int> bar;
  };
  // The lengths fit a scale of 450. A completion rate of 60 % gives 270, and the same rate allowed
  // gives 450 - 270 = 180, since allowing less is better. Special teams take kicks and touchdowns
  // off the points: 200 - 36 - 84 - 48 = 32, times 3 is 96. Giveaways cost 5 each: 22 leave 340,
  // while 91 would leave -5 and so give no bar. The defensive TD/INT keeps its direction: 2 x 64.2
  // = 128.4, shown 128.
  const Case cases[] = {
      {"completions 180 of 300", Record({{F::PassCompletions, 180}, {F::PassAttempts, 300}}),
       PowerRating::PassEfficiency, 270},
      {"960 yards on 120 attempts", Record({{F::PassingYards, 960}, {F::PassAttempts, 120}}),
       PowerRating::PassProduction, 240},
      {"12 field goals", Record({{F::FieldGoals, 12}}), PowerRating::Kicking, 120},
      {"special teams",
       Record({{F::PointsScored, 200},
               {F::FieldGoals, 12},
               {F::PassingTouchdowns, 14},
               {F::RushingTouchdowns, 8}}),
       PowerRating::SpecialTeams, 96},
      {"giveaways", Record({{F::Fumbles, 10}, {F::InterceptionsThrown, 12}}),
       PowerRating::GiveawayTakeaway, 340},
      {"TD/INT 10 to 4", Record({{F::PassingTouchdowns, 10}, {F::InterceptionsThrown, 4}}),
       PowerRating::TouchdownInterceptionRatio, 161},  // 2.5 x 64.2 = 160.5
      {"yards per pass TD", Record({{F::PassingYards, 2000}, {F::PassingTouchdowns, 10}}),
       PowerRating::YardsForPassTouchdown, 178},
      {"run production", Record({{F::RushingYards, 800}, {F::RushingAttempts, 200}}),
       PowerRating::RunProduction, 180},
      {"allowed completions 60 %",
       Record({{F::PassCompletionsAllowed, 150}, {F::PassAttemptsAllowed, 250}}),
       PowerRating::PassEfficiencyAllowed, 180},
      {"allowed run production",
       Record({{F::RushingYardsAllowed, 400}, {F::RushingAttemptsAllowed, 100}}),
       PowerRating::RunProductionAllowed, 270},
      {"defensive TD/INT is not inverted",
       Record({{F::PassingTouchdownsAllowed, 10}, {F::InterceptionsTaken, 5}}),
       PowerRating::TouchdownInterceptionRatioAllowed, 128},
      {"no interceptions: no bar", Record({{F::PassingTouchdowns, 10}}),
       PowerRating::TouchdownInterceptionRatio, std::nullopt},
      {"no attempts allowed: no bar", Record({}), PowerRating::PassEfficiencyAllowed, std::nullopt},
      {"negative special teams: no bar", Record({{F::PassingTouchdowns, 3}}),
       PowerRating::SpecialTeams, std::nullopt},
      {"more giveaways than the scale: no bar",
       Record({{F::Fumbles, 50}, {F::InterceptionsThrown, 41}}), PowerRating::GiveawayTakeaway,
       std::nullopt},
      {"zero kicks: a bar of 0", Record({}), PowerRating::Kicking, 0},
  };
  // The comparison is between optionals, so a bar of 0 does not pass for a missing one.
  for (const Case& c : cases) {
    EXPECT_EQ(Rating(c.record, c.rating), c.bar) << c.name;
  }
}

TEST(TeamProgress, ChartValues) {
  using C = ProgressChart;
  constexpr ProgressSide kOff = ProgressSide::Offense;
  constexpr ProgressSide kDef = ProgressSide::Defense;
  // The same chart can appear for both sides, so a case needs side and chart together to name one
  // bar.
  struct Case {
    const char* name;
    StatRecord record;
    ProgressSide side;
    ProgressChart chart;
    std::optional<int> bar;
  };
  // Here the scale is 100, and most defensive bars are what remains of it: 60 % allowed leaves 40.
  // A TD/INT ratio of 20 to 8 is 2.5 and gives 50; 4 to 8 allowed is 0.5, worth 10, and leaves 90.
  // Run production is an exception in these figures, as four yards a carry give 60 on both sides.
  // Zero attempts give a bar of 0, but zero interceptions or touchdowns as the divisor give none.
  // The fumble ratio reads the same Fumbles field for both sides: 3 to 4 is 75, or 25 on defense.
  const Case cases[] = {
      {"180 of 300", Record({{F::PassCompletions, 180}, {F::PassAttempts, 300}}), kOff,
       C::PassEfficiency, 60},
      {"0 of 0 is a bar of 0", Record({}), kOff, C::PassEfficiency, 0},
      {"85 % allowed has no lower limit: no bar",
       Record({{F::PassCompletionsAllowed, 85}, {F::PassAttemptsAllowed, 100}}), kDef,
       C::PassEfficiency, std::nullopt},
      {"60 % allowed", Record({{F::PassCompletionsAllowed, 60}, {F::PassAttemptsAllowed, 100}}),
       kDef, C::PassEfficiency, 40},
      {"12.5 yards a completion", Record({{F::PassingYards, 250}, {F::PassCompletions, 20}}), kOff,
       C::PassProduction, 50},
      {"600 yards 4 TD", Record({{F::PassingYards, 600}, {F::PassingTouchdowns, 4}}), kOff,
       C::PointsPassEfficiency, 75},
      {"600 yards 4 TD allowed",
       Record({{F::PassingYardsAllowed, 600}, {F::PassingTouchdownsAllowed, 4}}), kDef,
       C::PointsPassEfficiency, 25},
      {"20 TD 8 INT", Record({{F::PassingTouchdowns, 20}, {F::InterceptionsThrown, 8}}), kOff,
       C::TouchdownInterceptionRatio, 50},
      {"no interceptions: no bar", Record({{F::PassingTouchdowns, 20}}), kOff,
       C::TouchdownInterceptionRatio, std::nullopt},
      {"800 yards 200 carries", Record({{F::RushingYards, 800}, {F::RushingAttempts, 200}}), kOff,
       C::RunProduction, 60},
      {"800 yards 200 carries allowed",
       Record({{F::RushingYardsAllowed, 800}, {F::RushingAttemptsAllowed, 200}}), kDef,
       C::RunProduction, 60},
      {"under a yard a carry: no bar", Record({{F::RushingYards, 50}, {F::RushingAttempts, 100}}),
       kOff, C::RunProduction, std::nullopt},
      {"50 yards a run TD", Record({{F::RushingYards, 500}, {F::RushingTouchdowns, 10}}), kOff,
       C::PointsRunEfficiency, 100},
      {"TD to fumble", Record({{F::RushingTouchdowns, 3}, {F::Fumbles, 4}}), kOff,
       C::TouchdownFumbleRatio, 75},
      {"TD to fumble allowed", Record({{F::RushingTouchdownsAllowed, 3}, {F::Fumbles, 4}}), kDef,
       C::TouchdownFumbleRatio, 25},
      {"scoring",
       Record({{F::PassingYards, 1500},
               {F::RushingYards, 500},
               {F::PassingTouchdowns, 6},
               {F::RushingTouchdowns, 4}}),
       kOff, C::ScoringEfficiency, 50},
      {"scoring without touchdowns: no bar", Record({{F::PassingYards, 1500}}), kOff,
       C::ScoringEfficiency, std::nullopt},
      {"defensive TD/INT", Record({{F::PassingTouchdownsAllowed, 4}, {F::InterceptionsTaken, 8}}),
       kDef, C::TouchdownInterceptionRatio, 90},
  };
  // The case name is printed on a failure, since many cases share a chart and the bar alone would
  // not tell them apart.
  for (const Case& c : cases) {
    EXPECT_EQ(Progress(c.record, c.side, c.chart), c.bar) << c.name;
  }
}
