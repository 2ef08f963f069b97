#pragma once
// The schedule file schedule.dat: 125 + 25 S lines in six blocks (S the
// league's game slots a week: 500 lines for 15, 525 for 16), one line per
// week of 25 (or per game of S a week). In every pair the home team comes
// first.
//
//   lines 1-25     matchups of week w (line w): S groups of 4, home + visitor
//   lines 26-50    sides (line 25 + w): S groups of 6, home + visitor tenths
//   lines 51-75    totals (line 50 + w): S groups of 3, tenths
//   lines 76-100   scores (line 75 + w): S groups of 4, home + visitor points
//   then 25 S      adjustments of game g (line 100 + (w - 1) x S + g): 52
//   then 25        prediction formula of week w (line 100 + 25 S + w): 9

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "seasondb/atomic_rewrite.h"
#include "seasondb/file_error.h"
#include "seasondb/league.h"

inline constexpr int kScheduleWeeks = 25;
// Classic league: for classic layouts only, until every screen takes the
// installation's League.
inline constexpr int kGameSlots = kClassicLeague.slots;
inline constexpr int kMatchupLineLength = kClassicLeague.MatchupLineLength();
inline constexpr int kSidesLineLength = kClassicLeague.SidesLineLength();
inline constexpr int kTotalsLineLength = kClassicLeague.TotalsLineLength();
inline constexpr int kScoresLineLength = kClassicLeague.ScoresLineLength();
inline constexpr int kAdjustmentLength = 52;
inline constexpr int kFormulaLength = 9;
inline constexpr std::string_view kScheduleName = "schedule.dat";

// The temporary files in WorkDir of the schedule's writers.
inline constexpr std::string_view kScheduleEntryTempName = "sched.tmp";
inline constexpr std::string_view kSpreadEntryTempName = "spread.tmp";
inline constexpr std::string_view kScoreEntryTempName = "scores.tmp";
inline constexpr std::string_view kUpdateImportTempName = "sched.tmp";
inline constexpr std::string_view kAdjustmentsTempName = "temp.txt";
inline constexpr std::string_view kFormulaTempName = "temp";

constexpr int MatchupLine(int week) {
  return week;
}
constexpr int SidesLine(int week) {
  return 25 + week;
}
constexpr int TotalsLine(int week) {
  return 50 + week;
}
constexpr int ScoresLine(int week) {
  return 75 + week;
}
constexpr int AdjustmentLine(const League& league, int week, int slot) {
  return 100 + (week - 1) * league.slots + slot;
}
constexpr int FormulaLine(const League& league, int week) {
  return 100 + league.AdjustmentLines() + week;
}
static_assert(AdjustmentLine(kClassicLeague, 21, 15) == 415);
static_assert(AdjustmentLine(kClassicLeague, 25, 15) == 475);
static_assert(FormulaLine(kClassicLeague, 25) == kClassicLeague.ScheduleLines());
static_assert(AdjustmentLine(kModernLeague, 25, 16) == 500);
static_assert(FormulaLine(kModernLeague, 25) == kModernLeague.ScheduleLines());

// First character (from 1) of slot g's group in each block.
constexpr int MatchupPosition(int slot) {
  return 4 * slot - 3;
}
constexpr int SidesPosition(int slot) {
  return 6 * slot - 5;
}
constexpr int TotalsPosition(int slot) {
  return 3 * slot - 2;
}
constexpr int ScoresPosition(int slot) {
  return 4 * slot - 3;
}

struct Matchup {
  int home = 0;  // TeamNumber, 0 for an empty slot
  int visitor = 0;
  bool Empty() const { return home == 0 && visitor == 0; }
  bool operator==(const Matchup&) const = default;
};

enum class Favourite { None, Home, Visitor };

struct Sides {
  int home_tenths = 0;     // points the home team gives, in tenths
  int visitor_tenths = 0;  // points the visiting team gives, in tenths
  // The side whose part is not zero; None when both are (not entered, off,
  // or a pick'em). A damaged group with both parts set names the home team.
  Favourite FavouriteSide() const;
  // The favourite's spread, 0 when there is none.
  int SpreadTenths() const;
  bool operator==(const Sides&) const = default;
};

struct Score {
  int home = 0;
  int visitor = 0;
  bool Entered() const { return home != 0 || visitor != 0; }  // "0000": not entered
  bool operator==(const Score&) const = default;
};

// A week's groups, slot g at index g - 1, the league's S of them (see
// SlotArray in league.h).
using Matchups = SlotArray<Matchup>;
using SidesLineGroups = SlotArray<Sides>;
using Totals = SlotArray<int>;  // tenths, 0 = not entered or off
using Scores = SlotArray<Score>;

// The league's S groups of a line.
Matchups ParseMatchups(const League& league, std::string_view line);
SidesLineGroups ParseSides(const League& league, std::string_view line);
Totals ParseTotals(const League& league, std::string_view line);
Scores ParseScores(const League& league, std::string_view line);

// The first S groups as a line of the block, whatever the array's size.
std::string JoinMatchups(const League& league, const Matchups& matchups);
std::string JoinSides(const League& league, const SidesLineGroups& sides);
std::string JoinTotals(const League& league, const Totals& totals);
std::string JoinScores(const League& league, const Scores& scores);

// The texts of slot g (1 to S) of a block's line, "0"-padded when short.
// The line groups are read as numbers: a part that is no number is "000",
// and a sides group with both parts set keeps only the home team's.
std::string MatchupGroup(std::string_view matchup_line, int slot);
std::string SidesGroup(std::string_view sides_line, int slot);
std::string TotalsGroup(std::string_view totals_line, int slot);
std::string ScoresGroup(std::string_view scores_line, int slot);

