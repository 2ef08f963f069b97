// The "Injury Adjustments" screen: a week's games, and for the chosen game
// a board of eleven personnel scales for each team and four game-wide
// scales (field, home field, trend, weather) at its foot. The board edits
// the game's adjustment record in memory; SAVE writes it, CANCEL drops it.
//
// Index
//   Layout     the game list, the board's rules, scales and buttons
//   Drawing    DrawPersonnel, DrawGameItems, the board and the game list
//   Clicks     personnel and game-item arrows
//   Screen     InjuryAdjustments

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "adjust/adjust.h"
#include "adjust/adjust_internal.h"
#include "seasondb/seasondb.h"
#include "toolkit/hit_rect.h"
#include "toolkit/league_layout.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"
#include "toolkit/week_selector.h"

namespace {

// --- Layout ----------------------------------------------------------------------

// The game list beside the week's board.
constexpr int kGameListRight = 420;  // a click left of this picks a game row
constexpr std::array<Label, 3> kListHints = {{
    {420, 50, "Use MOUSE to select a game for"},
    {420, 65, "adjustments or click on the DONE"},
    {420, 80, "button below"},
}};
constexpr Rect kListDone = {480, 400, 580, 430};

// The board: both teams' names, the dotted rules between the columns and
// around the game items, and the two buttons.
constexpr int kHomeNameX = 150, kVisitorNameX = 400;
constexpr std::array<Segment, 10> kBoardRules = {{
    {350, 0, 350, 355},
    {100, 0, 100, 355},
    {600, 0, 600, 355},
    {0, 355, 600, 355},
    {245, 355, 245, 400},
    {600, 355, 600, 400},
    {0, 400, 600, 400},
    {0, 450, 600, 450},
    {600, 400, 600, 450},
    {245, 400, 245, 450},
}};

struct Button {
  int x, y, height, width;
  Label caption;
  Rect hit;
};
constexpr Button kSaveButton = {210, 460, 20, 100, {245, 462, "SAVE"}, {210, 460, 310, 480}};
constexpr Button kCancelButton = {330, 460, 20, 100, {360, 462, "CANCEL"}, {330, 460, 430, 480}};

// Icons of general.lib at the two ends of every scale.
constexpr int kLeftArrowImage = ImageNumber(Symbol::LeftArrow);
constexpr int kRightArrowImage = ImageNumber(Symbol::RightArrow);

// Personnel scales: item k's row is y = 30k. The home column's numbers;
// the visitor's are 250 further right (its labels stay at x = 0).
constexpr int kItemPitch = 30, kItemHeight = 15;
constexpr int kVisitorShift = 250;
constexpr int kLabelX = 0;
constexpr int kLeftArrowX = 118, kRightArrowX = 301, kArrowRise = 10;
constexpr int kValueLeft = 150, kValueRight = 300, kBarZero = 225, kTextGap = 5;

enum class Side { Home, Visitor };

// Click columns of the personnel rows. The visitor's decrease column
// reaches from its left arrow over the whole of its value area.
struct PersonnelColumn {
  Side side;
  Arrow arrow;
  int left, right;
};
constexpr std::array<PersonnelColumn, 4> kPersonnelColumns = {{
    {Side::Home, Arrow::Left, 120, 150},
    {Side::Home, Arrow::Right, 301, 330},
    {Side::Visitor, Arrow::Left, 370, 550},
    {Side::Visitor, Arrow::Right, 550, 580},
}};

// Game items: two rows at the foot of the board.
struct GameItemLayout {
  GameItem item;
  Label label;
  int left_arrow_x, right_arrow_x, arrow_y;
  Rect left_hit, right_hit;
  Rect value_area;  // cleared before every redraw
};
// clang-format off
constexpr std::array<GameItemLayout, 4> kGameItems = {{
    {.item = GameItem::FieldCondition, .label = {0, 370, "Field Condition"},
     .left_arrow_x = 118, .right_arrow_x = 211, .arrow_y = 360,
     .left_hit = {120, 370, 150, 385}, .right_hit = {210, 370, 240, 385},
     .value_area = {150, 370, 210, 385}},
    {.item = GameItem::HomeField, .label = {250, 370, "Home Field Advantage"},
     .left_arrow_x = 410, .right_arrow_x = 551, .arrow_y = 360,
     .left_hit = {420, 370, 450, 385}, .right_hit = {550, 370, 580, 385},
     .value_area = {450, 370, 550, 385}},
    {.item = GameItem::Trend, .label = {0, 415, "Team trends"},
     .left_arrow_x = 118, .right_arrow_x = 211, .arrow_y = 405,
     .left_hit = {120, 415, 150, 430}, .right_hit = {210, 415, 240, 430},
     .value_area = {150, 415, 210, 430}},
    {.item = GameItem::Weather, .label = {250, 415, "Detrimental Weather"},
     .left_arrow_x = 410, .right_arrow_x = 511, .arrow_y = 405,
     .left_hit = {420, 415, 450, 430}, .right_hit = {510, 415, 540, 430},
     .value_area = {450, 415, 510, 430}},
}};
// clang-format on
constexpr Rect kTrendSideText = {125, 430, 250, 445};

static_assert(kPersonnelItems * kItemPitch + kItemHeight < 355, "personnel rows above the rule");
static_assert(kGameItems[0].value_area.right <= kGameItems[1].label.x, "first row columns apart");

// --- Drawing -------------------------------------------------------------------------

void SetBoardText() {
  SetTextStyle(SmallFont, HorizDir, UserCharSize);
  SetUserCharSize(7, 6, 5, 4);
  SetTextJustify(LeftText, TopText);
}

void FillBar(int colour, int x1, int y1, int x2, int y2) {
  SetFillStyle(SolidFill, colour);
  Bar(x1, y1, x2, y2);
}

void DrawArrows(int left_x, int right_x, int y) {
  DrawIcon(kGeneralLibrary, left_x, y, kLeftArrowImage);
  DrawIcon(kGeneralLibrary, right_x, y, kRightArrowImage);
}

// One personnel scale of one side: label, arrows, and the bar from the
// middle of the value area, blue to the right for a raise, red to the left
// for a cut, with the percentage in white.
void DrawPersonnelItem(Side side, int k, std::string_view side_part) {
  const PersonnelItem& item = kPersonnelItemTable[static_cast<std::size_t>(k - 1)];
  const int y = kItemPitch * k;
  const int dx = side == Side::Home ? 0 : kVisitorShift;

  SetColor(Colour::LightBlue);
  OutTextXY(kLabelX, y, ScaleOf(item).label);
  DrawArrows(kLeftArrowX + dx, kRightArrowX + dx, y - kArrowRise);
  FillBar(Colour::Black, kValueLeft + dx, y, kValueRight + dx, y + kItemHeight);

  const int percent = PersonnelPercent(item, FieldText(side_part, 2 * k - 1, 2));
  const int length = PersonnelBarLength(item, percent);
  const int zero = kBarZero + dx;
  // A zero value draws no bar, only its "0%".
  if (percent >= 0) {
    if (length > 0) FillBar(Colour::Blue, zero, y, zero + length, y + kItemHeight);
    SetColor(Colour::White);
    OutTextXY(zero + kTextGap, y, std::to_string(percent) + "%");
  } else {
    FillBar(Colour::Red, zero - length, y, zero, y + kItemHeight);
    SetColor(Colour::White);
    OutTextXY(zero + kTextGap - length, y, std::to_string(-percent) + "%");
  }
}

// `key` names one item ("qb") or is "all".
void DrawPersonnel(Side side, std::string_view key, std::string_view side_part) {
  for (int k = 1; k <= kPersonnelItems; ++k) {
    if (key == "all" || key == kPersonnelItemTable[static_cast<std::size_t>(k - 1)].key) {
      DrawPersonnelItem(side, k, side_part);
    }
  }
}

// "2.5pt" from two tenths digits.
std::string TenthsPoints(std::string_view game_part, int position) {
  const std::string digits = FieldText(game_part, position, 2);
  return std::string(1, digits[0]) + "." + digits[1] + "pt";
}

void DrawGameItem(const GameItemLayout& layout, std::string_view game_part) {
  SetBoardText();
  SetColor(Colour::LightBlue);
  OutTextXY(layout.label.x, layout.label.y, layout.label.text);
  const Rect& area = layout.value_area;
  FillBar(Colour::Black, area.left, area.top, area.right, area.bottom);
  DrawArrows(layout.left_arrow_x, layout.right_arrow_x, layout.arrow_y);

  const int y = area.top, y2 = area.bottom;
  switch (layout.item) {
    case GameItem::FieldCondition: {
      const int points = FieldConditionPoints(FieldText(game_part, 1, 1)[0]);
      if (points > 0) FillBar(Colour::Blue, 180, y, 180 + 10 * points, y2);
      if (points < 0) FillBar(Colour::Red, 180 + 10 * points, y, 180, y2);
      SetColor(Colour::White);
      OutTextXY(185, y, std::to_string(points < 0 ? -points : points) + "pt");
      return;
    }
    case GameItem::HomeField: {
      const int tenths = FieldNumber(game_part, 2, 2);
      if (tenths > 0) FillBar(Colour::Blue, 450, y, 450 + 2 * tenths, y2);
      SetColor(Colour::White);
      OutTextXY(455, y, TenthsPoints(game_part, 2));
      return;
    }
    case GameItem::Trend: {
      const int tenths = FieldNumber(game_part, 5, 2);
      if (tenths > 0) FillBar(Colour::Blue, 150, y, 150 + 2 * tenths, y2);
      SetColor(Colour::White);
      OutTextXY(155, y, TenthsPoints(game_part, 5));
      // The side text is erased at every redraw, so a trend back at 0.0
      // names no team.
      FillBar(Colour::Black, kTrendSideText.left, kTrendSideText.top, kTrendSideText.right,
              kTrendSideText.bottom);
      if (tenths != 0) {
        SetUserCharSize(4, 4, 3, 3);
        OutTextXY(125, 430,
                  FieldText(game_part, 4, 1) == "1" ? "add to home team" : "add to visiting team");
        SetUserCharSize(7, 6, 5, 4);
      }
      return;
    }
    case GameItem::Weather: {
      const int tenths = FieldNumber(game_part, 7, 2);
      if (tenths > 0) FillBar(Colour::Red, 510 - 2 * tenths, y, 510, y2);
      // The text follows the bar's left end, but never reaches past the
      // cleared value area into the right arrow (where no redraw would
      // erase it again).
      const std::string text = TenthsPoints(game_part, 7);
      SetColor(Colour::White);
      OutTextXY(std::min(515 - 2 * tenths, area.right - TextWidth(text)), y, text);
      return;
    }
  }
}

// `key` is "fc", "hf", "tr", "we" or "all".
void DrawGameItems(std::string_view key, std::string_view game_part) {
  constexpr std::array<std::string_view, 4> kKeys = {"fc", "hf", "tr", "we"};
  for (std::size_t i = 0; i < kGameItems.size(); ++i) {
    if (key == "all" || key == kKeys[i]) DrawGameItem(kGameItems[i], game_part);
  }
}

void DrawButton(const Button& button) {
  RaisedPanel(button.x, button.y, button.height, button.width, Colour::LightGrey);
  SetColor(Colour::Black);
  OutTextXY(button.caption.x, button.caption.y, button.caption.text);
}

struct Board {
  int week = 0;
  int slot = 0;
  Matchup matchup;
  AdjustmentRecord parts;
};

void DrawBoard(const Board& board, std::span<const std::string> team_table) {
  SetBoardText();
  SetColor(Colour::LightGrey);
  OutTextXY(kHomeNameX, 0, TeamName(team_table, board.matchup.home));
  OutTextXY(kVisitorNameX, 0, TeamName(team_table, board.matchup.visitor));

  SetLineStyle(DottedLn, 0, NormWidth);
  DrawSegments(kBoardRules);
  SetLineStyle(SolidLn, 0, NormWidth);

  DrawPersonnel(Side::Home, "all", board.parts.home);
  DrawPersonnel(Side::Visitor, "all", board.parts.visitor);
  DrawGameItems("all", board.parts.game_part);
  SetBoardText();
  DrawButton(kSaveButton);
  DrawButton(kCancelButton);
}

void DrawGameList(int week) {
  const League league = InstallationLeague();
  DrawWeekGames(league, OrStop(ReadScheduleWeek(league, week)));
  SetTextStyle(TriplexFont, HorizDir, 1);
  SetTextJustify(LeftText, TopText);
  SetColor(Colour::LightBlue);
  OutTextXY(420, 0, "Injury Adjustments");
  OutTextXY(420, 20, "for Week " + std::to_string(week));
  SetBoardText();
  SetColor(Colour::Yellow);
  DrawLabels(kListHints);
  RaisedPanel(kListDone.left, kListDone.top, kListDone.bottom - kListDone.top,
              kListDone.right - kListDone.left, Colour::LightGrey);
  SetColor(Colour::Black);
  OutTextXY(515, 408, "DONE");
}

// --- Clicks ------------------------------------------------------------------------------

// A click on a personnel arrow steps that item and redraws it.
void OnPersonnelClick(Board& board, int x, int y) {
  for (int k = 1; k <= kPersonnelItems; ++k) {
    if (!(y > kItemPitch * k && y < kItemPitch * k + kItemHeight)) continue;
    for (const PersonnelColumn& column : kPersonnelColumns) {
      if (!(x > column.left && x < column.right)) continue;
      std::string& part = column.side == Side::Home ? board.parts.home : board.parts.visitor;
      const PersonnelItem& item = kPersonnelItemTable[static_cast<std::size_t>(k - 1)];
      const auto position = static_cast<std::size_t>(2 * k - 2);
      part.replace(position, 2, StepPersonnel(item, part.substr(position, 2), column.arrow));
      SetBoardText();
      DrawPersonnel(column.side, item.key, part);
      return;
    }
  }
}

void OnGameItemClick(Board& board, int x, int y) {
  for (const GameItemLayout& layout : kGameItems) {
    const bool left = StrictlyInside(layout.left_hit, x, y);
    if (!left && !StrictlyInside(layout.right_hit, x, y)) continue;
    StepGameItem(layout.item, left ? Arrow::Left : Arrow::Right, board.parts.game_part);
    DrawGameItem(layout, board.parts.game_part);
    return;
  }
}

// The board of one game until SAVE (true) or CANCEL (false).
bool EditBoard(Board& board) {
  DrawBoard(board, OrStop(ReadTeamTable()));
  for (;;) {
    int x = 0, y = 0;
    TakeClick(x, y);
    if (StrictlyInside(kSaveButton.hit, x, y)) return true;
    if (StrictlyInside(kCancelButton.hit, x, y)) return false;
    OnPersonnelClick(board, x, y);
    OnGameItemClick(board, x, y);
  }
}

// Writes the game's record; the week's other records go back as the file
// holds them now.
void SaveBoard(const Board& board) {
  const ScheduleWeek week = OrStop(ReadScheduleWeek(OrStop(ReadLeague()), board.week));
  std::vector<std::string> records;
  for (int g = 1; g <= week.league.slots; ++g) {
    const auto index = static_cast<std::size_t>(g - 1);
    records.push_back(JoinAdjustment(g == board.slot ? board.parts : week.adjustments[index]));
  }
  OrStop(WriteWeekAdjustments(week.league, board.week, records));
}

// The week's game list until DONE; a click on a game opens its board.
void AdjustWeek(int week) {
  for (;;) {
    const ScheduleWeek schedule = OrStop(ReadScheduleWeek(OrStop(ReadLeague()), week));
    DrawGameList(week);

    int slot = 0;
    while (slot == 0) {
      int x = 0, y = 0;
      TakeClick(x, y);
      if (StrictlyInside(kListDone, x, y)) return;
      if (x >= kGameListRight) continue;
      const int row = WeekBoardRowAt(InstallationLeague(), y);
      // A row without a game has nothing to adjust.
      if (row != 0 && !schedule.matchups[static_cast<std::size_t>(row - 1)].Empty()) slot = row;
    }

    ClearViewPort();
    Board board{.week = week,
                .slot = slot,
                .matchup = schedule.matchups[static_cast<std::size_t>(slot - 1)],
                .parts = schedule.adjustments[static_cast<std::size_t>(slot - 1)]};
    const bool save = EditBoard(board);
    ClearViewPort();
    if (save) SaveBoard(board);
  }
}

}  // namespace

// --- Screen ------------------------------------------------------------------------------

void InjuryAdjustments() {
  for (;;) {
    const int week = WeekSelector("Adjustments");
    ClearViewPort();
    if (week == kWeekSelectorExit) return;
    if (!WeekHasGames(week)) return;
    AdjustWeek(week);
    ClearViewPort();
  }
}
