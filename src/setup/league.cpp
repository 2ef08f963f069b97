// The clubs' strengths, season by season.

#include <algorithm>

#include "setup/demo_internal.h"

namespace {

constexpr int kMaxRatingTenths = 70;  // seven points a game either way

// Keeps ratings bounded however many seasons are chained. The pass range is wider than the 52 to
// 68 of InitialRatings, which leaves room to drift.
TeamRating Clamped(TeamRating rating) {
  rating.offense_tenths = std::clamp(rating.offense_tenths, -kMaxRatingTenths, kMaxRatingTenths);
  rating.defense_tenths = std::clamp(rating.defense_tenths, -kMaxRatingTenths, kMaxRatingTenths);
  rating.pass_percent = std::clamp(rating.pass_percent, 48, 72);
  return rating;
}

}  // namespace

LeagueRatings InitialRatings(Rng& rng) {
  LeagueRatings ratings{};
  for (TeamRating& rating : ratings) {
    rating.offense_tenths = rng.Between(-60, 60);
    rating.defense_tenths = rng.Between(-60, 60);
    rating.pass_percent = rng.Between(52, 68);
  }
  return ratings;
}

LeagueRatings NextSeasonRatings(const LeagueRatings& ratings, Rng& rng) {
  LeagueRatings next{};
  for (std::size_t i = 0; i < ratings.size(); ++i) {
    TeamRating rating = ratings[i];
    // Named draws fix the order in which the generator is used, so a seed gives the same league
    // again.
    const int offense_change = rng.Between(-35, 35);
    const int defense_change = rng.Between(-35, 35);
    const int style_change = rng.Between(-3, 3);
    // Six tenths of the old rating carry over, which pulls clubs back towards the average of 0.
    // From 70 with a change of 35: 42 + 35 = 77, which Clamped cuts to 70.
    rating.offense_tenths = rating.offense_tenths * 6 / 10 + offense_change;
    rating.defense_tenths = rating.defense_tenths * 6 / 10 + defense_change;
    rating.pass_percent += style_change;
    next[i] = Clamped(rating);
  }
  return next;
}
