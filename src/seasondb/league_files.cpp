/*
 * Detects season files whose length belongs to the other league. CheckLeagueFiles reads the
 * schedule and the current statistics file in turn, LeagueOfFileLines maps a line count to a
 * league, and LeagueMismatch turns a disagreement into a FileError whose reason LeagueFileMessage
 * words for the user.
 */
#include "seasondb/league_files.h"

#include <cerrno>

#include "seasondb/paths.h"
#include "seasondb/schedule_file.h"
#include "seasondb/stat_file.h"
#include "seasondb/team_table.h"
#include "seasondb/text_file.h"

namespace {

int LinesOf(const League& league, LeagueFile kind) {
  return kind == LeagueFile::Schedule ? league.ScheduleLines() : league.StatLines();
}

std::string Describe(const League& league) {
  return std::to_string(league.teams) + " teams";
}

}  // namespace

std::optional<League> LeagueOfFileLines(LeagueFile kind, int line_count) {
  // The length is enough to tell the leagues apart: 500 or 525 lines for a schedule, 630 or 704
  // for statistics. A schedule of 501 lines belongs to neither.
  for (const League& league : {kClassicLeague, kModernLeague}) {
    if (line_count == LinesOf(league, kind)) return league;
  }
  return std::nullopt;
}

std::optional<FileError> LeagueMismatch(const League& league, LeagueFile kind,
                                        std::span<const std::string> lines,
                                        const std::string& path) {
  const std::optional<League> file_league = LeagueOfFileLines(kind, static_cast<int>(lines.size()));
  // A length of neither league is no mismatch and passes.
  if (!file_league || *file_league == league) return std::nullopt;
  return FileError{.operation = "read",
                   .path = path,
                   .error_number = 0,
                   .reason = "its " + std::to_string(lines.size()) + " lines are for " +
                             Describe(*file_league) + ", and " + std::string(kTeamTableName) +
                             " holds " + Describe(league)};
}

Result<void> CheckLeagueFiles(const League& league) {
  auto stat_path = CurrentStatPath();
  if (!stat_path.ok()) return stat_path.error();
  const std::pair<LeagueFile, std::string> files[] = {
      {LeagueFile::Schedule, DataPath(kScheduleName)}, {LeagueFile::Statistics, stat_path.value()}};
  for (const auto& [kind, path] : files) {
    auto lines = ReadLines(path);
    if (!lines.ok()) {
      // A missing file has no length to compare; any other read failure ends the check, since the
      // file's shape stays unknown.
      if (lines.error().error_number == ENOENT) continue;
      return lines.error();
    }
    if (auto mismatch = LeagueMismatch(league, kind, lines.value(), path)) return *mismatch;
  }
  return {};
}

std::string LeagueFileMessage(const FileError& error) {
  return "The file " + error.path + " cannot be used: " + error.reason +
         ".  No file has been changed.  Press any key to exit program.";
}
