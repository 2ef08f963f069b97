/*
 * Takes prompts, team names, strength factors and the year out of the team table's lines, derives
 * the statistics file names from the year, and writes the factors back. The number of lines
 * selects the league and the league gives the line numbers, so names, factors and year are looked
 * up only after the length is recognised; the prompts sit on fixed lines and need no league. The
 * templates hold the logic once for tables of strings and of views, and the public overloads
 * forward to them. The functions that read from disk go through ReadTeamTable, which turns an
 * unknown length into an error, where the accessors give empty text or zeros.
 */
#include "seasondb/team_table.h"

#include <algorithm>
#include <optional>

#include "seasondb/atomic_rewrite.h"
#include "seasondb/paths.h"
#include "seasondb/text_file.h"

namespace {

// The field width a prompt line ends in: its last character as a digit, or
// 0 when that is no digit.
int WidthDigit(std::string_view line) {
  // back() on an empty view is undefined, so a blank stands in for it; being no digit, it gives
  // width 0.
  const char last = line.empty() ? ' ' : line.back();
  return (last >= '0' && last <= '9') ? last - '0' : 0;
}

// The team table held as strings or as views of one text.
template <typename Lines>
StatPrompt PromptOf(const Lines& table, int k) {
  const std::string_view line = LineAt(table, k);
  if (line.empty()) return {};
  // The last character is cut off even when it is no digit: a line "Games2" gives "Games" and 2,
  // "Games" gives "Game" and 0.
  return StatPrompt{.prompt = std::string(line.substr(0, line.size() - 1)),
                    .width = WidthDigit(line)};
}

template <typename Lines>
std::array<int, kStatPromptCount> WidthsOf(const Lines& table) {
  std::array<int, kStatPromptCount> widths{};
  for (int k = 1; k <= kStatPromptCount; ++k) widths[k - 1] = WidthDigit(LineAt(table, k));
  return widths;
}

// The league the table's length tells, if any.
template <typename Lines>
std::optional<League> TableLeague(const Lines& table) {
  return LeagueOfTeamTableLines(static_cast<int>(table.size()));
}

template <typename Lines>
std::string NameOf(const Lines& table, int team) {
  const std::optional<League> league = TableLeague(table);
  if (!league || team < 1 || team > league->teams) return {};
  return std::string(LineAt(table, TeamNameLine(team)));
}

// The result points into the table's lines and must not outlive them; SeasonYear copies it into a
// string before returning.
template <typename Lines>
std::string_view YearLineOf(const Lines& table) {
  const std::optional<League> league = TableLeague(table);
  return league ? LineAt(table, league->SeasonYearLine()) : std::string_view{};
}

template <typename Lines>
Result<League> LeagueOfLines(const Lines& table, const std::string& path) {
  if (const std::optional<League> league = TableLeague(table)) return *league;
  // The error number is 0 because no system call failed; the reason text carries the explanation.
  return FileError{.operation = "read",
                   .path = path,
                   .error_number = 0,
                   .reason = "it has " + std::to_string(table.size()) +
                             " lines; a team table holds " +
                             std::to_string(kClassicLeague.TeamTableLines()) + " lines (" +
                             std::to_string(kClassicLeague.teams) + " teams) or " +
                             std::to_string(kModernLeague.TeamTableLines()) + " (" +
                             std::to_string(kModernLeague.teams) + " teams)"};
}

template <typename Lines>
StrengthFactors FactorsOf(const Lines& table) {
  const std::optional<League> league = TableLeague(table);
  // The zeros are spelled out because a default StrengthFactors holds 160 for both, which would
  // look like a factor read from the table.
  if (!league) return StrengthFactors{.ats = 0, .ou = 0};
  return StrengthFactors{.ats = FieldNumber(LineAt(table, league->AtsFactorLine()), 1, 3),
                         .ou = FieldNumber(LineAt(table, league->OuFactorLine()), 1, 3)};
}

}  // namespace

StatPrompt StatPromptOf(std::span<const std::string> table, int k) {
  return PromptOf(table, k);
}

std::array<int, kStatPromptCount> StatWidths(std::span<const std::string> table) {
  return WidthsOf(table);
}

