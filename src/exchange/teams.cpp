// gzr-data teams: names the team table's teams after the clubs that play in
// the installation's season in a CSV file of games, before any game, past
// season or statistic is entered (a team's number is its place in every
// file), and draws their pictures: each club's abbreviation on a helmet in
// its colours.

#include <algorithm>
#include <ostream>
#include <set>

#include "exchange/csv.h"
#include "exchange/exchange_internal.h"
#include "exchange/franchises.h"
#include "exchange/games_csv.h"
#include "setup/club_logos.h"

namespace {

constexpr std::string_view kTeamPictures = "teams.lib";

bool HasControlCharacter(std::string_view name) {
  return std::any_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}

struct Club {
  std::string name;  // as the team table will hold it
  ClubLogo logo;
};

// "New York Giants" -> "NYG": the letters of a club the franchise table
// does not know.
std::string Initials(std::string_view name) {
  std::string letters;
  bool start = true;
  for (char c : name) {
    if (start && c != ' ' && letters.size() < 3) letters += c;
    start = c == ' ';
  }
  return letters;
}

// A club of the file by the name it played under in `season`, with its
// picture; nothing for an abbreviation no franchise has.
std::optional<Club> ClubOf(const std::string& name, int season) {
  const std::vector<const Franchise*> franchises = FranchisesNamed(NameKey(name));
  if (franchises.size() == 1) {
    const Franchise& franchise = *franchises.front();
    std::optional<ClubEra> era = EraOf(franchise, season);
    if (!era) era = franchise.eras.back();
    const ClubColours& c = franchise.colours;
    return Club{std::string(era->name),
                {std::string(era->abbreviation), c.shell, c.stripe, c.mask, c.letters}};
  }
  if (name.find(' ') == std::string::npos || name.size() == 4) return std::nullopt;
  return Club{name, {Initials(name)}};
}

// Gives team numbers to the clubs of the installation's current season: it gathers the distinct
// names from the CSV games, sorts them and writes the first to team 1's line, the second to team
// 2's, and so on. Reasons to refuse are collected along the way, so one run can report several,
// and the table is rewritten only when there are none. HeldData supplies the last of these reasons
// by looking for games or statistics already entered. A file that cannot be read ends the run at
// once with a file error instead of joining the refusals.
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
  const int year = installation->season_year;
  const auto csv = ReadCsvInput(options.file, err, code);
  if (!csv) return code;
  const CsvGames games = ReadCsvGames(*csv);
  std::vector<std::string> refusals = RefusalsOf(games, [&](int season) { return season == year; });
  if (!games.layout) {
    refusals.push_back(options.file + ": the header is neither layout of a games file");
    return Refuse(err, refusals, options);
  }
  // Each club by the name it played under that season; an abbreviation of
  // the franchise table gives that name too.
  std::vector<Club> clubs;
  std::set<std::string> keys;
  std::set<std::string> names;
  for (const CsvGame& game : games.games) {
    if (game.season != year) continue;
    for (const std::string& name : {game.home, game.visitor}) {
      if (!keys.insert(NameKey(name)).second) continue;
      if (HasControlCharacter(name)) {
        refusals.push_back("line " + std::to_string(game.line) +
                           ": a club name holds a control character (a NUL, a tab, ...)");
        continue;
      }
      const std::optional<Club> club = ClubOf(name, year);
      if (!club) {
        refusals.push_back("line " + std::to_string(game.line) + ": \"" + name +
                           "\" is no team table name (city words and a nickname)");
        continue;
      }
      if (names.insert(NameKey(club->name)).second) clubs.push_back(*club);
    }
  }
  if (clubs.empty() && refusals.empty()) {
    refusals.push_back(options.file + " holds no game of the " + std::to_string(year) + " season");
  }
  if (clubs.size() > static_cast<std::size_t>(installation->league.teams)) {
    refusals.push_back("the " + std::to_string(year) + " season has " +
                       std::to_string(clubs.size()) + " clubs; the team table holds " +
                       std::to_string(installation->league.teams) +
                       " (a season of 31 or 32 clubs needs an installation of the modern "
                       "league: gzr-setup DIR --teams 32)");
  }
  bool failed = false;
  const std::string held = HeldData(err, failed);
  if (failed) return kDataFileError;
  if (!held.empty()) {
    refusals.push_back(held + ": renaming the teams would hand its games to other clubs");
  }
  if (!refusals.empty()) return Refuse(err, refusals, options);

  std::sort(clubs.begin(), clubs.end(),
            [](const Club& a, const Club& b) { return a.name < b.name; });
  std::vector<LineReplacement> replacements;
  std::vector<ClubLogo> logos;
  for (std::size_t i = 0; i < clubs.size(); ++i) {
    const int team = static_cast<int>(i) + 1;
    out << "  team " << team << ": " << clubs[i].name << "\n";
    replacements.push_back({TeamNameLine(team), clubs[i].name});
    logos.push_back(clubs[i].logo);
  }
  if (options.dry_run) {
    out << "gzr-data: " << clubs.size() << " teams would be named; nothing was written\n";
    return kDataOk;
  }
  // The pictures first: a stop between the two files leaves the old names,
  // and the command can be run again.
  std::vector<std::string> library = ClubLogoLibraryLines(logos);
  auto old_library = ReadLines(WorkPath(kTeamPictures));
  const std::vector<std::string> kept =
      old_library ? std::move(old_library).value() : std::vector<std::string>();
  const std::size_t whole = static_cast<std::size_t>(installation->league.teams) * kClubLogoRows;
  for (std::size_t line = library.size(); line < whole; ++line) {
    library.push_back(line < kept.size() ? kept[line] : std::string());
  }
  if (std::any_of(library.begin(), library.end(), [](const std::string& l) { return l.empty(); })) {
    // No old picture to keep for a team line the season leaves unused.
    std::vector<ClubLogo> all = logos;
    all.resize(static_cast<std::size_t>(installation->league.teams));
    library = ClubLogoLibraryLines(all);
  }
  const auto pictures =
      WriteLinesAtomically(WorkPath(kTeamPictures), library, WorkPath("logos.tmp"));
  if (!pictures) return FileFailure(err, pictures.error());
  const auto written = RewriteLines(DataPath(kTeamTableName), "teams.tmp", replacements);
  if (!written) return FileFailure(err, written.error());
  // Told as named only once it is.
  out << "gzr-data: " << clubs.size() << " teams named in " << DataPath(kTeamTableName) << "\n";
  out << "gzr-data: their pictures drawn in " << WorkPath(kTeamPictures) << "\n";
  return kDataOk;
}