// A sides group shown as its favourite's value with a point ("000035" is
// "03.5"), "00.0" when both parts are "000".
std::string SidesDisplay(std::string_view sides_group);

// How much of a week's schedule has been entered, from its matchup line.
enum class WeekGames { None, Partial, Full };
WeekGames WeekGamesState(const League& league, std::string_view matchup_line);

// A game's adjustment record, the 52 characters of line 100 + (w - 1) x S + g:
// the home team's eleven personnel items of two characters each (1-22), the
// visiting team's (23-44), and the four game items (45-52). The parts are
// kept as stored; what each item means is the engine's (ApplyAdjustments).
inline constexpr int kAdjustmentSideLength = 22;
inline constexpr int kAdjustmentGameLength = 8;
static_assert(2 * kAdjustmentSideLength + kAdjustmentGameLength == kAdjustmentLength);
// Positions (from 1) of the game items inside the game part: field
// condition (one digit), home field (tenths), the trend's team ("1" the home
// team) and its tenths, and the weather (tenths).
inline constexpr int kFieldConditionAt = 1;
inline constexpr int kHomeFieldAt = 2;
inline constexpr int kTrendSideAt = 4;
inline constexpr int kTrendAt = 5;
inline constexpr int kWeatherAt = 7;

struct AdjustmentRecord {
  std::string home = std::string(kAdjustmentSideLength, '0');
  std::string visitor = std::string(kAdjustmentSideLength, '0');
  std::string game_part = std::string(kAdjustmentGameLength, '0');
};
// The record of a line fitted with "0" to 52 characters; the join fits each
// part to its length.
AdjustmentRecord ParseAdjustment(std::string_view line);
std::string JoinAdjustment(const AdjustmentRecord& record);

// A week's prediction formula, the 9 characters of line 100 + 25 S + w:
//   1     window of the current statistics ("1" the season to date, "A" to
//         "U" the last 1 to 21 weeks; the engine reads anything else as "1")
//   2     "1": a prediction from last season's statistics, 3-4 its weeks
//   5     "1": a prediction from past meetings, 6-7 its seasons
//   8     "1": the computer's scores with the week's adjustments
//   9     unused, written as "0"
// Counts are kept as stored; the engine takes a count of 0 for 5.
struct PredictionFormula {
  char window_mode = '0';
  bool last_season = false;
  int last_season_weeks = 0;  // 0..99
  bool history = false;
  int history_seasons = 0;  // 0..99
  bool adjusted = false;
  bool operator==(const PredictionFormula&) const = default;
};
// A switch is on only for "1"; counts read as FieldNumber reads them.
PredictionFormula ParseFormula(std::string_view line);
std::string JoinFormula(const PredictionFormula& formula);

// One week of the schedule, parsed.
struct ScheduleWeek {
  League league;  // the league it was read for: its S slots hold the games
  int week = 0;
  Matchups matchups{};
  SidesLineGroups sides{};
  Totals totals{};
  Scores scores{};
  SlotArray<AdjustmentRecord> adjustments{};
  PredictionFormula formula;
};
ScheduleWeek ParseScheduleWeek(const League& league, std::span<const std::string> schedule,
                               int week);
ScheduleWeek ParseScheduleWeek(const League& league, std::span<const std::string_view> schedule,
                               int week);

// The schedule of a new season: every block filled with zeros.
std::vector<std::string> EmptySchedule(const League& league);

// --- Files --------------------------------------------------------------------
//
// Every writer replaces whole lines through its temporary file; texts are
// fitted to their block's length ("0"-padded or cut) so the grid keeps its
// shape. Weeks outside 1 to 25 and slots outside 1 to S write nothing.

[[nodiscard]] Result<std::vector<std::string>> ReadSchedule();
[[nodiscard]] Result<ScheduleWeek> ReadScheduleWeek(const League& league, int week);

// Schedule entry: line w through sched.tmp.
[[nodiscard]] Result<void> WriteWeekMatchups(const League& league, int week,
                                             std::string_view matchup_line);
// Spread entry: lines 25 + w and 50 + w through spread.tmp.
[[nodiscard]] Result<void> WriteWeekLines(const League& league, int week,
                                          std::string_view sides_line,
                                          std::string_view totals_line);
// Score entry: line 75 + w through scores.tmp.
[[nodiscard]] Result<void> WriteWeekScores(const League& league, int week,
                                           std::string_view scores_line);
// The lines the weekly update import replaces: w, 25 + w, 50 + w and the
// scores line of week w - 1 (of week 1 when w is 1). None outside 1 to 25.
std::vector<LineReplacement> WeekUpdateReplacements(const League& league, int week,
                                                    std::string_view matchup_line,
                                                    std::string_view sides_line,
                                                    std::string_view totals_line,
                                                    std::string_view previous_scores_line);
// Weekly update import: those lines through sched.tmp.
[[nodiscard]] Result<void> WriteWeekUpdate(const League& league, int week,
                                           std::string_view matchup_line,
                                           std::string_view sides_line,
                                           std::string_view totals_line,
                                           std::string_view previous_scores_line);
// Adjustment screens: the week's S adjustment lines through temp.txt; any
// other number of lines writes nothing.
[[nodiscard]] Result<void> WriteWeekAdjustments(const League& league, int week,
                                                std::span<const std::string> adjustments);
// Formula settings: line 100 + 25 S + w through temp.
[[nodiscard]] Result<void> WriteWeekFormula(const League& league, int week,
                                            std::string_view formula);
