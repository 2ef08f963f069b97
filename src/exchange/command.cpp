// The command line of gzr-data and what its commands share.

#include <filesystem>
#include <ostream>

#include "exchange/csv.h"
#include "exchange/exchange_internal.h"
#include "exchange/games_csv.h"
#include "gzr_version.h"

namespace {

constexpr std::string_view kUsage =
    "usage: gzr-data COMMAND [OPTIONS]   (run in the folder of an installation)\n"
    "  import [--dry-run] [--replace] [--history] [--aliases FILE] [--weeks A-B] FILE.csv\n"
    "        the season's games, lines, totals and scores into schedule.dat;\n"
    "        with --history every earlier season of the file into history.dat\n"
    "  import-stats [--dry-run] [--replace] [--aliases FILE] FILE.csv\n"
    "        a team's 25 statistics a row and week into the season's statistics file\n"
    "  teams [--dry-run] FILE.csv\n"
    "        names the team table's teams after the clubs of the season in the file\n"
    "  export [--week N] [--members] FILE.csv\n"
    "        games, predictions, the computer's picks and grades (--members: the pool's)\n"
    "  summary\n"
    "        records against the spread and the total, win %, units and return at -110\n"
    "  --help, --version\n"
    "Exit codes: 0 done, 1 bad arguments, 2 a file operation failed, 3 the input was\n"
    "refused (nothing written), 4 no installation here or a damaged team table.\n";

int BadArguments(std::ostream& err, const std::string& why) {
  err << "gzr-data: " << why << "\n" << kUsage;
  return kDataBadArguments;
}

std::optional<std::pair<int, int>> ParseWeeks(std::string_view text) {
  const std::size_t dash = text.find('-');
  const auto first = ParseCount(text.substr(0, dash));
  const auto last = dash == std::string_view::npos ? first : ParseCount(text.substr(dash + 1));
  if (!first || !last || *first < 1 || *last > 21 || *first > *last) return std::nullopt;
  return std::pair{*first, *last};
}

}  // namespace

int RunData(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  for (std::string_view argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      out << kUsage;
      return kDataOk;
    }
    if (argument == "--version") {
      out << "gzr-data " << kGzrVersion << "\n";
      return kDataOk;
    }
  }
  if (arguments.empty()) return BadArguments(err, "no command given");
  DataOptions options;
  options.command = std::string(arguments[0]);
  const bool reads = options.command == "import" || options.command == "import-stats" ||
                     options.command == "teams";
  const bool known = reads || options.command == "export" || options.command == "summary";
  if (!known) return BadArguments(err, "unknown command \"" + options.command + "\"");
  bool have_file = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const bool has_value = i + 1 < arguments.size();
    const bool importing = options.command == "import";
    if (argument == "--dry-run" && reads) {
      options.dry_run = true;
    } else if (argument == "--replace" && (importing || options.command == "import-stats")) {
      options.replace = true;
    } else if (argument == "--history" && importing) {
      options.history = true;
    } else if (argument == "--members" && options.command == "export") {
      options.members = true;
    } else if (argument == "--aliases" && (importing || options.command == "import-stats")) {
      if (!has_value) return BadArguments(err, "--aliases needs a file");
      options.aliases = std::string(arguments[++i]);
    } else if (argument == "--weeks" && importing) {
      const auto weeks = has_value ? ParseWeeks(arguments[i + 1]) : std::nullopt;
      if (!weeks) return BadArguments(err, "--weeks needs A-B with 1 <= A <= B <= 21");
      ++i;
      options.first_week = weeks->first;
      options.last_week = weeks->second;
      options.weeks_given = true;
    } else if (argument == "--week" && options.command == "export") {
      const auto week = has_value ? ParseCount(arguments[i + 1]) : std::nullopt;
      if (!week || *week < 1 || *week > 21) return BadArguments(err, "--week needs 1 to 21");
      ++i;
      options.week = *week;
    } else if (argument.starts_with("-") && argument.size() > 1) {
      return BadArguments(
          err, "unknown option \"" + std::string(argument) + "\" for " + options.command);
    } else if (have_file || options.command == "summary") {
      return BadArguments(err, "one file only, not also \"" + std::string(argument) + "\"");
    } else {
      options.file = std::string(argument);
      have_file = true;
    }
  }
  if (!have_file && options.command != "summary") {
    return BadArguments(err, options.command + " needs a CSV file");
  }
  if (options.command == "import") return RunImport(options, out, err);
  if (options.command == "import-stats") return RunImportStats(options, out, err);
  if (options.command == "teams") return RunTeams(options, out, err);
  if (options.command == "export") return RunExport(options, out, err);
  return RunSummary(options, out, err);
}

