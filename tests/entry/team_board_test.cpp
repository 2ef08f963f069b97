// The team board's tiles and clicks in both leagues: every team's tile
// inside the screen, beside no other, and the click on its middle choosing it.

#include "entry/team_board.h"

#include <gtest/gtest.h>

namespace {

TEST(TeamBoard, EveryTileIsOnTheScreenAndItsMiddleChoosesIt) {
  for (const League& league : {kClassicLeague, kModernLeague}) {
    const TeamBoardLayout& board = kTeamBoards.For(league);
    for (int team = 1; team <= league.teams; ++team) {
      const TileOrigin tile = TeamTileOrigin(league, team);
      EXPECT_LE(tile.y + board.pitch, 480) << league.teams << " teams, team " << team;
      EXPECT_EQ(TeamAtBoardClick(league, tile.x + 80, tile.y + board.pitch / 2), team)
          << league.teams << " teams, team " << team;
      // The tile's first and last rows still belong to it.
      EXPECT_EQ(TeamAtBoardClick(league, tile.x + 10, tile.y), team);
      EXPECT_EQ(TeamAtBoardClick(league, tile.x + 10, tile.y + board.pitch - 1), team);
    }
  }
}

TEST(TeamBoard, ClicksOffTheBoardChooseNoTeam) {
  struct Case {
    const League& league;
    int x, y, team;
  } const cases[] = {
      {kClassicLeague, 135, 0, 1},  {kClassicLeague, 136, 0, 16},  {kClassicLeague, 267, 479, 30},
      {kClassicLeague, 268, 10, 0}, {kClassicLeague, 10, 480, 0},  {kClassicLeague, -1, 10, 0},
      {kModernLeague, 135, 0, 1},   {kModernLeague, 136, 0, 17},   {kModernLeague, 10, 449, 15},
      {kModernLeague, 10, 450, 16}, {kModernLeague, 200, 479, 32}, {kModernLeague, 268, 10, 0},
      {kModernLeague, 10, 480, 0},  {kModernLeague, 10, 30, 2},    {kModernLeague, 10, 29, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TeamAtBoardClick(c.league, c.x, c.y), c.team)
        << c.league.teams << " teams, click at (" << c.x << ", " << c.y << ")";
  }
}

}  // namespace
