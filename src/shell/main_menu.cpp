// The main menu: a bar of eight buttons across the top, six of which open a
// column of sub-buttons below; hovering writes a help line at the bottom.
//
// Index
//   --- Layout ---     the top bar and the six columns, drawn and hit-tested
//   --- Drawing ---    bar, column, help line
//   --- Hit tests ---  HitTestMenu, ActionOf
//   --- Menu loop ---  MainMenu

#include <array>
#include <string>

#include "shell/shell.h"
#include "shell/shell_internal.h"
#include "toolkit/toolkit.h"

namespace {

// --- Layout ----------------------------------------------------------------------------

struct Caption {
  const char* text = nullptr;  // nullptr: no caption
  int x = 0;
  int y = 0;
};

struct TopButton {
  int panel_x;
  int panel_width;
  int icon;
  int icon_x;
  int icon_y;
  std::array<Caption, 2> captions;
  int hit_left;   // pointer x range, both ends inclusive
  int hit_right;
  MenuColumn opens;
  const char* keyword;
  const char* help_first;
  const char* help_second;
};

constexpr int kBarHeight = 40;  // top buttons answer for pointer y 0..40

constexpr std::array<TopButton, 8> kTopButtons = {{
    {0, 80, 22, 3, 3, {{{"Run", 50, 2}, {"Update", 42, 17}}}, 1, 80, MenuColumn::None, "update",
     "Uses the Statwk**.zip file to update statistics, scores, & spreads.  This file must already be",
     "unzipped to your main GZR directory before using."},
    {81, 78, 7, 84, 3, {{{"Enter", 125, 11}}}, 81, 160, MenuColumn::Enter, "",
     "Manually enter schedules, statistics, spreads, or scores.", ""},
    {161, 78, 25, 164, 7, {{{"View", 205, 11}}}, 161, 240, MenuColumn::View, "",
     "View computer picks & results -- user picks and results.", ""},
    {241, 78, 3, 242, 3, {{{"Analyze", 278, 11}}}, 241, 320, MenuColumn::Analyze, "",
     "View current game comparisons, past match-ups, power ratings,and other team data.", ""},
    {321, 78, 2, 322, 3, {{{"Adjust", 361, 11}}}, 321, 400, MenuColumn::Adjust, "",
     "Make adjustments to compensate for injuries, weather, player trades, prediction formula, etc. ",
     ""},
    {401, 78, 14, 402, 3, {{{"Pool", 448, 2}, {"Manager", 441, 17}}}, 401, 480,
     MenuColumn::PoolManager, "",
     "Add / remove members from the football pool - let members make picks", ""},
    {481, 78, 16, 482, 3, {{{"Print", 521, 11}}}, 481, 560, MenuColumn::Print, "", "", ""},
    // Drawn from x 561, but only x 581..638 answers.
    {561, 78, 8, 562, 3, {{{"Exit", 601, 11}}}, 581, 638, MenuColumn::None, "exit", "", ""},
}};

struct ColumnButton {
  int icon;  // 0: no button in this row
  std::array<Caption, 2> captions;
  const char* help;  // nullptr: the help line is left as it is
  const char* keyword;
};

struct ColumnLayout {
  MenuColumn column;
  int x;
  int top_button;  // the top button that opens it; its x range is the column's
  std::array<ColumnButton, 4> rows;
};

// Column buttons are 79 x 40 at y 41, 82, 123, 164; rows answer for pointer
// y 41..80, 81..120, 121..160, 161..200.
constexpr std::array<int, 4> kRowPanelY = {41, 82, 123, 164};
constexpr std::array<int, 4> kRowHitTop = {41, 81, 121, 161};
constexpr int kRowHitHeight = 40;

constexpr std::array<ColumnLayout, 6> kColumns = {{
    {MenuColumn::Enter, 81, 1,
     {{{18, {{{"Schedule", 118, 52}}}, "Enter weekly matchups", "schedule"},
       {21, {{{"Statistic", 118, 93}}}, "Enter team statistics", "statistics"},
       {20, {{{"Spreads", 118, 134}}}, "Enter ATS and TOTALS lines", "spreads"},
       {19, {{{"Scores", 118, 175}}}, "Enter scores for a selected week", "scores"}}}},
    {MenuColumn::View, 161, 2,
     {{{4, {{{"Comp Pks", 199, 52}}}, "View computer picks using the set formula", "computer picks"},
       {5, {{{"Comp Res", 199, 93}}}, "View computer results for current year", "computer results"},
       {24, {{{"User Pks", 199, 134}}}, "View a members picks for a selcted week", "user picks"},
       {23, {{{"User Res", 199, 175}}},
        "View members results for selected week or 1 member for year", "user results"}}}},
    {MenuColumn::Analyze, 241, 3,
     {{{10, {{{"Compare", 279, 52}}}, "View a team graphical comparison of a game",
        "graphic comparison"},
       {13, {{{"Past Res", 279, 93}}}, "View results of past games played ", "past history"},
       {15, {{{"Power", 279, 134}}}, "View power ratings", "power ratings"},
       {17, {{{"Progress", 279, 175}}}, "View a teams progress for current year", "team progress"}}}},
    {MenuColumn::Adjust, 321, 4,
     {{{11, {{{"Injury", 359, 52}}}, "Make adjustments to teams strengths / weakness ", "injury"},
       {9, {{{"Formula", 359, 93}}}, "Make adjustments to data used in prediction formula",
        "formula"},
       {},
       {}}}},
    {MenuColumn::PoolManager, 401, 5,
     {{{1, {{{"Add", 444, 43}, {"Member", 439, 58}}}, "Add a new member to the football pool",
        "add user"},
       {6, {{{"Remove", 439, 84}, {"Member", 439, 99}}}, "Remove a member from the football pool",
        "delete user"},
       {12, {{{"Make", 444, 125}, {"Picks", 444, 140}}}, "Let a member make picks for current week",
        "make picks"},
       {}}}},
    {MenuColumn::Print, 481, 6,
     {{{4, {{{"Comp Pks", 519, 52}}}, nullptr, "print computer picks"},
       {24, {{{"User Pks", 519, 93}}}, nullptr, "print user picks"},
       {10, {{{"Compare", 519, 134}}}, nullptr, "print comparison"},
       {13, {{{"Past Res", 519, 175}}}, nullptr, "print past results"}}}},
}};

constexpr bool TopButtonsInOrder() {
  for (std::size_t i = 1; i < kTopButtons.size(); ++i) {
    if (kTopButtons[i].hit_left <= kTopButtons[i - 1].hit_right) return false;
    if (kTopButtons[i].panel_x + kTopButtons[i].panel_width > 639) return false;
  }
  return true;
}
static_assert(TopButtonsInOrder(), "top buttons overlap or leave the screen");
static_assert(kRowHitTop[0] == kBarHeight + 1, "the first column row starts below the bar");

const ColumnLayout* LayoutOf(MenuColumn column) {
  for (const ColumnLayout& layout : kColumns) {
    if (layout.column == column) return &layout;
  }
  return nullptr;
}

// --- Drawing -------------------------------------------------------------------------------

void SetMenuText() {
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(6, 7, 5, 3);
  SetTextJustify(LeftText, TopText);
}

void DrawCaptions(const std::array<Caption, 2>& captions) {
  for (const Caption& caption : captions) {
    if (caption.text != nullptr) OutTextXY(caption.x, caption.y, caption.text);
  }
}

void DrawTopBar() {
  SetFillStyle(SolidFill, Colour::LightGrey);
  Bar(0, 0, 639, 39);
  // The menu's panel edges are thick until the menu returns.
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetMenuText();
  SetColor(Colour::Black);
  for (const TopButton& button : kTopButtons) {
    RaisedPanel(button.panel_x, 0, kBarHeight, button.panel_width, Colour::LightGrey);
    DrawIcon("menu.lib", button.icon_x, button.icon_y, button.icon);
    SetColor(Colour::Black);
    DrawCaptions(button.captions);
  }
}

void DrawColumn(const ColumnLayout& layout) {
  HidePointer();
  SetFillStyle(SolidFill, Colour::Black);
  Bar(0, 41, 639, 400);
  SetMenuText();
  for (std::size_t row = 0; row < layout.rows.size(); ++row) {
    const ColumnButton& button = layout.rows[row];
    if (button.icon == 0) continue;
    RaisedPanel(layout.x, kRowPanelY[row], kBarHeight, 79, Colour::LightGrey);
    DrawIcon("menu.lib", layout.x + 1, kRowPanelY[row] + 3, button.icon);
    SetColor(Colour::Blue);
    DrawCaptions(button.captions);
  }
  ShowPointer();
}

void WriteHelp(std::string_view first, std::string_view second) {
  SetFillStyle(SolidFill, Colour::Black);
  Bar(0, 440, 639, 479);
  if (first.empty()) return;
  SetColor(Colour::Yellow);
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 3);
  SetTextJustify(LeftText, TopText);
  OutTextXY(0, 440, first);
  if (!second.empty()) OutTextXY(0, 460, second);
  SetMenuText();
}

}  // namespace

