#pragma once
// The statistics file of a season, SeasonCode + "_stat.dat": W week blocks
// of N records (630 lines in the classic league, 704 in the modern one). The
// record of team n for week w is line (w - 1) x N + n: 68 digits in 26 fields. Field 1 is the week
// number once the record is entered ("00" while it is not); fields 2-22 are running totals, fields
// 23-26 the team's ranks at that week.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "seasondb/atomic_rewrite.h"
#include "seasondb/file_error.h"
#include "seasondb/team_table.h"

// Classic league: for classic layouts only, until every screen takes the
// installation's League.
inline constexpr int kStatWeeks = kClassicLeague.weeks;
inline constexpr int kStatRecordLength = 68;
inline constexpr int kStatFieldCount = 26;

// The temporary files in WorkDir of the two block writers.
inline constexpr std::string_view kStatEntryTempName = "stat.tmp";
inline constexpr std::string_view kStatImportTempName = "stats.tmp";

// The fields of a record, numbered as they are counted from 1.
enum class StatField {
  Week = 1,
  Games,
  PassAttempts,
  PassCompletions,
  PassingYards,
  PassingTouchdowns,
  InterceptionsThrown,
  PassAttemptsAllowed,
  PassCompletionsAllowed,
  PassingYardsAllowed,
  PassingTouchdownsAllowed,
  InterceptionsTaken,
  RushingAttempts,
  RushingYards,
  RushingTouchdowns,
  RushingAttemptsAllowed,
  RushingYardsAllowed,
  RushingTouchdownsAllowed,
  Fumbles,
  FieldGoals,
  PointsScored,
  PointsAllowed,
  OffensiveRunRank,
  OffensivePassRank,
  DefensiveRunRank,
  DefensivePassRank,
};

// Width of field k at index k - 1; they add up to the 68 characters.
inline constexpr std::array<int, kStatFieldCount> kStatFieldWidths = {
    2, 2, 3, 3, 4, 2, 2, 3, 3, 4, 2, 2, 3, 4, 2, 3, 4, 2, 2, 2, 3, 3, 2, 2, 2, 2};

constexpr int StatLine(const League& league, int team, int week) {
  return (week - 1) * league.teams + team;
}
static_assert(StatLine(kClassicLeague, 30, 21) == kClassicLeague.StatLines());
static_assert(StatLine(kModernLeague, 32, 22) == kModernLeague.StatLines());
static_assert(StatLine(kClassicLeague, 1, 2) == 31);

struct StatRecord {
  std::array<int, kStatFieldCount> fields{};  // field k at index k - 1

  int& operator[](StatField field) { return fields[static_cast<int>(field) - 1]; }
  int operator[](StatField field) const { return fields[static_cast<int>(field) - 1]; }
  // Field 1 is not "00". A record with figures but field 1 "00" is unentered.
  bool Entered() const { return fields[0] != 0; }
};

// The 26 fields at their fixed positions.
StatRecord SplitStatRecord(std::string_view line);
// The 26 fields walked from character 1: field 1 two characters wide, field
// k + 1 as wide as `widths[k - 1]` (the team table's digits, see StatWidths).
// Gives the same fields as SplitStatRecord while the table carries the
// fixed widths.
StatRecord SplitStatRecordByWidths(std::string_view line,
                                   std::span<const int, kStatPromptCount> widths);
// Field 1 as two digits and every further field zero-padded to its fixed width.
std::string JoinStatRecord(const StatRecord& record);

// The N records of week w (1 to W), team order; empty lines past the end.
std::vector<std::string> StatWeekBlock(const League& league,
                                       std::span<const std::string> stat_lines, int week);

// The sum of field 1 over the week's N records.
int WeekStateSum(const League& league, std::span<const std::string> stat_lines, int week);
enum class WeekStats { None, Some, All };
// 0: none; exactly N x w: all; 1 to N x w - 1: some; any other sum: none.
WeekStats WeekStatsState(const League& league, int sum, int week);

// A fresh statistics file: W x N records of 68 zeros.
std::vector<std::string> EmptyStatFile(const League& league);

// --- Files --------------------------------------------------------------------

[[nodiscard]] Result<std::vector<std::string>> ReadStatFile(const std::string& path);

// The lines that replace week block w (1 to W): N records in team order,
// missing ones as zeros, each fitted to 68 characters. None outside 1 to W.
std::vector<LineReplacement> StatWeekReplacements(const League& league, int week,
                                                  std::span<const std::string> records);

enum class StatBlockWriter { StatsEntry, UpdateImport };
// Replaces week block w of the file at `path` with `records` (N records in
// team order; missing ones written as zeros, each fitted to 68 characters)
// through stat.tmp (statistics entry) or stats.tmp (the update import). A
// week outside 1 to W writes nothing.
[[nodiscard]] Result<void> ReplaceStatWeek(const League& league, const std::string& path, int week,
                                           std::span<const std::string> records,
                                           StatBlockWriter writer);
