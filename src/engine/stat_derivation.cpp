// Statistic derivation: statistics lines into records, records of a span
// of weeks, and a team's record into expected points.

#include <cstdint>
#include <cstdio>
#include <utility>

#include "engine/engine.h"
#include "engine/engine_internal.h"

namespace {

MissingStatsHook& CurrentHook() {
  static MissingStatsHook hook;
  return hook;
}

// The end record less the start record for the running totals (fields 1
// to 22). The four rank fields are a standing, not a total: they stay the
// end record's, since a difference of two ranks is no rank.
StatRecord Difference(const StatRecord& end, const StatRecord& start) {
  StatRecord result = end;
  for (int k = 0; k < kLastTotalField; ++k) result.fields[k] = end.fields[k] - start.fields[k];
  return result;
}

// A statistics file held as strings, read through the same door as a
// line index of its one text.
struct StringLines {
  std::span<const std::string> lines;
  std::string_view Line(int n) const { return LineAt(lines, n); }
};

template <typename Lines>
StatRecord RecordOf(const League& league, Lines& stat_lines, int week, int team,
                    const StatFieldWidths& widths) {
  if (week < 1 || week > league.weeks || team < 1 || team > league.teams) return {};
  return SplitStatRecordByWidths(stat_lines.Line(StatLine(league, team, week)), widths);
}

template <typename Lines>
int LastEntered(const League& league, Lines& stat_lines, int team, const StatFieldWidths& widths) {
  for (int week = league.weeks; week >= 1; --week) {
    if (RecordOf(league, stat_lines, week, team, widths).Entered()) return week;
  }
  return 0;
}

// Loads one team into `slot`; false (and field 1 of the slot 0) when its
// statistics are missing, after the notice.
template <typename Lines, typename Table>
bool LoadTeam(const League& league, int n, int week, int team, Lines& lines,
              const StatFieldWidths& widths, const Table& team_table, StatRecord& slot) {
  auto record_of = [&](int record_week) {
    return RecordOf(league, lines, record_week, team, widths);
  };
  auto missing = [&](int missing_week) {
    ReportMissingStats(missing_week, team, TeamName(team_table, team));
    slot.fields[0] = 0;
    return false;
  };

  const int end_week = week - 1;
  const int start_week = week - 1 - n;

  if (n == 0) {
    const StatRecord record = record_of(end_week);
    if (!record.Entered()) return missing(end_week);
    slot = record;
    return true;
  }

  if (start_week >= 1) {
    const StatRecord start = record_of(start_week);
    if (!start.Entered()) return missing(start_week);
    const StatRecord end = record_of(end_week);
    if (!end.Entered()) return missing(end_week);
    slot = Difference(end, start);
    return true;
  }

  // The window reaches back to or past the first week of the file (always
  // the case for last season's file early in a season): take the team's
  // last n entered weeks instead.
  const int last_week = LastEntered(league, lines, team, widths);
  if (last_week == 0) return missing(1);
  const StatRecord end = record_of(last_week);
  if (last_week - n < 1) {
    slot = end;
    return true;
  }
  const StatRecord start = record_of(last_week - n);
  if (!start.Entered()) return missing(last_week - n);
  slot = Difference(end, start);
  return true;
}

template <typename Lines, typename Table>
void LoadBoth(const League& league, char mode, int week, int home_team, int visiting_team,
              Lines& stat_lines, const StatFieldWidths& widths, const Table& team_table,
              MatchupStats& slots) {
  const int n = WindowWeeks(mode);
  if (!LoadTeam(league, n, week, home_team, stat_lines, widths, team_table, slots.home)) return;
  LoadTeam(league, n, week, visiting_team, stat_lines, widths, team_table, slots.visitor);
}

// Numerator / denominator, or 0 when the denominator is 0.
double Ratio(double numerator, int denominator) {
  return denominator == 0 ? 0.0 : numerator / denominator;
}

// Yards per game gained by the plays that ended well, over the yards it
// takes to score a touchdown, at 7 points a touchdown. Used alike for
// passing (completions less interceptions) and rushing (attempts less
// fumbles).
double PlayPoints(int games, int plays, int lost_plays, int yards, int touchdowns) {
  if (touchdowns == 0 || games == 0 || plays == 0) return 0.0;
  const double yards_per_touchdown = static_cast<double>(yards) / touchdowns;
  if (yards_per_touchdown == 0.0) return 0.0;
  const double g = games;
  return ((plays / g - lost_plays / g) * (static_cast<double>(yards) / plays)) /
         yards_per_touchdown * 7;
}

}  // namespace

