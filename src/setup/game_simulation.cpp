// One game: its score and both clubs' figures, and the line on it.

#include <algorithm>

#include "setup/demo_internal.h"

namespace {

constexpr int kAveragePointsTenths = 215;
constexpr int kHomeFieldTenths = 15;

// Successes in `trials` draws of `permille` chance each.
int CountSuccesses(int trials, int permille, Rng& rng) {
  int successes = 0;
  for (int i = 0; i < trials; ++i) {
    if (rng.Below(1000) < permille) ++successes;
  }
  return successes;
}

int RoundToHalfPoint(int tenths) {
  return (tenths + 2) / 5 * 5;
}

TeamGame PlayOneSide(const TeamRating& attack, const TeamRating& defence, bool at_home, Rng& rng) {
  TeamGame game;
  const int expected = ExpectedPointsTenths(attack, defence, at_home);

  // Scoring: about 72 % of the points from touchdowns, the rest from kicks.
  const int touchdowns = std::min(kMaxTouchdowns, CountSuccesses(10, expected * 72 / 70, rng));
  game.field_goals = std::min(kMaxFieldGoals, CountSuccesses(6, expected * 14 / 9, rng));
  int points = 3 * game.field_goals;
  for (int td = 0; td < touchdowns; ++td) {
    const bool extra_point = rng.Chance(95);
    const bool through_the_air = rng.Chance(attack.pass_percent);
    points += extra_point ? 7 : 6;
    if (through_the_air) {
      ++game.passing_touchdowns;
    } else {
      ++game.rushing_touchdowns;
    }
  }
  game.points = points;

  // Passing.
  const int attempt_noise = rng.Between(-7, 7);
  game.pass_attempts =
      std::clamp(33 + (attack.pass_percent - 60) / 2 + attempt_noise, 15, kMaxPlays);
  const int accuracy_noise = rng.Between(-80, 80);
  const int completion_permille = std::clamp(
      610 + attack.offense_tenths / 2 - defence.defense_tenths / 3 + accuracy_noise, 400, 780);
  game.pass_completions = game.pass_attempts * completion_permille / 1000;
  const int length_noise = rng.Between(-20, 20);
  const int yards_per_catch_tenths =
      118 + attack.offense_tenths / 5 - defence.defense_tenths / 6 + length_noise;
  game.passing_yards = std::clamp(game.pass_completions * yards_per_catch_tenths / 10,
                                  game.passing_touchdowns, kMaxPassingYards);
  game.interceptions = std::min(kMaxTurnovers, CountSuccesses(4, 190, rng));

  // Running.
  const int carry_noise = rng.Between(-7, 7);
  game.rushing_attempts =
      std::clamp(27 + (60 - attack.pass_percent) / 2 + carry_noise, 12, kMaxPlays);
  const int carry_length_noise = rng.Between(-8, 8);
  const int yards_per_carry_tenths = std::max(
      15, 41 + attack.offense_tenths / 10 - defence.defense_tenths / 12 + carry_length_noise);
  game.rushing_yards = std::clamp(game.rushing_attempts * yards_per_carry_tenths / 10,
                                  game.rushing_touchdowns, kMaxRushingYards);
  game.fumbles = std::min(kMaxTurnovers, CountSuccesses(3, 200, rng));
  return game;
}

// A kick in overtime: the side that can still add a field goal wins.
void SettleTieOrShutout(GameResult& result, Rng& rng) {
  const bool home_kicks = rng.Chance(50);
  if (result.home.points != result.visitor.points) return;
  TeamGame& first = home_kicks ? result.home : result.visitor;
  TeamGame& second = home_kicks ? result.visitor : result.home;
  TeamGame& kicker = first.field_goals < kMaxFieldGoals ? first : second;
  if (kicker.field_goals >= kMaxFieldGoals) {
    // Both at their limit of kicks: the second side's missed extra point (or,
    // without a touchdown, a field goal taken off it) settles the game, which
    // keeps both within 47 points.
    if (second.passing_touchdowns + second.rushing_touchdowns > 0) {
      second.points -= 1;
    } else {
      second.field_goals -= 1;
      second.points -= 3;
    }
    return;
  }
  ++kicker.field_goals;
  kicker.points += 3;
}

}  // namespace

int ExpectedPointsTenths(const TeamRating& attack, const TeamRating& defence, bool at_home) {
  const int home_field = at_home ? kHomeFieldTenths : 0;
  return std::clamp(
      kAveragePointsTenths + attack.offense_tenths - defence.defense_tenths + home_field, 60, 400);
}

GameResult SimulateGame(const TeamRating& home, const TeamRating& visitor, Rng& rng) {
  GameResult result;
  result.home = PlayOneSide(home, visitor, true, rng);
  result.visitor = PlayOneSide(visitor, home, false, rng);
  // A 0-0 is a tie too; no score may read "0000", which means not entered.
  SettleTieOrShutout(result, rng);
  return result;
}

GameLine MakeGameLine(const TeamRating& home, const TeamRating& visitor, Rng& rng) {
  const int home_points = ExpectedPointsTenths(home, visitor, true);
  const int visitor_points = ExpectedPointsTenths(visitor, home, false);
  const int market_noise = rng.Between(-10, 10);
  const int total_noise = rng.Between(-20, 20);
  const bool total_off = rng.Chance(5);

  GameLine line;
  const int margin = home_points - visitor_points + market_noise;
  int spread = RoundToHalfPoint(margin < 0 ? -margin : margin);
  if (spread < 10) spread = 0;  // under a point: a pick'em, no favourite
  if (margin > 0) {
    line.sides.home_tenths = spread;
  } else {
    line.sides.visitor_tenths = spread;
  }
  line.total_tenths =
      total_off
          ? 0
          : std::clamp(RoundToHalfPoint(home_points + visitor_points + total_noise), 300, 600);
  return line;
}
