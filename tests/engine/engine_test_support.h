#pragma once
// A small installation in a temporary folder for the engine's tests, of
// either league: a team table of 28 + N lines, a schedule of 125 + 25 S
// lines, this and last season's statistics files of W x N lines, a history
// file and the computer picks file, all made from code (the line numbers
// worked out here, apart from seasondb's). WorkDir points at it while it lives; the
// missing-statistics notices are recorded.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"

// A record of `games` games with the per-game figures of a steady team and
// the given defensive ranks (offensive ranks 15); field 1 is `week`.
StatRecord SampleStats(int week, int games, int defensive_rank = 15);

class TestInstallation {
 public:
  explicit TestInstallation(int season_year = 2001, const League& league = kClassicLeague);
  ~TestInstallation();
  TestInstallation(const TestInstallation&) = delete;
  TestInstallation& operator=(const TestInstallation&) = delete;

  std::filesystem::path root() const { return root_; }
  const League league;
  std::string DataFile(const std::string& name) const;

  // Lines of the files as they will be written by Write().
  std::vector<std::string> team_table;
  std::vector<std::string> schedule;
  std::vector<std::string> current_stats;
  std::vector<std::string> previous_stats;
  std::vector<std::string> history;
  std::vector<std::string> computer_picks;
  bool write_previous_stats = true;

  // Record of `team` for `week` in one of the statistics files.
  void SetStats(std::vector<std::string>& file, int week, int team, const StatRecord& record);
  // Slot `slot` of week `week`: "hhvv", sides "hhhvvv", total "ttt", score "hhvv".
  void SetGame(int week, int slot, int home, int visitor, const std::string& sides = "000000",
               const std::string& total = "000", const std::string& score = "0000");
  void SetFormula(int week, const std::string& formula);
  void SetAdjustment(int week, int slot, const std::string& record);
  // Appends one season block; `games` lists week, slot, home, visitor, score.
  struct HistoryGame {
    int week = 1;
    int slot = 1;
    int home = 0;
    int visitor = 0;
    std::string score = "0000";
  };
  void AddHistorySeason(const std::vector<HistoryGame>& games);

  // Writes every file with CR LF line ends.
  void Write() const;

  // The notices given since the installation was made.
  std::vector<MissingStatsReport> notices;

 private:
  std::filesystem::path root_;
  MissingStatsHook previous_hook_;
};

// Reads a whole file as bytes.
std::string ReadBytes(const std::string& path);
