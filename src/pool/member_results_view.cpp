// The member results view: the members' picks graded, for a week game by
// game and member after member, or for the season as a table of every
// member's counts over the league's weeks (1 to 21, or 1 to 22).
//
// Index
//   --- Layout ---
//   --- Week results ---
//   --- Season table ---
//   --- Screen ---        ShowMemberResults

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "pool/pool.h"
#include "pool/pool_internal.h"
#include "seasondb/member_files.h"
#include "seasondb/seasondb.h"
#include "toolkit/league_layout.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"
#include "toolkit/week_selector.h"

namespace {

// --- Layout ----------------------------------------------------------------------

// The screen's last column and row.
constexpr int kScreenRight = 639, kScreenBottom = 479;

// The member's column, cleared before the next member is drawn: in each
// row (from y0, the row of the game's board) the picked team's logo and its
// grade, then the totals pick in a light grey box and its grade.
constexpr int kMemberColumnLeft = 405;
constexpr int kPickLogoX = kMemberColumnLeft, kAtsGradeX = 440;
constexpr int kTotalsBoxLeft = 475, kTotalsBoxRight = 500;
constexpr int kTotalsTextX = 480, kOuGradeX = 505;

// The rows of the column in each league, below y0: the logo's rows, the
// totals box's bottom and the texts. A modern row of 30 pixels ends its
// logo and box one pixel above the next row, as the board's rows do.
struct PickColumnRows {
  int logo_rows;
  int box_bottom_dy;
  int text_dy;
};
constexpr LeagueLayouts<PickColumnRows> kColumnRows = {
    .classic = {.logo_rows = 32, .box_bottom_dy = 30, .text_dy = 7},
    .modern = {.logo_rows = 29, .box_bottom_dy = 28, .text_dy = 6},
};

// The side texts from x 543, cut at the screen's right edge: the member and
// the week, and under the legend the week's counts.
constexpr int kSideX = 543, kSideWidth = kScreenRight - kSideX;
constexpr int kResultsForY = 0, kMemberNameY = 15, kWeekY = 50;
constexpr int kAtsHeadY = 390, kAtsCountsY = 410, kOuHeadY = 440, kOuCountsY = 460;

// The season table: its title; the heads; then the rows, the first at
// y 72, each with a rule 13 below its top, in a frame from x 20 to 619
// whose columns are split at x 190 (after the names) and 410 (between ATS
// and O/U, from the heads' y 60 down).
constexpr int kSeasonTitleX = 10, kSeasonTitleY = 0;

constexpr std::array<Label, 9> kSeasonHeads = {{
    {280, 40, "ATS"},
    {500, 40, "O/U"},
    {20, 55, "Name"},
    {200, 55, "Win"},
    {280, 55, "Loss"},
    {380, 55, "Tie"},
    {420, 55, "Win"},
    {500, 55, "Loss"},
    {600, 55, "Tie"},
}};
// ATS win, loss, tie, O/U win, loss, tie.
constexpr std::array<int, 6> kCountX = {200, 280, 380, 420, 500, 600};
// One page of the season table lists 30 members, 12 pixels a row.
constexpr std::size_t kMembersPerPage = 30;
constexpr int kSeasonRowPitch = 12;
constexpr int kFrameLeft = 20, kFrameRight = 619, kFrameTop = 72;
constexpr int kNamesRuleX = 190, kSplitRuleX = 410, kSplitRuleTop = 60;
constexpr int kRowRuleDy = 13;
// The name sits 2 pixels inside the frame and is cut 2 pixels before the
// names' rule.
constexpr int kNameX = 22, kNameWidth = kNamesRuleX - kNameX - 2;

constexpr ChoiceLabels kResultsLabels = {.first_top = "View One",
                                         .first_bottom = "  Week",
                                         .second_top = "  View ",
                                         .second_bottom = "  Year"};

void WaitForAnyClick() {
  int x = 0, y = 0, buttons = 0;
  WaitClick(x, y, buttons);
}

// --- Week results ------------------------------------------------------------------

void DrawMemberPicks(const ScheduleWeek& week, const std::string& picks, const WeekGrades& grades) {
  SetPoolText();
  const WeekBoardRows& board = BoardRowsOf(week.league);
  const PickColumnRows& rows = kColumnRows.For(week.league);
  for (int slot = 1; slot <= board.slots; ++slot) {
    const int y0 = board.Top(slot);
    const PickGrades& grade = grades.games[static_cast<std::size_t>(slot - 1)];
    // The grading passes over a slot without a game: nothing is drawn there.
    if (week.matchups[static_cast<std::size_t>(slot - 1)].Empty()) continue;
    const SlotPick pick = ParsePick(PicksGroup(picks, slot));
    const int team = pick.team;
    if (team != 0) {
      DrawIcon(kTeamsLibrary, kPickLogoX, y0, team, rows.logo_rows);
      SetColor(Colour::Yellow);
      OutTextXY(kAtsGradeX, y0 + rows.text_dy, GradeText(grade.ats));
    }
    const std::string totals(1, pick.totals);
    if (totals != "0") {
      SetFillStyle(SolidFill, Colour::LightGrey);
      Bar(kTotalsBoxLeft, y0, kTotalsBoxRight, y0 + rows.box_bottom_dy);
      SetColor(Colour::Black);
      OutTextXY(kTotalsTextX, y0 + rows.text_dy, totals == "1" ? "OV" : totals == "2" ? "UN" : "");
      SetColor(Colour::Yellow);
      OutTextXY(kOuGradeX, y0 + rows.text_dy, GradeText(grade.ou));
    }
  }
}

void DrawMemberSideTexts(const std::string& name, int week, const GradeCounts& counts) {
  SetPoolText();
  SetColor(Colour::LightBlue);
  OutTextXY(kSideX, kResultsForY, "Results for");
  OutTextXY(kSideX, kMemberNameY, FitWidth(name, kSideWidth));
  SetColor(Colour::LightGreen);
  OutTextXY(kSideX, kWeekY, "Week " + ZeroPad(week, 2));
  DrawResultsLegend();

  SetTextStyle(TriplexFont, HorizDir, UserCharSize);
  SetUserCharSize(1, 2, 1, 2);
  SetTextJustify(LeftText, TopText);
  SetColor(Colour::LightGreen);
  OutTextXY(kSideX, kAtsHeadY, "Results ATS");
  OutTextXY(kSideX, kAtsCountsY, AtsCountsText(counts));
  SetColor(Colour::Green);
  OutTextXY(kSideX, kOuHeadY, "Results O/U");
  OutTextXY(kSideX, kOuCountsY, OuCountsText(counts));
}

// Every member in turn, each until a click.
void ShowWeekResults(int week, const std::vector<std::string>& names) {
  const ScheduleWeek games = OrStop(ReadScheduleWeek(InstallationLeague(), week));
  DrawWeekGames(games.league, games);
  for (const std::string& name : names) {
    const std::string picks = OrStop(ReadWeekPicks(games.league, name, week));
    const WeekGrades grades = GradePicksLine(games, picks, GradeView::Week);
    DrawMemberPicks(games, picks, grades);
    DrawMemberSideTexts(name, week, grades.counts);
    WaitForAnyClick();
    SetFillStyle(SolidFill, Colour::Black);
    Bar(kMemberColumnLeft, 0, kScreenRight, kScreenBottom);
  }
}

// --- Season table --------------------------------------------------------------------

struct SeasonRow {
  GradeCounts counts;
  // Holds a pick on a game whose score is not entered yet.
  bool incomplete = false;
};

SeasonRow GradeSeason(const std::vector<ScheduleWeek>& weeks, const std::string& name) {
  const std::vector<std::string> pick_file = OrStop(ReadPickFile(OrStop(ReadLeague()), name));
  SeasonRow row;
  for (const ScheduleWeek& week : weeks) {
    const WeekGrades grades =
        GradePicksLine(week, pick_file[static_cast<std::size_t>(week.week - 1)], GradeView::Season);
    row.counts.Add(grades.counts);
    row.incomplete = row.incomplete || grades.incomplete;
  }
  return row;
}

void DrawSeasonPage(const std::vector<ScheduleWeek>& weeks, std::span<const std::string> names) {
  SetTextStyle(TriplexFont, HorizDir, UserCharSize);
  SetUserCharSize(2, 2, 2, 2);
  SetTextJustify(LeftText, TopText);
  SetColor(Colour::LightBlue);
  OutTextXY(kSeasonTitleX, kSeasonTitleY, "Pool Members - Results for the Year");

  SetPoolText();
  SetColor(Colour::LightGreen);
  DrawLabels(kSeasonHeads);

  const int bottom = kFrameTop + kSeasonRowPitch * static_cast<int>(names.size());
  SetColor(Colour::DarkGrey);
  Line(kFrameLeft, kFrameTop, kFrameRight, kFrameTop);
  Line(kNamesRuleX, kFrameTop, kNamesRuleX, bottom);
  Line(kSplitRuleX, kSplitRuleTop, kSplitRuleX, bottom);
  Line(kFrameLeft, kFrameTop, kFrameLeft, bottom);
  Line(kFrameRight, kFrameTop + 1, kFrameRight, bottom);

  for (std::size_t i = 0; i < names.size(); ++i) {
    const int y = kFrameTop + kSeasonRowPitch * static_cast<int>(i);
    const SeasonRow row = GradeSeason(weeks, names[i]);
    SetColor(Colour::Cyan);
    OutTextXY(kNameX, y, FitWidth(names[i], kNameWidth));
    const GradeCounts& c = row.counts;
    const std::array<int, 6> values = {c.ats_wins, c.ats_losses, c.ats_ties,
                                       c.ou_wins,  c.ou_losses,  c.ou_ties};
    SetColor(row.incomplete ? Colour::LightRed : Colour::Cyan);
    for (std::size_t k = 0; k < values.size(); ++k) {
      OutTextXY(kCountX[k], y, std::to_string(values[k]));
    }
    SetColor(Colour::DarkGrey);
    Line(kFrameLeft, y + kRowRuleDy, kFrameRight, y + kRowRuleDy);
  }
}

// The table 30 members a page, each page until a click.
void ShowSeasonTable(const std::vector<std::string>& names) {
  const League league = OrStop(ReadLeague());
  const std::vector<std::string> schedule = OrStop(ReadSchedule());
  std::vector<ScheduleWeek> weeks;
  for (int week = 1; week <= league.weeks; ++week) {
    weeks.push_back(ParseScheduleWeek(league, schedule, week));
  }
  for (std::size_t first = 0; first < names.size(); first += kMembersPerPage) {
    const std::size_t count = std::min(kMembersPerPage, names.size() - first);
    DrawSeasonPage(weeks, std::span<const std::string>(names).subspan(first, count));
    WaitForAnyClick();
    ClearViewPort();
  }
}

}  // namespace

// --- Screen ----------------------------------------------------------------------------

void ShowMemberResults() {
  const std::vector<std::string> names = OrStop(ReadMemberNames());
  if (names.empty()) {
    ShowEmptyPoolNotice();
    return;
  }
  for (;;) {
    switch (TakeViewChoice("View member results:", kResultsLabels)) {
      case ViewChoice::First: {
        ClearViewPort();
        const int week = WeekSelector("View User Results");
        ClearViewPort();
        if (week == kWeekSelectorExit) break;
        if (!WeekHasGames(week)) return;
        ClearViewPort();
        ShowWeekResults(week, names);
        ClearViewPort();
        break;
      }
      case ViewChoice::Second:
        ClearViewPort();
        ShowSeasonTable(names);
        break;
      case ViewChoice::Done:
      case ViewChoice::None:
        ClearViewPort();
        return;
    }
  }
}
