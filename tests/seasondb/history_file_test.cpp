#include "seasondb/history_file.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

// One season without games: 25 matchup lines, 25 score lines, then 25 sides lines. A game slot
// takes 4 characters in the first two kinds and 6 in the third, so 60 and 90 characters both hold
// 15 slots.
std::vector<std::string> ZeroBlock() {
  std::vector<std::string> block;
  for (int i = 0; i < 25; ++i) block.emplace_back(60, '0');
  for (int i = 0; i < 25; ++i) block.emplace_back(60, '0');
  for (int i = 0; i < 25; ++i) block.emplace_back(90, '0');
  return block;
}

TEST(HistoryFile, CountsSeasons) {
  EXPECT_EQ(HistorySeasonCount(std::vector<std::string>{}), 0);
  EXPECT_EQ(HistorySeasonCount(std::vector<std::string>(2250, "0")), 30);
  // Only whole blocks count: 149 lines are one block of 75 and 74 lines over.
  EXPECT_EQ(HistorySeasonCount(std::vector<std::string>(149, "0")), 1);
}

TEST(HistoryFile, LocatesSeasonsFromTheLastBlock) {
  // 30 blocks before the season of 2001: the last is 2000, the first 1971.
  EXPECT_EQ(HistoryBlockSeason(2001, 30, 30), 2000);
  // The year is counted back from the current season: 2001 - 30 blocks + block 1 - 1 = 1971.
  EXPECT_EQ(HistoryBlockSeason(2001, 30, 1), 1971);
  EXPECT_EQ(HistoryBlockOfSeason(2001, 30, 2000), 30);
  EXPECT_EQ(HistoryBlockOfSeason(2001, 30, 1971), 1);
  EXPECT_EQ(HistoryBlockOfSeason(2001, 30, 1970), 0);
  // The current season has no block yet, so it gives 0 like a year before the first block.
  EXPECT_EQ(HistoryBlockOfSeason(2001, 30, 2001), 0);
  EXPECT_EQ(HistoryBlockOfSeason(2001, 0, 2000), 0);
}

TEST(HistoryFile, FindsAPairWithItsScoreAndSides) {
  // Two seasons; in the second, team 7 is at home to team 12 in slot 3 of week 5.
  auto history = ZeroBlock();
  auto second = ZeroBlock();
  second[HistoryMatchupLine(5) - 1].replace(8, 4, "0712");
  second[HistoryScoresLine(5) - 1].replace(8, 4, "2110");
  second[HistorySidesLine(5) - 1].replace(12, 6, "035000");
  // The same pair the other way round is another game.
  second[HistoryMatchupLine(6) - 1].replace(0, 4, "1207");
  history.insert(history.end(), second.begin(), second.end());

  const auto games = FindPairInSeason(kClassicLeague, history, 2, 7, 12);
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].week, 5);
  EXPECT_EQ(games[0].slot, 3);
  EXPECT_EQ(MatchupPosition(3), 9);
  EXPECT_EQ(games[0].score_group, "2110");
  EXPECT_EQ(games[0].score.home, 21);
  EXPECT_EQ(games[0].score.visitor, 10);
  EXPECT_EQ(games[0].sides_group, "035000");
  EXPECT_EQ(games[0].sides.FavouriteSide(), Favourite::Home);
  EXPECT_EQ(HistoryLine(history.size(), 2, HistoryScoresLine(5)), 105);

  EXPECT_TRUE(FindPairInSeason(kClassicLeague, history, 1, 7, 12).empty());
  EXPECT_TRUE(FindPairInSeason(kClassicLeague, history, 3, 7, 12).empty()) << "past the last block";
  EXPECT_TRUE(FindPairInSeason(kClassicLeague, history, 2, 0, 0).empty())
      << "empty slots are no pair";
  EXPECT_EQ(FindPairInSeason(kClassicLeague, history, 2, 12, 7).size(), 1u);
}

