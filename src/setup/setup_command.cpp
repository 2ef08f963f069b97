// The command line of gzr-setup.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "gzr_version.h"
#include "seasondb/file_error.h"
#include "seasondb/installation_lock.h"
#include "setup/setup.h"

namespace {

// Goes to standard output for --help and to standard error after a refused command line. The
// printing calls take data() as a C string, which works because the view spans a whole literal
// with its terminating zero.
constexpr std::string_view kUsage =
    "usage: gzr-setup DIR [--demo] [--teams 30|32] [--year YYYY] [--seed N] [--force]\n"
    "  DIR        the folder of the new installation (created when missing)\n"
    "  --demo     fill a half-played demo season instead of an empty one\n"
    "  --teams    30: the classic league (the default), 15 games a week, 21 weeks;\n"
    "             32: the modern league, 16 games a week, 22 weeks\n"
    "  --year     the season's year (default: the season of today's date)\n"
    "  --seed     the demo season's seed (default 1); the same seed gives the same files\n"
    "  --force    replace the files of an installation already in DIR\n"
    "  --help, -h show this help and end\n"
    "  --version  show the version and end\n";

// Leaves the options empty, which is how RunSetup tells a refusal from a successful parse.
ParsedArguments Refuse(std::string why) {
  return {std::nullopt, std::move(why)};
}

// Accepts the text only if the number uses all of it: "12x" stops at the x and is refused. A
// leading plus sign, a value too large for T and, for an unsigned T, a minus sign fail too.
template <typename T>
bool ParseWhole(std::string_view text, T& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

}  // namespace

// Reads from left to right and stops at the first fault. A repeated option simply overwrites the
// earlier value, while a second folder is refused.
ParsedArguments ParseSetupArguments(std::span<const std::string_view> arguments) {
  SetupOptions options;
  bool have_folder = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Checked before an option steps on to its value, so the index never runs past the end.
    // Whatever follows is taken as the value, so "--seed --demo" is refused as a bad number.
    const bool has_value = i + 1 < arguments.size();
    if (argument == "--demo") {
      options.demo = true;
    } else if (argument == "--force") {
      options.force = true;
    } else if (argument == "--year") {
      if (!has_value) return Refuse("--year needs a four-digit year");
      const std::string_view text = arguments[++i];
      int year = 0;
      // The length test alone would let "0999" and "-123" through; the lower bound refuses both,
      // and 1000 as well. It also keeps out 0, which in season_year means that no year was given.
      if (text.size() != 4 || !ParseWhole(text, year) || year < 1001) {
        return Refuse("--year needs a four-digit year, not \"" + std::string(text) + "\"");
      }
      options.season_year = year;
    } else if (argument == "--teams") {
      constexpr std::string_view kTeamsNeeds =
          "--teams needs 30 (the classic league) or 32 (the modern league)";
      if (!has_value) return Refuse(std::string(kTeamsNeeds));
      const std::string_view text = arguments[++i];
      if (text == "30") {
        options.league = kClassicLeague;
      } else if (text == "32") {
        options.league = kModernLeague;
      } else {
        return Refuse(std::string(kTeamsNeeds) + ", not \"" + std::string(text) + "\"");
      }
    } else if (argument == "--seed") {
      if (!has_value) return Refuse("--seed needs a whole number");
      const std::string_view text = arguments[++i];
      // The type of options.seed sets the range: from_chars reports anything above the 64-bit
      // maximum as an error.
      if (!ParseWhole(text, options.seed)) {
        return Refuse("--seed needs a whole number from 0 to 18446744073709551615, not \"" +
                      std::string(text) + "\"");
      }
    } else if (argument.starts_with("-") && argument.size() > 1) {
      // A lone "-" does not count as an option and is taken as a folder name below.
      return Refuse("unknown option \"" + std::string(argument) + "\"");
    } else if (have_folder) {
      return Refuse("only one folder may be given, not also \"" + std::string(argument) + "\"");
    } else if (argument.empty()) {
      return Refuse("the folder name is empty");
    } else {
      options.folder = std::string(argument);
      have_folder = true;
    }
  }
  if (!have_folder) return Refuse("no folder given");
  return {options, ""};
}

