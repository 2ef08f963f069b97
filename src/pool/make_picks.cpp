// The pick screen: a member chosen from the list, a week from the selector,
// then the pick board of that week's games, on which the member picks sides
// and totals. Leaving the board through EXIT stores the week's picks.
//
// Index
//   --- Layout ---         chooser, board cells, buttons, side texts
//   --- Member chooser ---
//   --- Pick board ---     drawing, refusals, clicks
//   --- Screen ---         ShowMakePicks

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "pool/pool.h"
#include "pool/pool_internal.h"
#include "seasondb/member_files.h"
#include "seasondb/seasondb.h"
#include "toolkit/hit_rect.h"
#include "toolkit/league_layout.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"
#include "toolkit/week_selector.h"

namespace {

// --- Layout ----------------------------------------------------------------------

// Member chooser: the title at the top left; two columns of 30 rows, 15
// pixels a row from y 30, each name cut to the column's ruled width.
constexpr int kChooserTitleX = 0, kChooserTitleY = 0;
constexpr int kChooserRows = 30;
constexpr int kChooserTop = 30, kChooserPitch = 15, kChooserColumnWidth = 320;
// The vertical rule falls on x 319 in the left column and x 639 in the right one. A name gets 318
// pixels from the column's left edge, so it ends before the rule.
constexpr int kChooserRuleRight = kChooserColumnWidth - 1, kChooserNameWidth = 318;
// DONE: a light grey panel 100 wide and 30 high.
constexpr int kChooserDoneX = 500, kChooserDoneY = 0;
constexpr int kChooserDoneWidth = 100, kChooserDoneHeight = 30;
constexpr Rect kChooserDoneHit = {kChooserDoneX, kChooserDoneY, kChooserDoneX + kChooserDoneWidth,
                                  kChooserDoneY + kChooserDoneHeight};
constexpr Label kChooserDoneCaption = {540, 7, "DONE"};
constexpr Label kNoMembers = {200, 200, "No Members in Pool"};

// The board's rows in each league: the classic league's 15 rows of 32
// pixels and the modern league's 16 rows of 30 both fill the screen's
// height, so every x and everything right of the rows stays where it is.
// Below a row's top y0: the two rows of a team's name and of the line
// cell's figures, the team's score, the logos' rows (the white rule under
// the row covers the last), the pick boxes' bottom and the text in them,
// the RESET panel and the UN and OV halves under it, and the white rule.
// A click in the row's upper `hit_half_row` pixels is in its upper half.
struct PickRows {
  int slots;
  int row_height;
  int hit_half_row;
  int upper_text_dy, lower_text_dy;
  int score_dy;
  int logo_rows;       // of the team cells
  int pick_logo_rows;  // of the picked team's logo, which no rule covers once clicked
  int pick_box_bottom_dy, pick_text_dy;
  int reset_height, half_button_dy, half_button_height;
  int row_rule_dy;

