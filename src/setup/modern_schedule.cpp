// The modern league's regular season: eight divisions of four clubs, each
// division idle in one week.
//
// The season is planned division by division first. In a week a division
// plays among itself (two games), meets another division (four games, one
// of the four rounds in which each club of one meets each club of the
// other), or is idle. A bye week has one division idle, one among itself
// and three pairs of divisions; five weeks have every division among
// itself; the remaining weeks pair all eight. So every division is among
// itself six times (two rounds of three, home and away), idle once, and
// meets other divisions in every other week.

#include <array>

#include "setup/demo_internal.h"

namespace {

constexpr int kTeams = kModernLeague.teams;
constexpr int kDivisions = kModernDivisionCount;
constexpr int kSize = kModernDivisionSize;
constexpr int kSlots = kModernLeague.slots;
constexpr int kByeWeeks = kDivisions;     // one for each division
constexpr int kAmongThemselvesWeeks = 5;  // with a bye week's, six
constexpr int kFirstByeWeek = 5;          // byes from week 5 ...
constexpr int kLastWeeksWithoutByes = 3;  // ... to the fourth-last week
constexpr int kMostMeetings = 2;          // weeks two divisions meet, at most
constexpr int kPairingAttempts = 200;

constexpr int kIdle = -1;
constexpr int kUnplaced = -2;
// A week at the level of divisions: division d plays division opponent[d],
// itself (among itself) or nobody (kIdle).
using DivisionWeek = std::array<int, kDivisions>;

// The three rounds of four clubs among themselves: (a, b) and (c, d).
constexpr std::array<std::array<std::array<int, 2>, 2>, 3> kAmongRounds = {{
    {{{0, 1}, {2, 3}}},
    {{{0, 2}, {1, 3}}},
    {{{0, 3}, {1, 2}}},
}};

constexpr int Club(int division, int index) {
  return division * kSize + index + 1;
}

std::vector<int> Permutation(int n, Rng& rng) {
  std::vector<int> items;
  for (int i = 0; i < n; ++i) items.push_back(i);
  Shuffle(items, rng);
  return items;
}

using MeetingCounts = std::array<std::array<int, kDivisions>, kDivisions>;

// Pairs the divisions of `week` that are not yet placed, none with one it
// has met kMostMeetings times; false when the random pairing ran into a
// dead end.
bool TryPairDivisions(DivisionWeek& week, const MeetingCounts& met, Rng& rng) {
  std::vector<int> open;
  for (int d = 0; d < kDivisions; ++d) {
    if (week[static_cast<std::size_t>(d)] == kUnplaced) open.push_back(d);
  }
  Shuffle(open, rng);
  while (!open.empty()) {
    const int division = open.front();
    std::vector<std::size_t> candidates;
    for (std::size_t k = 1; k < open.size(); ++k) {
      if (met[static_cast<std::size_t>(division)][static_cast<std::size_t>(open[k])] <
          kMostMeetings) {
        candidates.push_back(k);
      }
    }
    if (candidates.empty()) return false;
    const std::size_t pick =
        candidates[static_cast<std::size_t>(rng.Below(static_cast<int>(candidates.size())))];
    const int other = open[pick];
    week[static_cast<std::size_t>(division)] = other;
    week[static_cast<std::size_t>(other)] = division;
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(pick));
    open.erase(open.begin());
  }
  return true;
}

// The season's weeks at the level of divisions, bye weeks first.
std::vector<DivisionWeek> PlanDivisionWeeks(int regular_weeks, Rng& rng) {
  // Which division is idle, and which among itself, in each bye week: never
  // the same one.
  const std::vector<int> idle = Permutation(kDivisions, rng);
  std::vector<int> among = Permutation(kDivisions, rng);
  for (;;) {
    bool clash = false;
    for (int i = 0; i < kDivisions; ++i) clash = clash || among[i] == idle[i];
    if (!clash) break;
    Shuffle(among, rng);
  }
  const int pairing_weeks = regular_weeks - kByeWeeks - kAmongThemselvesWeeks;
  for (;;) {
    std::vector<DivisionWeek> weeks;
    MeetingCounts met{};
    bool stuck = false;
    for (int w = 0; w < kByeWeeks + pairing_weeks && !stuck; ++w) {
      DivisionWeek week{};
      week.fill(kUnplaced);
      if (w < kByeWeeks) {
        week[static_cast<std::size_t>(idle[static_cast<std::size_t>(w)])] = kIdle;
        week[static_cast<std::size_t>(among[static_cast<std::size_t>(w)])] =
            among[static_cast<std::size_t>(w)];
      }
      bool paired = false;
      for (int attempt = 0; attempt < kPairingAttempts && !paired; ++attempt) {
        DivisionWeek trial = week;
        paired = TryPairDivisions(trial, met, rng);
        if (paired) week = trial;
      }
      if (!paired) {
        stuck = true;  // start the pairings afresh
        continue;
      }
      for (int d = 0; d < kDivisions; ++d) {
        const int other = week[static_cast<std::size_t>(d)];
        if (other != kIdle && other != d)
          ++met[static_cast<std::size_t>(d)][static_cast<std::size_t>(other)];
      }
      weeks.push_back(week);
    }
    if (stuck) continue;
    for (int w = 0; w < kAmongThemselvesWeeks; ++w) {
      DivisionWeek week{};
      for (int d = 0; d < kDivisions; ++d) week[static_cast<std::size_t>(d)] = d;
      weeks.push_back(week);
    }
    return weeks;
  }
}

