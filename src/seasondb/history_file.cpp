/*
 * Finds past games in the history lines and adds a season to them. A lookup goes from a year to a
 * block number, from block and week to three lines of the file, and from a slot to the same group
 * in each of those lines. HistoryBlockFromSchedule picks a season's lines out of the schedule, and
 * AppendHistorySeason rewrites the whole file with such a block at its end.
 */
#include "seasondb/history_file.h"

#include "seasondb/atomic_rewrite.h"
#include "seasondb/paths.h"
#include "seasondb/team_table.h"
#include "seasondb/text_file.h"

int HistorySeasonCount(std::span<const std::string> history) {
  return static_cast<int>(history.size() / kHistoryBlockLines);
}

int HistorySeasonCount(std::span<const std::string_view> history) {
  return static_cast<int>(history.size() / kHistoryBlockLines);
}

int HistoryBlockOfSeason(int season_year, int block_count, int year) {
  // The inverse of HistoryBlockSeason. With season_year 2026 and 3 blocks, 2025 gives block 3 and
  // 2023 block 1; 2026 works out as 4 and 2022 as 0, both outside the file and answered with 0.
  const int block = year - season_year + block_count + 1;
  return block >= 1 && block <= block_count ? block : 0;
}

bool MatchupGroupIs(std::string_view matchups, int slot, std::string_view pair) {
  const auto p = static_cast<std::size_t>(MatchupPosition(slot)) - 1;
  if (p + 4 <= matchups.size()) return matchups.compare(p, 4, pair) == 0;
  // The group runs past the end of the line, so it is compared character by character, and a group
  // missing altogether equals "0000".
  for (std::size_t i = 0; i < 4; ++i) {
    const char c = p + i < matchups.size() ? matchups[p + i] : '0';
    if (i >= pair.size() || c != pair[i]) return false;
  }
  return true;
}

std::vector<PastGame> FindPairInSeason(const League& league, std::span<const std::string> history,
                                       int block, int home, int visitor) {
  const std::vector<std::string_view> views = LineViews(history);
  return FindPairInSeason(league, std::span<const std::string_view>(views), block, home, visitor);
}

std::vector<PastGame> FindPairInSeason(const League& league,
                                       std::span<const std::string_view> history, int block,
                                       int home, int visitor) {
  std::vector<PastGame> games;
  // Team number 0 must not get through: 00 against 00 makes the pair "0000", which is also how a
  // missing group reads. The block test keeps HistoryLine inside the file.
  if (block < 1 || block > HistorySeasonCount(history) || home < 1 || home > league.teams ||
      visitor < 1 || visitor > league.teams) {
    return games;
  }
  const std::string pair = ZeroPad(home, 2) + ZeroPad(visitor, 2);
  const std::size_t count = history.size();
  for (int w = 1; w <= kHistoryWeeks; ++w) {
    const std::string_view matchups =
        LineAt(history, HistoryLine(count, block, HistoryMatchupLine(w)));
    for (int g = 1; g <= league.slots; ++g) {
      if (!MatchupGroupIs(matchups, g, pair)) continue;
      const std::string_view scores =
          LineAt(history, HistoryLine(count, block, HistoryScoresLine(w)));
      const std::string_view sides =
          LineAt(history, HistoryLine(count, block, HistorySidesLine(w)));
      PastGame game;
      game.week = w;
      game.slot = g;
      game.score_group = ScoresGroup(scores, g);
      game.sides_group = SidesGroup(sides, g);
      // "2417" is 24 for the home team and 17 for the visitor; the sides group splits the same way
      // into two numbers of three digits.
      game.score = {.home = FieldNumber(game.score_group, 1, 2),
                    .visitor = FieldNumber(game.score_group, 3, 2)};
      game.sides = {.home_tenths = FieldNumber(game.sides_group, 1, 3),
                    .visitor_tenths = FieldNumber(game.sides_group, 4, 3)};
      games.push_back(std::move(game));
    }
  }
  return games;
}

std::vector<std::string> HistoryBlockFromSchedule(const League& league,
                                                  std::span<const std::string> schedule) {
  std::vector<std::string> block;
  block.reserve(kHistoryBlockLines);
  for (int w = 1; w <= kScheduleWeeks; ++w) {
    block.emplace_back(FitLine(LineAt(schedule, MatchupLine(w)), league.MatchupLineLength()));
  }
  // Scores come before sides, unlike in the schedule, because HistoryScoresLine counts from 25 and
  // HistorySidesLine from 50.
  for (int w = 1; w <= kScheduleWeeks; ++w) {
    block.emplace_back(FitLine(LineAt(schedule, ScoresLine(w)), league.ScoresLineLength()));
  }
  for (int w = 1; w <= kScheduleWeeks; ++w) {
    block.emplace_back(FitLine(LineAt(schedule, SidesLine(w)), league.SidesLineLength()));
  }
  return block;
}

Result<std::vector<std::string>> ReadHistory() {
  return ReadLines(DataPath(kHistoryName));
}

Result<TextLines> ReadHistoryLines() {
  return ReadTextLines(DataPath(kHistoryName));
}

Result<void> AppendHistorySeason(std::span<const std::string> block) {
  auto history = ReadHistory();
  if (!history.ok()) return history.error();
  std::vector<std::string>& lines = history.value();
  // In a damaged file whose length is no whole number of blocks the lines
  // before the first whole block belong to no season (seasons count back
  // from the end): they are left out, so that the seasons stay as read.
  lines.erase(lines.begin(),
              lines.begin() + static_cast<std::ptrdiff_t>(lines.size() % kHistoryBlockLines));
  // `block` must have exactly 75 lines: seasons count back from the end, so any other length would
  // shift all the earlier ones.
  lines.insert(lines.end(), block.begin(), block.end());
  return WriteLinesAtomically(DataPath(kHistoryName), lines, WorkPath(kHistoryTempName));
}
