// The command line of gzr-data and what its commands share.

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <ostream>

#include "exchange/backtest.h"
#include "exchange/csv.h"
#include "exchange/exchange_internal.h"
#include "exchange/games_csv.h"
#include "gzr_version.h"

namespace {

// Printed on the output for --help and on the error stream after a bad argument. The options and
// limits it names are checked in RunData, so a change there belongs here too.
constexpr std::string_view kUsage =
    "usage: gzr-data COMMAND [OPTIONS]   (run in the folder of an installation)\n"
    "  import [--dry-run] [--replace] [--history] [--aliases FILE] [--weeks A-B]\n"
    "         [--seasons A-B] [--show-history N] [--skip-refused] [--all-problems] FILE.csv\n"
    "        the season's games, lines, totals and scores into schedule.dat\n"
    "        (--show-history N: the formula of the weeks imported shows N seasons of history);\n"
    "        with --history every earlier season of the file (or seasons A to B)\n"
    "        into history.dat\n"
    "  import-stats [--dry-run] [--replace] [--aliases FILE] [--skip-refused]\n"
    "         [--all-problems] FILE.csv\n"
    "        the public team statistics (a team and game a row) as season-to-date\n"
    "        records, or a team's 25 statistics a row and week, into the statistics files\n"
    "  teams [--dry-run] FILE.csv\n"
    "        names the team table's teams after the clubs of the season in the file\n"
    "  export [--week N] [--members] FILE.csv\n"
    "        games, predictions, the computer's picks and grades (--members: the pool's)\n"
    "  summary\n"
    "        records against the spread and the total, win %, units and return at -110\n"
    "  backtest [--seasons A-B] [--factors A-B [--step N]] [--chart FILE.svg]\n"
    "         GAMES.csv [STATS.csv ...]\n"
    "        past seasons replayed in a scratch installation: the computer's picks\n"
    "        graded by season (and by strength factor); runs in any folder\n"
    "  --help, --version\n"
    "  --skip-refused  imports every row that can be taken and lists each one passed over\n"
    "  --all-problems  lists every problem of a refused file, not a summary by reason\n"
    "Exit codes: 0 done, 1 bad arguments, 2 a file operation failed, 3 the input was\n"
    "refused (nothing written), 4 no installation here, a damaged team table or a\n"
    "season file of the other league,\n"
    "5 done with --skip-refused, refused rows passed over (listed), 6 another program\n"
    "(gzr, gzr-data, gzr-setup) is using the installation.\n";

// Tells the reason, then the whole usage, and gives back the exit code so that a caller can return
// the call itself.
int BadArguments(std::ostream& err, const std::string& why) {
  err << "gzr-data: " << why << "\n" << kUsage;
  return kDataBadArguments;
}

// A file under a journal's name that is not such a journal is told and left alone. This is no
// failure: FinishPendingWork goes on after it and the command still runs.
void ReportForeignJournal(std::ostream& err, std::string_view name, std::string_view what) {
  err << "gzr-data: " << DataPath(name) << " is not the journal of " << what
      << "; it was left as it is (move it out of the data folder)\n";
}

// What gzr's start-up does before anything reads the season files: a write
// stopped part way (a weekly update import, a member's removal, a new
// season) is finished, and what stopped writes left is removed. False, with
// the exit code, when a file operation fails.
bool FinishPendingWork(std::ostream& err, int& exit_code) {
  // The three kinds of stopped work are handled alike: an error ends with false and an exit code,
  // a foreign journal or a finished job is told on `err`, and with nothing pending not a word is
  // said. Stray temporaries are removed last, after each of the three has had its turn.
  auto import = FinishInterruptedImport();
  if (!import) {
    exit_code = FileFailure(err, import.error());
    return false;
  }
  if (import.value() == JournalState::Foreign) {
    ReportForeignJournal(err, kImportJournalName, "an interrupted update import");
  } else if (import.value() == JournalState::Finished) {
    err << "gzr-data: finished an interrupted update import first\n";
  }
  auto removal = FinishInterruptedRemoval();
  if (!removal) {
    exit_code = FileFailure(err, removal.error());
    return false;
  }
  if (removal.value() == JournalState::Foreign) {
    ReportForeignJournal(err, kMemberJournalName, "an interrupted member removal");
  } else if (removal.value() == JournalState::Finished) {
    err << "gzr-data: finished an interrupted member removal first\n";
  }
  auto rollover = FinishInterruptedRollover();
  if (!rollover) {
    // A team table of no league's length is a damaged installation, not a
    // failed read: exit code 4, as the command itself would give.
    if (rollover.error().error_number == 0 && !rollover.error().reason.empty()) {
      err << "gzr-data: " << DescribeFileError(rollover.error()) << "\n";
      exit_code = kDataNoInstallation;
    } else {
      exit_code = FileFailure(err, rollover.error());
    }
    return false;
  }
  if (rollover.value() == RolloverOutcome::ForeignJournal) {
    ReportForeignJournal(err, kRolloverStagingName, "an interrupted new season");
  } else if (rollover.value() == RolloverOutcome::Resumed) {
    err << "gzr-data: finished opening the new season that an interrupted gzr began\n";
  }
  // A damaged team table is the command's to report (exit code 4).
  if (auto cleaned = RemoveStrayTemporaries(); !cleaned) {
    exit_code = FileFailure(err, cleaned.error());
    return false;
  }
  return true;
}

// The first season file whose length is the other league's: schedule.dat,
// this season's and last season's statistics (the engine and import-stats
// read both); or a failed read.
std::optional<FileError> OtherLeagueFile(const League& league) {
  // The error may be a length of the other league or a failed read. Both go back in one FileError,
  // and OpenInstallation tells them apart by whether `reason` is empty.
  if (const Result<void> files = CheckLeagueFiles(league); !files.ok()) return files.error();
  auto previous = PreviousStatPath();
  if (!previous.ok()) return previous.error();
  auto lines = ReadLines(previous.value());
  if (!lines.ok()) {
    // An installation need not have statistics of last season, so a missing file is no mismatch.
    // Other read errors are handed back.
    if (lines.error().error_number == ENOENT) return std::nullopt;
    return lines.error();
  }
  return LeagueMismatch(league, LeagueFile::Statistics, lines.value(), previous.value());
}

}  // namespace

