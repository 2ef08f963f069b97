// The computer results screen: the computer's stored picks graded, one week
// game by game or the whole season as a table of weekly counts.
//
// Index
//   --- Layout ---       choice box, week view side panel, season table
//   --- Choice box ---
//   --- Week view ---
//   --- Season view ---
//   --- Screen ---       ShowComputerResults

#include <array>
#include <cstdio>
#include <string>

#include "engine/engine.h"
#include "seasondb/seasondb.h"
#include "toolkit/league_layout.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"
#include "toolkit/week_selector.h"
#include "views/views.h"
#include "views/views_internal.h"

namespace {

// --- Layout ----------------------------------------------------------------------

// The choice box: a light grey panel, its prompt and three buttons.
constexpr Rect kChoiceBox = {200, 200, 440, 260};
constexpr Label kChoicePrompt = {225, 205, "Use MOUSE to make a selection"};

// Drawing and hit testing both read this table, so a changed x moves the panel and its click area
// together. The captions in kChoiceLabels have their own coordinates and must be moved by hand.
struct ChoiceButton {
  ResultsChoice choice;
  int x;  // a dark grey panel 60 wide and 32 high at (x, 225)
};
constexpr std::array<ChoiceButton, 3> kChoiceButtons = {{
    {ResultsChoice::Week, 200},
    {ResultsChoice::Year, 290},
    {ResultsChoice::Done, 380},
}};
constexpr int kChoiceTop = 225, kChoiceHeight = 32, kChoiceWidth = 60;
// Clicks count inside the panels' lower part: 225 < y < 257.
constexpr int kChoiceHitBottom = 257;

constexpr std::array<Label, 5> kChoiceLabels = {{
    {208, 227, "View a"},
    {215, 242, "Week"},
    {298, 227, "View the"},
    {308, 242, "Year"},
    {398, 235, "DONE"},
}};

// The week view: each game row of the board (BoardRowsOf the league) gets
// the computer's picks right of its scores, from the row's top.
constexpr int kPickLogoX = 405, kAtsGradeX = 440;
constexpr int kTotalsPickLeft = 475, kTotalsPickRight = 500, kTotalsPickX = 480, kOuGradeX = 505;
// What a row holds in each league: in the classic board's rows of 32 the
// texts stand 7 down, the OV/UN cell is 30 high and the picked logo whole;
// in the modern board's rows of 30 the texts stand 6 down and the cell and
// the logo end above the row's white rule.
struct PickCells {
  int text_drop;
  int totals_pick_height;
  int logo_rows;
};
constexpr LeagueLayouts<PickCells> kPickCells = {
    .classic = {.text_drop = 7, .totals_pick_height = 30, .logo_rows = 32},
    .modern = {.text_drop = 6, .totals_pick_height = 28, .logo_rows = 29},
};
// White rules close each row: along its last line and at its right end.
constexpr int kRowLeft = 0, kRowRight = 540;

// The side panel right of the board.
constexpr int kSidePanelX = 543;
constexpr Label kSideTitle = {kSidePanelX, 0, "Results for"};
constexpr int kSideWeekY = 30;
constexpr Label kAtsHead = {kSidePanelX, 390, "Results ATS"};
constexpr int kAtsCountsY = 410;
constexpr Label kOuHead = {kSidePanelX, 440, "Results O/U"};
constexpr int kOuCountsY = 460;

// The season view: its title, the column heads, one row a week from y 80
// with the week number at x 20, and the season's sums under them. The
// classic league's 21 weeks are rows of 15 pixels, the modern league's 22
// rows of 14, so that both end above the sums' rule.
constexpr Label kSeasonTitle = {150, 0, "Results for the Year"};
constexpr std::array<Label, 9> kSeasonHeads = {{
    {204, 40, "ATS"},
    {504, 40, "O/U"},
    {0, 55, "Week #"},
    {100, 55, "Win"},
    {200, 55, "Loss"},
    {300, 55, "Tie"},
    {400, 55, "Win"},
    {500, 55, "Loss"},
    {600, 55, "Tie"},
}};
// ATS win, loss, tie, O/U win, loss, tie.
constexpr std::array<int, 6> kCountX = {100, 200, 300, 400, 500, 600};
constexpr int kFirstWeekY = 80, kWeekNumberX = 20;
constexpr LeagueLayouts<int> kWeekPitch = {.classic = 15, .modern = 14};
constexpr int kNoPicksX = 100;  // the week 1 row's note
// A dark grey rule 2 under each week's row, from x 0 to 639.
constexpr int kWeekRuleBelow = 2, kRuleLeft = 0, kRuleRight = 639;
constexpr int kSumRuleY = 397, kSumsY = 400;
// Small font 7/6 x 5/4 inks rows y + 2 to y + 13 of a text written at y.
static_assert(kFirstWeekY + kWeekPitch.classic * (kClassicLeague.weeks - 1) + 13 < kSumRuleY &&
                  kFirstWeekY + kWeekPitch.modern * (kModernLeague.weeks - 1) + 13 < kSumRuleY,
              "the last week's row ends above the sums' rule");
static_assert(kWeekPitch.modern > 13, "the week rows do not overlap");
constexpr int kPercentY = 420, kAtsPercentX = 100, kOuPercentX = 400;
constexpr Label kSeasonHint = {150, 440, "Click either MOUSE button to continue"};

constexpr std::array<Segment, 5> kSeasonRules = {{
    {0, 72, 640, 72},
    {50, 72, 50, 395},
    {340, 72, 340, 395},
    {0, 72, 0, 395},
    {639, 73, 639, 395},
}};

// One ratio serves both directions, so letters keep their proportions: 1, 2 gives half size and 2,
// 2 the font's own size.
void SetTriplexScale(int mult, int div) {
  SetTextStyle(TriplexFont, HorizDir, 1);
  SetUserCharSize(mult, div, mult, div);
  SetTextJustify(LeftText, TopText);
}

void SetTriplexPlain() {
  SetTextStyle(TriplexFont, HorizDir, 1);
  SetTextJustify(LeftText, TopText);
}

void WaitForClick() {
  int x = 0, y = 0;
  TakeClick(x, y);
}

// --- Choice box --------------------------------------------------------------------

void DrawChoiceBox() {
  // The text style has to be set anew here, because the season view returns to this box with the
  // triplex font still selected.
  SetViewText();
  SetFillStyle(SolidFill, Colour::LightGrey);
  Bar(kChoiceBox.left, kChoiceBox.top, kChoiceBox.right, kChoiceBox.bottom);
  SetColor(Colour::Black);
  OutTextXY(kChoicePrompt.x, kChoicePrompt.y, kChoicePrompt.text);
  for (const ChoiceButton& button : kChoiceButtons) {
    RaisedPanel(button.x, kChoiceTop, kChoiceHeight, kChoiceWidth, Colour::DarkGrey);
  }
  SetColor(Colour::Blue);
  DrawLabels(kChoiceLabels);
}

// Clicks outside the buttons come back as None and are waited out, so the caller only ever gets
// Week, Year or Done. The pointer is visible just for this wait and is hidden again before
// anything else is drawn.
ResultsChoice TakeChoice() {
  ShowPointer();
  ResultsChoice choice = ResultsChoice::None;
  while (choice == ResultsChoice::None) {
    int x = 0, y = 0, buttons = 0;
    WaitClick(x, y, buttons);
    choice = ResultsChoiceAt(x, y);
  }
  HidePointer();
  return choice;
}

// --- Week view -------------------------------------------------------------------------

void DrawWeekSidePanel(int week, const GradeCounts& counts) {
  // The panel uses three text styles in turn: plain triplex for the title, the small view font for
  // the legend, and half-size triplex for the counts. Each style call must stay ahead of the text
  // it governs.
  SetTriplexPlain();
  SetColor(Colour::LightBlue);
  OutTextXY(kSideTitle.x, kSideTitle.y, kSideTitle.text);
  OutTextXY(kSidePanelX, kSideWeekY, "Week " + ZeroPad(week, 2));

  SetViewText();
  DrawResultsLegend();

  SetTriplexScale(1, 2);
  SetColor(Colour::LightGreen);
  OutTextXY(kAtsHead.x, kAtsHead.y, kAtsHead.text);
  OutTextXY(kSidePanelX, kAtsCountsY, AtsCountsText(counts));
  SetColor(Colour::Green);
  OutTextXY(kOuHead.x, kOuHead.y, kOuHead.text);
  OutTextXY(kSidePanelX, kOuCountsY, OuCountsText(counts));
}

void DrawWeekResults(int week) {
  const std::vector<std::string> schedule = OrStop(ReadSchedule());
  const League league = InstallationLeague();
  DrawWeekGames(league, ParseScheduleWeek(league, schedule, week));

  const std::vector<std::string> picks = OrStop(ReadLines(DataPath("com_pick.dat")));
  const std::string matchups = FitLine(LineAt(schedule, week), league.MatchupLineLength());
  const std::string picks_line = FitLine(LineAt(picks, week), league.PickLineLength());
  const WeekGrades grades = OrStop(GradeWeek(league, week, GradeView::Week));
  const WeekBoardRows& board = BoardRowsOf(league);
  const PickCells& cells = kPickCells.For(league);
  const int rule_y = board.row_height - 1;

  SetViewText();
  for (int slot = 1; slot <= league.slots; ++slot) {
    if (FieldText(matchups, 4 * slot - 3, 4) == "0000") continue;
    const int y = board.Top(slot);
    SetColor(Colour::White);
    Line(kRowLeft, y + rule_y, kRowRight, y + rule_y);
    Line(kRowRight, y, kRowRight, y + rule_y);

    const std::string pick = PicksGroup(picks_line, slot);
    const PickGrades& grade = grades.games[static_cast<std::size_t>(slot - 1)];
    const int picked = FieldNumber(pick, 1, 2);
    if (picked != 0) {
      DrawIcon(kTeamsLibrary, kPickLogoX, y, picked, cells.logo_rows);
      SetColor(Colour::Yellow);
      OutTextXY(kAtsGradeX, y + cells.text_drop, GradeText(grade.ats));
    }
    const std::string totals = FieldText(pick, 3, 1);
    if (totals != "0") {
      SetFillStyle(SolidFill, Colour::LightGrey);
      Bar(kTotalsPickLeft, y, kTotalsPickRight, y + cells.totals_pick_height);
      SetColor(Colour::Black);
      OutTextXY(kTotalsPickX, y + cells.text_drop,
                totals == "1"   ? "OV"
                : totals == "2" ? "UN"
                                : "");
      SetColor(Colour::Yellow);
      OutTextXY(kOuGradeX, y + cells.text_drop, GradeText(grade.ou));
    }
  }
  DrawWeekSidePanel(week, grades.counts);
}

// Tells ShowComputerResults whether to offer the choice box again or to leave the screen
// altogether.
enum class AfterWeek { ChoiceBox, EndScreen };

AfterWeek ShowWeek(int week) {
  // Week 1 has no picks to grade, so it gets a notice instead of the board. The games check still
  // runs afterwards and decides, as for other weeks, whether the screen ends.
  if (week == 1) {
    ShowNotice({.title = "ERROR", .icon = IconText(Symbol::Warning)},
               "There are no picks made for WEEK# 1.  Press any KEY or "
               "click either Mouse BUTTON to continue.");
    ClearViewPort();
    return WeekHasGames(week) ? AfterWeek::ChoiceBox : AfterWeek::EndScreen;
  }
  if (!WeekHasGames(week)) return AfterWeek::EndScreen;
  DrawWeekResults(week);
  WaitForClick();
  ClearViewPort();
  return AfterWeek::ChoiceBox;
}

// --- Season view ---------------------------------------------------------------------------

void DrawCounts(int y, const GradeCounts& counts) {
  // The order must match kCountX, which places each value by its index: the three ATS counts, then
  // the three O/U counts.
  const std::array<int, 6> values = {counts.ats_wins, counts.ats_losses, counts.ats_ties,
                                     counts.ou_wins,  counts.ou_losses,  counts.ou_ties};
  for (std::size_t i = 0; i < values.size(); ++i) {
    OutTextXY(kCountX[i], y, std::to_string(values[i]));
  }
}

void DrawSeasonResults() {
  SetTriplexScale(2, 2);
  SetColor(Colour::LightBlue);
  OutTextXY(kSeasonTitle.x, kSeasonTitle.y, kSeasonTitle.text);

  SetViewText();
  SetColor(Colour::LightGreen);
  DrawLabels(kSeasonHeads);
  SetColor(Colour::DarkGrey);
  DrawSegments(kSeasonRules);

  GradeCounts season;
  const League league = OrStop(ReadLeague());
  const int pitch = kWeekPitch.For(league);
  for (int week = 1; week <= league.weeks; ++week) {
    const int y = pitch * (week - 1) + kFirstWeekY;
    if (week == 1) {
      SetColor(Colour::White);
      OutTextXY(kWeekNumberX, y, "01");
      OutTextXY(kNoPicksX, y, "No Picks for WEEK 1");
      continue;
    }
    const WeekGrades grades = OrStop(GradeWeek(league, week, GradeView::Season));
    // The rule goes first so that it never cuts through the row's figures.
    SetColor(Colour::DarkGrey);
    Line(kRuleLeft, y + kWeekRuleBelow, kRuleRight, y + kWeekRuleBelow);
    SetColor(grades.incomplete ? Colour::LightRed : Colour::White);
    OutTextXY(kWeekNumberX, y, ZeroPad(week, 2));
    DrawCounts(y, grades.counts);
    season.Add(grades.counts);
  }

  SetColor(Colour::DarkGrey);
  Line(kRuleLeft, kSumRuleY, kRuleRight, kSumRuleY);
  SetColor(Colour::LightBlue);
  DrawCounts(kSumsY, season);

  SetColor(Colour::LightGreen);
  if (const auto ats = WinPercentage(season.ats_wins, season.ats_losses, PercentageOf::Spread)) {
    OutTextXY(kAtsPercentX, kPercentY, *ats);
  }
  if (const auto ou = WinPercentage(season.ou_wins, season.ou_losses, PercentageOf::Totals)) {
    OutTextXY(kOuPercentX, kPercentY, *ou);
  }

  SetTriplexPlain();
  SetColor(Colour::Yellow);
  OutTextXY(kSeasonHint.x, kSeasonHint.y, kSeasonHint.text);
}

}  // namespace

