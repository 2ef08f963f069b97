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
  // A table entry that gives only one caption leaves the second at this default, and DrawCaptions
  // passes over it.
  const char* text = nullptr;  // nullptr: no caption
  int x = 0;
  int y = 0;
};

// One button of the bar. Its index in kTopButtons is also MenuHit::top and
// ColumnLayout::top_button, so a change of order must be carried into kColumns. A button has
// either a column to open or a keyword: MainMenu looks at the column first, so a keyword beside
// one would not be returned.
struct TopButton {
  int panel_x;
  int panel_width;
  MenuPicture icon;
  int icon_x;
  int icon_y;
  std::array<Caption, 2> captions;
  int hit_left;  // pointer x range, both ends inclusive
  int hit_right;
  MenuColumn opens;
  const char* keyword;
  const char* help_first;
  const char* help_second;
};

// Also the height given to RaisedPanel, for bar and column buttons alike.
constexpr int kBarHeight = 40;  // top buttons answer for pointer y 0..40

// clang-format off
constexpr std::array<TopButton, 8> kTopButtons = {{
    {.panel_x = 0, .panel_width = 80, .icon = MenuPicture::RunUpdate, .icon_x = 3, .icon_y = 3,
     .captions = {{{"Run", 50, 2}, {"Update", 42, 17}}}, .hit_left = 1, .hit_right = 80,
     .opens = MenuColumn::None, .keyword = "update",
     .help_first = "Uses the update.dat file to update statistics, scores, & spreads.  This file must already be",
     .help_second = "in your main GZR directory before using."},
    {.panel_x = 81, .panel_width = 78, .icon = MenuPicture::Enter, .icon_x = 84, .icon_y = 3,
     .captions = {{{"Enter", 125, 11}}}, .hit_left = 81, .hit_right = 160,
     .opens = MenuColumn::Enter, .keyword = "",
     .help_first = "Manually enter schedules, statistics, spreads, or scores.", .help_second = ""},
    {.panel_x = 161, .panel_width = 78, .icon = MenuPicture::View, .icon_x = 164, .icon_y = 7,
     .captions = {{{"View", 205, 11}}}, .hit_left = 161, .hit_right = 240,
     .opens = MenuColumn::View, .keyword = "",
     .help_first = "View computer picks & results -- user picks and results.", .help_second = ""},
    {.panel_x = 241, .panel_width = 78, .icon = MenuPicture::Analyze, .icon_x = 242, .icon_y = 3,
     .captions = {{{"Analyze", 278, 11}}}, .hit_left = 241, .hit_right = 320,
     .opens = MenuColumn::Analyze, .keyword = "",
     .help_first = "View current game comparisons, past match-ups, power ratings,and other team data.",
     .help_second = ""},
    {.panel_x = 321, .panel_width = 78, .icon = MenuPicture::Adjust, .icon_x = 322, .icon_y = 3,
     .captions = {{{"Adjust", 361, 11}}}, .hit_left = 321, .hit_right = 400,
     .opens = MenuColumn::Adjust, .keyword = "",
     .help_first = "Make adjustments to compensate for injuries, weather, player trades, prediction formula, etc. ",
     .help_second = ""},
    {.panel_x = 401, .panel_width = 78, .icon = MenuPicture::PoolManager, .icon_x = 402, .icon_y = 3,
     .captions = {{{"Pool", 448, 2}, {"Manager", 441, 17}}}, .hit_left = 401, .hit_right = 480,
     .opens = MenuColumn::PoolManager, .keyword = "",
     .help_first = "Add / remove members from the football pool - let members make picks",
     .help_second = ""},
    {.panel_x = 481, .panel_width = 78, .icon = MenuPicture::Print, .icon_x = 482, .icon_y = 3,
     .captions = {{{"Print", 521, 11}}}, .hit_left = 481, .hit_right = 560,
     .opens = MenuColumn::Print, .keyword = "", .help_first = "", .help_second = ""},
    // Drawn from x 561, but only x 581..638 answers.
    {.panel_x = 561, .panel_width = 78, .icon = MenuPicture::Exit, .icon_x = 562, .icon_y = 3,
     .captions = {{{"Exit", 601, 11}}}, .hit_left = 581, .hit_right = 638,
     .opens = MenuColumn::None, .keyword = "exit", .help_first = "", .help_second = ""},
}};
// clang-format on

