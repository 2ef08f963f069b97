// What an installation holds, and writing it to a folder.

#include <filesystem>

#include "seasondb/atomic_rewrite.h"
#include "seasondb/config_file.h"
#include "seasondb/history_file.h"
#include "seasondb/pick_file.h"
#include "seasondb/schedule_file.h"
#include "seasondb/stat_file.h"
#include "seasondb/team_table.h"
#include "seasondb/text_file.h"
#include "setup/demo_internal.h"
#include "setup/pictures.h"
#include "setup/setup.h"
#include "setup/setup_internal.h"

namespace {

// The result is a relative path that WriteInstallation joins to the target folder. The config
// file, the icon libraries and the title picture skip this helper, so they land in the folder
// itself.
std::string DataFile(std::string_view name) {
  return "data/" + std::string(name);
}

std::string YearText(int year) {
  return ZeroPad(year, 4);
}

}  // namespace

// Builds the season's files in memory only; nothing reaches the disk before WriteInstallation. The
// set matches the non-demo branch of BuildInstallation without the pictures, so binary_files stays
// empty. The config file is the last entry because WriteInstallation keeps the vector's order.
Installation BuildSeasonFiles(int season_year, const League& league) {
  const std::string stat_name = StatFileName(SeasonCode(YearText(season_year)));
  Installation installation;
  installation.text_files = {
      {DataFile(kTeamTableName), TeamTableLines(season_year, league)},
      {DataFile(kComputerPicksName), EmptyPickFile(league)},
      {DataFile(kScheduleName), EmptySchedule(league)},
      {DataFile(stat_name), EmptyStatFile(league)},
      {DataFile(kHistoryName), {}},
      {DataFile(kMemberListName), EmptyMemberList()},
      {std::string(kConfigName), ConfigLines(stat_name)},
  };
  return installation;
}

// The order of the pushes is the order of writing, so a new file belongs before the config entry.
// The seed matters only when demo is true.
Installation BuildInstallation(int season_year, bool demo, std::uint64_t seed,
                               const League& league) {
  const std::string year = YearText(season_year);
  const std::string stat_name = StatFileName(SeasonCode(year));

  Installation installation;
  auto& files = installation.text_files;
  files.push_back({DataFile(kTeamTableName), TeamTableLines(season_year, league)});
  files.push_back({DataFile(kComputerPicksName), EmptyPickFile(league)});
  if (demo) {
    // Not const, so that each part can be moved into the file list instead of copied. Every part
    // is moved once and must not be read afterwards.
    DemoSeason season = MakeDemoSeason(league, season_year, seed);
    files.push_back({DataFile(kScheduleName), std::move(season.schedule)});
    files.push_back({DataFile(stat_name), std::move(season.current_stats)});
    // Only a demo has a second statistics file, named after the season before season_year.
    files.push_back(
        {DataFile(StatFileName(PreviousSeasonCode(year))), std::move(season.previous_stats)});
    files.push_back({DataFile(kHistoryName), std::move(season.history)});
    files.push_back({DataFile(kMemberListName), std::move(season.pool.member_list)});
    for (MemberFile& member : season.pool.members) {
      files.push_back({DataFile(member.file_name), std::move(member.lines)});
    }
  } else {
    files.push_back({DataFile(kScheduleName), EmptySchedule(league)});
    files.push_back({DataFile(stat_name), EmptyStatFile(league)});
    files.push_back({DataFile(kHistoryName), {}});
    files.push_back({DataFile(kMemberListName), EmptyMemberList()});
  }

  const std::vector<Canvas> logos = TeamLogos(league);
  const std::vector<Canvas> menu = MenuPictures();
  const std::vector<Canvas> symbols = GeneralSymbols();
  files.push_back({std::string(kTeamsLibrary), IconLibraryLines(logos)});
  files.push_back({std::string(kMenuLibrary), IconLibraryLines(menu)});
  files.push_back({std::string(kGeneralLibrary), IconLibraryLines(symbols)});
  installation.binary_files.push_back(
      {std::string(kTitlePictureName), EncodeBitmap4(TitlePicture(), kPicturePalette)});

  // Last: the list of required files, once everything it names is written.
  files.push_back({std::string(kConfigName), ConfigLines(stat_name)});
  return installation;
}

// Either trace is enough. WriteInstallation creates the data folder first and the config file
// last, so a run that stopped halfway also counts as an installation. The error_code overloads
// return false instead of throwing when a path can't be examined.
bool InstallationExists(const std::string& folder) {
  std::error_code error;
  const std::filesystem::path root(folder);
  return std::filesystem::exists(root / std::string(kConfigName), error) ||
         std::filesystem::exists(root / "data", error);
}

// The league isn't read from a setting but worked out from the number of lines in the team table.
// A table that can't be read gives nullopt.
std::optional<League> InstalledLeague(const std::string& folder) {
  const auto table =
      ReadLines((std::filesystem::path(folder) / "data" / std::string(kTeamTableName)).string());
  if (!table.ok()) return std::nullopt;
  return LeagueOfTeamTableLines(static_cast<int>(table.value().size()));
}

// Stops at the first file that fails and returns its error. Files already written stay in place,
// and the config file, last in both builders' lists, is then left as it was.
Result<void> WriteInstallation(const std::string& folder, const Installation& installation) {
  const std::filesystem::path root(folder);
  std::error_code error;
  // Creates the target folder too if it is missing. The call returns false for a folder that
  // already exists, which is no failure, so the error code is tested instead.
  std::filesystem::create_directories(root / "data", error);
  if (error) return FileError{"create folder", (root / "data").string(), error.value()};

  // The binary files before the text files, so that gzr.cfg stays last.
  for (const BinaryFile& file : installation.binary_files) {
    // The title picture is the one binary file.
    Result<void> written = WriteBytesAtomically(
        (root / file.path).string(),
        std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
    if (!written) return written;
  }
  for (const TextFile& file : installation.text_files) {
    Result<void> written = WriteLinesAtomically((root / file.path).string(), file.lines);
    if (!written) return written;
  }
  return {};
}