std::array<int, kStatPromptCount> StatWidths(std::span<const std::string_view> table) {
  return WidthsOf(table);
}

std::string TeamName(std::span<const std::string> table, int team) {
  return NameOf(table, team);
}

std::string TeamName(std::span<const std::string_view> table, int team) {
  return NameOf(table, team);
}

StrengthFactors ReadStrengthFactors(std::span<const std::string> table) {
  return FactorsOf(table);
}

StrengthFactors ReadStrengthFactors(std::span<const std::string_view> table) {
  return FactorsOf(table);
}

std::string SeasonYear(std::span<const std::string> table) {
  return std::string(YearLineOf(table));
}

std::string SeasonYear(std::span<const std::string_view> table) {
  return std::string(YearLineOf(table));
}

bool SeasonYearIntact(std::span<const std::string> table) {
  const std::string_view year = YearLineOf(table);
  // The length test comes first because all_of is true for an empty range, and an empty view is
  // what a table of unknown length gives.
  return year.size() == 4 &&
         std::all_of(year.begin(), year.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string DamagedSeasonYearMessage(const League& league, std::string_view path) {
  const std::string line = std::to_string(league.SeasonYearLine());
  return "Line " + line + " of " + std::string(path) +
         " must hold the season's year as four digits and nothing else, and it does not.  No "
         "file has been changed.  Restore the file from a backup or correct its line " +
         line + ".  Press any key to exit program.";
}

std::string SeasonCode(std::string_view season_year) {
  return FieldText(season_year, 3, 2);
}

std::string PreviousSeasonCode(std::string_view season_year) {
  // The subtraction uses the whole year, not the two-digit code, so the century rolls over
  // properly: "2000" becomes 1999 and then "99".
  const int year = FieldNumber(season_year, 1, 4);
  return SeasonCode(std::to_string(year - 1));
}

std::string StatFileName(std::string_view season_code) {
  return std::string(season_code) + "_stat.dat";
}

Result<League> LeagueOfTeamTable(std::span<const std::string> table, const std::string& path) {
  return LeagueOfLines(table, path);
}

Result<League> LeagueOfTeamTable(std::span<const std::string_view> table, const std::string& path) {
  return LeagueOfLines(table, path);
}

Result<League> LeagueOfTeamTable(std::span<const std::string> table) {
  return LeagueOfTeamTable(table, DataPath(kTeamTableName));
}

Result<std::vector<std::string>> ReadTeamTable() {
  const std::string path = DataPath(kTeamTableName);
  auto table = ReadLines(path);
  if (!table.ok()) return table;
  // The league itself is dropped here; the call serves only to refuse a wrong length before a
  // caller computes line numbers from the table.
  if (auto league = LeagueOfTeamTable(table.value(), path); !league.ok()) return league.error();
  return table;
}

Result<League> ReadLeague() {
  auto table = ReadTeamTable();
  if (!table.ok()) return table.error();
  return LeagueOfTeamTable(table.value());
}

Result<std::string> CurrentStatPath() {
  auto table = ReadTeamTable();
  if (!table.ok()) return table.error();
  // Only the table's length has been checked by now, not the form of its year; SeasonYearIntact is
  // the separate test for that. A stored "2001" leads to 01_stat.dat.
  return DataPath(StatFileName(SeasonCode(SeasonYear(table.value()))));
}

Result<std::string> PreviousStatPath() {
  auto table = ReadTeamTable();
  if (!table.ok()) return table.error();
  return DataPath(StatFileName(PreviousSeasonCode(SeasonYear(table.value()))));
}

Result<void> WriteStrengthFactors(const League& league, const StrengthFactors& factors) {
  auto clamp = [](int factor) {
    // A factor read as 0 from a damaged line is stored as 050, and 300 as 250. The limits also
    // keep the value to the three characters that FactorsOf reads back.
    return ZeroPad(std::clamp(factor, kStrengthFactorMin, kStrengthFactorMax), 3);
  };
  const LineReplacement lines[] = {{league.AtsFactorLine(), clamp(factors.ats)},
                                   {league.OuFactorLine(), clamp(factors.ou)}};
  return RewriteLines(DataPath(kTeamTableName), kStrengthFactorsTempName, lines);
}
