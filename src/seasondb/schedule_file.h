#pragma once
// The schedule file schedule.dat: 500 lines in six blocks, one line per week
// of 25 (or per game of 15 a week). In every pair the home team comes first.
//
//   lines 1-25     matchups of week w (line w): 15 groups of 4, home + visitor
//   lines 26-50    sides (line 25 + w): 15 groups of 6, home + visitor tenths
//   lines 51-75    totals (line 50 + w): 15 groups of 3, tenths
//   lines 76-100   scores (line 75 + w): 15 groups of 4, home + visitor points
//   lines 101-475  adjustments of game g (line 100 + (w - 1) x 15 + g): 52
//   lines 476-500  prediction formula of week w (line 475 + w): 9

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "seasondb/atomic_rewrite.h"
#include "seasondb/file_error.h"

inline constexpr int kScheduleWeeks = 25;
inline constexpr int kGameSlots = 15;
inline constexpr int kScheduleLines = 500;
inline constexpr int kMatchupLineLength = 60;
inline constexpr int kSidesLineLength = 90;
inline constexpr int kTotalsLineLength = 45;
inline constexpr int kScoresLineLength = 60;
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
constexpr int AdjustmentLine(int week, int slot) {
  return 100 + (week - 1) * 15 + slot;
}
constexpr int FormulaLine(int week) {
  return 475 + week;
}
static_assert(AdjustmentLine(21, 15) == 415);
static_assert(AdjustmentLine(25, 15) == 475);
static_assert(FormulaLine(25) == kScheduleLines);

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
};

struct Score {
  int home = 0;
  int visitor = 0;
  bool Entered() const { return home != 0 || visitor != 0; }  // "0000": not entered
};

using Matchups = std::array<Matchup, kGameSlots>;
using SidesLineGroups = std::array<Sides, kGameSlots>;
using Totals = std::array<int, kGameSlots>;  // tenths, 0 = not entered or off
using Scores = std::array<Score, kGameSlots>;

Matchups ParseMatchups(std::string_view line);
SidesLineGroups ParseSides(std::string_view line);
Totals ParseTotals(std::string_view line);
Scores ParseScores(std::string_view line);

std::string JoinMatchups(const Matchups& matchups);
std::string JoinSides(const SidesLineGroups& sides);
std::string JoinTotals(const Totals& totals);
std::string JoinScores(const Scores& scores);

// The texts of slot g (1 to 15) of a block's line, "0"-padded when short.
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
WeekGames WeekGamesState(std::string_view matchup_line);

// A game's adjustment record, the 52 characters of line 100 + (w - 1) x 15 + g:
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

// A week's prediction formula, the 9 characters of line 475 + w:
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
  int week = 0;
  Matchups matchups{};
  SidesLineGroups sides{};
  Totals totals{};
  Scores scores{};
  std::array<AdjustmentRecord, kGameSlots> adjustments{};
  PredictionFormula formula;
};
ScheduleWeek ParseScheduleWeek(std::span<const std::string> schedule, int week);

// The schedule of a new season: every block filled with zeros.
std::vector<std::string> EmptySchedule();

// --- Files --------------------------------------------------------------------
//
// Every writer replaces whole lines through its temporary file; texts are
// fitted to their block's length ("0"-padded or cut) so the grid keeps its
// shape. Weeks outside 1 to 25 and slots outside 1 to 15 write nothing.

[[nodiscard]] Result<std::vector<std::string>> ReadSchedule();
[[nodiscard]] Result<ScheduleWeek> ReadScheduleWeek(int week);

// Schedule entry: line w through sched.tmp.
[[nodiscard]] Result<void> WriteWeekMatchups(int week, std::string_view matchup_line);
// Spread entry: lines 25 + w and 50 + w through spread.tmp.
[[nodiscard]] Result<void> WriteWeekLines(int week, std::string_view sides_line,
                                          std::string_view totals_line);
// Score entry: line 75 + w through scores.tmp.
[[nodiscard]] Result<void> WriteWeekScores(int week, std::string_view scores_line);
// The lines the weekly update import replaces: w, 25 + w, 50 + w and the
// scores line of week w - 1 (of week 1 when w is 1). None outside 1 to 25.
std::vector<LineReplacement> WeekUpdateReplacements(int week, std::string_view matchup_line,
                                                    std::string_view sides_line,
                                                    std::string_view totals_line,
                                                    std::string_view previous_scores_line);
// Weekly update import: those lines through sched.tmp.
[[nodiscard]] Result<void> WriteWeekUpdate(int week, std::string_view matchup_line,
                                           std::string_view sides_line,
                                           std::string_view totals_line,
                                           std::string_view previous_scores_line);
// Adjustment screens: the week's 15 adjustment lines through temp.txt.
[[nodiscard]] Result<void> WriteWeekAdjustments(
    int week, std::span<const std::string, kGameSlots> adjustments);
// Formula settings: line 475 + w through temp.
[[nodiscard]] Result<void> WriteWeekFormula(int week, std::string_view formula);
