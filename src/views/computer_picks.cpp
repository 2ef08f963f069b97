// The computer picks screen: a week's games with the computer's predicted
// scores, the optional predictions the week's formula asks for and the
// computer's side and totals picks. Leaving the week stores its picks.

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

// The game rows of each league, under the two header lines. The classic
// league's 15 rows of 30 pixels start at y 30 (slot g at 30g) and fill the
// screen; the modern league's 16 rows are 28 high, so that the last one
// ends at y 477 with the closing bar under it. A row's cells fill it to the
// next row's top; its rule lies along its last line, the team logos show
// their top rows down to the rule and the picked team's logo rises two
// pixels above the row. Rows are not compacted: slot g is always row g.
constexpr int kPickLogoRise = 2;
struct PicksRows {
  int first_top;           // slot 1's row
  int pitch;               // from one row's top to the next one's
  int totals_pick_height;  // the OV/UN cell's
  int text_drop;           // the texts, below the row's top
  int team_logo_rows;      // what a team cell shows of its logo
  int pick_logo_rows;      // what the picked team's logo shows
  constexpr int Top(int slot) const { return first_top + pitch * (slot - 1); }
  constexpr int RuleY() const { return pitch - 1; }
};
constexpr LeagueLayouts<PicksRows> kPicksRows = {
    .classic = {.first_top = 30,
                .pitch = 30,
                .totals_pick_height = 29,
                .text_drop = 7,
                .team_logo_rows = 32,
                .pick_logo_rows = 32},
    .modern = {.first_top = 30,
               .pitch = 28,
               .totals_pick_height = 27,
               .text_drop = 6,
               .team_logo_rows = 27,
               .pick_logo_rows = 29},
};
static_assert(kPicksRows.classic.Top(16) == 480, "the classic rows fill the screen");
// The modern closing bar (two lines under the last row) stays on the screen.
static_assert(kPicksRows.modern.Top(kModernLeague.slots + 1) + 1 < 480);
// Small font 7/6 x 5/4 inks rows y + 2 to y + 13 of a text written at y.
static_assert(kPicksRows.modern.text_drop + 13 < kPicksRows.modern.RuleY());
static_assert(kPicksRows.modern.team_logo_rows == kPicksRows.modern.RuleY() &&
                  kPicksRows.modern.pick_logo_rows - kPickLogoRise == kPicksRows.modern.RuleY(),
              "the modern logos end above the row's rule");
constexpr int kRowRuleLeft = 0, kRowRuleRight = 640;
// The closing bar under the last row: its two lines from that row's foot.
constexpr int kClosingBarLeft = 0, kClosingBarRight = 640;

// The team cells: logo at the cell's left, nickname 40 pixels on.
struct TeamCell {
  int left;
  int right;
  int nickname_x;
};
constexpr TeamCell kHomeCell = {.left = 0, .right = 120, .nickname_x = 40};
constexpr TeamCell kVisitorCell = {.left = 120, .right = 240, .nickname_x = 160};
constexpr int kLineCellLeft = 240, kLineCellRight = 300, kSpreadX = 245, kTotalX = 275;

enum class ScoreColumn { CurrentStats, LastSeason, History, WithAdjust };

struct ScoreBox {
  ScoreColumn column;
  int left;
  int right;
  int home_x;
  int visitor_x;
  Prediction prediction;
};
constexpr std::array<ScoreBox, 4> kScoreBoxes = {{
    {ScoreColumn::CurrentStats, 320, 375, 325, 353, Prediction::Computer},
    {ScoreColumn::LastSeason, 380, 435, 385, 413, Prediction::LastSeason},
    {ScoreColumn::History, 440, 495, 445, 473, Prediction::History},
    {ScoreColumn::WithAdjust, 500, 555, 505, 533, Prediction::Adjusted},
}};

constexpr int kPickLogoX = 580, kTotalsPickLeft = 620, kTotalsPickRight = 640, kTotalsPickX = 622;
constexpr std::array<int, 3> kColumnRules = {115, 235, 272};

