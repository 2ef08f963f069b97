#pragma once
// An installation in a scratch folder (with the clubs of a 30-team league in
// its team table when it is classic), WorkDir pointed at it, and gzr-data
// run in it in-process.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "seasondb/league.h"

// The team table's names: team n is kLeague[n - 1].
extern const std::vector<std::string> kLeague;
// Club abbreviations of kLeague, team n at n - 1.
extern const std::vector<std::string> kIds;
// TeamNumber of a name of kLeague.
int TeamOf(std::string_view name);

struct DataRun {
  int code = -1;
  std::string out;
  std::string err;
};

class DataFolder {
 public:
  // A classic installation holds the teams of kLeague; a modern one the
  // installer's names. `demo`: the installer's demo season of seed 1.
  explicit DataFolder(int season_year = 1997, const League& league = kClassicLeague,
                      bool demo = false);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  std::string Path(std::string_view relative) const { return (dir_ / relative).string(); }
  // Writes `text` as it is to a file of the folder; gives its full path.
  std::string Write(std::string_view relative, std::string_view text) const;
  std::string Bytes(std::string_view relative) const;
  // The lines of a data file ("schedule.dat"), line ends taken off.
  std::vector<std::string> DataLines(std::string_view name) const;
  std::string DataLine(std::string_view name, int line) const;
  void SetDataLine(std::string_view name, int line, const std::string& text) const;

  DataRun Run(std::initializer_list<std::string_view> arguments) const;

 private:
  std::filesystem::path dir_;
};

// A matchup line of 15 groups from (home, visitor) pairs; the rest "0000".
std::string MatchupLineOf(std::initializer_list<std::pair<int, int>> games);
