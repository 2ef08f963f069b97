#pragma once
// The team table football.dat: 58 lines. Lines 1-25 are the statistic
// prompts, each ending in the digit that is the width of its statistics
// field; lines 26-55 the team names (team n on line 25 + n); line 56 the ATS
// and line 57 the O/U strength factor (three digits, 050 to 250); line 58
// the SeasonYear. The year line is always line 58, both when it is read and
// when the rollover writes it, so that a stray line after it (or a team name
// of four characters) can never be taken for the year.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "seasondb/file_error.h"

inline constexpr int kTeamCount = 30;
inline constexpr int kStatPromptCount = 25;
inline constexpr int kTeamTableLines = 58;
inline constexpr int kAtsFactorLine = 56;
inline constexpr int kOuFactorLine = 57;
inline constexpr int kSeasonYearLine = 58;
inline constexpr int kStrengthFactorMin = 50;
inline constexpr int kStrengthFactorMax = 250;
inline constexpr int kStrengthFactorDefault = 160;
inline constexpr std::string_view kTeamTableName = "football.dat";
// The temporary file in WorkDir through which the strength factors are written.
inline constexpr std::string_view kStrengthFactorsTempName = "temp";

// Line 25 + n of the table for team n (1 to 30).
constexpr int TeamNameLine(int team) {
  return 25 + team;
}

struct StatPrompt {
  std::string prompt;  // the line without its last character
  int width = 0;       // the last character as a number (0 when it is no digit)
};

// Prompt k (1 to 25): line k of the table.
StatPrompt StatPromptOf(std::span<const std::string> table, int k);
// The 25 widths, statistic k at index k - 1.
std::array<int, kStatPromptCount> StatWidths(std::span<const std::string> table);
std::array<int, kStatPromptCount> StatWidths(std::span<const std::string_view> table);

// The name line of team n; empty outside 1 to 30.
std::string TeamName(std::span<const std::string> table, int team);
std::string TeamName(std::span<const std::string_view> table, int team);

struct StrengthFactors {
  int ats = kStrengthFactorDefault;
  int ou = kStrengthFactorDefault;
};
// Lines 56 and 57 as numbers (0 when damaged; callers decide what 0 means).
StrengthFactors ReadStrengthFactors(std::span<const std::string> table);

// Line 58: the SeasonYear as stored, e.g. "2001".
std::string SeasonYear(std::span<const std::string> table);
std::string SeasonYear(std::span<const std::string_view> table);
// Line 58 is four digits and nothing else. Any other year line (a trailing
// blank, a short, empty or garbage file) names no season: nothing may be done with the table's
// year.
bool SeasonYearIntact(std::span<const std::string> table);
// What start-up tells the user about a damaged year line of the table at
// `path`; it names the file and the line.
std::string DamagedSeasonYearMessage(std::string_view path);
// Characters 3-4 of a year text: "2001" gives "01". Missing characters read "0".
std::string SeasonCode(std::string_view season_year);
// The code of the season before: characters 3-4 of SeasonYear - 1 written as
// text ("2001" gives "00", "2000" gives "99").
std::string PreviousSeasonCode(std::string_view season_year);
// code + "_stat.dat".
std::string StatFileName(std::string_view season_code);

// --- Files --------------------------------------------------------------------

[[nodiscard]] Result<std::vector<std::string>> ReadTeamTable();
// DataDir + SeasonCode + "_stat.dat" of the stored SeasonYear.
[[nodiscard]] Result<std::string> CurrentStatPath();
// The same for SeasonYear - 1.
[[nodiscard]] Result<std::string> PreviousStatPath();
// Writes lines 56 and 57 through the temporary file "temp"; each factor is
// kept within 50 to 250 and written as three digits.
[[nodiscard]] Result<void> WriteStrengthFactors(const StrengthFactors& factors);