// Takes the arguments apart completely before it touches the installation, so a bad argument
// changes nothing. Then come the check for gzr.cfg, the lock, the work left pending and the
// command itself, in that order; the result is the program's exit code.
int RunData(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  // This pass comes before the rest, so --help and --version win wherever they stand, even after
  // an unknown command or in the place of an option's value.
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
  // A backtest builds installations of its own and uses none here.
  if (arguments[0] == "backtest") return RunBacktest(arguments, out, err);
  DataOptions options;
  options.command = std::string(arguments[0]);
  // The commands that take a CSV file as input. --dry-run and --all-problems are accepted for
  // these three, while export writes the file it names and summary has none.
  const bool reads = options.command == "import" || options.command == "import-stats" ||
                     options.command == "teams";
  const bool known = reads || options.command == "export" || options.command == "summary";
  if (!known) return BadArguments(err, "unknown command \"" + options.command + "\"");
  bool have_file = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Says that another argument follows, not that it looks like a value: "--aliases --replace"
    // takes "--replace" as the name of the aliases file.
    const bool has_value = i + 1 < arguments.size();
    const bool importing = options.command == "import";
    // Each option is tested together with the commands it belongs to. One given to another command
    // matches no branch here and falls through to the unknown option message below, which names
    // the command.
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
      // A missing value and a bad range both end as an empty optional, so one message serves for
      // both. The index moves past the value after it has been accepted.
      const auto weeks = has_value ? ParseRange(arguments[i + 1], 1, 25) : std::nullopt;
      if (!weeks) return BadArguments(err, "--weeks needs A-B with 1 <= A <= B <= 25");
      ++i;
      options.first_week = weeks->first;
      options.last_week = weeks->second;
      options.weeks_given = true;
    } else if (argument == "--seasons" && importing) {
      // The bounds keep both seasons to four digits, the same length OpenInstallation asks of the
      // team table's year.
      const auto seasons = has_value ? ParseRange(arguments[i + 1], 1000, 9999) : std::nullopt;
      if (!seasons) return BadArguments(err, "--seasons needs A-B, two years, A <= B");
      ++i;
      options.first_season = seasons->first;
      options.last_season = seasons->second;
    } else if (argument == "--show-history" && importing) {
      const auto years = has_value ? ParseCount(arguments[i + 1]) : std::nullopt;
      if (!years || *years < 1 || *years > 99) {
        return BadArguments(err, "--show-history needs a number of seasons, 1 to 99");
      }
      ++i;
      options.show_history = *years;
    } else if (argument == "--skip-refused" && (importing || options.command == "import-stats")) {
      options.skip_refused = true;
    } else if (argument == "--all-problems" && reads) {
      options.all_problems = true;
    } else if (argument == "--week" && options.command == "export") {
      const auto week = has_value ? ParseCount(arguments[i + 1]) : std::nullopt;
      // One limit serves both leagues here, because the team table that tells which league this is
      // has not been read yet.
      if (!week || *week < 1 || *week > kMaxWeeks) {
        return BadArguments(err, "--week needs 1 to 21 (22 in the modern league)");
      }
      ++i;
      options.week = *week;
    } else if (argument.starts_with("-") && argument.size() > 1) {
      // A lone "-" does not get here, as the test asks for more than one character; it is taken as
      // a file name further down.
      return BadArguments(
          err, "unknown option \"" + std::string(argument) + "\" for " + options.command);
    } else if (have_file || options.command == "summary") {
      // Reached by a second file name, and by the first one after summary, which takes none.
      return BadArguments(err, "one file only, not also \"" + std::string(argument) + "\"");
    } else {
      options.file = std::string(argument);
      have_file = true;
    }
  }
  if (!have_file && options.command != "summary") {
    return BadArguments(err, options.command + " needs a CSV file");
  }
  // Tested after the loop and not at the option, since the options may come in either order:
  // "--seasons 2001-2005 --history" is as good as the reverse.
  if (options.first_season && !options.history) {
    return BadArguments(err, "--seasons chooses seasons of a history import (--history)");
  }
  if (options.show_history && options.history) {
    return BadArguments(err,
                        "--show-history sets the formula of the season's weeks; "
                        "use it with the season's import, not with --history");
  }
  // One program at a time changes an installation; the lock is held until
  // the command has ended.
  std::error_code ignored;
  if (!std::filesystem::exists(WorkPath("gzr.cfg"), ignored)) {
    // Called for its message and exit code. With gzr.cfg missing it returns before it reads the
    // team table, and its empty result is not needed.
    int code = kDataOk;
    OpenInstallation(err, code);
    return code;
  }
  // Taken before FinishPendingWork, which changes files itself, so that no journal is finished
  // under another program's hands. An error in taking the lock is a file failure (exit code 2); a
  // lock that somebody else holds is told with its holder (exit code 6).
  auto lock = InstallationLock::TakeHere("gzr-data");
  if (!lock) return FileFailure(err, lock.error());
  if (!lock.value().held()) {
    err << "gzr-data: " << DescribeLockHolder(lock.value().holder())
        << " is using the installation in " << WorkDir()
        << "; nothing was read or written. Run gzr-data again when it has ended (close gzr "
           "first).\n";
    return kDataBusy;
  }
  // Must come before the command, which would otherwise read season files that a stopped write
  // left half changed.
  if (int code = kDataOk; !FinishPendingWork(err, code)) return code;
  if (options.command == "import") return RunImport(options, out, err);
  if (options.command == "import-stats") return RunImportStats(options, out, err);
  if (options.command == "teams") return RunTeams(options, out, err);
  if (options.command == "export") return RunExport(options, out, err);
  // Summary is what remains: an unknown command was turned away before the options were read.
  return RunSummary(options, out, err);
}

