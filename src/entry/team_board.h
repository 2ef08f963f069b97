#pragma once
// The team board that schedule entry and statistics entry share: the
// league's teams as tiles in two columns on the left of the screen, with
// the Reset, Save and Cancel buttons and the instructions on the right.
//
// Classic league: tile of team n at top-left (x0, y0), x0 = 0 and
// y0 = 32 (n - 1) for teams 1 to 15, x0 = 135 and y0 = 32 (n - 16) for 16
// to 30. The logo is at (x0, y0), a light grey panel 100 wide and 31 high
// at (x0 + 32, y0), the name on two rows inside the panel. Modern league:
// two columns of 16 tiles 30 pixels apart (teams 17 to 32 on the right),
// panels 29 high and each logo's top 30 rows, so the 16 rows fill the
// screen's height and the right half keeps its place.

#include <span>
#include <string>
#include <string_view>

#include "toolkit/league_layout.h"

struct TileOrigin {
  int x = 0;
  int y = 0;
};

struct TeamBoardLayout {
  int column_teams = 0;  // the left column's teams; the right column has the rest
  int pitch = 0;         // from one tile's top to the next one's
  int panel_height = 0;  // the name panel's; the logo shows its top `pitch` rows
};
constexpr LeagueLayouts<TeamBoardLayout> kTeamBoards = {
    .classic = {.column_teams = 15, .pitch = 32, .panel_height = 31},
    .modern = {.column_teams = 16, .pitch = 30, .panel_height = 29},
};
constexpr int kRightColumnX = 135;
// Clicks with x below this are on the board.
constexpr int kBoardClickRight = 268;

constexpr TileOrigin TeamTileOrigin(const League& league, int team) {
  const TeamBoardLayout& board = kTeamBoards.For(league);
  return team <= board.column_teams
             ? TileOrigin{0, board.pitch * (team - 1)}
             : TileOrigin{kRightColumnX, board.pitch * (team - board.column_teams - 1)};
}
static_assert(TeamTileOrigin(kClassicLeague, 16).x == 135 &&
              TeamTileOrigin(kClassicLeague, 16).y == 0);
static_assert(TeamTileOrigin(kClassicLeague, 15).y == 448);
static_assert(TeamTileOrigin(kModernLeague, 17).x == 135 &&
              TeamTileOrigin(kModernLeague, 17).y == 0);
static_assert(TeamTileOrigin(kModernLeague, 32).y + kTeamBoards.modern.pitch == 480,
              "the modern board's last tile ends at the screen's foot");
static_assert(2 * kTeamBoards.classic.column_teams == kClassicLeague.teams &&
              2 * kTeamBoards.modern.column_teams == kModernLeague.teams);

// The team a click at (x, y) chooses: the tile row y div pitch + 1, plus
// the left column's teams right of x = 135; 0 when the click is not on the
// board (x >= 268) or below the last row.
int TeamAtBoardClick(const League& league, int x, int y);

// Draws the tile of team n with its name from the team table.
void DrawTeamTile(const League& league, std::span<const std::string> team_table, int team);
// Draws the tiles of all the league's teams, used or not.
void DrawAllTeams(const League& league, std::span<const std::string> team_table);
// Fills (x0, y0)-(x0 + right, y0 + bottom) of team n's tile with black.
void BlackOutTile(const League& league, int team, int right, int bottom);

enum class BoardButton { None, Reset, Save, Cancel };
// Which button a click chose: y > 450 and strictly between a button's left
// edge and the next one's (320, 421, 522, 623).
BoardButton BoardButtonAt(int x, int y);

// The heading ("<title>" and "For WEEK ww"), the three buttons and the
// yellow instructions; `line_140` and `line_170` are the two lines that name
// what the screen changes.
void DrawBoardFrame(std::string_view title, int week, std::string_view line_140,
                    std::string_view line_170);

// The week as two digits.
std::string WeekText(int week);
