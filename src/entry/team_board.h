#pragma once
// The team board that schedule entry and statistics entry share: the 30
// teams as tiles in two columns of 15 on the left of the screen, with the
// Reset, Save and Cancel buttons and the instructions on the right.
//
// Tile of team n: top-left (x0, y0), x0 = 0 and y0 = 32 (n - 1) for teams 1
// to 15, x0 = 135 and y0 = 32 (n - 16) for 16 to 30. The logo is at
// (x0, y0), a light grey panel 100 wide and 31 high at (x0 + 32, y0), the
// name on two rows inside the panel.

#include <span>
#include <string>
#include <string_view>

struct TileOrigin {
  int x = 0;
  int y = 0;
};

constexpr int kBoardColumnTeams = 15;
constexpr int kTilePitch = 32;
constexpr int kRightColumnX = 135;
// Clicks with x below this are on the board.
constexpr int kBoardClickRight = 268;

constexpr TileOrigin TeamTileOrigin(int team) {
  return team <= kBoardColumnTeams ? TileOrigin{0, kTilePitch * (team - 1)}
                                   : TileOrigin{kRightColumnX, kTilePitch * (team - 16)};
}
static_assert(TeamTileOrigin(16).x == 135 && TeamTileOrigin(16).y == 0);
static_assert(TeamTileOrigin(15).y == 448);

// The team a click at (x, y) chooses: y div 32 + 1, plus 15 right of
// x = 135; 0 when the click is not on the board (x >= 268) or below the
// last row.
int TeamAtBoardClick(int x, int y);

// Draws the tile of team n with its name from the team table.
void DrawTeamTile(std::span<const std::string> team_table, int team);
// Draws the tiles of all 30 teams, used or not.
void DrawAllTeams(std::span<const std::string> team_table);
// Fills (x0, y0)-(x0 + right, y0 + bottom) of team n's tile with black.
void BlackOutTile(int team, int right, int bottom);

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
