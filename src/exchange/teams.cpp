// gzr-data teams: names the team table's teams after the clubs that play in
// the installation's season in a CSV file of games, before any game, past
// season or statistic is entered (a team's number is its place in every file).

#include <algorithm>
#include <ostream>
#include <set>

#include "exchange/csv.h"
#include "exchange/exchange_internal.h"
#include "exchange/games_csv.h"

namespace {

bool AllZeros(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == '0'; });
}

// Why the installation's teams may not be renamed, or "".
std::string HeldData(std::ostream& err, bool& failed) {
  failed = false;
  auto schedule = ReadSchedule();
  auto history = ReadHistory();
  auto stat_path = CurrentStatPath();
  if (!schedule || !history || !stat_path) {
    FileFailure(err, !schedule ? schedule.error() : !history ? history.error() : stat_path.error());
    failed = true;
    return "";
  }
  for (int week = 1; week <= kScheduleWeeks; ++week) {
    if (!AllZeros(LineAt(schedule.value(), MatchupLine(week)))) {
      return "schedule.dat holds games (week " + std::to_string(week) + ")";
    }
  }
  const int blocks = HistorySeasonCount(history.value());
  for (int block = 1; block <= blocks; ++block) {
    for (int week = 1; week <= kHistoryWeeks; ++week) {
      if (!AllZeros(LineAt(history.value(),
                           HistoryLine(history.value().size(), block, HistoryMatchupLine(week))))) {
        return "history.dat holds past games";
      }
    }
  }
  auto stats = ReadStatFile(stat_path.value());
  if (!stats) {
    FileFailure(err, stats.error());
    failed = true;
    return "";
  }
  for (const std::string& line : stats.value()) {
    if (SplitStatRecord(line).Entered()) return stat_path.value() + " holds statistics";
  }
  return "";
}

}  // namespace

int RunTeams(const DataOptions& options, std::ostream& out, std::ostream& err) {
  int code = kDataOk;
  const auto installation = OpenInstallation(err, code);
  if (!installation) return code;
  const auto text = ReadWholeFile(options.file, err);
  if (!text) return kDataFileError;
  const CsvGames games = ReadCsvGames(ParseCsv(*text));
  std::vector<std::string> refusals =
      RefusalsOf(games, [&](int season) { return season == installation->season_year; });
  if (!games.layout) {
    refusals.push_back(options.file + ": the header is neither layout of a games file");
    return Refuse(err, refusals, options);
  }
  std::vector<std::string> clubs;
  std::set<std::string> keys;
  for (const CsvGame& game : games.games) {
    if (game.season != installation->season_year) continue;
    for (const std::string& name : {game.home, game.visitor}) {
      if (!keys.insert(NameKey(name)).second) continue;
      if (name.find(' ') == std::string::npos || name.size() == 4) {
        refusals.push_back("line " + std::to_string(game.line) + ": \"" + name +
                           "\" is no team table name (city words and a nickname)");
      }
      clubs.push_back(name);
    }
  }
  if (clubs.empty() && refusals.empty()) {
    refusals.push_back(options.file + " holds no game of the " +
                       std::to_string(installation->season_year) + " season");
  }
  if (clubs.size() > static_cast<std::size_t>(kTeamCount)) {
    refusals.push_back("the " + std::to_string(installation->season_year) + " season has " +
                       std::to_string(clubs.size()) + " clubs; the team table holds " +
                       std::to_string(kTeamCount));
  }
  bool failed = false;
  const std::string held = HeldData(err, failed);
  if (failed) return kDataFileError;
  if (!held.empty()) {
    refusals.push_back(held + ": renaming the teams would hand its games to other clubs");
  }
  if (!refusals.empty()) return Refuse(err, refusals, options);

  std::sort(clubs.begin(), clubs.end());
  std::vector<LineReplacement> replacements;
  for (std::size_t i = 0; i < clubs.size(); ++i) {
    const int team = static_cast<int>(i) + 1;
    out << "  team " << team << ": " << clubs[i] << "\n";
    replacements.push_back({TeamNameLine(team), clubs[i]});
  }
  out << "gzr-data: " << clubs.size() << " teams"
      << (options.dry_run ? " would be named; nothing was written\n"
                          : " named in " + DataPath(kTeamTableName) + "\n");
  if (options.dry_run) return kDataOk;
  const auto written = RewriteLines(DataPath(kTeamTableName), "teams.tmp", replacements);
  return written ? kDataOk : FileFailure(err, written.error());
}
