/*
 * Builds a throwaway installation in a temporary folder and runs the data command on it inside the
 * test process. The constructor creates the folder, writes the installation and, for a classic
 * league without the demo, puts the names of kLeague into the team table; the destructor deletes
 * it all. Reading and editing go by whole files, with line and team numbers counted from 1.
 */
#include "exchange_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "exchange/exchange.h"
#include "seasondb/seasondb.h"
#include "setup/setup.h"

const std::vector<std::string> kLeague = {
    "Arizona Cardinals",    "Atlanta Falcons",     "Baltimore Ravens",    "Buffalo Bills",
    "Carolina Panthers",    "Chicago Bears",       "Cincinnati Bengals",  "Dallas Cowboys",
    "Denver Broncos",       "Detroit Lions",       "Green Bay Packers",   "Indianapolis Colts",
    "Jacksonville Jaguars", "Kansas City Chiefs",  "Miami Dolphins",      "Minnesota Vikings",
    "New England Patriots", "New Orleans Saints",  "New York Giants",     "New York Jets",
    "Oakland Raiders",      "Philadelphia Eagles", "Pittsburgh Steelers", "St. Louis Rams",
    "San Diego Chargers",   "San Francisco 49ers", "Seattle Seahawks",    "Tampa Bay Buccaneers",
    "Tennessee Oilers",     "Washington Redskins"};

const std::vector<std::string> kIds = {"ARI", "ATL", "BAL", "BUF", "CAR", "CHI", "CIN", "DAL",
                                       "DEN", "DET", "GB",  "IND", "JAX", "KC",  "MIA", "MIN",
                                       "NE",  "NO",  "NYG", "NYJ", "OAK", "PHI", "PIT", "LAR",
                                       "LAC", "SF",  "SEA", "TB",  "TEN", "WAS"};

int TeamOf(std::string_view name) {
  for (std::size_t i = 0; i < kLeague.size(); ++i) {
    if (kLeague[i] == name) return static_cast<int>(i) + 1;
  }
  // Records a failure but does not stop the test; the caller goes on with 0, which is no team, as
  // numbers start at 1.
  ADD_FAILURE() << "no team " << name;
  return 0;
}

DataFolder::DataFolder(int season_year, const League& league, bool demo) {
  std::string pattern = (std::filesystem::temp_directory_path() / "gzr-data-test-XXXXXX").string();
  // mkdtemp replaces the X's inside the buffer itself, so `pattern` has to be writable and holds
  // the real name afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  dir_ = pattern;
  const Result<void> written =
      WriteInstallation(dir_.string(), BuildInstallation(season_year, demo, 1, league));
  EXPECT_TRUE(written.ok());
  SetWorkDir(dir_.string());
  if (league != kClassicLeague || demo) return;  // named by `teams`, or the demo's
  for (int n = 1; n <= kTeamCount; ++n) {
    SetDataLine(kTeamTableName, TeamNameLine(n), kLeague[static_cast<std::size_t>(n) - 1]);
  }
}

DataFolder::~DataFolder() {
  std::error_code ignored;
  // The error_code overload does not throw when a deletion fails; an exception leaving a
  // destructor would end the whole test run.
  std::filesystem::remove_all(dir_, ignored);
}

std::string DataFolder::Write(std::string_view relative, std::string_view text) const {
  const std::string path = Path(relative);
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // its path is handed out.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string DataFolder::Bytes(std::string_view relative) const {
  std::ifstream in(Path(relative), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> DataFolder::DataLines(std::string_view name) const {
  return SplitLines(Bytes("data/" + std::string(name)));
}

std::string DataFolder::DataLine(std::string_view name, int line) const {
  return std::string(LineAt(DataLines(name), line));
}

void DataFolder::SetDataLine(std::string_view name, int line, const std::string& text) const {
  std::vector<std::string> lines = DataLines(name);
  lines.at(static_cast<std::size_t>(line) - 1) = text;
  Write("data/" + std::string(name), JoinLines(lines));
}

DataRun DataFolder::Run(std::initializer_list<std::string_view> arguments) const {
  // Set again for each run, since another DataFolder built in the meantime has pointed it
  // elsewhere.
  SetWorkDir(dir_.string());
  std::ostringstream out;
  std::ostringstream err;
  DataRun run;
  run.code = RunData(std::vector<std::string_view>(arguments), out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::string MatchupLineOf(std::initializer_list<std::pair<int, int>> games) {
  std::string line;
  // Pairs (1, 2) and (4, 3) give "01020403" before the filling up.
  for (const auto& [home, visitor] : games) line += ZeroPad(home, 2) + ZeroPad(visitor, 2);
  return FitLine(line, kMatchupLineLength);
}