// --- Hit tests ------------------------------------------------------------------------------

MenuHit HitTestMenu(int x, int y, MenuColumn open) {
  if (y >= 0 && y <= kBarHeight) {
    for (std::size_t i = 0; i < kTopButtons.size(); ++i) {
      if (x >= kTopButtons[i].hit_left && x <= kTopButtons[i].hit_right) {
        return {.kind = MenuHit::Kind::TopButton, .top = static_cast<int>(i)};
      }
    }
  }
  const ColumnLayout* layout = LayoutOf(open);
  if (layout == nullptr) return {};
  const TopButton& owner = kTopButtons[layout->top_button];
  if (x < owner.hit_left || x > owner.hit_right) return {};
  for (std::size_t row = 0; row < layout->rows.size(); ++row) {
    if (layout->rows[row].icon == 0) continue;
    if (y >= kRowHitTop[row] && y < kRowHitTop[row] + kRowHitHeight) {
      return {.kind = MenuHit::Kind::ColumnButton, .top = layout->top_button,
              .row = static_cast<int>(row)};
    }
  }
  return {};
}

MenuAction ActionOf(const MenuHit& hit) {
  if (hit.kind == MenuHit::Kind::TopButton) {
    const TopButton& button = kTopButtons[hit.top];
    return {.help_first = button.help_first, .help_second = button.help_second,
            .opens = button.opens, .keyword = button.keyword};
  }
  if (hit.kind == MenuHit::Kind::ColumnButton) {
    const ColumnLayout* layout = LayoutOf(kTopButtons[hit.top].opens);
    const ColumnButton& button = layout->rows[hit.row];
    return {.has_help = button.help != nullptr,
            .help_first = button.help != nullptr ? button.help : "",
            .keyword = button.keyword};
  }
  return {.has_help = false};
}