struct Header {
  int x;
  int y;
  const char* text;
};
constexpr std::array<Header, 11> kFixedHeaders = {{
    {5, 15, "HOME Team"},
    {125, 15, "VISITING Team"},
    {245, 15, "ATS"},
    {275, 15, "O/U"},
    {320, 0, "Current"},
    {320, 15, "Stats"},
    {440, 15, "History"},
    {500, 0, "With"},
    {500, 15, "Adjust"},
    {580, 0, "Computer"},
    {580, 15, "Picks"},
}};
// The headers that carry figures: the week's title, the last-season and
// history columns' spans, and the last season's year.
constexpr int kWeekTitleX = 5, kUpperHeaderY = 0, kLowerHeaderY = 15;
constexpr int kLastSeasonHeaderX = 380, kHistoryHeaderX = 440;

// --- Drawing -------------------------------------------------------------------------

bool ColumnShown(ScoreColumn column, int week, const PredictionFormula& formula) {
  switch (column) {
    case ScoreColumn::CurrentStats:
      return week != 1;
    case ScoreColumn::LastSeason:
      return formula.last_season;
    case ScoreColumn::History:
      return formula.history;
    case ScoreColumn::WithAdjust:
      return formula.adjusted && week != 1;
  }
  return false;
}

void DrawTeam(const PicksRows& rows, const TeamCell& cell, int y, int team, std::string_view name,
              bool favourite) {
  DrawTeamTile({cell.left, y, cell.right, y + rows.pitch}, team, rows.team_logo_rows);
  SetColor(favourite ? Colour::Red : Colour::Blue);
  OutTextXY(cell.nickname_x, y + rows.text_drop,
            FitAtWord(SplitTeamName(name).second, cell.right - cell.nickname_x - 2));
}

void DrawGameRow(const PicksRows& rows, const ComputerWeekPicks& picks,
                 const ComputerGamePick& game, std::span<const std::string> team_table) {
  const int y = rows.Top(game.slot);
  const GameLine& line = game.game;
  // The home team is the favourite unless its part of the sides is "000"; a
  // game without a line shows the visitor as the favourite.
  const bool home_favourite = line.sides.home_tenths != 0;

  DrawTeam(rows, kHomeCell, y, line.matchup.home, TeamName(team_table, line.matchup.home),
           home_favourite);
  DrawTeam(rows, kVisitorCell, y, line.matchup.visitor, TeamName(team_table, line.matchup.visitor),
           !home_favourite);

  SetFillStyle(SolidFill, Colour::LightGrey);
  Bar(kLineCellLeft, y, kLineCellRight, y + rows.pitch);
  SetColor(Colour::Black);
  const int spread = home_favourite ? line.sides.home_tenths : line.sides.visitor_tenths;
  OutTextXY(kSpreadX, y + rows.text_drop, TenthsDisplay(ZeroPad(spread, 3)));
  OutTextXY(kTotalX, y + rows.text_drop, TenthsDisplay(ZeroPad(line.total_tenths, 3)));

  for (const ScoreBox& box : kScoreBoxes) {
    if (!ColumnShown(box.column, picks.week, picks.formula)) continue;
    SetFillStyle(SolidFill, Colour::LightGrey);
    Bar(box.left, y, box.right, y + rows.pitch);
    // The computer's own column comes from R1; the others from R2, whose
    // boxes stay empty when R2 was not made.
    const std::string* source = box.column == ScoreColumn::CurrentStats ? &game.computer
                                : game.week_formula                     ? &*game.week_formula
                                                                        : nullptr;
    if (source == nullptr) continue;
    const std::string pair = PredictionText(*source, box.prediction);
    SetColor(Colour::Black);
    OutTextXY(box.home_x, y + rows.text_drop, pair.substr(0, 2));
    OutTextXY(box.visitor_x, y + rows.text_drop, pair.substr(2, 2));
  }

  if (picks.week != 1) {
    const int picked = FieldNumber(game.field, 1, 2);
    if (picked != 0) {
      DrawIcon(kTeamsLibrary, kPickLogoX, y - kPickLogoRise, picked, rows.pick_logo_rows);
    }
    const std::string totals = FieldText(game.field, 3, 1);
    if (totals == "1" || totals == "2") {
      SetFillStyle(SolidFill, Colour::LightGrey);
      Bar(kTotalsPickLeft, y, kTotalsPickRight, y + rows.totals_pick_height);
      SetColor(Colour::Black);
      OutTextXY(kTotalsPickX, y + rows.text_drop, totals == "1" ? "OV" : "UN");
    }
  }

  SetColor(Colour::DarkGrey);
  Line(kRowRuleLeft, y + rows.RuleY(), kRowRuleRight, y + rows.RuleY());
}

