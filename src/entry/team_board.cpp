// The team board shared by the schedule and statistics entry screens.

#include "entry/team_board.h"

#include <array>
#include <cstdio>

#include "platform/graphics.h"
#include "seasondb/seasondb.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"

namespace {

// --- Layout ----------------------------------------------------------------------

constexpr int kTileLogoWidth = 32;
// Logo and panel together span 32 + 100 = 132 pixels, which leaves 3 before the right column at x
// = 135.
constexpr int kTilePanelWidth = 100;
// Measured from the tile's left edge, not the panel's: the name starts 42 - 32 = 10 pixels into
// the panel.
constexpr int kNameOffsetX = 42;
constexpr int kFirstRowOffsetY = 1;
// The second row starts 13 pixels under the first; both have to fit the lower of the two panel
// heights, 29 in the modern league.
constexpr int kNicknameOffsetY = 14;

// The buttons: panels 30 high and 100 wide at y 450. A click counts strictly
// between a panel's left edge and the next panel's, below y = 450.
constexpr int kButtonTop = 450;
constexpr int kButtonHeight = 30;
constexpr int kButtonWidth = 100;

// DrawBoardFrame and BoardButtonAt read the same entry, so moving a button means changing panel_x,
// hit_right and label_x together.
struct Button {
  BoardButton button;
  int panel_x;
  int hit_right;  // exclusive, like the left edge
  int label_x;    // the black caption; the white one is two pixels left, one up
  int label_y;
  const char* label;
};
constexpr std::array<Button, 3> kButtons = {{
    {.button = BoardButton::Reset,
     .panel_x = 320,
     .hit_right = 421,
     .label_x = 329,
     .label_y = 445,
     .label = "Reset"},
    {.button = BoardButton::Save,
     .panel_x = 421,
     .hit_right = 522,
     .label_x = 439,
     .label_y = 445,
     .label = "Save"},
    {.button = BoardButton::Cancel,
     .panel_x = 522,
     .hit_right = 623,
     .label_x = 526,
     .label_y = 445,
     .label = "Cancel"},
}};
static_assert(kButtons[2].panel_x + kButtonWidth < 640, "buttons stay on the screen");
// Panels are 100 wide but stand 101 apart, so changing one button's position or width forces a
// change in its neighbours too.
static_assert(kButtons[0].hit_right == kButtons[1].panel_x &&
                  kButtons[1].hit_right == kButtons[2].panel_x,
              "each button's hit area ends where the next one starts");

constexpr int kInstructionsX = 320;
struct InstructionLine {
  int y;
  // Only the entries at y = 140 and y = 170 may be null, because DrawBoardFrame has just two texts
  // to put in.
  const char* text;  // nullptr: the line the screen supplies
};
constexpr std::array<InstructionLine, 9> kInstructions = {{
    {70, "Teams which are not listed to the left have "},
    {90, "already been entered for this week."},
    {120, "Use RESET to display all the teams.  ** NOTE "},
    {140, nullptr},
    {170, nullptr},
    {200, "Use CANCEL to exit without saving any changes."},
    {230, "To select a team for entry into the current week,"},
    {250, "position the mouse pointer over the team logo"},
    {270, "or name and click either button."},
}};

constexpr int kTitleX = 350, kTitleY = 0, kWeekX = 370, kWeekY = 30;

// The numbers are multiplier and divisor pairs, width first: 7/7 keeps the font's width so that
// names fit the panel, and 5/4 makes it a quarter taller.
void SetTileText() {
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 7, 5, 4);
  SetTextJustify(LeftText, TopText);
}

void SetInstructionText() {
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 3);
  SetTextJustify(LeftText, TopText);
}

}  // namespace

// --- Board ---------------------------------------------------------------------------

std::string WeekText(int week) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", week);
  return text;
}

// In the classic league a click at (200, 70) gives row 70 / 32 + 1 = 3 and, being right of 135,
// team 3 + 15 = 18. A click at exactly x = 135 still counts for the left column.
int TeamAtBoardClick(const League& league, int x, int y) {
  const TeamBoardLayout& board = kTeamBoards.For(league);
  // Negative y has to be turned away before the division, which rounds towards zero and would make
  // y = -5 row 1.
  if (x >= kBoardClickRight || x < 0 || y < 0) return 0;
  const int row = y / board.pitch + 1;
  if (row > board.column_teams) return 0;
  return x > kRightColumnX ? row + board.column_teams : row;
}