int SeasonYearForDate(int year, int month) {
  // January 2025 gives 2024, and February 2025 already gives 2025.
  return month <= 1 ? year - 1 : year;
}

int RunSetup(std::span<const std::string_view> arguments, int today_year, int today_month) {
  // Looked for before anything is parsed, so help and version work even beside faulty arguments.
  // If both are given, the first one decides.
  for (std::string_view argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      std::fputs(kUsage.data(), stdout);
      return kSetupOk;
    }
    if (argument == "--version") {
      std::printf("gzr-setup %s\n", kGzrVersion);
      return kSetupOk;
    }
  }
  const ParsedArguments parsed = ParseSetupArguments(arguments);
  if (!parsed.options) {
    std::fprintf(stderr, "gzr-setup: %s\n%s", parsed.error.c_str(), kUsage.data());
    return kSetupBadArguments;
  }
  const SetupOptions& options = *parsed.options;
  // Comes before the lock and the building, so a refusal leaves the folder untouched.
  if (!options.force && InstallationExists(options.folder)) {
    std::fprintf(stderr,
                 "gzr-setup: %s already holds an installation (gzr.cfg or data/); nothing was "
                 "written. Use --force to replace its files.\n",
                 options.folder.c_str());
    return kSetupRefused;
  }
  // Replacing the files of an installation in use would pull them from under
  // the program using it: the installation's lock is held while writing.
  std::optional<InstallationLock> lock;
  std::error_code ignored;
  // The lock file lives in data/, so without that folder there is nothing to lock. The error_code
  // overload returns false instead of throwing when the path cannot be examined.
  if (std::filesystem::is_directory(std::filesystem::path(options.folder) / "data", ignored)) {
    auto taken =
        InstallationLock::Take(options.folder + "/data/" + std::string(kLockFileName), "gzr-setup");
    // Two different failures: here the lock file itself could not be handled, which is a file
    // error; below, the lock was reached but another program holds it, which has its own exit
    // code.
    if (!taken) {
      std::fprintf(stderr, "gzr-setup: %s\n", DescribeFileError(taken.error()).c_str());
      return kSetupFileError;
    }
    if (!taken.value().held()) {
      std::fprintf(stderr,
                   "gzr-setup: %s is using the installation in %s; nothing was written. Run "
                   "gzr-setup again when it has ended.\n",
                   DescribeLockHolder(taken.value().holder()).c_str(), options.folder.c_str());
      return kSetupBusy;
    }
    // Moved into the variable outside this block so that the lock lasts until RunSetup returns,
    // past the writing of the files.
    lock = std::move(taken.value());
  }
  const int year =
      options.season_year != 0 ? options.season_year : SeasonYearForDate(today_year, today_month);
  // The whole installation is built in memory before the first file is written, so the disk is
  // touched only by WriteInstallation.
  const Installation installation =
      BuildInstallation(year, options.demo, options.seed, options.league);
  const Result<void> written = WriteInstallation(options.folder, installation);
  if (!written) {
    std::fprintf(stderr, "gzr-setup: %s\n", DescribeFileError(written.error()).c_str());
    return kSetupFileError;
  }
  if (options.league == kClassicLeague) {
    std::printf("gzr-setup: %s installation of the %d season written to %s\n",
                options.demo ? "demo" : "new", year, options.folder.c_str());
  } else {
    std::printf(
        "gzr-setup: %s installation of the %d season, the modern league of %d teams, written to "
        "%s\n",
        options.demo ? "demo" : "new", year, options.league.teams, options.folder.c_str());
  }
  return kSetupOk;
}
