#pragma once
// The team table football.dat: 28 + N lines, and its length tells the
// league (58 lines hold 30 teams, 60 hold 32). Lines 1-25 are the statistic
// prompts, each ending in the digit that is the width of its statistics
// field; lines 26 to 25 + N the team names (team n on line 25 + n); line
// 26 + N the ATS and 27 + N the O/U strength factor (three digits, 050 to
// 250); line 28 + N the SeasonYear. The year line is always that line, both
// when it is read and when the rollover writes it, so that a team name of
// four characters can never be taken for the year. The accessors below read
// the league off the table's length; a table of any other length names no
// team, factor or year.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "seasondb/file_error.h"
#include "seasondb/league.h"

// Classic league: for classic layouts only, until every screen takes the
// installation's League.
inline constexpr int kTeamCount = kClassicLeague.teams;
inline constexpr int kStatPromptCount = 25;
inline constexpr int kStrengthFactorMin = 50;
inline constexpr int kStrengthFactorMax = 250;
inline constexpr int kStrengthFactorDefault = 160;
inline constexpr std::string_view kTeamTableName = "football.dat";
// The temporary file in WorkDir through which the strength factors are written.
inline constexpr std::string_view kStrengthFactorsTempName = "temp";

// Line 25 + n of the table for team n (1 to N).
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

// The name line of team n; empty outside 1 to N.
std::string TeamName(std::span<const std::string> table, int team);
std::string TeamName(std::span<const std::string_view> table, int team);

struct StrengthFactors {
  int ats = kStrengthFactorDefault;
  int ou = kStrengthFactorDefault;
};
// Lines 26 + N and 27 + N as numbers (0 when damaged; callers decide what
// 0 means).
StrengthFactors ReadStrengthFactors(std::span<const std::string> table);
StrengthFactors ReadStrengthFactors(std::span<const std::string_view> table);

// Line 28 + N: the SeasonYear as stored, e.g. "2001".
std::string SeasonYear(std::span<const std::string> table);
std::string SeasonYear(std::span<const std::string_view> table);
// Line 28 + N is four digits and nothing else. Any other year line (a trailing
// blank, a file of bare CR line ends read as one line, a short, empty or
// garbage file) names no season: nothing may be done with the table's year.
bool SeasonYearIntact(std::span<const std::string> table);
// What start-up tells the user about a damaged year line of the table at
// `path`; it names the file and the line.
std::string DamagedSeasonYearMessage(const League& league, std::string_view path);
// Characters 3-4 of a year text: "2001" gives "01". Missing characters read "0".
std::string SeasonCode(std::string_view season_year);
// The code of the season before: characters 3-4 of SeasonYear - 1 written as
// text ("2001" gives "00", "2000" gives "99").
std::string PreviousSeasonCode(std::string_view season_year);
// code + "_stat.dat".
std::string StatFileName(std::string_view season_code);

// The league of a table at `path` of `lines` lines, or the FileError that
// refuses a table of another length (naming the file and both lengths).
[[nodiscard]] Result<League> LeagueOfTeamTable(std::span<const std::string> table,
                                               const std::string& path);
[[nodiscard]] Result<League> LeagueOfTeamTable(std::span<const std::string_view> table,
                                               const std::string& path);

// --- Files --------------------------------------------------------------------

// The team table, refused (a FileError naming football.dat) when its length
// is no league's.
[[nodiscard]] Result<std::vector<std::string>> ReadTeamTable();
// The installation's league: the team table's length.
[[nodiscard]] Result<League> ReadLeague();
// The league of a table ReadTeamTable gave (the same check, no reading).
[[nodiscard]] Result<League> LeagueOfTeamTable(std::span<const std::string> table);
// DataDir + SeasonCode + "_stat.dat" of the stored SeasonYear.
[[nodiscard]] Result<std::string> CurrentStatPath();
// The same for SeasonYear - 1.
[[nodiscard]] Result<std::string> PreviousStatPath();
// Writes lines 26 + N and 27 + N through the temporary file "temp"; each factor is
// kept within 50 to 250 and written as three digits.
[[nodiscard]] Result<void> WriteStrengthFactors(const League& league,
                                                const StrengthFactors& factors);