struct ColumnButton {
  // An empty row is skipped both when drawn and when hit-tested, so the rows after it keep their
  // places.
  MenuPicture icon;  // MenuPicture{} (0): no button in this row
  std::array<Caption, 2> captions;
  const char* help;  // nullptr: the help line is left as it is
  // What MainMenu returns on a click; if empty, the click would do nothing and the menu would go
  // on.
  const char* keyword;
};

struct ColumnLayout {
  MenuColumn column;
  int x;
  // Must agree with that button's `opens`: HitTestMenu goes from column to button by this index,
  // ActionOf goes back from button to column by `opens`. If they differed, a hit would give the
  // action of another column's row.
  int top_button;  // the top button that opens it; its x range is the column's
  std::array<ColumnButton, 4> rows;
};

// Column buttons are 79 x 40 at y 41, 82, 123, 164; rows answer for pointer
// y 41..80, 81..120, 121..160, 161..200.
constexpr std::array<int, 4> kRowPanelY = {41, 82, 123, 164};
// Each range begins where the one before it ends, so y 41..200 has no gap: y 120 is still row 1
// (81 + 40 = 121 is excluded) and y 121 is row 2.
constexpr std::array<int, 4> kRowHitTop = {41, 81, 121, 161};
constexpr int kRowHitHeight = 40;

// clang-format off
constexpr std::array<ColumnLayout, 6> kColumns = {{
    {.column = MenuColumn::Enter, .x = 81, .top_button = 1, .rows = {{
        {MenuPicture::Schedule, {{{"Schedule", 118, 52}}},  "Enter weekly matchups",            "schedule"},
        {MenuPicture::Statistic, {{{"Statistic", 118, 93}}}, "Enter team statistics",            "statistics"},
        {MenuPicture::Spreads, {{{"Spreads", 118, 134}}},  "Enter ATS and TOTALS lines",       "spreads"},
        {MenuPicture::Scores, {{{"Scores", 118, 175}}},   "Enter scores for a selected week", "scores"}}}},
    {.column = MenuColumn::View, .x = 161, .top_button = 2, .rows = {{
        {MenuPicture::ComputerPicks,  {{{"Comp Pks", 199, 52}}},  "View computer picks using the set formula", "computer picks"},
        {MenuPicture::ComputerResults,  {{{"Comp Res", 199, 93}}},  "View computer results for current year",    "computer results"},
        {MenuPicture::UserPicks, {{{"User Pks", 199, 134}}}, "View a members picks for a selcted week",   "user picks"},
        {MenuPicture::UserResults, {{{"User Res", 199, 175}}}, "View members results for selected week or 1 member for year",
         "user results"}}}},
    {.column = MenuColumn::Analyze, .x = 241, .top_button = 3, .rows = {{
        {MenuPicture::Compare, {{{"Compare", 279, 52}}},   "View a team graphical comparison of a game", "graphic comparison"},
        {MenuPicture::PastResults, {{{"Past Res", 279, 93}}},  "View results of past games played ",         "past history"},
        {MenuPicture::Power, {{{"Power", 279, 134}}},    "View power ratings",                         "power ratings"},
        {MenuPicture::Progress, {{{"Progress", 279, 175}}}, "View a teams progress for current year",     "team progress"}}}},
    {.column = MenuColumn::Adjust, .x = 321, .top_button = 4, .rows = {{
        {MenuPicture::Injury, {{{"Injury", 359, 52}}},    "Make adjustments to teams strengths / weakness ",     "injury"},
        {MenuPicture::Formula,  {{{"Formula", 359, 93}}},   "Make adjustments to data used in prediction formula", "formula"},
        {},
        {}}}},
    {.column = MenuColumn::PoolManager, .x = 401, .top_button = 5, .rows = {{
        {MenuPicture::AddMember,  {{{"Add", 444, 43}, {"Member", 439, 58}}},   "Add a new member to the football pool",    "add user"},
        {MenuPicture::RemoveMember,  {{{"Remove", 439, 84}, {"Member", 439, 99}}}, "Remove a member from the football pool",   "delete user"},
        {MenuPicture::MakePicks, {{{"Make", 444, 125}, {"Picks", 444, 140}}}, "Let a member make picks for current week", "make picks"},
        {}}}},
    // Print's buttons leave the help line as it is.
    {.column = MenuColumn::Print, .x = 481, .top_button = 6, .rows = {{
        {MenuPicture::ComputerPicks,  {{{"Comp Pks", 519, 52}}},  nullptr, "print computer picks"},
        {MenuPicture::UserPicks, {{{"User Pks", 519, 93}}},  nullptr, "print user picks"},
        {MenuPicture::Compare, {{{"Compare", 519, 134}}},  nullptr, "print comparison"},
        {MenuPicture::PastResults, {{{"Past Res", 519, 175}}}, nullptr, "print past results"}}}},
}};
// clang-format on