  constexpr int Top(int slot) const { return row_height * (slot - 1); }
};
constexpr LeagueLayouts<PickRows> kRows = {
    .classic = {.slots = 15,
                .row_height = 32,
                .hit_half_row = 16,
                .upper_text_dy = 2,
                .lower_text_dy = 17,
                .score_dy = 5,
                .logo_rows = 32,
                .pick_logo_rows = 32,
                .pick_box_bottom_dy = 30,
                .pick_text_dy = 7,
                .reset_height = 30,
                .half_button_dy = 15,
                .half_button_height = 15,
                .row_rule_dy = 31},
    .modern = {.slots = 16,
               .row_height = 30,
               .hit_half_row = 15,
               .upper_text_dy = 1,
               .lower_text_dy = 15,
               .score_dy = 4,
               .logo_rows = 30,
               .pick_logo_rows = 29,
               .pick_box_bottom_dy = 28,
               .pick_text_dy = 6,
               .reset_height = 28,
               .half_button_dy = 14,
               .half_button_height = 14,
               .row_rule_dy = 29},
};
static_assert(kRows.classic.slots == kClassicLeague.slots &&
              kRows.modern.slots == kModernLeague.slots);
static_assert(kRows.classic.Top(16) == 480 && kRows.modern.Top(17) == 480,
              "the rows fill the screen's height");
static_assert(kRows.classic.row_height == kWeekBoardRowHeight);
// Small font 7/6 x 5/4 inks rows y + 2 to y + 13 of a text written at y.
static_assert(kRows.modern.lower_text_dy + 13 < kRows.modern.row_rule_dy,
              "the second name row ends above the white rule");
static_assert(kRows.modern.half_button_dy + kRows.modern.half_button_height ==
                  kRows.modern.pick_box_bottom_dy,
              "UN and OV end with the pick boxes, above the rule");

struct TeamCell {
  int left, right;  // the light grey cell, from y0 down to the next row's top
  int name_x;
  int score_x;
  int logo_hit_left, logo_hit_right;
};
constexpr TeamCell kHomeCell = {.left = 0,
                                .right = 179,
                                .name_x = 45,
                                .score_x = 140,
                                .logo_hit_left = -1,
                                .logo_hit_right = 32};
constexpr TeamCell kVisitorCell = {.left = 180,
                                   .right = 359,
                                   .name_x = 225,
                                   .score_x = 320,
                                   .logo_hit_left = 180,
                                   .logo_hit_right = 212};
constexpr int kLineCellLeft = 365, kLineCellRight = 399, kLineTextX = 370;
constexpr int kPickLogoX = 403;
constexpr int kTotalsBoxLeft = 440, kTotalsBoxRight = 465, kTotalsTextX = 445;
// RESET erases the pick area up to here.
constexpr int kPickAreaRight = 469;
constexpr int kRowRuleRight = 511;

// RESET fills the row, UN and OV split its lower half.
constexpr int kResetLeft = 470, kResetRight = 510, kUnderRight = 490;
constexpr int kResetTextX = 474, kUnderTextX = 474, kOverTextX = 494;

// The side texts from x 520, cut at the screen's right edge. Viewing: the
// member and the week, then the hint. Making: the member and the week.
constexpr int kSideX = 520, kSideWidth = 639 - kSideX;
constexpr int kViewTitleY = 15, kViewNameY = 30, kViewWeekY = 45;
constexpr std::array<Label, 2> kViewHint = {{
    {kSideX, 70, "Click either MOUSE"},
    {kSideX, 80, "button when done"},
}};
constexpr int kMakeNameY = 0, kMakeWeekY = 15;

// EXIT: a light grey panel 80 wide and 30 high.
constexpr int kExitX = 520, kExitY = 400, kExitWidth = 80, kExitHeight = 30;
constexpr Rect kExitHit = {kExitX, kExitY, kExitX + kExitWidth, kExitY + kExitHeight};
constexpr Label kExitCaption = {544, 407, "EXIT"};

struct LabelGroup {
  int colour;
  std::array<Label, 8> labels;  // unused rows have no text
};
constexpr std::array<LabelGroup, 4> kMakeHints = {{
    {Colour::Yellow,
     {{{520, 50, "Favorite is shown "},
       {520, 65, "in RED."},
       {520, 80, "ATS spread is on"},
       {520, 95, "top,TOTALS are on"},
       {520, 110, "bottom."}}}},
    {Colour::LightBlue,
     {{{520, 130, "To make a pick ATS"},
       {520, 145, "click on the TEAM"},
       {520, 160, "LOGO.  To make a"},
       {520, 175, "OU pick, click on"},
       {520, 190, "the either the UN"},
       {520, 205, "or the OV button"},
       {520, 220, "To erase picks,"},
       {520, 235, "click on RESET"}}}},
    {Colour::LightRed,
     {{{520, 260, "You will NOT be"},
       {520, 275, "allowed to make"},
       {520, 290, "a pick if the"},
       {520, 305, "scores are entered"},
       {520, 320, "or a game is OFF"}}}},
    {Colour::White,
     {{{520, 335, "When done, click"}, {520, 350, "on the EXIT"}, {520, 365, "button below."}}}},
}};

constexpr const char* kScoresMakeRefusal =
    "The scores for this game have already been entered.  You are NOT allowed to make picks "
    "for this game.  Click either MOUSE button or press any KEY to to continue.";
constexpr const char* kScoresChangeRefusal =
    "The scores for this game have already been entered.  You are NOT allowed to change picks "
    "for this game.  Click either MOUSE button or press any KEY to to continue.";
constexpr const char* kTotalsOffRefusal =
    "The TOTALS spread for this game is OFF.  You are NOT allowed to make picks for this "
    "game.  Click either MOUSE button or press any KEY to to continue.";

// The same ratio is used for width and height: 3 and 4 give letters at three quarters of the
// font's size. UserCharSize is what makes the ratio apply.
void SetTriplexText(int mult, int div) {
  SetTextStyle(TriplexFont, HorizDir, UserCharSize);
  SetUserCharSize(mult, div, mult, div);
  SetTextJustify(LeftText, TopText);
}

}  // namespace