// The logo and panel go down before the name, which is written over the panel. The small font and
// black colour stay set afterwards, so later drawing must choose its own.
void DrawTeamTile(const League& league, std::span<const std::string> team_table, int team) {
  const TeamBoardLayout& board = kTeamBoards.For(league);
  const TileOrigin origin = TeamTileOrigin(league, team);
  DrawIcon(kTeamsLibrary, origin.x, origin.y, team, board.pitch);
  RaisedPanel(origin.x + kTileLogoWidth, origin.y, board.panel_height, kTilePanelWidth,
              Colour::LightGrey);
  SetTileText();
  // The name stays on its panel, two pixels inside its right edge.
  const TeamNameRows rows = FitTeamNameRows(TeamName(team_table, team),
                                            kTileLogoWidth + kTilePanelWidth - kNameOffsetX - 4);
  SetColor(Colour::Black);
  OutTextXY(origin.x + kNameOffsetX, origin.y + kFirstRowOffsetY, rows.first);
  OutTextXY(origin.x + kNameOffsetX, origin.y + kNicknameOffsetY, rows.second);
}

// Drawing a tile again also covers a blacked-out one, which is how Reset on the statistics board
// brings entered teams back without redrawing the frame.
void DrawAllTeams(const League& league, std::span<const std::string> team_table) {
  for (int team = 1; team <= league.teams; ++team) DrawTeamTile(league, team_table, team);
}

// `bottom` has to stay below the board's pitch or the next tile loses its top rows: in the classic
// league team 2 with bottom 31 covers y = 32 to 63, and team 3 starts at 64.
void BlackOutTile(const League& league, int team, int right, int bottom) {
  const TileOrigin origin = TeamTileOrigin(league, team);
  SetFillStyle(SolidFill, Colour::Black);
  Bar(origin.x, origin.y, origin.x + right, origin.y + bottom);
}

BoardButton BoardButtonAt(int x, int y) {
  if (y <= kButtonTop) return BoardButton::None;
  for (const Button& button : kButtons) {
    // Both comparisons are strict, so a shared edge belongs to neither button: x = 421 fails
    // Reset's right test and Save's left test and gives None.
    if (button.panel_x < x && x < button.hit_right) return button.button;
  }
  return BoardButton::None;
}

void DrawBoardFrame(std::string_view title, int week, std::string_view line_140,
                    std::string_view line_170) {
  SetTextStyle(TriplexFont, HorizDir, 1);
  SetUserCharSize(2, 2, 2, 2);
  SetTextJustify(LeftText, TopText);
  SetColor(Colour::LightCyan);
  OutTextXY(kTitleX, kTitleY, title);
  OutTextXY(kWeekX, kWeekY, "For WEEK " + WeekText(week));

  // Each caption in black, then in white two pixels left and one up.
  SetTextStyle(TriplexFont, HorizDir, 1);
  // All panels come first, then all black captions, then all white ones. The captions start above
  // the panels' top edge and overlap them, and white drawn before black would be covered by its
  // own shadow.
  for (const Button& button : kButtons) {
    RaisedPanel(button.panel_x, kButtonTop, kButtonHeight, kButtonWidth, Colour::LightGrey);
  }
  SetColor(Colour::Black);
  for (const Button& button : kButtons) OutTextXY(button.label_x, button.label_y, button.label);
  SetColor(Colour::White);
  for (const Button& button : kButtons) {
    OutTextXY(button.label_x - 2, button.label_y - 1, button.label);
  }

  SetInstructionText();
  SetColor(Colour::Yellow);
  for (const InstructionLine& line : kInstructions) {
    // A null entry that is not at y = 140 takes line_170, so a third null line would repeat that
    // text.
    const std::string_view text = line.text != nullptr ? std::string_view(line.text)
                                  : line.y == 140      ? line_140
                                                       : line_170;
    OutTextXY(kInstructionsX, line.y, text);
  }
}