// --- Records -----------------------------------------------------------------

StatRecord WeekRecord(const League& league, std::span<const std::string> stat_lines, int week,
                      int team, const StatFieldWidths& widths) {
  StringLines lines{stat_lines};
  return RecordOf(league, lines, week, team, widths);
}

int LastEnteredWeek(const League& league, std::span<const std::string> stat_lines, int team,
                    const StatFieldWidths& widths) {
  StringLines lines{stat_lines};
  return LastEntered(league, lines, team, widths);
}

// --- Points ------------------------------------------------------------------

// A rank field may hold up to nine digits when the team table's widths
// differ from the fixed layout: the percent is reckoned in 64 bits.
double ScaleByRank(const League& league, double points, int rank) {
  const int bottom = league.teams - 10;  // the ranks past it add 5 % a place
  const std::int64_t percent = rank < 11       ? (11 - static_cast<std::int64_t>(rank)) * 5
                               : rank > bottom ? (static_cast<std::int64_t>(rank) - bottom) * 5
                                               : 0;
  if (rank < 11) return points - points * static_cast<double>(percent) / 100;
  return points + points * static_cast<double>(percent) / 100;
}

PointComponents TeamPoints(const League& league, const StatRecord& x, const StatRecord& y) {
  using enum StatField;
  const int games = x[Games];
  PointComponents points;
  points.passing = PlayPoints(games, x[PassCompletions], x[InterceptionsThrown], x[PassingYards],
                              x[PassingTouchdowns]);
  points.rushing =
      PlayPoints(games, x[RushingAttempts], x[Fumbles], x[RushingYards], x[RushingTouchdowns]);
  points.kicking = Ratio(x[FieldGoals], games) * 3;
  // What the touchdowns and the kicks do not explain of the points scored;
  // the kicking points taken off are the per-game figure. Reckoned in 64
  // bits: six times a nine-digit field does not fit an int.
  const std::int64_t unexplained = std::int64_t{x[PointsScored]} -
                                   6 * std::int64_t{x[PassingTouchdowns]} -
                                   6 * std::int64_t{x[RushingTouchdowns]};
  points.other = Ratio(static_cast<double>(unexplained) - points.kicking, games);

  points.rushing = ScaleByRank(league, points.rushing, y[DefensiveRunRank]);
  points.passing = ScaleByRank(league, points.passing, y[DefensivePassRank]);
  return points;
}

// --- Windows and loading -----------------------------------------------------

int WindowWeeks(char mode) {
  if (mode >= 'A' && mode <= 'U') return mode - 'A' + 1;
  return 0;
}

char WindowModeForWeeks(int n) {
  if (n < 1) return '1';
  if (n > kMaxWindowWeeks) n = kMaxWindowWeeks;
  return static_cast<char>('A' + n - 1);
}

void LoadMatchupStats(const League& league, char mode, int week, int home_team, int visiting_team,
                      std::span<const std::string> stat_lines, const StatFieldWidths& widths,
                      std::span<const std::string> team_table, MatchupStats& slots) {
  StringLines lines{stat_lines};
  LoadBoth(league, mode, week, home_team, visiting_team, lines, widths, team_table, slots);
}

void LoadMatchupStats(const League& league, char mode, int week, int home_team, int visiting_team,
                      LineIndex& stat_lines, const StatFieldWidths& widths,
                      std::span<const std::string_view> team_table, MatchupStats& slots) {
  LoadBoth(league, mode, week, home_team, visiting_team, stat_lines, widths, team_table, slots);
}

// --- Missing statistics ------------------------------------------------------

std::string MissingStatsMessage(std::string_view team_name, int week) {
  std::string message = "There are no stats entered for the ";
  message += team_name;
  message += " for WEEK#";
  message += std::to_string(week);
  message += ".";
  message += "  Please correct this stat entry or change your ";
  message += "prediction formula before viewing Computer Picks.";
  message += "  Press any key or click either mouse button.";
  return message;
}

MissingStatsHook SetMissingStatsHook(MissingStatsHook hook) {
  return std::exchange(CurrentHook(), std::move(hook));
}

void ReportMissingStats(int week, int team, std::string_view team_name) {
  MissingStatsReport report{.week = week,
                            .team = team,
                            .team_name = std::string(team_name),
                            .message = MissingStatsMessage(team_name, week)};
  if (CurrentHook()) {
    CurrentHook()(report);
  } else {
    std::fprintf(stderr, "DATA ERROR: %s\n", report.message.c_str());
  }
}