std::optional<DataInstallation> OpenInstallation(std::ostream& err, int& exit_code) {
  // The code for most refusals below is set in advance, so those paths just tell the reason and
  // return. A failed read replaces it with the file error code, and the last step before success
  // sets it to done.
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
      // The exit code stays at no installation here, unlike the failed read in the other branch.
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
  // Both tests are needed: "24" is a number but too short for a season, and "20x4" has the length
  // but is no number.
  if (year.size() != 4 || !number) {
    err << "gzr-data: " << DataPath(kTeamTableName) << ": line "
        << installation.league.SeasonYearLine() << " is no four-digit season year\n";
    return std::nullopt;
  }
  installation.season_year = *number;
  // A season file of the other league (a classic schedule copied beside a
  // modern team table, say) would be read with this league's line numbers:
  // no command reads or writes the installation then.
  if (const auto other = OtherLeagueFile(installation.league)) {
    // An empty reason marks a read that failed, which gets the file error code. With a reason the
    // file has the other league's length, and the code set at the start stands.
    if (other->reason.empty()) {
      exit_code = FileFailure(err, *other);
    } else {
      err << "gzr-data: " << other->path << ": " << other->reason
          << "; nothing was changed (the file belongs to an installation of the other "
             "league)\n";
    }
    return std::nullopt;
  }
  exit_code = kDataOk;
  return installation;
}

