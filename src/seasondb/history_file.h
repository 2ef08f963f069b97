#pragma once
// The history file history.dat: one block of 75 lines per past season,
// oldest first. A block holds the season's 25 matchup lines, then its 25
// score lines, then its 25 sides lines, copied from its schedule: lines of
// the league's S groups. Seasons
// are located by counting back from the last block, which is always the
// season before the current one: with N blocks, block k (from 1) is season
// SeasonYear - N - 1 + k.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "seasondb/file_error.h"
#include "seasondb/schedule_file.h"
#include "seasondb/text_file.h"

inline constexpr int kHistoryBlockLines = 75;
inline constexpr int kHistoryWeeks = 25;
inline constexpr std::string_view kHistoryName = "history.dat";
// The temporary file in WorkDir through which a season is appended.
inline constexpr std::string_view kHistoryTempName = "hist.tmp";

// Number of lines div 75.
int HistorySeasonCount(std::span<const std::string> history);
int HistorySeasonCount(std::span<const std::string_view> history);
// The season year of block k (1 to block_count).
constexpr int HistoryBlockSeason(int season_year, int block_count, int block) {
  return season_year - block_count - 1 + block;
}
// The block (from 1) holding `year`, or 0 when the file does not hold it.
int HistoryBlockOfSeason(int season_year, int block_count, int year);

// Line `block_line` (1 to 75) of block k of a history file of `line_count`
// lines, as a line of the file (from 1). Blocks are counted back from the
// end of the file, so the lines before the first whole block, when the
// file is no whole number of blocks, belong to no season.
constexpr int HistoryLine(std::size_t line_count, int block, int block_line) {
  return static_cast<int>(line_count % kHistoryBlockLines) + (block - 1) * kHistoryBlockLines +
         block_line;
}
constexpr int HistoryMatchupLine(int week) {
  return week;
}
constexpr int HistoryScoresLine(int week) {
  return 25 + week;
}
constexpr int HistorySidesLine(int week) {
  return 50 + week;
}

// One past meeting of a pair.
struct PastGame {
  int week = 0;
  int slot = 0;
  Score score{};  // "0000": the score was never entered
  Sides sides{};
  std::string score_group;  // the four characters of the score group
  std::string sides_group;  // the six characters of the sides group
};

// Whether game slot `slot` (1 to 15) of a matchup line is `pair`, its four
// digits home team then visitor. A group cut short by the end of a short
// line reads its missing characters as "0".
bool MatchupGroupIs(std::string_view matchups, int slot, std::string_view pair);

// Every game of block k in which `home` played at home against `visitor`,
// week by week and slot by slot. A block past the end of the file holds no
// games; team numbers outside 1 to N are never found.
std::vector<PastGame> FindPairInSeason(const League& league,
                                       std::span<const std::string_view> history, int block,
                                       int home, int visitor);
std::vector<PastGame> FindPairInSeason(const League& league, std::span<const std::string> history,
                                       int block, int home, int visitor);

// The 75 lines a season leaves in the history file: schedule lines 1-25,
// 76-100 and 26-50, in that order, each fitted to its block's length.
std::vector<std::string> HistoryBlockFromSchedule(const League& league,
                                                  std::span<const std::string> schedule);

// --- Files --------------------------------------------------------------------

[[nodiscard]] Result<std::vector<std::string>> ReadHistory();
// The same as views into one text: what every prediction reads.
[[nodiscard]] Result<TextLines> ReadHistoryLines();
// The history file with `block` added at its end, written in one step
// through hist.tmp: it holds either all of the new season or none of it.
[[nodiscard]] Result<void> AppendHistorySeason(std::span<const std::string> block);
