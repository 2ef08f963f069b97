/*
 * Reads the team table by fixed line numbers and derives the statistics file names from its year
 * line. The lookups work on a table the caller has loaded, and share templates so that owned
 * strings and views give the same answers. The path functions load the table anew on each call, so
 * they follow a changed year at once. Only the strength factors are written here.
 */
#include "seasondb/team_table.h"

#include <algorithm>

#include "seasondb/atomic_rewrite.h"
#include "seasondb/paths.h"
#include "seasondb/text_file.h"

namespace {

// The field width a prompt line ends in: its last character as a digit, or
// 0 when that is no digit.
int WidthDigit(std::string_view line) {
  // An empty line has no last character to read; the blank stands in for it and gives width 0.
  const char last = line.empty() ? ' ' : line.back();
  return (last >= '0' && last <= '9') ? last - '0' : 0;
}

// The team table held as strings or as views of one text.
template <typename Lines>
StatPrompt PromptOf(const Lines& table, int k) {
  const std::string_view line = LineAt(table, k);
  if (line.empty()) return {};
  return StatPrompt{.prompt = std::string(line.substr(0, line.size() - 1)),
                    .width = WidthDigit(line)};
}

template <typename Lines>
std::array<int, kStatPromptCount> WidthsOf(const Lines& table) {
  // A prompt line that is missing or ends in no digit leaves width 0, and SplitStatRecordByWidths
  // then reads all later fields from shifted positions.
  std::array<int, kStatPromptCount> widths{};
  for (int k = 1; k <= kStatPromptCount; ++k) widths[k - 1] = WidthDigit(LineAt(table, k));
  return widths;
}

template <typename Lines>
std::string NameOf(const Lines& table, int team) {
  if (team < 1 || team > kTeamCount) return {};
  return std::string(LineAt(table, TeamNameLine(team)));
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
  // A short line is filled with zeros on the right, so "16" reads as 160, while a non-digit makes
  // the whole factor 0. The range 50 to 250 is not applied on reading.
  return StrengthFactors{.ats = FieldNumber(LineAt(table, kAtsFactorLine), 1, 3),
                         .ou = FieldNumber(LineAt(table, kOuFactorLine), 1, 3)};
}

std::string SeasonYear(std::span<const std::string> table) {
  return std::string(LineAt(table, kSeasonYearLine));
}

std::string SeasonYear(std::span<const std::string_view> table) {
  return std::string(LineAt(table, kSeasonYearLine));
}

bool SeasonYearIntact(std::span<const std::string> table) {
  const std::string_view year = LineAt(table, kSeasonYearLine);
  // SeasonCode cannot detect damage itself: an empty line would give "00", which looks like a real
  // season. Hence the exact length is checked as well as the digits.
  return year.size() == 4 &&
         std::all_of(year.begin(), year.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string DamagedSeasonYearMessage(std::string_view path) {
  return "Line " + std::to_string(kSeasonYearLine) + " of " + std::string(path) +
         " must hold the season's year as four digits and nothing else, and it does not.  No "
         "file has been changed.  Restore the file from a backup or correct its line " +
         std::to_string(kSeasonYearLine) + ".  Press any key to exit program.";
}

std::string SeasonCode(std::string_view season_year) {
  return FieldText(season_year, 3, 2);
}

std::string PreviousSeasonCode(std::string_view season_year) {
  // Subtracting from the whole year rather than from the two-digit code carries the step across a
  // century: 2000 becomes 1999, then "99".
  const int year = FieldNumber(season_year, 1, 4);
  return SeasonCode(std::to_string(year - 1));
}

std::string StatFileName(std::string_view season_code) {
  return std::string(season_code) + "_stat.dat";
}

Result<std::vector<std::string>> ReadTeamTable() {
  return ReadLines(DataPath(kTeamTableName));
}

Result<std::string> CurrentStatPath() {
  auto table = ReadTeamTable();
  if (!table.ok()) return table.error();
  return DataPath(StatFileName(SeasonCode(SeasonYear(table.value()))));
}

Result<std::string> PreviousStatPath() {
  auto table = ReadTeamTable();
  if (!table.ok()) return table.error();
  return DataPath(StatFileName(PreviousSeasonCode(SeasonYear(table.value()))));
}

Result<void> WriteStrengthFactors(const StrengthFactors& factors) {
  auto clamp = [](int factor) {
    // Clamping comes before padding, so 20 is written as "050" and 300 as "250". A damaged factor
    // that was read as 0 is therefore stored as "050" if it is passed back unchanged.
    return ZeroPad(std::clamp(factor, kStrengthFactorMin, kStrengthFactorMax), 3);
  };
  // Both lines go into one RewriteLines call, so the two factors are replaced in a single rewrite
  // of the table.
  const LineReplacement lines[] = {{kAtsFactorLine, clamp(factors.ats)},
                                   {kOuFactorLine, clamp(factors.ou)}};
  return RewriteLines(DataPath(kTeamTableName), kStrengthFactorsTempName, lines);
}