// --- Menu loop --------------------------------------------------------------------------------

std::string MainMenu() {
  const GraphicsState entry_state = GetGraphicsState();
  DrawTopBar();
  ShowPointer();

  MenuColumn open = MenuColumn::None;
  MenuHit hovered;  // the hover mark: the area whose help is on the line
  std::string keyword;
  while (keyword.empty()) {
    int x = 0, y = 0, buttons = 0;
    MouseStatus(x, y, buttons);
    const MenuHit hit = HitTestMenu(x, y, open);
    if (hit.kind == MenuHit::Kind::Nothing) continue;

    const MenuAction action = ActionOf(hit);
    if (!(hit == hovered)) {
      hovered = hit;
      if (action.has_help) WriteHelp(action.help_first, action.help_second);
    }
    if (buttons == 0) continue;
    if (action.opens != MenuColumn::None) {
      // Holding the button on an open column's top button redraws nothing.
      if (open != action.opens) {
        open = action.opens;
        DrawColumn(*LayoutOf(open));
      }
    } else if (!action.keyword.empty()) {
      keyword = action.keyword;
    }
  }

  HidePointer();
  ClearViewPort();
  SetGraphicsState(entry_state);
  SetLineStyle(SolidLn, 0, NormWidth);
  return keyword;
}