// Team numbers begin at 1 and the vector at 0, so team n stands at index n - 1.
std::vector<std::string> TeamNames(const DataInstallation& installation) {
  std::vector<std::string> names;
  for (int n = 1; n <= installation.league.teams; ++n)
    names.push_back(TeamName(installation.team_table, n));
  return names;
}

// An aliases file that cannot be read gives no matcher, with the exit code set. Rows of it that
// are refused do not stop the work: they are added to `refusals` under the file's name, and the
// caller decides what they mean.
std::optional<TeamMatcher> MakeMatcher(const DataInstallation& installation,
                                       const DataOptions& options,
                                       std::vector<std::string>& refusals, std::ostream& err,
                                       int& exit_code) {
  TeamMatcher matcher(TeamNames(installation));
  if (!options.aliases.empty()) {
    const auto text = ReadInputFile(options.aliases, err, exit_code);
    if (!text) return std::nullopt;
    for (const std::string& refusal : matcher.AddAliases(*text)) {
      refusals.push_back(options.aliases + ": " + refusal);
    }
  }
  return matcher;
}

// Gathers what an importing command needs: the installation, the matcher of team names and the
// parsed CSV. It gives nothing when one of them cannot be had, with the reason told and the exit
// code set. Faults in the contents are collected in `fatal` instead, so that they can be listed
// together with those of the rows.
std::optional<DataInput> OpenInput(const DataOptions& options, std::ostream& err, int& exit_code) {
  auto installation = OpenInstallation(err, exit_code);
  if (!installation) return std::nullopt;
  exit_code = kDataFileError;
  std::vector<std::string> fatal;
  auto matcher = MakeMatcher(*installation, options, fatal, err, exit_code);
  if (!matcher) return std::nullopt;
  auto read = ReadCsvInput(options.file, err, exit_code);
  if (!read) return std::nullopt;
  CsvFile csv = std::move(*read);
  // Kept as a problem of the whole file, since the rows after an open quote cannot be told apart.
  // Handed to CheckRefusals as fatal, it refuses the file even with --skip-refused.
  if (csv.open_quote_line) {
    fatal.push_back("line " + std::to_string(*csv.open_quote_line) +
                    ": a quoted field is never closed (the file is cut off)");
  }
  exit_code = kDataOk;
  return DataInput{std::move(*installation), std::move(*matcher), std::move(csv), std::move(fatal)};
}

std::optional<std::string> ReadInputFile(const std::string& path, std::ostream& err,
                                         int& exit_code) {
  // Set in advance for the open and read failures below, which is why the result of FileFailure is
  // not used there.
  exit_code = kDataFileError;
  FilePtr file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    FileFailure(err, ErrnoError("open", path));
    return std::nullopt;
  }
  // Read in pieces up to the limit and one byte past it, whatever the file
  // says its size is (a device or a pipe says nothing).
  std::string text;
  char buffer[65536];
  // A short read ends the loop, whether from the end of the file or an error; ferror tells which
  // afterwards. As the test is <=, a file of exactly the limit is read to its end and accepted,
  // and a longer one is noticed without being read whole: the text grows past the limit by one
  // buffer at most.
  while (text.size() <= kMaxInputBytes) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
    text.append(buffer, got);
    if (got < sizeof buffer) break;
  }
  if (std::ferror(file.get())) {
    FileFailure(err, ErrnoError("read", path));
    return std::nullopt;
  }
  if (text.size() > kMaxInputBytes) {
    exit_code = kDataRefused;
    // Shifting by 20 bits turns bytes into MB of 1,048,576 bytes: 67108864 would read as 64.
    err << "gzr-data: nothing was written; " << path << " is larger than " << (kMaxInputBytes >> 20)
        << " MB (no data set of games or statistics is so large)\n";
    return std::nullopt;
  }
  exit_code = kDataOk;
  return text;
}