// The clubs' games of each planned week.
std::vector<WeekMatchups> ClubGames(const std::vector<DivisionWeek>& plan, Rng& rng) {
  // Two divisions that meet play distinct rounds of the four.
  std::array<std::array<std::vector<int>, kDivisions>, kDivisions> rounds_left{};
  for (int a = 0; a < kDivisions; ++a) {
    for (int b = a + 1; b < kDivisions; ++b) {
      rounds_left[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
          Permutation(kSize, rng);
    }
  }
  // A division's six weeks among itself: three rounds, each home and away.
  std::array<std::vector<int>, kDivisions> among_left{};
  std::array<std::array<bool, 3>, kDivisions> first_leg_flipped{};
  for (int d = 0; d < kDivisions; ++d) {
    among_left[static_cast<std::size_t>(d)] = Permutation(2 * 3, rng);
    for (bool& flipped : first_leg_flipped[static_cast<std::size_t>(d)]) flipped = rng.Chance(50);
  }

  std::vector<WeekMatchups> weeks;
  for (const DivisionWeek& plan_week : plan) {
    WeekMatchups games;
    for (int d = 0; d < kDivisions; ++d) {
      const int other = plan_week[static_cast<std::size_t>(d)];
      if (other == kIdle || other < d) continue;
      if (other == d) {
        std::vector<int>& left = among_left[static_cast<std::size_t>(d)];
        const int item = left.back();
        left.pop_back();
        const int round = item % 3;
        const bool second_leg = item >= 3;
        const bool flipped =
            first_leg_flipped[static_cast<std::size_t>(d)][static_cast<std::size_t>(round)] !=
            second_leg;
        for (const auto& pair : kAmongRounds[static_cast<std::size_t>(round)]) {
          const int home = Club(d, pair[flipped ? 1 : 0]);
          const int visitor = Club(d, pair[flipped ? 0 : 1]);
          games.push_back({home, visitor});
        }
        continue;
      }
      std::vector<int>& left =
          rounds_left[static_cast<std::size_t>(d)][static_cast<std::size_t>(other)];
      const int round = left.back();
      left.pop_back();
      for (int k = 0; k < kSize; ++k) {
        int home = Club(d, k);
        int visitor = Club(other, (k + round) % kSize);
        if (rng.Chance(50)) std::swap(home, visitor);
        games.push_back({home, visitor});
      }
    }
    weeks.push_back(std::move(games));
  }
  return weeks;
}

}  // namespace

SeasonSchedule MakeModernSchedule(int regular_weeks, Rng& rng) {
  std::vector<WeekMatchups> games = ClubGames(PlanDivisionWeeks(regular_weeks, rng), rng);
  // The bye weeks go to eight of the middle weeks, the others anywhere else.
  std::vector<int> middle;
  for (int week = kFirstByeWeek; week <= regular_weeks - kLastWeeksWithoutByes; ++week) {
    middle.push_back(week);
  }
  Shuffle(middle, rng);
  std::vector<bool> is_bye_week(static_cast<std::size_t>(regular_weeks) + 1, false);
  for (int k = 0; k < kByeWeeks; ++k)
    is_bye_week[static_cast<std::size_t>(middle[static_cast<std::size_t>(k)])] = true;
  std::vector<WeekMatchups> full(games.begin() + kByeWeeks, games.end());
  Shuffle(full, rng);

  SeasonSchedule schedule;
  std::size_t next_bye = 0, next_full = 0;
  for (int week = 1; week <= regular_weeks; ++week) {
    WeekMatchups matchups =
        is_bye_week[static_cast<std::size_t>(week)] ? games[next_bye++] : full[next_full++];
    Shuffle(matchups, rng);
    matchups.resize(kSlots);  // the slots of idle clubs stay empty, at the end
    schedule.push_back(std::move(matchups));
  }
  static_assert(kTeams == kDivisions * kSize);
  return schedule;
}