std::optional<DataInstallation> OpenInstallation(std::ostream& err, int& exit_code) {
  exit_code = kDataNoInstallation;
  std::error_code ignored;
  if (!std::filesystem::exists(WorkPath("gzr.cfg"), ignored)) {
    err << "gzr-data: " << WorkDir()
        << " holds no installation (gzr.cfg is missing); run gzr-data in the folder of one\n";
    return std::nullopt;
  }
  auto table = ReadTeamTable();
  if (!table) {
    // A table of no league's length is a damaged installation, not a
    // failed read.
    if (!table.error().reason.empty()) {
      err << "gzr-data: " << DescribeFileError(table.error()) << "\n";
    } else {
      exit_code = FileFailure(err, table.error());
    }
    return std::nullopt;
  }
  DataInstallation installation;
  installation.team_table = std::move(table).value();
  installation.league = OrStop(LeagueOfTeamTable(installation.team_table));
  const std::string year = SeasonYear(installation.team_table);
  const auto number = ParseCount(year);
  if (year.size() != 4 || !number) {
    err << "gzr-data: " << DataPath(kTeamTableName) << ": line "
        << installation.league.SeasonYearLine() << " is no four-digit season year\n";
    return std::nullopt;
  }
  installation.season_year = *number;
  exit_code = kDataOk;
  return installation;
}

std::vector<std::string> TeamNames(const DataInstallation& installation) {
  std::vector<std::string> names;
  for (int n = 1; n <= kTeamCount; ++n) names.push_back(TeamName(installation.team_table, n));
  return names;
}

std::optional<TeamMatcher> MakeMatcher(const DataInstallation& installation,
                                       const DataOptions& options,
                                       std::vector<std::string>& refusals, std::ostream& err) {
  TeamMatcher matcher(TeamNames(installation));
  if (!options.aliases.empty()) {
    const auto text = ReadWholeFile(options.aliases, err);
    if (!text) return std::nullopt;
    for (const std::string& refusal : matcher.AddAliases(*text, true)) {
      refusals.push_back(options.aliases + ": " + refusal);
    }
  }
  return matcher;
}

std::optional<DataInput> OpenInput(const DataOptions& options, std::ostream& err, int& exit_code) {
  auto installation = OpenInstallation(err, exit_code);
  if (!installation) return std::nullopt;
  exit_code = kDataFileError;
  std::vector<std::string> refusals;
  auto matcher = MakeMatcher(*installation, options, refusals, err);
  if (!matcher) return std::nullopt;
  const auto text = ReadWholeFile(options.file, err);
  if (!text) return std::nullopt;
  CsvFile csv = ParseCsv(*text);
  if (csv.open_quote_line) {
    refusals.push_back("line " + std::to_string(*csv.open_quote_line) +
                       ": a quoted field is never closed (the file is cut off)");
  }
  exit_code = kDataOk;
  return DataInput{std::move(*installation), std::move(*matcher), std::move(csv),
                   std::move(refusals)};
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::ostream& err) {
  auto text = ReadTextLines(path);
  if (!text) {
    FileFailure(err, text.error());
    return std::nullopt;
  }
  return *text.value().text;
}

void UnknownTeams::Add(const std::string& name, int line, const std::string& reason) {
  for (Unknown& unknown : names_) {
    if (unknown.name == name) {
      unknown.lines.push_back(line);
      return;
    }
  }
  names_.push_back({name, reason, {line}});
}

void UnknownTeams::AppendTo(std::vector<std::string>& refusals) const {
  for (const Unknown& unknown : names_) {
    refusals.push_back("unknown team \"" + unknown.name + "\" on line" +
                       (unknown.lines.size() > 1 ? "s " : " ") + LineList(unknown.lines) + ": " +
                       unknown.reason);
  }
}

std::string LineList(const std::vector<int>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += (i ? ", " : "") + std::to_string(lines[i]);
  }
  return text;
}

int Refuse(std::ostream& err, const std::vector<std::string>& refusals) {
  err << "gzr-data: nothing was written; " << refusals.size()
      << (refusals.size() == 1 ? " problem:\n" : " problems:\n");
  for (const std::string& refusal : refusals) err << "  " << refusal << "\n";
  return kDataRefused;
}

int FileFailure(std::ostream& err, const FileError& error) {
  err << "gzr-data: " << DescribeFileError(error) << "\n";
  return kDataFileError;
}