TEST(HistoryFile, BlockFromScheduleTakesMatchupsScoresSides) {
  auto schedule = EmptySchedule(kClassicLeague);
  schedule[MatchupLine(1) - 1].replace(0, 4, "0102");
  schedule[SidesLine(25) - 1].replace(0, 6, "000035");
  schedule[ScoresLine(2) - 1].replace(0, 4, "1413");
  const auto block = HistoryBlockFromSchedule(kClassicLeague, schedule);
  ASSERT_EQ(block.size(), 75u);
  EXPECT_EQ(block[0], schedule[0]);
  EXPECT_EQ(block[HistoryScoresLine(2) - 1], schedule[ScoresLine(2) - 1]);
  EXPECT_EQ(block[HistorySidesLine(25) - 1], schedule[SidesLine(25) - 1]);
}

TEST(HistoryFile, AppendAddsOneWholeSeason) {
  TempInstall install;
  install.WriteData("history.dat", {});
  auto block = ZeroBlock();
  block[0].replace(0, 4, "0102");
  ASSERT_TRUE(AppendHistorySeason(block).ok());
  ASSERT_TRUE(AppendHistorySeason(ZeroBlock()).ok());
  const auto lines = install.DataLines("history.dat");
  ASSERT_EQ(lines.size(), 150u);
  EXPECT_EQ(lines[0].substr(0, 4), "0102");
  EXPECT_EQ(install.Listing(), (std::vector<std::string>{"data", "data/history.dat"}));

  // Lines before the first whole block belong to no season: they go, and
  // the two seasons stay whole and in their places.
  auto damaged = lines;
  damaged.insert(damaged.begin(), 10, "junk");
  install.WriteData("history.dat", damaged);
  ASSERT_TRUE(AppendHistorySeason(block).ok());
  auto after = lines;
  after.insert(after.end(), block.begin(), block.end());
  EXPECT_EQ(install.DataLines("history.dat"), after);
}

// Every reader finds block k at the same lines: counted back from the end,
// so in a file that is no whole number of blocks the first lines are in no
// season, and a group cut short by a short line reads "0" where it ends.
TEST(HistoryFile, BlocksCountBackFromTheEndAndShortGroupsReadZeros) {
  auto season = ZeroBlock();
  season[HistoryMatchupLine(2) - 1] = "00000110";  // slot 2 is 01 at home to 10
  season[HistoryScoresLine(2) - 1] = "00001714";
  season[HistoryMatchupLine(3) - 1] = "0000011";  // slot 2 cut short: "0110"
  season[HistoryScoresLine(3) - 1] = "000021";    // and its score "2100"
  std::vector<std::string> history(40, std::string(60, '0'));
  history.front().replace(0, 4, "0110");  // in no season
  history.insert(history.end(), season.begin(), season.end());
  ASSERT_EQ(HistorySeasonCount(history), 1);
  EXPECT_EQ(HistoryLine(history.size(), 1, 1), 41);

  const auto games = FindPairInSeason(kClassicLeague, history, 1, 1, 10);
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].week, 2);
  EXPECT_EQ(games[0].score_group, "1714");
  EXPECT_EQ(games[1].week, 3);
  EXPECT_EQ(games[1].slot, 2);
  EXPECT_EQ(games[1].score_group, "2100");
  EXPECT_EQ(games[1].score.home, 21);

  struct Case {
    std::string_view line;
    int slot;
    std::string_view pair;
    bool is;
  };
  const Case cases[] = {
      {"0110", 1, "0110", true},     {"011", 1, "0110", true},  {"01", 1, "0100", true},
      {"", 1, "0000", true},         {"011", 1, "0111", false}, {"0000011", 2, "0110", true},
      {"0000011", 2, "0111", false}, {"0000", 2, "0000", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchupGroupIs(c.line, c.slot, c.pair), c.is) << c.line << " slot " << c.slot;
  }
}

}  // namespace
