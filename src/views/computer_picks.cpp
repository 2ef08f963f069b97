// The computer picks screen: a week's games with the computer's predicted
// scores, the optional predictions the week's formula asks for and the
// computer's side and totals picks. Leaving the week stores its picks.

#include <array>
#include <cstdio>
#include <string>

#include "engine/engine.h"
#include "seasondb/seasondb.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"
#include "toolkit/week_selector.h"
#include "views/views.h"
#include "views/views_internal.h"

namespace {

// --- Layout ----------------------------------------------------------------------

constexpr int kRowPitch = 30;  // slot g's row starts at y = 30g; rows are not compacted
// Within a row, from its top: the cells are 30 high (the totals pick 29),
// their texts 7 down, the picked team's logo 2 up; a rule along the row's
// last line.
constexpr int kCellHeight = 30, kTotalsPickHeight = 29, kTextDrop = 7, kPickLogoRise = 2;
constexpr int kRowRuleY = 29, kRowRuleLeft = 0, kRowRuleRight = 640;
// The closing bar under the last row, from that row's top.
constexpr Rect kClosingBar = {0, 30, 640, 31};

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

void DrawTeam(const TeamCell& cell, int y, int team, std::string_view name, bool favourite) {
  DrawTeamTile({cell.left, y, cell.right, y + kCellHeight}, team);
  SetColor(favourite ? Colour::Red : Colour::Blue);
  OutTextXY(cell.nickname_x, y + kTextDrop,
            FitAtWord(SplitTeamName(name).second, cell.right - cell.nickname_x - 2));
}

void DrawGameRow(const ComputerWeekPicks& picks, const ComputerGamePick& game,
                 std::span<const std::string> team_table) {
  const int y = kRowPitch * game.slot;
  const GameLine& line = game.game;
  // The home team is the favourite unless its part of the sides is "000"; a
  // game without a line shows the visitor as the favourite.
  const bool home_favourite = line.sides.home_tenths != 0;

  DrawTeam(kHomeCell, y, line.matchup.home, TeamName(team_table, line.matchup.home),
           home_favourite);
  DrawTeam(kVisitorCell, y, line.matchup.visitor, TeamName(team_table, line.matchup.visitor),
           !home_favourite);

  SetFillStyle(SolidFill, Colour::LightGrey);
  Bar(kLineCellLeft, y, kLineCellRight, y + kCellHeight);
  SetColor(Colour::Black);
  const int spread = home_favourite ? line.sides.home_tenths : line.sides.visitor_tenths;
  OutTextXY(kSpreadX, y + kTextDrop, TenthsDisplay(ZeroPad(spread, 3)));
  OutTextXY(kTotalX, y + kTextDrop, TenthsDisplay(ZeroPad(line.total_tenths, 3)));

  for (const ScoreBox& box : kScoreBoxes) {
    if (!ColumnShown(box.column, picks.week, picks.formula)) continue;
    SetFillStyle(SolidFill, Colour::LightGrey);
    Bar(box.left, y, box.right, y + kCellHeight);
    // The computer's own column comes from R1; the others from R2, whose
    // boxes stay empty when R2 was not made.
    const std::string* source = box.column == ScoreColumn::CurrentStats ? &game.computer
                                : game.week_formula                     ? &*game.week_formula
                                                                        : nullptr;
    if (source == nullptr) continue;
    const std::string pair = PredictionText(*source, box.prediction);
    SetColor(Colour::Black);
    OutTextXY(box.home_x, y + kTextDrop, pair.substr(0, 2));
    OutTextXY(box.visitor_x, y + kTextDrop, pair.substr(2, 2));
  }

  if (picks.week != 1) {
    const int picked = FieldNumber(game.field, 1, 2);
    if (picked != 0) DrawIcon(kTeamsLibrary, kPickLogoX, y - kPickLogoRise, picked);
    const std::string totals = FieldText(game.field, 3, 1);
    if (totals == "1" || totals == "2") {
      SetFillStyle(SolidFill, Colour::LightGrey);
      Bar(kTotalsPickLeft, y, kTotalsPickRight, y + kTotalsPickHeight);
      SetColor(Colour::Black);
      OutTextXY(kTotalsPickX, y + kTextDrop, totals == "1" ? "OV" : "UN");
    }
  }

  SetColor(Colour::DarkGrey);
  Line(kRowRuleLeft, y + kRowRuleY, kRowRuleRight, y + kRowRuleY);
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
void DrawRowsFrame(const ComputerWeekPicks& picks, std::span<const std::string> team_table) {
  SetViewText();
  int last_row_y = 0;
  for (const ComputerGamePick& game : picks.games) {
    if (game.game.matchup.home != 0) last_row_y = kRowPitch * game.slot;
  }
  if (last_row_y != 0) {
    SetFillStyle(SolidFill, Colour::Black);
    Bar(kClosingBar.left, last_row_y + kClosingBar.top, kClosingBar.right,
        last_row_y + kClosingBar.bottom);
    SetColor(Colour::DarkGrey);
    for (const int x : kColumnRules) Line(x, kRowPitch, x, last_row_y + kCellHeight);
  }
  DrawHeaders(picks, FieldNumber(SeasonYear(team_table), 1, 4));
}

}  // namespace

void DrawComputerPicksWeek(const ComputerWeekPicks& picks) {
  const std::vector<std::string> team_table = OrStop(ReadTeamTable());
  SetViewText();
  for (const ComputerGamePick& game : picks.games) {
    if (game.game.matchup.home != 0) DrawGameRow(picks, game, team_table);
  }
  DrawRowsFrame(picks, team_table);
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
    const ComputerWeekPicks picks = OrStop(
        MakeComputerPicks(OrStop(ReadLeague()), week,
                          [&](const ComputerWeekPicks& so_far, const ComputerGamePick& game) {
                            SetViewText();
                            DrawGameRow(so_far, game, team_table);
                          }));
    DrawRowsFrame(picks, team_table);

    int x = 0, y = 0;
    TakeClick(x, y);
    ClearViewPort();
    // Week 1 is never picked: its line is stored as 45 zeros.
    (void)OrStop(StoreComputerPicks(OrStop(ReadLeague()), week, picks.picks_line));
  }
}