void DrawHeaders(const ComputerWeekPicks& picks, int season_year) {
  SetColor(Colour::Yellow);
  for (const Header& header : kFixedHeaders) OutTextXY(header.x, header.y, header.text);
  OutTextXY(kLastSeasonHeaderX, kUpperHeaderY,
            ZeroPad(picks.formula.last_season_weeks, 2) + " wks");
  OutTextXY(kLastSeasonHeaderX, kLowerHeaderY, std::to_string(season_year - 1));
  OutTextXY(kHistoryHeaderX, kUpperHeaderY, ZeroPad(picks.formula.history_seasons, 2) + " yrs");
  SetColor(Colour::LightRed);
  OutTextXY(kWeekTitleX, kUpperHeaderY,
            "WEEK " + std::to_string(picks.week) + " -- Press either mouse button");
}

}  // namespace

// --- Screen ------------------------------------------------------------------------------

namespace {

// What follows the rows: the closing bar, the column rules and the headers.
void DrawRowsFrame(const PicksRows& rows, const ComputerWeekPicks& picks,
                   std::span<const std::string> team_table) {
  SetViewText();
  int last_row_y = 0;
  for (const ComputerGamePick& game : picks.games) {
    if (game.game.matchup.home != 0) last_row_y = rows.Top(game.slot);
  }
  if (last_row_y != 0) {
    SetFillStyle(SolidFill, Colour::Black);
    Bar(kClosingBarLeft, last_row_y + rows.pitch, kClosingBarRight, last_row_y + rows.pitch + 1);
    SetColor(Colour::DarkGrey);
    for (const int x : kColumnRules) Line(x, rows.first_top, x, last_row_y + rows.pitch);
  }
  DrawHeaders(picks, FieldNumber(SeasonYear(team_table), 1, 4));
}

}  // namespace

void DrawComputerPicksWeek(const ComputerWeekPicks& picks) {
  const std::vector<std::string> team_table = OrStop(ReadTeamTable());
  const PicksRows& rows = kPicksRows.For(OrStop(LeagueOfTeamTable(team_table)));
  SetViewText();
  for (const ComputerGamePick& game : picks.games) {
    if (game.game.matchup.home != 0) DrawGameRow(rows, picks, game, team_table);
  }
  DrawRowsFrame(rows, picks, team_table);
}

void ShowComputerPicks() {
  for (;;) {
    const int week = WeekSelector("Computer Picks");
    ClearViewPort();
    if (week == kWeekSelectorExit) return;
    if (!PicksWeekHasGames(week)) return;

    // Each row is drawn as soon as its game is decided: a notice of missing
    // statistics comes over the rows already there.
    const std::vector<std::string> team_table = OrStop(ReadTeamTable());
    const League league = OrStop(LeagueOfTeamTable(team_table));
    const PicksRows& rows = kPicksRows.For(league);
    const ComputerWeekPicks picks = OrStop(MakeComputerPicks(
        league, week, [&](const ComputerWeekPicks& so_far, const ComputerGamePick& game) {
          SetViewText();
          DrawGameRow(rows, so_far, game, team_table);
        }));
    DrawRowsFrame(rows, picks, team_table);

    int x = 0, y = 0;
    TakeClick(x, y);
    ClearViewPort();
    // Week 1 is never picked: its line is stored as 3 S zeros.
    (void)OrStop(StoreComputerPicks(league, week, picks.picks_line));
  }
}