std::optional<CsvFile> ReadCsvInput(const std::string& path, std::ostream& err, int& exit_code) {
  auto text = ReadInputFile(path, err, exit_code);
  if (!text) return std::nullopt;
  CsvFile csv = ParseCsv(*text, kMaxCsvFields);
  // Checked before the parsed file is handed on. Otherwise the exit code is left at done, as
  // ReadInputFile set it.
  if (csv.too_many_fields) {
    exit_code = kDataRefused;
    err << "gzr-data: nothing was written; " << path << " holds more than " << kMaxCsvFields
        << " fields (no data set of games or statistics holds so many)\n";
    return std::nullopt;
  }
  return csv;
}

// Gathers the lines of a name under one entry, in the order the names first appear. The reason
// given first is kept for later lines, and a name that comes twice on a line has that line listed
// twice.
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

namespace {

// Twelve problems are still listed in full; the thirteenth brings the summary, unless
// --all-problems is given.
constexpr std::size_t kListedProblems = 12;  // more are summarised by reason
constexpr std::size_t kExamplesOfAReason = 3;

// A problem's reason: its text without the lines it names, its numbers and
// its quoted names, so that the same fault of many rows reads the same.
std::string ReasonOf(std::string_view text) {
  if (text.starts_with("line")) {
    const std::size_t colon = text.find(": ");
    if (colon != std::string_view::npos) text.remove_prefix(colon + 2);
  }
  std::string reason;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      // The opening quote puts the placeholder in and the closing one adds nothing, while what
      // stands between them is dropped below. Names that differ thus leave the same reason.
      if (!quoted) reason += "\"...\"";
      quoted = !quoted;
    } else if (quoted) {
      continue;
    } else if (c >= '0' && c <= '9') {
      // A run of digits becomes a single "#", so "week 9" and "week 12" both read "week #".
      if (reason.empty() || reason.back() != '#') reason += '#';
    } else if (c == ',' && !reason.empty() && reason.back() == '#' && i + 2 < text.size() &&
               text[i + 1] == ' ' && text[i + 2] >= '0' && text[i + 2] <= '9') {
      // In "3, 7" the 3 has become "#"; the comma is dropped, this step passes over the space, and
      // the 7 then joins the "#" already there.
      ++i;  // "lines 3, 7, 9" reads "lines #"
    } else {
      reason += c;
    }
  }
  constexpr std::string_view kUnknown = "unknown team \"...\" on line";
  // One name may stand on one line and another on several, which leaves "on line #" and "on lines
  // #". Cutting both back to "on line", with the colon and the reason after it kept, counts them
  // as one kind.
  if (reason.starts_with(kUnknown)) {
    const std::size_t colon = reason.find(": ");
    if (colon != std::string::npos) reason.replace(0, colon, kUnknown);
  }
  return reason;
}

// The options that would take the file, from what its problems say.
std::vector<std::string> HelpfulOptions(const std::vector<std::string>& reasons,
                                        const DataOptions& options, std::size_t count,
                                        bool summarised, bool skippable) {
  // With a fatal problem `skippable` is false, and neither --aliases nor --skip-refused is
  // offered, as passing over rows would not get the file taken.
  const bool imports =
      skippable && (options.command == "import" || options.command == "import-stats");
  bool unknown = false;
  bool late_week = false;
  for (const std::string& reason : reasons) {
    // The advice hangs on words in the messages themselves. Rewording a problem that says "unknown
    // team" or "reaches week" takes its option out of the help.
    unknown = unknown || reason.starts_with("unknown team");
    late_week = late_week || reason.find("reaches week") != std::string::npos;
  }
  std::vector<std::string> help;
  if (unknown && imports) {
    help.push_back("--aliases FILE  names the club of each unknown name (rows NAME,CLUB)");
  }
  if (late_week && options.command == "import" && !options.history) {
    help.push_back("--weeks A-B     imports only the weeks A to B the schedule holds");
  }
  if (options.command == "import" && options.history) {
    help.push_back("--seasons A-B   imports only the seasons A to B");
  }
  if (imports) {
    help.push_back("--skip-refused  imports every other row and lists each one passed over");
  }
  if (summarised) {
    help.push_back("--all-problems  lists all " + std::to_string(count) + " problems");
  }
  return help;
}

}  // namespace