// Letters are widened by 7/6 and heightened by 5/4. The text style is shared drawing state, so the
// drawing code calls this again after the triplex font has been in use.
void SetPoolText() {
  SetTextStyle(SmallFont, HorizDir, UserCharSize);
  SetUserCharSize(7, 6, 5, 4);
  SetTextJustify(LeftText, TopText);
}

// --- Member chooser ----------------------------------------------------------------

int MemberChooserAt(int x, int y, int member_count) {
  // Returns kChooserDone, a member number counted from 1, or -1 for a click that means nothing.
  // With 40 members, a click at (330, 50) is in row (50 - 30) / 15 + 1 = 2 of the right column,
  // which is member 32. A click at (330, 200) gives row 12, member 42, past the list, so -1.
  if (StrictlyInside(kChooserDoneHit, x, y)) return kChooserDone;
  // Needed because integer division rounds toward zero: without it a y from 16 to 29, above the
  // list, would count as row 1.
  if (y < kChooserTop) return -1;
  const int row = (y - kChooserTop) / kChooserPitch + 1;
  if (row > kChooserRows) return -1;
  const int member = row + (x >= kChooserColumnWidth ? kChooserRows : 0);
  return member <= member_count ? member : -1;
}

// Draws the list and waits until a click lands on DONE or on a listed member. The screen is
// cleared here only for DONE. After a member is chosen the list stays up and the caller has to
// clear it.
int MemberChooser(std::string_view title) {
  SetTriplexText(3, 4);
  SetColor(Colour::LightBlue);
  OutTextXY(kChooserTitleX, kChooserTitleY, title);

  // The panel takes its height before its width, the reverse of the usual order.
  RaisedPanel(kChooserDoneX, kChooserDoneY, kChooserDoneHeight, kChooserDoneWidth,
              Colour::LightGrey);
  SetPoolText();
  SetColor(Colour::Black);
  OutTextXY(kChooserDoneCaption.x, kChooserDoneCaption.y, kChooserDoneCaption.text);

  const std::vector<std::string> names = OrStop(ReadMemberNames());
  // Names beyond kMaxPoolMembers are not drawn. The same count goes to MemberChooserAt, so they
  // cannot be chosen by a click either.
  const int shown = std::min<int>(static_cast<int>(names.size()), kMaxPoolMembers);
  for (int k = 1; k <= shown; ++k) {
    const int x = k <= kChooserRows ? 0 : kChooserColumnWidth;
    // The remainder starts the second column at the top again: entry 30 is at y 465 on the left,
    // entry 31 at y 30 on the right.
    const int y = kChooserTop + kChooserPitch * ((k - 1) % kChooserRows);
    SetColor(Colour::DarkGrey);
    Line(x, y, x + kChooserRuleRight, y);
    Line(x + kChooserRuleRight, y, x + kChooserRuleRight, y + kChooserPitch);
    // The column is closed under its last entry.
    if (k == shown || k == kChooserRows) {
      Line(x, y + kChooserPitch, x + kChooserRuleRight, y + kChooserPitch);
    }
    SetColor(Colour::Yellow);
    OutTextXY(x, y, FitWidth(names[static_cast<std::size_t>(k - 1)], kChooserNameWidth));
  }
  // With an empty list no click can give a member number, so DONE is the one way out of the loop
  // below.
  if (shown == 0) {
    SetColor(Colour::LightGreen);
    OutTextXY(kNoMembers.x, kNoMembers.y, kNoMembers.text);
  }

  for (;;) {
    int x = 0, y = 0;
    TakeClick(x, y);
    const int chosen = MemberChooserAt(x, y, shown);
    if (chosen == kChooserDone) {
      ClearViewPort();
      return kChooserDone;
    }
    if (chosen > 0) return chosen;
  }
}

// --- Pick board ----------------------------------------------------------------------