// --- Screen ----------------------------------------------------------------------------------

ResultsChoice ResultsChoiceAt(int x, int y) {
  // Both limits are exclusive, so y 226 to 256 counts.
  if (!(y > kChoiceTop && y < kChoiceHitBottom)) return ResultsChoice::None;
  for (const ChoiceButton& button : kChoiceButtons) {
    // The side edges are exclusive too. A click at (300, 240) falls between 290 and 350 and gives
    // Year, while x 275 lies in the gap between two buttons and gives None.
    if (x > button.x && x < button.x + kChoiceWidth) return button.choice;
  }
  return ResultsChoice::None;
}

// Also used by the computer picks screen, so a change of scale here shifts the text fit in both.
// The scale makes the small font 7/6 as wide and 5/4 as high.
void SetViewText() {
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 4);
  SetTextJustify(LeftText, TopText);
}

// Each round shows the choice box, runs one view and clears the screen before the next round. Only
// Done, or a week view that answers EndScreen, leaves the loop.
void ShowComputerResults() {
  for (;;) {
    DrawChoiceBox();
    switch (TakeChoice()) {
      case ResultsChoice::Week: {
        ClearViewPort();
        const int week = WeekSelector("Computer Results");
        ClearViewPort();
        // This break leaves the switch and not the loop, so EXIT in the week selector leads back
        // to the choice box.
        if (week == kWeekSelectorExit) break;
        if (ShowWeek(week) == AfterWeek::EndScreen) return;
        break;
      }
      case ResultsChoice::Year:
        ClearViewPort();
        DrawSeasonResults();
        WaitForClick();
        ClearViewPort();
        break;
      case ResultsChoice::Done:
      // TakeChoice does not return None; the case shares the way out with Done so that the switch
      // covers the value.
      case ResultsChoice::None:
        ClearViewPort();
        return;
    }
  }
}