constexpr bool TopButtonsInOrder() {
  // Both hit edges are inclusive, so an equal edge already counts as an overlap: Enter may start
  // at 81 because Run Update ends at 80. Exit just fits the screen, 561 + 78 = 639.
  for (std::size_t i = 1; i < kTopButtons.size(); ++i) {
    if (kTopButtons[i].hit_left <= kTopButtons[i - 1].hit_right) return false;
    if (kTopButtons[i].panel_x + kTopButtons[i].panel_width > 639) return false;
  }
  return true;
}
static_assert(TopButtonsInOrder(), "top buttons overlap or leave the screen");
// HitTestMenu asks the bar first and the bar includes y 40, so a row starting there would lose its
// first line to the top button.
static_assert(kRowHitTop[0] == kBarHeight + 1, "the first column row starts below the bar");

// Gives nullptr for None, which HitTestMenu takes as no open column. ActionOf and MainMenu use the
// result unchecked, so a new MenuColumn value that a top button opens needs its entry in kColumns.
const ColumnLayout* LayoutOf(MenuColumn column) {
  for (const ColumnLayout& layout : kColumns) {
    if (layout.column == column) return &layout;
  }
  return nullptr;
}

// --- Drawing -------------------------------------------------------------------------------

void SetMenuText() {
  // The settings for captions. WriteHelp changes them for its own text and calls this again when
  // done.
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(6, 7, 5, 3);
  SetTextJustify(LeftText, TopText);
}

// Draws in the current colour, which the caller sets: black on the bar, blue in a column.
void DrawCaptions(const std::array<Caption, 2>& captions) {
  for (const Caption& caption : captions) {
    if (caption.text != nullptr) OutTextXY(caption.x, caption.y, caption.text);
  }
}

// Leaves the pointer to its callers: MainMenu shows it after the first drawing, DrawColumn hides
// it beforehand.
void DrawTopBar() {
  SetFillStyle(SolidFill, Colour::LightGrey);
  Bar(0, 0, 639, 39);
  // The menu's panel edges are thick until the menu returns.
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetMenuText();
  SetColor(Colour::Black);
  for (const TopButton& button : kTopButtons) {
    RaisedPanel(button.panel_x, 0, kBarHeight, button.panel_width, Colour::LightGrey);
    DrawIcon(kMenuLibrary, button.icon_x, button.icon_y, ImageNumber(button.icon));
    // Set again for each button, so the captions are black whatever colour the panel and the icon
    // leave behind.
    SetColor(Colour::Black);
    DrawCaptions(button.captions);
  }
}

