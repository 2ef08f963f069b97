#pragma once
// What the pieces of gzr-data backtest share: the options, the input files
// split by season (backtest_input.cpp), and the replay of a season with the
// strength factor sweep (backtest_replay.cpp). The arguments, the table and
// RunBacktest are in backtest.cpp.

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "exchange/backtest.h"
#include "seasondb/file_error.h"

namespace backtest {

constexpr int kDefaultFactorStep = 10;

struct BacktestOptions {
  int first_season = 0;  // 0: every season of the games file
  int last_season = 0;
  bool sweep = false;
  int first_factor = 0;
  int last_factor = 0;
  int factor_step = kDefaultFactorStep;
  bool step_given = false;
  std::string chart;               // the chart's file, "" for none
  std::vector<std::string> files;  // the games file and the statistics files
};

// One input file cut down to what the importers read: the header and the
// rows by season, each a line of CSV again with the columns the importer
// reads, and the line of the file it came from. The extract of some seasons
// puts each row on its own line again (blank lines between, which no reader
// takes for a row), so that the importers' messages name the lines of the
// user's file.
struct InputExtract {
  std::string path;
  std::string header;
  std::map<int, std::vector<std::pair<int, std::string>>> rows;  // by season: line, text
};

struct GamesInput {
  InputExtract file;
  std::map<int, std::set<std::string>> clubs;  // by season, the names the file gives
};

bool HasSeasons(const InputExtract& extract, int first, int last);

// The rows of the seasons `first` to `last` as a file, each on the line it
// has in the user's file.
std::vector<std::string> RowsOfSeasons(const InputExtract& extract, int first, int last);

// What the files named are: one games file, any number of statistics files.
// False, with the exit code, when a file cannot be read or is neither.
bool ReadInputs(const BacktestOptions& options, GamesInput& games, std::vector<InputExtract>& stats,
                std::ostream& err, int& exit_code);

// A folder of the system's temporary space, removed with everything in it
// when the object goes: under TMPDIR when it is set, otherwise in the
// memory-backed /dev/shm where the system has one (a replay writes and syncs
// some twenty files a season, which a disk makes the slowest part), otherwise
// in /tmp.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }
  FileError Error() const { return FileError{"create folder", base_, error_number_}; }

 private:
  std::string path_;
  std::string base_;
  int error_number_ = 0;
};

// A week replayed: its schedule and the computer's predictions and picks.
struct ReplayedWeek {
  ScheduleWeek schedule;
  ComputerWeekPicks picks;
};

struct SeasonReplay {
  BacktestSeason row;
  std::vector<ReplayedWeek> weeks;
};

// Replays `season` in a folder of `scratch`. False only when a file
// operation of the replay's own fails (told on `err`, with the exit code);
// a season that cannot be imported is a row that says so.
bool ReplaySeason(const GamesInput& games, const std::vector<InputExtract>& stats,
                  const std::string& scratch, int season, SeasonReplay& replay, std::ostream& err,
                  int& exit_code, int& passed_over);

// The picks of the weeks replayed decided again with `factor` for both the
// spread and the total, graded.
GradeCounts CountsWithFactor(const std::vector<SeasonReplay>& replays, int factor);

}  // namespace backtest
