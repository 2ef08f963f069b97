#pragma once
// The size of an installation's league. Two leagues exist: the classic one
// (30 teams, 15 games a week, 21 weeks) and the modern one (32 teams, 16
// games a week, 22 weeks: 18 regular weeks and four play-off rounds). The
// team table tells which: 58 lines hold 30 teams, 60 lines hold 32. Every
// line number and line length of the season files follows from the three
// numbers here; readers and writers take a League, never a size constant.

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <optional>

struct League {
  int teams = 30;  // N: 30 or 32
  int slots = 15;  // S = N / 2 game slots a week
  int weeks = 21;  // W: selectable weeks, the statistics files' week blocks

  // The team table's length: 25 prompts, N names, two factors, the year.
  constexpr int TeamTableLines() const { return 28 + teams; }
  constexpr int AtsFactorLine() const { return 26 + teams; }
  constexpr int OuFactorLine() const { return 27 + teams; }
  constexpr int SeasonYearLine() const { return 28 + teams; }
  // schedule.dat: 125 + 25 S lines.
  constexpr int ScheduleLines() const { return 125 + 25 * slots; }
  // schedule.dat's groups: S of 4, 6, 3 and 4 characters a line.
  constexpr int MatchupLineLength() const { return 4 * slots; }
  constexpr int SidesLineLength() const { return 6 * slots; }
  constexpr int TotalsLineLength() const { return 3 * slots; }
  constexpr int ScoresLineLength() const { return 4 * slots; }
  // schedule.dat's adjustment lines: one for each slot of the 25 weeks.
  constexpr int AdjustmentLines() const { return 25 * slots; }
  // The statistics files: W week blocks of N records.
  constexpr int StatLines() const { return weeks * teams; }
  // com_pick.dat and the members' pick files: 25 lines of 3 S characters.
  constexpr int PickLineLength() const { return 3 * slots; }
  // update.dat: the week, N records, then matchups, sides, totals, scores.
  constexpr int UpdateLines() const { return 5 + teams; }

  constexpr bool operator==(const League&) const = default;
};

inline constexpr League kClassicLeague{.teams = 30, .slots = 15, .weeks = 21};
inline constexpr League kModernLeague{.teams = 32, .slots = 16, .weeks = 22};
// The largest league: the size of fixed arrays that hold either one.
inline constexpr int kMaxTeams = kModernLeague.teams;
inline constexpr int kMaxGameSlots = kModernLeague.slots;
inline constexpr int kMaxWeeks = kModernLeague.weeks;

static_assert(kClassicLeague.ScheduleLines() == 500 && kModernLeague.ScheduleLines() == 525);
static_assert(kClassicLeague.StatLines() == 630 && kModernLeague.StatLines() == 704);
static_assert(kClassicLeague.UpdateLines() == 35 && kModernLeague.UpdateLines() == 37);

// One value for each game slot of a week: room for the largest league, and
// as many slots in use as the league has (size(), and what a range-for
// walks). Index g - 1 holds slot g; any index below kMaxGameSlots may be
// read or set, and slots past size() stay as they were made (zeros). A
// default-made array uses no slot: the parsers and SlotArray(league) give
// the league's S.
template <typename T>
class SlotArray {
 public:
  constexpr SlotArray() = default;
  constexpr explicit SlotArray(const League& league)
      : _count(static_cast<std::size_t>(league.slots)) {}

  constexpr T& operator[](std::size_t index) { return _items[index]; }
  constexpr const T& operator[](std::size_t index) const { return _items[index]; }
  constexpr std::size_t size() const { return _count; }
  constexpr T* begin() { return _items.data(); }
  constexpr T* end() { return _items.data() + _count; }
  constexpr const T* begin() const { return _items.data(); }
  constexpr const T* end() const { return _items.data() + _count; }
  constexpr T* data() { return _items.data(); }
  constexpr const T* data() const { return _items.data(); }

  // The same slots in use holding the same values.
  constexpr bool operator==(const SlotArray& other) const requires std::equality_comparable<T> {
    return _count == other._count && std::equal(begin(), end(), other.begin());
  }

 private:
  std::array<T, kMaxGameSlots> _items{};
  std::size_t _count = 0;
};

// The league whose team table has `line_count` lines; none for any other length.
constexpr std::optional<League> LeagueOfTeamTableLines(int line_count) {
  if (line_count == kClassicLeague.TeamTableLines()) return kClassicLeague;
  if (line_count == kModernLeague.TeamTableLines()) return kModernLeague;
  return std::nullopt;
}
