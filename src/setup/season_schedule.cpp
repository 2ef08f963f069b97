// The classic season's seventeen weeks of matchups.

#include <algorithm>
#include <array>
#include <utility>

#include "setup/demo_internal.h"

namespace {

constexpr int kDivisionRounds = kDivisionSize - 1;               // 5
constexpr int kCrossWeeks = kSeasonWeeks - 2 * kDivisionRounds;  // 7
constexpr int kMatchingAttempts = 500;

constexpr int kTeams = kClassicLeague.teams;

using Week = WeekMatchups;

// Two rounds of every division among itself: the circle method pairs six
// clubs in five rounds; the second time round the other club is at home.
std::vector<Week> DivisionWeeks(Rng& rng) {
  std::vector<Week> first(kDivisionRounds), second(kDivisionRounds);
  for (int division = 0; division < kDivisionCount; ++division) {
    std::vector<int> clubs;
    for (int k = 1; k <= kDivisionSize; ++k) clubs.push_back(division * kDivisionSize + k);
    Shuffle(clubs, rng);
    for (int round = 0; round < kDivisionRounds; ++round) {
      // Position 0 stays; the others turn one place a round.
      std::array<int, kDivisionSize> order{};
      order[0] = clubs[0];
      for (int k = 1; k < kDivisionSize; ++k) {
        order[static_cast<std::size_t>(k)] =
            clubs[static_cast<std::size_t>(1 + (k - 1 + round) % (kDivisionSize - 1))];
      }
      for (int pair = 0; pair < kDivisionSize / 2; ++pair) {
        int home = order[static_cast<std::size_t>(pair)];
        int visitor = order[static_cast<std::size_t>(kDivisionSize - 1 - pair)];
        if (rng.Chance(50)) std::swap(home, visitor);
        first[static_cast<std::size_t>(round)].push_back({home, visitor});
        second[static_cast<std::size_t>(round)].push_back({visitor, home});
      }
    }
  }
  std::vector<Week> weeks = first;
  weeks.insert(weeks.end(), second.begin(), second.end());
  return weeks;
}

using MetTable = std::array<std::array<bool, kTeams + 1>, kTeams + 1>;

// One week pairing every club with one of another division that it has not
// met yet; empty when the random pairing ran into a dead end.
Week TryCrossWeek(const MetTable& met, Rng& rng) {
  std::vector<int> open;
  for (int team = 1; team <= kTeams; ++team) open.push_back(team);
  Shuffle(open, rng);
  Week week;
  while (!open.empty()) {
    const int team = open.front();
    std::vector<std::size_t> candidates;
    for (std::size_t k = 1; k < open.size(); ++k) {
      const int other = open[k];
      if (DivisionOf(other) != DivisionOf(team) && !met[team][other]) candidates.push_back(k);
    }
    if (candidates.empty()) return {};
    const std::size_t pick =
        candidates[static_cast<std::size_t>(rng.Below(static_cast<int>(candidates.size())))];
    const int other = open[pick];
    if (rng.Chance(50)) {
      week.push_back({team, other});
    } else {
      week.push_back({other, team});
    }
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(pick));
    open.erase(open.begin());
  }
  return week;
}

std::vector<Week> CrossDivisionWeeks(Rng& rng) {
  std::vector<Week> weeks;
  MetTable met{};
  while (static_cast<int>(weeks.size()) < kCrossWeeks) {
    Week week;
    for (int attempt = 0; attempt < kMatchingAttempts && week.empty(); ++attempt) {
      week = TryCrossWeek(met, rng);
    }
    if (week.empty()) {
      // Practically never reached with 24 possible opponents a club; start
      // the cross-division weeks afresh rather than repeat a pair.
      weeks.clear();
      met = MetTable{};
      continue;
    }
    for (const Matchup& game : week) {
      met[game.home][game.visitor] = true;
      met[game.visitor][game.home] = true;
    }
    weeks.push_back(std::move(week));
  }
  return weeks;
}

}  // namespace

SeasonSchedule MakeSeasonSchedule(Rng& rng) {
  std::vector<Week> weeks = DivisionWeeks(rng);
  std::vector<Week> cross = CrossDivisionWeeks(rng);
  weeks.insert(weeks.end(), cross.begin(), cross.end());
  Shuffle(weeks, rng);
  for (Week& week : weeks) Shuffle(week, rng);
  return weeks;
}