// Groups the problems by ReasonOf, tells them in full or as a summary, and adds the options that
// might get the file taken. It writes to `err` alone and returns the refused code for the caller
// to pass on.
int Refuse(std::ostream& err, const std::vector<std::string>& refusals, const DataOptions& options,
           bool skippable) {
  // RunStep in backtest_replay.cpp cuts exactly this opening, up to and including the semicolon
  // and space, from what it passes on, so the two texts must agree.
  err << "gzr-data: nothing was written; " << refusals.size()
      << (refusals.size() == 1 ? " problem" : " problems");
  std::vector<std::string> reasons;
  // Runs parallel to `reasons`: entry r holds the indexes in `refusals` of the problems of kind r.
  // Kinds stand in the order of their first problem, and so do the problems within each.
  std::vector<std::vector<std::size_t>> of_reason;
  for (std::size_t i = 0; i < refusals.size(); ++i) {
    const std::string reason = ReasonOf(refusals[i]);
    std::size_t r = 0;
    while (r < reasons.size() && reasons[r] != reason) ++r;
    if (r == reasons.size()) {
      reasons.push_back(reason);
      of_reason.emplace_back();
    }
    of_reason[r].push_back(i);
  }
  const bool summarised = refusals.size() > kListedProblems && !options.all_problems;
  if (!summarised) {
    err << ":\n";
    for (const std::string& refusal : refusals) err << "  " << refusal << "\n";
  } else {
    err << " of " << reasons.size() << (reasons.size() == 1 ? " kind" : " kinds") << ":\n";
    for (std::size_t r = 0; r < reasons.size(); ++r) {
      const std::vector<std::size_t>& all = of_reason[r];
      err << "  " << all.size() << " x " << reasons[r] << "\n";
      // Five problems of a kind show three as examples and then "and 2 more"; three or fewer are
      // all shown, without that line.
      for (std::size_t e = 0; e < all.size() && e < kExamplesOfAReason; ++e) {
        err << "      " << refusals[all[e]] << "\n";
      }
      if (all.size() > kExamplesOfAReason) {
        err << "      and " << all.size() - kExamplesOfAReason << " more\n";
      }
    }
  }
  const std::vector<std::string> help =
      HelpfulOptions(reasons, options, refusals.size(), summarised, skippable);
  if (!help.empty()) {
    err << "Options that may help:\n";
    for (const std::string& line : help) err << "  " << line << "\n";
  }
  return kDataRefused;
}

// An empty result means that the command may go on with the rows it can take; a number is the exit
// code to end with. Fatal problems refuse the input whatever the options say, while refused rows
// do so unless --skip-refused was given.
std::optional<int> CheckRefusals(std::ostream& out, std::ostream& err,
                                 const std::vector<std::string>& fatal,
                                 const std::vector<std::string>& rows, const DataOptions& options) {
  if (!fatal.empty() || (!rows.empty() && !options.skip_refused)) {
    // Fatal problems go first and the rows' problems follow, so that one run tells them all.
    std::vector<std::string> all = fatal;
    all.insert(all.end(), rows.begin(), rows.end());
    return Refuse(err, all, options, fatal.empty());
  }
  if (!rows.empty()) {
    // RunStep in backtest_replay.cpp finds this list by the words "passed over (--skip-refused)"
    // and reads on while lines begin with two spaces. The wording, the count on the same line and
    // the indent of the rows below are therefore relied on there.
    out << "gzr-data: " << rows.size() << (rows.size() == 1 ? " problem" : " problems")
        << " passed over (--skip-refused); the rows they name are not taken:\n";
    for (const std::string& row : rows) out << "  " << row << "\n";
  }
  return std::nullopt;
}

// Tells the failure and returns the one code for it, so callers can return the call or assign it
// to their exit code.
int FileFailure(std::ostream& err, const FileError& error) {
  err << "gzr-data: " << DescribeFileError(error) << "\n";
  return kDataFileError;
}