void DrawColumn(const ColumnLayout& layout) {
  HidePointer();
  // The first button's thick top edge reaches row 40, the bar's last: the
  // bar is drawn again over what the column open before left there, and
  // everything below it cleared.
  DrawTopBar();
  SetFillStyle(SolidFill, Colour::Black);
  // The column open before stood at another x, so the full width is cleared. Stopping at y 400
  // spares the help line at 440, which MainMenu may have written just before in the same pass.
  Bar(0, 41, 639, 400);
  SetMenuText();
  for (std::size_t row = 0; row < layout.rows.size(); ++row) {
    const ColumnButton& button = layout.rows[row];
    if (button.icon == MenuPicture{}) continue;
    RaisedPanel(layout.x, kRowPanelY[row], kBarHeight, 79, Colour::LightGrey);
    DrawIcon(kMenuLibrary, layout.x + 1, kRowPanelY[row] + 3, ImageNumber(button.icon));
    SetColor(Colour::Blue);
    DrawCaptions(button.captions);
  }
  ShowPointer();
}

// The old text is wiped first, so an empty first line just clears the help line, as for Print and
// Exit on the bar. A second line is drawn only together with a first.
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
  // A point in the bar that no button claims falls through to the column test. At x 570, y 20,
  // between Print's 560 and Exit's 581, the result is nothing, as no row starts above y 41.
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
    if (layout->rows[row].icon == MenuPicture{}) continue;
    if (y >= kRowHitTop[row] && y < kRowHitTop[row] + kRowHitHeight) {
      // The owner's index goes along with the row, so ActionOf can find the button without being
      // told which column is open.
      return {.kind = MenuHit::Kind::ColumnButton,
              .top = layout->top_button,
              .row = static_cast<int>(row)};
    }
  }
  return {};
}

// Indexes the tables with `top` and `row` unchecked, so a hit should come from HitTestMenu. Top 5,
// row 2 leads through PoolManager to "make picks". The views point at string literals and stay
// valid after the call.
MenuAction ActionOf(const MenuHit& hit) {
  MenuAction action;
  if (hit.kind == MenuHit::Kind::TopButton) {
    const TopButton& button = kTopButtons[hit.top];
    action.help_first = button.help_first;
    action.help_second = button.help_second;
    action.opens = button.opens;
    action.keyword = button.keyword;
  } else if (hit.kind == MenuHit::Kind::ColumnButton) {
    const ColumnButton& button = LayoutOf(kTopButtons[hit.top].opens)->rows[hit.row];
    action.has_help = button.help != nullptr;
    // Guarded because a string_view must not be made from a null pointer.
    if (action.has_help) action.help_first = button.help;
    action.keyword = button.keyword;
  } else {
    // The default, true with empty texts, would mean clearing the help line.
    action.has_help = false;
  }
  return action;
}

// --- Menu loop --------------------------------------------------------------------------------

std::string MainMenu() {
  // Drawing changes colours, fill, text and line styles; the caller's state is put back at the
  // end.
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
    // Over no button, `hovered` is kept: the help text still stands, so coming back to the same
    // button need not write it again.
    if (hit.kind == MenuHit::Kind::Nothing) continue;

    const MenuAction action = ActionOf(hit);
    // The loop polls without pause, so help is written only when the area changes. Areas without
    // help are marked too, so going back from one to its top button writes that button's help
    // again.
    if (!(hit == hovered)) {
      hovered = hit;
      if (action.has_help) WriteHelp(action.help_first, action.help_second);
    }
    // This reads the button's state, not a click: a button held while the pointer moves from Enter
    // to View opens View as well.
    if (buttons == 0) continue;
    if (action.opens != MenuColumn::None) {
      // Holding the button on an open column's top button redraws nothing.
      if (open != action.opens) {
        open = action.opens;
        DrawColumn(*LayoutOf(open));
      }
    } else if (!action.keyword.empty()) {
      // Copied into a string of its own, which also ends the loop.
      keyword = action.keyword;
    }
  }

  // Keys typed at the menu have no effect, now or at a later prompt.
  FlushKeyboard();
  HidePointer();
  ClearViewPort();
  SetGraphicsState(entry_state);
  // Comes after the restore, which could otherwise bring back another line width from the entry
  // state.
  SetLineStyle(SolidLn, 0, NormWidth);
  return keyword;
}
