#pragma once
// The pieces of gzr-data's commands.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "exchange/csv.h"
#include "exchange/exchange.h"
#include "exchange/team_match.h"
#include "seasondb/seasondb.h"

struct DataOptions {
  std::string command;
  std::string file;  // the CSV file read or written
  std::string aliases;
  bool dry_run = false;
  bool replace = false;
  bool history = false;
  bool members = false;
  int first_week = 1;
  int last_week = 21;
  bool weeks_given = false;  // --weeks: rows outside the weeks are passed over
  int first_season = 0;      // --seasons of a history import; 0: every season
  int last_season = 0;
  bool skip_refused = false;  // take the rows that can be taken, list the others
  bool all_problems = false;  // list every problem, not a summary by reason
  int show_history = 0;       // import: the formula of the weeks imported shows this many seasons
  int week = 0;               // export --week; 0: every week
};

// The installation as every command starts from it.
struct DataInstallation {
  League league;  // the team table's
  std::vector<std::string> team_table;
  int season_year = 0;
};

// Reads the team table and checks the installation; on failure prints why
// and gives the exit code.
std::optional<DataInstallation> OpenInstallation(std::ostream& err, int& exit_code);

// The 30 team names of the table.
std::vector<std::string> TeamNames(const DataInstallation& installation);
// A matcher over the table's names with the user's alias file, if any.
// Refusals of the alias file are added to `refusals`; an alias file that
// cannot be read gives nothing, with the exit code.
std::optional<TeamMatcher> MakeMatcher(const DataInstallation& installation,
                                       const DataOptions& options,
                                       std::vector<std::string>& refusals, std::ostream& err,
                                       int& exit_code);

// What an import starts from: the installation, its team matcher (with the
// user's aliases) and the CSV file read; refusals of the alias file and an
// unclosed quote are already in `fatal`: problems no --skip-refused passes
// over (those of the whole file, not of a row).
struct DataInput {
  DataInstallation installation;
  TeamMatcher matcher;
  CsvFile csv;
  std::vector<std::string> fatal;
};
// On failure prints why and gives the exit code.
std::optional<DataInput> OpenInput(const DataOptions& options, std::ostream& err, int& exit_code);

// Names that match no team, each with the lines it stands on, in the order
// they were met.
class UnknownTeams {
 public:
  void Add(const std::string& name, int line, const std::string& reason);
  // One refusal a name: 'unknown team "X" on lines 3, 7: reason'.
  void AppendTo(std::vector<std::string>& refusals) const;

 private:
  struct Unknown {
    std::string name;
    std::string reason;
    std::vector<int> lines;
  };
  std::vector<Unknown> names_;
};

// "3, 7, 9".
std::string LineList(const std::vector<int>& lines);

// The most gzr-data reads of one input file, and the most fields of a CSV
// file: every public data set of games or team statistics is far smaller,
// and a larger input (a device, a wrong file) is refused before it can take
// the machine's memory.
inline constexpr std::size_t kMaxInputBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxCsvFields = 4'000'000;

// The whole text of an input file, or prints why not and gives the exit
// code: kDataFileError for a failed read, kDataRefused past kMaxInputBytes.
std::optional<std::string> ReadInputFile(const std::string& path, std::ostream& err,
                                         int& exit_code);
// The same, parsed as CSV; refused past kMaxCsvFields.
std::optional<CsvFile> ReadCsvInput(const std::string& path, std::ostream& err, int& exit_code);

// Prints "gzr-data: nothing was written" and the refusals, each one, or
// when there are many a summary by reason (how many, the first lines) unless
// --all-problems; then the options that would help (`skippable`: rows
// were refused, not the whole file). kDataRefused.
int Refuse(std::ostream& err, const std::vector<std::string>& refusals, const DataOptions& options,
           bool skippable = false);

// The end of a command's checks: with a problem of the whole file, or a
// refused row without --skip-refused, refuses (the code to return);
// otherwise lists each row passed over on `out` and gives nothing.
std::optional<int> CheckRefusals(std::ostream& out, std::ostream& err,
                                 const std::vector<std::string>& fatal,
                                 const std::vector<std::string>& rows, const DataOptions& options);
// Prints a file error; kDataFileError.
int FileFailure(std::ostream& err, const FileError& error);

int RunImport(const DataOptions& options, std::ostream& out, std::ostream& err);
int RunImportStats(const DataOptions& options, std::ostream& out, std::ostream& err);
int RunTeams(const DataOptions& options, std::ostream& out, std::ostream& err);
int RunExport(const DataOptions& options, std::ostream& out, std::ostream& err);
int RunSummary(const DataOptions& options, std::ostream& out, std::ostream& err);

// --- The computer's picks as export and summary use them ----------------------

#include "engine/engine.h"

// A week's computer picks: the line the picks screen stored in com_pick.dat
// when it holds a pick, otherwise the picks the computer makes now from the
// files (what the picks screen would store).
struct ComputerWeek {
  std::string picks_line;
  bool stored = false;
  std::optional<ComputerWeekPicks> made;  // set when `predictions` or not stored
};
[[nodiscard]] Result<ComputerWeek> ReadComputerWeek(const League& league, int week,
                                                    bool predictions);

// Counts the missing-statistics reports of the engine instead of printing
// each; tells how many there were when it ends.
class MissingStatsCounter {
 public:
  explicit MissingStatsCounter(std::ostream& err);
  ~MissingStatsCounter();
  MissingStatsCounter(const MissingStatsCounter&) = delete;
  MissingStatsCounter& operator=(const MissingStatsCounter&) = delete;

 private:
  std::ostream& err_;
  MissingStatsHook previous_;
  int count_ = 0;
  std::string first_;
};

// Whether a spreadsheet would take the cell for a formula: it begins with
// "=", "@", a tab or a CR, or with "+" or "-" and is no plain number.
bool SpreadsheetFormula(std::string_view field);
// A CSV field, quoted when it holds a comma, a quote or a line end. A field
// SpreadsheetFormula takes for a formula gets a "'" in front, as
// spreadsheets mark a cell of text, so that opening the file runs nothing.
std::string CsvText(std::string_view field);
