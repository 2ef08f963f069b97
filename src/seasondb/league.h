#pragma once
// The size of an installation's league. Two leagues exist: the classic one
// (30 teams, 15 games a week, 21 weeks) and the modern one (32 teams, 16
// games a week, 22 weeks: 18 regular weeks and four play-off rounds). The
// team table tells which: 58 lines hold 30 teams, 60 lines hold 32. Every
// line number and line length of the season files follows from the three
// numbers here; readers and writers take a League, never a size constant.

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

// The league whose team table has `line_count` lines; none for any other length.
constexpr std::optional<League> LeagueOfTeamTableLines(int line_count) {
  if (line_count == kClassicLeague.TeamTableLines()) return kClassicLeague;
  if (line_count == kModernLeague.TeamTableLines()) return kModernLeague;
  return std::nullopt;
}