namespace {

// The week as the board shows it; `picks` is the member's week line, which
// the clicks change.
struct BoardState {
  League league;
  std::string member_name;
  int week = 0;
  // The week's four schedule lines. Each holds one fixed-width group per game slot, and the groups
  // are cut out by slot number when they are needed.
  std::string matchups, sides, totals, scores;
  std::vector<std::string> team_table;
  // Clicks change this copy only. It is written to the member's file when the board is left
  // through EXIT.
  std::string picks;
};

const PickRows& RowsOf(const BoardState& board) {
  return kRows.For(board.league);
}

// In a pick field the first two characters are the number of the team picked, 00 for none. The
// third is the totals pick: 1 for over, 2 for under, 0 for none. So 071 means team 07 and the
// over.
std::string PickFieldOf(const BoardState& board, int slot) {
  return PicksGroup(board.picks, slot);
}
// Takes a whole field. A click handler that changes one half copies the other from the current
// field, or that pick would be lost.
void SetPickField(BoardState& board, int slot, const std::string& field) {
  SetPicksGroup(board.picks, slot, field);
}

// A matchup group is two digits for the home team and two for the visitor. Four zeros mark a slot
// with no game.
bool SlotHasGame(const BoardState& board, int slot) {
  return MatchupGroup(board.matchups, slot) != "0000";
}

void DrawTeamCell(const BoardState& board, const TeamCell& cell, int slot, int team,
                  std::string_view spread_part, std::string_view score) {
  const PickRows& rows = RowsOf(board);
  const int y0 = rows.Top(slot);
  DrawTeamTile({cell.left, y0, cell.right, y0 + rows.row_height}, team, rows.logo_rows);

  SetPoolText();
  // Both rows end before the score, which stands beside them.
  const TeamNameRows name =
      FitTeamNameRows(TeamName(board.team_table, team), cell.score_x - cell.name_x - 2);
  SetColor(spread_part != "000" ? Colour::Red : Colour::Black);
  OutTextXY(cell.name_x, y0 + rows.upper_text_dy, name.first);
  OutTextXY(cell.name_x, y0 + rows.lower_text_dy, name.second);

  SetTextStyle(TriplexFont, HorizDir, 1);
  SetTextJustify(LeftText, TopText);
  SetColor(Colour::Blue);
  OutTextXY(cell.score_x, y0 + rows.score_dy, score);
}

// A zero figure leaves its place in the line cell blank instead of showing 00.0.
void DrawTenthsIfSet(int x, int y, std::string_view group) {
  const std::string text = TenthsDisplay(group);
  if (text != "00.0") OutTextXY(x, y, text);
}

void DrawTotalsPick(const PickRows& rows, int slot, std::string_view character) {
  const int y0 = rows.Top(slot);
  SetFillStyle(SolidFill, Colour::LightGrey);
  Bar(kTotalsBoxLeft, y0, kTotalsBoxRight, y0 + rows.pick_box_bottom_dy);
  SetPoolText();
  SetColor(Colour::Black);
  OutTextXY(kTotalsTextX, y0 + rows.pick_text_dy,
            character == "1"   ? "OV"
            : character == "2" ? "UN"
                               : "");
}

void DrawButtons(const PickRows& rows, int slot) {
  const int y0 = rows.Top(slot);
  RaisedPanel(kResetLeft, y0, rows.reset_height, kResetRight - kResetLeft, Colour::LightGrey);
  SetPoolText();
  SetColor(Colour::Black);
  OutTextXY(kResetTextX, y0, "RESET");
  RaisedPanel(kResetLeft, y0 + rows.half_button_dy, rows.half_button_height,
              kUnderRight - kResetLeft, Colour::DarkGrey);
  RaisedPanel(kUnderRight, y0 + rows.half_button_dy, rows.half_button_height,
              kResetRight - kUnderRight, Colour::DarkGrey);
  SetColor(Colour::White);
  OutTextXY(kUnderTextX, y0 + rows.half_button_dy, "UN");
  OutTextXY(kOverTextX, y0 + rows.half_button_dy, "OV");
}

void DrawSlot(const BoardState& board, int slot, BoardMode mode) {
  const PickRows& rows = RowsOf(board);
  const int y0 = rows.Top(slot);
  const std::string matchup = MatchupGroup(board.matchups, slot);
  const std::string sides = SidesGroup(board.sides, slot);
  const std::string score = ScoresGroup(board.scores, slot);
  DrawTeamCell(board, kHomeCell, slot, FieldNumber(matchup, 1, 2), sides.substr(0, 3),
               score.substr(0, 2));
  DrawTeamCell(board, kVisitorCell, slot, FieldNumber(matchup, 3, 2), sides.substr(3, 3),
               score.substr(2, 2));

  SetFillStyle(SolidFill, Colour::LightGrey);
  Bar(kLineCellLeft, y0, kLineCellRight, y0 + rows.row_height);
  SetPoolText();
  SetColor(Colour::Black);
  DrawTenthsIfSet(kLineTextX, y0 + rows.upper_text_dy, sides.substr(0, 3));
  DrawTenthsIfSet(kLineTextX, y0 + rows.upper_text_dy, sides.substr(3, 3));
  DrawTenthsIfSet(kLineTextX, y0 + rows.lower_text_dy, TotalsGroup(board.totals, slot));

  const std::string field = PickFieldOf(board, slot);
  const int picked = FieldNumber(field, 1, 2);
  if (picked != 0) DrawIcon(kTeamsLibrary, kPickLogoX, y0, picked, rows.pick_logo_rows);
  if (field.substr(2, 1) != "0") DrawTotalsPick(rows, slot, field.substr(2, 1));

  if (mode == BoardMode::Make) DrawButtons(rows, slot);

  SetColor(Colour::White);
  Line(0, y0 + rows.row_rule_dy, kRowRuleRight, y0 + rows.row_rule_dy);
  Line(kRowRuleRight, y0, kRowRuleRight, y0 + rows.row_rule_dy);
}

void DrawSideTexts(const BoardState& board, BoardMode mode) {
  SetPoolText();
  // The viewing board ends at any click, so it returns early and gets neither the pick hints nor
  // the EXIT button.
  if (mode == BoardMode::View) {
    SetColor(Colour::LightBlue);
    OutTextXY(kSideX, kViewTitleY, "Picks for ");
    OutTextXY(kSideX, kViewNameY, FitWidth(board.member_name, kSideWidth));
    OutTextXY(kSideX, kViewWeekY, "Week " + std::to_string(board.week));
    SetColor(Colour::LightRed);
    DrawLabels(kViewHint);
    return;
  }
  SetColor(Colour::LightGreen);
  OutTextXY(kSideX, kMakeNameY, FitWidth(board.member_name, kSideWidth));
  OutTextXY(kSideX, kMakeWeekY, "Picks for Week " + std::to_string(board.week));
  for (const LabelGroup& group : kMakeHints) {
    SetColor(group.colour);
    DrawLabels(group.labels);
  }

  RaisedPanel(kExitX, kExitY, kExitHeight, kExitWidth, Colour::LightGrey);
  SetPoolText();
  SetColor(Colour::Black);
  OutTextXY(kExitCaption.x, kExitCaption.y, kExitCaption.text);
}

void DrawBoard(const BoardState& board, BoardMode mode) {
  for (int slot = 1; slot <= RowsOf(board).slots; ++slot) {
    if (SlotHasGame(board, slot)) DrawSlot(board, slot, mode);
  }
  DrawSideTexts(board, mode);
}

void ShowRefusal(const char* message) {
  ShowNotice({.title = "ILLEGAL PICK", .icon = IconText(Symbol::Warning)}, message);
}

// The two checks of a pick: true (after the refusal is shown) when the slot
// takes no pick.
bool ScoresEntered(const BoardState& board, int slot, const char* refusal) {
  if (ScoresGroup(board.scores, slot) == "0000") return false;
  ShowRefusal(refusal);
  return true;
}
bool TotalsOff(const BoardState& board, int slot) {
  if (TotalsGroup(board.totals, slot) != "000") return false;
  ShowRefusal(kTotalsOffRefusal);
  return true;
}

void OnLogoClicked(BoardState& board, int slot, BoardAction side) {
  if (!SlotHasGame(board, slot)) return;
  if (ScoresEntered(board, slot, kScoresMakeRefusal)) return;
  const std::string matchup = MatchupGroup(board.matchups, slot);
  const std::string team =
      side == BoardAction::HomeLogo ? matchup.substr(0, 2) : matchup.substr(2, 2);
  SetPickField(board, slot, team + PickFieldOf(board, slot).substr(2, 1));
  const PickRows& rows = RowsOf(board);
  DrawIcon(kTeamsLibrary, kPickLogoX, rows.Top(slot), FieldNumber(team, 1, 2), rows.pick_logo_rows);
}

void OnTotalsClicked(BoardState& board, int slot, BoardAction button) {
  if (ScoresEntered(board, slot, kScoresMakeRefusal)) return;
  if (TotalsOff(board, slot)) return;
  // A slot without a game takes no pick, even where a damaged totals line
  // holds a total for it.
  if (!SlotHasGame(board, slot)) return;
  const std::string character = button == BoardAction::Over ? "1" : "2";
  SetPickField(board, slot, PickFieldOf(board, slot).substr(0, 2) + character);
  DrawTotalsPick(RowsOf(board), slot, character);
}

void OnResetClicked(BoardState& board, int slot) {
  if (ScoresEntered(board, slot, kScoresChangeRefusal)) return;
  SetPickField(board, slot, std::string(kNoPick));
  const PickRows& rows = RowsOf(board);
  const int y0 = rows.Top(slot);
  SetFillStyle(SolidFill, Colour::Black);
  Bar(kPickLogoX, y0, kPickAreaRight, y0 + rows.pick_box_bottom_dy);
}

BoardState ReadBoard(std::string_view member_name, int week) {
  BoardState board;
  board.league = OrStop(ReadLeague());
  const League& league = board.league;
  board.member_name = std::string(member_name);
  board.week = week;
  const std::vector<std::string> schedule = OrStop(ReadSchedule());
  board.matchups = FitLine(LineAt(schedule, MatchupLine(week)), league.MatchupLineLength());
  board.sides = FitLine(LineAt(schedule, SidesLine(week)), league.SidesLineLength());
  board.totals = FitLine(LineAt(schedule, TotalsLine(week)), league.TotalsLineLength());
  board.scores = FitLine(LineAt(schedule, ScoresLine(week)), league.ScoresLineLength());
  board.team_table = OrStop(ReadTeamTable());
  board.picks = OrStop(ReadWeekPicks(league, member_name, week));
  return board;
}

}  // namespace

