// Spread entry: a week's games as bars, the favourite's name in red, with
// the sides value and the total beside them. A logo click makes that team
// the favourite; a click on the sides or totals box asks for a new value.
// Changes stay in memory until Save writes the week's sides and totals lines.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "entry/entry.h"
#include "entry/week_entry_internal.h"
#include "seasondb/seasondb.h"
#include "toolkit/league_layout.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"
#include "toolkit/week_selector.h"

namespace {

// --- Layout ----------------------------------------------------------------------

// The game bars, one a slot: the classic league's 15 bars 32 pixels high
// and the modern league's 16 bars 30 high both fill the screen's height, so
// the help, the buttons and every x below stay where they are. A logo stands
// one pixel below its bar's top and shows as many rows as fit above the
// bar's foot.
struct BarRows {
  int row_height = 0;  // slot s's bar starts at y = row_height (s - 1) and is as high
  int logo_rows = 0;
  int box_height = 0;  // a typed value's box and the favourite hint over the bar
};
constexpr LeagueLayouts<BarRows> kBars = {
    .classic = {.row_height = 32, .logo_rows = 32, .box_height = 31},
    .modern = {.row_height = 30, .logo_rows = 29, .box_height = 29},
};
static_assert(kBars.classic.row_height * kClassicLeague.slots == 480 &&
                  kBars.modern.row_height * kModernLeague.slots == 480,
              "the bars fill the screen's height");
static_assert(kBars.modern.logo_rows + 1 == kBars.modern.row_height,
              "a modern logo ends above the bar's foot");
constexpr int kBarWidth = 364;

struct TeamColumn {
  int logo_x;
  int name_x;
  int name_right;  // the first column the name leaves clear: the next logo or the sides box
};
constexpr TeamColumn kHomeColumn = {.logo_x = 0, .name_x = 40, .name_right = 138};
constexpr TeamColumn kVisitorColumn = {.logo_x = 140, .name_x = 180, .name_right = 283};
// Logo clicks: x < 40 for the home team, 140 < x < 180 for the visitor.
constexpr int kHomeLogoRight = 40, kVisitorLogoLeft = 140, kVisitorLogoRight = 180;

// The sides box and the totals box: hit strictly between the white rules.
constexpr int kSidesLeft = 285, kTotalsLeft = 325, kBoxesRight = 365;
constexpr int kSidesTextX = 290, kTotalsTextX = 330, kValueDy = 5;
constexpr int kValuePanelWidth = 39;

// The hint shown while the user chooses the favourite: over the row's
// totals box and the help beside it.
constexpr int kHintLeft = 325, kHintRight = 625, kHintTextDx = 40, kHintIconDx = 2;
constexpr int kHintLowerDy = 13;
// The heading ("Spreads for", the week) inks rows 8 to 57: a row that reaches
// into them has its hint below them instead, right of the boxes.
constexpr int kHeadingLastRow = 57, kHintBelowHeadingTop = 64;
// Clicks that choose: on the home logo (x <= 39) or the visiting logo.
constexpr int kHomeLogoLast = 39, kVisitorLogoFirst = 141, kVisitorLogoLast = 179;

constexpr std::array<HelpLine, 20> kHelpLines = {{
    {80, "Teams are shown HOME team first "},
    {95, "followed by the VISITING team"},
    {120, "Favorites are shown in RED.  If both"},
    {135, "teams are shown in blue then either"},
    {150, "the SIDES have not been entered or"},
    {165, "the game is OFF or a PICKEM"},
    {190, "Current SIDES are shown first followed"},
    {205, "by current TOTALS.  If the totals are"},
    {220, "00.0 then they have not been entered"},
    {235, "or they are OFF"},
    {260, "To select a FAVORITE, position the"},
    {275, "mouse pointer on the team helmet and"},
    {290, "click either button.  To change the"},
    {305, "SIDES or TOTALS - position the pointer"},
    {320, "in the appropriate box and click"},
    {335, "either mouse button."},
    {360, "Clicking on the CANCEL button will"},
    {375, "exit this section without saving the"},
    {390, "changes made.  SAVE will write the"},
    {405, "changes to the schedule file"},
}};

constexpr std::string_view kTenthsForm =
    "type one or two digits, optionally followed by a point and one digit (3, 3.5, 10 or "
    "10.5).";

// --- State -----------------------------------------------------------------------

struct SpreadWeek {
  League league;
  int week = 0;
  int games = 0;  // clicks count above the foot of the bar of slot `games`
  Matchups matchups{};
  std::array<std::string, kMaxGameSlots> sides{};   // 6 digits: home part, visiting part
  std::array<std::string, kMaxGameSlots> totals{};  // 3 digits
  std::vector<std::string> team_table;
};

const BarRows& Bars(const SpreadWeek& state) {
  return kBars.For(state.league);
}

int RowTop(const SpreadWeek& state, int slot) {
  return Bars(state).row_height * (slot - 1);
}

std::string HomePart(const std::string& group) {
  return group.substr(0, 3);
}
std::string VisitorPart(const std::string& group) {
  return group.substr(3, 3);
}

// --- Drawing ---------------------------------------------------------------------

void DrawTeamName(const SpreadWeek& state, int slot, const TeamColumn& column, int team,
                  bool favourite) {
  GraphicsStateSaver saver;
  SetNameText();
  const int top = RowTop(state, slot);
  // The same text in the other colour covers exactly the old pixels.
  const TeamNameRows rows =
      FitTeamNameRows(TeamName(state.team_table, team), column.name_right - column.name_x);
  SetColor(favourite ? Colour::Red : Colour::Blue);
  OutTextXY(column.name_x, top + 1, rows.first);
  OutTextXY(column.name_x, top + 14, rows.second);
}

void DrawNames(const SpreadWeek& state, int slot, bool home_red, bool visitor_red) {
  const Matchup& game = state.matchups[slot - 1];
  DrawTeamName(state, slot, kHomeColumn, game.home, home_red);
  DrawTeamName(state, slot, kVisitorColumn, game.visitor, visitor_red);
}

void DrawNamesByFavourite(const SpreadWeek& state, int slot) {
  const std::string& group = state.sides[slot - 1];
  DrawNames(state, slot, HomePart(group) != "000", VisitorPart(group) != "000");
}

// A typed value in its own box over the bar.
void DrawValueBox(const SpreadWeek& state, int slot, int left, int text_x,
                  const std::string& text) {
  GraphicsStateSaver saver;
  const int top = RowTop(state, slot);
  RaisedPanel(left, top, Bars(state).box_height, kValuePanelWidth, Colour::LightGrey);
  SetValueText();
  SetColor(Colour::Black);
  OutTextXY(text_x, top + kValueDy, text);
}

void DrawGameBar(const SpreadWeek& state, int slot) {
  const Matchup& game = state.matchups[slot - 1];
  const BarRows& bars = Bars(state);
  const int top = RowTop(state, slot);
  RaisedPanel(0, top, bars.row_height, kBarWidth, Colour::LightGrey);
  DrawIcon(kTeamsLibrary, kHomeColumn.logo_x, top + 1, game.home, bars.logo_rows);
  DrawIcon(kTeamsLibrary, kVisitorColumn.logo_x, top + 1, game.visitor, bars.logo_rows);
  DrawNamesByFavourite(state, slot);

  GraphicsStateSaver saver;
  SetValueText();
  SetColor(Colour::Black);
  OutTextXY(kSidesTextX, top + kValueDy, SidesDisplay(state.sides[slot - 1]));
  OutTextXY(kTotalsTextX, top + kValueDy, TenthsDisplay(state.totals[slot - 1]));
}

void DrawWeekScreen(const SpreadWeek& state) {
  ClearViewPort();
  for (int slot = 1; slot <= state.league.slots; ++slot) {
    if (!state.matchups[slot - 1].Empty()) DrawGameBar(state, slot);
  }
  GraphicsStateSaver saver;
  SetColor(Colour::White);
  const int rules_bottom = Bars(state).row_height * state.games;
  Line(kSidesLeft, 0, kSidesLeft, rules_bottom);
  Line(kTotalsLeft, 0, kTotalsLeft, rules_bottom);

  DrawEntryHeading("Spreads for", state.week);
  DrawHelpLines(kHelpLines);
  DrawSaveCancel();
}

// --- Clicks ----------------------------------------------------------------------

// The home logo: the favourite's points move to the home team.
void OnHomeLogo(SpreadWeek& state, int slot) {
  std::string& group = state.sides[slot - 1];
  if (HomePart(group) == "000") group = VisitorPart(group) + "000";
  DrawNames(state, slot, true, false);
}

void OnVisitorLogo(SpreadWeek& state, int slot) {
  std::string& group = state.sides[slot - 1];
  if (VisitorPart(group) == "000") group = "000" + HomePart(group);
  DrawNames(state, slot, false, true);
}

// Shows the hint over the totals box and the help, and waits for a click on
// one of the two logos of the row; the pointer is kept on the row's left.
bool ChooseHomeFavourite(const SpreadWeek& state, int slot) {
  const BarRows& bars = Bars(state);
  const int top = RowTop(state, slot);
  const int next_top = top + bars.row_height;
  MouseMoveTo(140, top + bars.row_height / 2);
  ShowPointer();
  MouseWindow(0, top, kSidesLeft, next_top);

  const bool beside_heading = top <= kHeadingLastRow;
  const int hint_top = beside_heading ? kHintBelowHeadingTop : top;
  const int hint_left = beside_heading ? kBoxesRight + 1 : kHintLeft;
  const SavedImage under_hint =
      GetImage(hint_left, hint_top, kHintRight, hint_top + bars.row_height);
  {
    GraphicsStateSaver saver;
    RaisedPanel(hint_left, hint_top, bars.box_height, kHintRight - hint_left, Colour::LightGrey);
    DrawIcon(kGeneralLibrary, hint_left + kHintIconDx, hint_top, ImageNumber(Symbol::PointerHint),
             bars.row_height);
    // The narrower variant of the small font: the standard one would run
    // the first line past the hint's right edge.
    SetTextStyle(SmallFont, HorizDir, UserCharSize);
    SetUserCharSize(7, 7, 5, 4);
    SetTextJustify(LeftText, TopText);
    SetColor(Colour::Black);
    OutTextXY(hint_left + kHintTextDx, hint_top, "To select favorite, position the pointer");
    OutTextXY(hint_left + kHintTextDx, hint_top + kHintLowerDy,
              "over team helmet and click button.");
  }

  int x = 0, y = 0, buttons = 0;
  do {
    WaitClick(x, y, buttons);
  } while (!(x <= kHomeLogoLast || (x >= kVisitorLogoFirst && x <= kVisitorLogoLast)));

  HidePointer();
  MouseFullScreen();
  PutImage(hint_left, hint_top, under_hint, NormalPut);
  return x <= kHomeLogoLast;
}

// Asks for a value; an empty answer keeps the old one, an answer of the
// wrong form is refused. Returns the stored three digits, or nothing.
std::optional<std::string> AskTenths(std::string_view title, std::string_view message) {
  FlushKeyboard();
  std::string answer;
  MessageBox(answer, 200, 180, kMenuLibrary, title, IconText(MenuPicture::Enter), message,
             BoxInput::Prompt);
  if (answer.empty()) return std::nullopt;
  std::optional<std::string> stored = TenthsFromAnswer(answer);
  if (!stored) ShowAnswerRefused(answer, kTenthsForm);
  return stored;
}

void OnSidesBox(SpreadWeek& state, int slot) {
  std::string& group = state.sides[slot - 1];
  const std::optional<std::string> value =
      AskTenths("Changing current SIDES line", "The current SIDES line is " + SidesDisplay(group) +
                                                   "   - Please enter the new SIDES or just " +
                                                   "press ENTER to keep the old SIDES.");
  if (!value) return;
  DrawValueBox(state, slot, kSidesLeft, kSidesTextX, TenthsDisplay(*value));

  if (*value == "000") {
    // No favourite: not entered, off or a pick'em. Neither name stays red.
    group = "000000";
    DrawNames(state, slot, false, false);
    return;
  }
  const bool home = ChooseHomeFavourite(state, slot);
  group = home ? *value + "000" : "000" + *value;
  DrawNames(state, slot, home, !home);
}

void OnTotalsBox(SpreadWeek& state, int slot) {
  std::string& total = state.totals[slot - 1];
  const std::optional<std::string> value =
      AskTenths("Changing current TOTALS line",
                "The current TOTALS line is " + TenthsDisplay(total) +
                    "Please enter the new TOTALS or just " + "press ENTER to keep the old TOTALS.");
  if (!value) return;
  DrawValueBox(state, slot, kTotalsLeft, kTotalsTextX, TenthsDisplay(*value));
  total = *value;
}

SpreadWeek ReadSpreadWeek(const League& league, int week,
                          const std::vector<std::string>& schedule) {
  SpreadWeek state;
  state.league = league;
  state.week = week;
  const std::string_view matchup_line = LineAt(schedule, MatchupLine(week));
  state.matchups = ParseMatchups(league, matchup_line);
  state.games = EntryGameCount(league, matchup_line);
  for (int slot = 1; slot <= league.slots; ++slot) {
    state.sides[slot - 1] = SidesGroup(LineAt(schedule, SidesLine(week)), slot);
    state.totals[slot - 1] = TotalsGroup(LineAt(schedule, TotalsLine(week)), slot);
  }
  return state;
}

void RunSpreadWeek(int week) {
  const std::vector<std::string> schedule = OrStop(ReadSchedule());
  if (!EntryWeekHasGames(LineAt(schedule, MatchupLine(week)))) return;
  SpreadWeek state = ReadSpreadWeek(InstallationLeague(), week, schedule);
  state.team_table = OrStop(ReadTeamTable());
  DrawWeekScreen(state);

  for (;;) {
    int x = 0, y = 0;
    TakeClick(x, y);

    const SaveCancelHit button = SaveCancelAt(x, y);
    if (button == SaveCancelHit::Cancel) return;
    if (button == SaveCancelHit::Save) {
      std::string sides_line, totals_line;
      for (int slot = 1; slot <= state.league.slots; ++slot) {
        sides_line += state.sides[slot - 1];
        totals_line += state.totals[slot - 1];
      }
      OrStop(WriteWeekLines(state.league, week, sides_line, totals_line));
      return;
    }

    const int row_height = Bars(state).row_height;
    if (x >= kBoxesRight || y < 0 || y >= row_height * state.games) continue;
    const int slot = y / row_height + 1;
    // A row left empty between games has no bar to click.
    if (state.matchups[slot - 1].Empty()) continue;
    if (x < kHomeLogoRight) {
      OnHomeLogo(state, slot);
    } else if (x > kVisitorLogoLeft && x < kVisitorLogoRight) {
      OnVisitorLogo(state, slot);
    } else if (x > kSidesLeft && x < kTotalsLeft) {
      OnSidesBox(state, slot);
    } else if (x > kTotalsLeft && x < kBoxesRight) {
      OnTotalsBox(state, slot);
    }
  }
}

}  // namespace

void SpreadEntry() {
  for (;;) {
    const int week = WeekSelector("Spread Entry");
    ClearViewPort();
    if (week == kWeekSelectorExit) return;
    RunSpreadWeek(week);
    ClearViewPort();
  }
}
