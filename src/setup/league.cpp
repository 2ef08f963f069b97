// The league's seasons: their shape and the clubs' strengths, season by
// season.

#include <algorithm>

#include "setup/demo_internal.h"

namespace {

constexpr int kMaxRatingTenths = 70;  // seven points a game either way

TeamRating Clamped(TeamRating rating) {
  rating.offense_tenths = std::clamp(rating.offense_tenths, -kMaxRatingTenths, kMaxRatingTenths);
  rating.defense_tenths = std::clamp(rating.defense_tenths, -kMaxRatingTenths, kMaxRatingTenths);
  rating.pass_percent = std::clamp(rating.pass_percent, 48, 72);
  return rating;
}

}  // namespace

// The classic league takes SeasonShape's defaults whatever the year. Otherwise 2019 gives 17 weeks
// and 6 seeds, 2020 gives 17 and 7, and 2021 gives 18 and 7.
SeasonShape SeasonShapeOf(const League& league, int season_year) {
  if (league == kClassicLeague) return {};
  return {.league = league,
          .regular_weeks = season_year >= 2021 ? 18 : 17,
          .playoff_rounds = kPlayoffRounds,
          .playoff_seeds = season_year >= 2020 ? 7 : 6};
}

// Rounds down: 17 weeks give 8 played and 9 lined, 18 give 9 and 10.
int DemoWeeksPlayed(const SeasonShape& shape) {
  return shape.regular_weeks / 2;
}

int DemoWeeksLined(const SeasonShape& shape) {
  return DemoWeeksPlayed(shape) + 1;
}

// These ranges lie inside the limits of Clamped, so no clamping is needed here.
LeagueRatings InitialRatings(int teams, Rng& rng) {
  LeagueRatings ratings(static_cast<std::size_t>(teams));
  for (TeamRating& rating : ratings) {
    rating.offense_tenths = rng.Between(-60, 60);
    rating.defense_tenths = rng.Between(-60, 60);
    rating.pass_percent = rng.Between(52, 68);
  }
  return ratings;
}

LeagueRatings NextSeasonRatings(const LeagueRatings& ratings, Rng& rng) {
  LeagueRatings next(ratings.size());
  for (std::size_t i = 0; i < ratings.size(); ++i) {
    TeamRating rating = ratings[i];
    // The three draws are separate statements to fix their order; reordering them changes the
    // seasons a seed produces.
    const int offense_change = rng.Between(-35, 35);
    const int defense_change = rng.Between(-35, 35);
    const int style_change = rng.Between(-3, 3);
    // Six tenths of the old strength carries over: 60 becomes 36, and a change of 35 makes 71,
    // which Clamped cuts to 70. The pass share drifts without this pull.
    rating.offense_tenths = rating.offense_tenths * 6 / 10 + offense_change;
    rating.defense_tenths = rating.defense_tenths * 6 / 10 + defense_change;
    rating.pass_percent += style_change;
    next[i] = Clamped(rating);
  }
  return next;
}