BoardClick PickBoardAt(const League& league, int x, int y) {
  if (StrictlyInside(kExitHit, x, y)) return {BoardAction::Exit, 0};
  const PickRows& rows = kRows.For(league);
  if (y < 0) return {};
  const int slot = y / rows.row_height + 1;
  if (slot > rows.slots) return {};
  const bool upper_half = y - rows.Top(slot) < rows.hit_half_row;
  if (x > kHomeCell.logo_hit_left && x < kHomeCell.logo_hit_right)
    return {BoardAction::HomeLogo, slot};
  if (x > kVisitorCell.logo_hit_left && x < kVisitorCell.logo_hit_right) {
    return {BoardAction::VisitorLogo, slot};
  }
  if (x > kResetLeft && x < kResetRight && upper_half) return {BoardAction::Reset, slot};
  if (x > kResetLeft && x < kUnderRight && !upper_half) return {BoardAction::Under, slot};
  if (x > kUnderRight && x < kResetRight && !upper_half) return {BoardAction::Over, slot};
  return {};
}

void PickBoard(std::string_view member_name, int week, BoardMode mode) {
  BoardState board = ReadBoard(member_name, week);
  DrawBoard(board, mode);

  if (mode == BoardMode::View) {
    int x = 0, y = 0, buttons = 0;
    WaitClick(x, y, buttons);
    ClearViewPort();
    return;
  }

  for (;;) {
    int x = 0, y = 0;
    TakeClick(x, y);
    const BoardClick click = PickBoardAt(board.league, x, y);
    switch (click.action) {
      case BoardAction::Exit:
        ClearViewPort();
        // Every visit ends with the write, changed or not.
        OrStop(ReplaceWeekPicks(board.league, board.member_name, board.week, board.picks));
        return;
      case BoardAction::HomeLogo:
      case BoardAction::VisitorLogo:
        OnLogoClicked(board, click.slot, click.action);
        break;
      case BoardAction::Reset:
        OnResetClicked(board, click.slot);
        break;
      case BoardAction::Under:
      case BoardAction::Over:
        OnTotalsClicked(board, click.slot, click.action);
        break;
      case BoardAction::None:
        break;
    }
  }
}

// --- Screen ------------------------------------------------------------------------------

void ShowMakePicks() {
  // Each round handles one member and one week. After the board is left, the chooser comes up
  // again and reads the list afresh, until DONE is clicked.
  for (;;) {
    const int member = MemberChooser("Select Member or DONE");
    if (member == kChooserDone) return;
    // The chooser returns a position in the list counted from 1, not a name, so the name is looked
    // up by that number.
    const std::string name = OrStop(ReadMemberName(member));
    // The chooser leaves its list on the screen when a member is picked, so it is removed before
    // the week selector draws.
    ClearViewPort();
    const int week = WeekSelector("Picks for " + name);
    ClearViewPort();
    if (week == kWeekSelectorExit) continue;
    // A week without games ends the whole screen, while leaving the week selector goes back to the
    // member list.
    if (!WeekHasGames(week)) return;
    PickBoard(name, week, BoardMode::Make);
  }
}
