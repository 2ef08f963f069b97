#pragma once
// The installer: everything an installation holds, built in memory, then
// written to a folder. `gzr-setup DIR [--demo] [--teams 30|32] [--year
// YYYY] [--seed N] [--force]` is RunSetup over the process's arguments.
//
// An installation is gzr.cfg, the three icon libraries, the title picture
// and data/ with the team table and an empty season; with --demo, data/
// holds a half-played season made by the season simulator instead. It holds
// the classic league (30 teams) or, with --teams 32, the modern league.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "seasondb/file_error.h"
#include "seasondb/league.h"

struct SetupOptions {
  std::string folder;
  bool demo = false;
  int season_year = 0;  // 0: the season of today's date
  std::uint64_t seed = 1;
  bool force = false;              // replace the files of an existing installation
  League league = kClassicLeague;  // --teams 30 (the default) or 32
};

// Exit codes of gzr-setup.
inline constexpr int kSetupOk = 0;
inline constexpr int kSetupBadArguments = 1;
inline constexpr int kSetupFileError = kFileErrorExitCode;  // 2
inline constexpr int kSetupRefused = 4;  // an installation is there and --force is missing
inline constexpr int kSetupBusy = 5;     // another program is using the installation there

struct ParsedArguments {
  std::optional<SetupOptions> options;  // empty when the arguments are refused
  std::string error;                    // why, for the user
};
// The arguments after the program name.
ParsedArguments ParseSetupArguments(std::span<const std::string_view> arguments);

// The season whose year a start on that date finds without asking to open a
// new season: the year itself, or the one before in January.
int SeasonYearForDate(int year, int month);

// One file of an installation, relative to its folder ("data/football.dat").
struct TextFile {
  std::string path;
  std::vector<std::string> lines;  // written with CR LF after every line
};
struct BinaryFile {
  std::string path;
  std::vector<std::uint8_t> bytes;
};
struct Installation {
  std::vector<TextFile> text_files;      // data files first, gzr.cfg last
  std::vector<BinaryFile> binary_files;  // the title picture
};

// Every file of an installation of `league` for `season_year`; with `demo`,
// the demo season of `seed`. The same arguments give byte-identical files.
Installation BuildInstallation(int season_year, bool demo, std::uint64_t seed,
                               const League& league = kClassicLeague);

// The season files of a new installation without a demo season (the same
// files BuildInstallation gives) and gzr.cfg, without the pictures and icon
// libraries: what gzr-data needs of a scratch installation.
Installation BuildSeasonFiles(int season_year, const League& league);

// True when `folder` already holds gzr.cfg or a data folder.
bool InstallationExists(const std::string& folder);

// The league of the installation in `folder` by the length of its team
// table; none when there is no readable table of either league's length.
std::optional<League> InstalledLeague(const std::string& folder);

// Writes the installation below `folder` (created when missing). Each file
// is written whole through a temporary file beside it and renamed into
// place, and gzr.cfg comes last, so an interrupted run never leaves a
// configuration that lists files which are not there.
[[nodiscard]] Result<void> WriteInstallation(const std::string& folder,
                                             const Installation& installation);

// The whole program: parses, refuses or installs, reports on standard
// output and standard error, and returns the exit code.
int RunSetup(std::span<const std::string_view> arguments, int today_year, int today_month);
