// Team progress: one of the league's clubs, then its offence or its defence
// as eight small charts with one bar a week, from week 1 up to the week
// before the last (weeks 1 to 20 of the classic league, 1 to 21 of the
// modern one).
//
// Index
//   --- Layout ---
//   --- Club list ---    ChooseProgressTeam
//   --- Option box ---
//   --- Charts ---       ShowProgress
//   --- Screen ---       TeamProgress

#include <array>
#include <string>
#include <vector>

#include "engine/team_ratings.h"
#include "seasondb/seasondb.h"
#include "toolkit/hit_rect.h"
#include "toolkit/league_layout.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"
#include "views/analysis_internal.h"
#include "views/views.h"

namespace {

// --- Layout ------------------------------------------------------------------------

// The club list: two columns 160 wide, one row a club, the left column
// holding the first half of the league. A club's cell: its tile 159 wide
// with the logo at the left, the two rows of the name 45 pixels on and a
// rule along the cell's last line. The classic league's two columns of 15
// rows of 32 pixels and the modern league's two of 16 rows of 30 both fill
// the screen's height; a modern logo shows its top 30 rows, the rule
// covering the last, and the names stand a pixel or two higher.
struct ClubList {
  int per_column;
  int row_height;
  int logo_rows;
  int first_name_y;
  int second_name_y;
  constexpr int RuleY() const { return row_height - 1; }
};
constexpr LeagueLayouts<ClubList> kClubLists = {
    .classic = {.per_column = 15,
                .row_height = 32,
                .logo_rows = 32,
                .first_name_y = 2,
                .second_name_y = 17},
    .modern = {.per_column = 16,
               .row_height = 30,
               .logo_rows = 30,
               .first_name_y = 1,
               .second_name_y = 15},
};
static_assert(2 * kClubLists.classic.per_column == kClassicLeague.teams &&
              2 * kClubLists.modern.per_column == kModernLeague.teams);
static_assert(kClubLists.classic.per_column * kClubLists.classic.row_height == 480 &&
                  kClubLists.modern.per_column * kClubLists.modern.row_height == 480,
              "the club list fills the screen's height");
// Small font 7/6 x 5/4 inks rows y + 2 to y + 13 of a text written at y.
static_assert(kClubLists.modern.second_name_y + 13 < kClubLists.modern.RuleY(),
              "the second name row ends above the rule");
constexpr int kClubColumnWidth = 160;
constexpr int kClubListRight = 320;  // clicks from here on pick no club
constexpr int kTileWidth = 159, kNameX = 45;
// The rule between the two columns.
constexpr Segment kColumnRule = {159, 0, 159, 480};
constexpr int kExitChoice = 50;
constexpr Rect kExit = {430, 400, 530, 430};
constexpr Label kExitCaption = {465, 406, "EXIT"};

// The club list's title and instructions, right of the list.
constexpr Label kClubListTitle = {350, 0, "View Team Progress"};
constexpr std::array<Label, 2> kClubListHints = {{
    {350, 45, "Use the MOUSE to select a team or click on"},
    {480, 60, "EXIT"},
}};

// The option box: a light grey panel under its title.
constexpr Rect kOptionBox = {160, 200, 480, 280};
constexpr Label kOptionTitle = {165, 197, "Team Progress - Select Option"};

// The option box's three buttons, 99 wide and 32 high at y 240.
enum class ProgressOption { None, Offense, Defense, Done };
struct OptionButton {
  ProgressOption option;
  int x;        // panel and hit area from x to x + 100
  int label_x;  // the label at (label_x, kOptionLabelY)
  const char* label;
};
constexpr std::array<OptionButton, 3> kOptionButtons = {{
    {ProgressOption::Offense, 170, 192, "OFFENSE"},
    {ProgressOption::Defense, 270, 292, "DEFENSE"},
    {ProgressOption::Done, 370, 402, "DONE"},
}};
constexpr int kOptionTop = 240, kOptionBottom = 272, kOptionHitWidth = 100;
constexpr int kOptionPanelHeight = 32, kOptionPanelWidth = 99;
constexpr int kOptionLabelY = 248;

// The charts' title, with the club and the side.
constexpr int kChartsTitleX = 0, kChartsTitleY = 0;

// Charts: four a row, each a title over one line a week 10 pixels apart.
// Classic league: weeks 1 to 20, the upper row's titles at y 30 and weeks
// from y 45, the lower row's titles at y 260 and weeks from y 275. Modern
// league: weeks 1 to 21, the upper titles at y 24 and weeks from y 39, the
// lower titles at y 252 and weeks from y 267, so that week 21 of the lower
// row ends above the screen's foot.
struct Chart {
  ProgressChart chart;
  int x;
  int upper;  // 1 for the upper row, 0 for the lower
  const char* title;
  int fill;
};
constexpr std::array<Chart, kProgressCharts> kCharts = {{
    {ProgressChart::PassEfficiency, 0, 1, "Pass Efficiency", Colour::LightRed},
    {ProgressChart::PassProduction, 160, 1, "Pass Production", Colour::LightBlue},
    {ProgressChart::PointsPassEfficiency, 320, 1, "Pts/Pass Efficiency", Colour::LightGreen},
    {ProgressChart::TouchdownInterceptionRatio, 480, 1, "TD to INT Ratio", Colour::Yellow},
    {ProgressChart::RunProduction, 0, 0, "Run Production", Colour::DarkGrey},
    {ProgressChart::PointsRunEfficiency, 160, 0, "Pt/Run Efficiency", Colour::Magenta},
    {ProgressChart::TouchdownFumbleRatio, 320, 0, "TD to Fumble Ratio", Colour::LightBlue},
    {ProgressChart::ScoringEfficiency, 480, 0, "Scoring Efficiency", Colour::Red},
}};
static_assert(
    [] {
      for (std::size_t i = 0; i < kCharts.size(); ++i) {
        if (static_cast<std::size_t>(kCharts[i].chart) != i) return false;
      }
      return true;
    }(),
    "the charts follow the order of their bars");
struct ChartRows {
  int weeks;  // the weeks charted, from week 1
  int upper_title_y;
  int lower_title_y;
  int upper_base;  // week w's line at y 10 w + base
  int lower_base;
  constexpr int WeekRowY(int week, bool upper) const {
    return 10 * week + (upper ? upper_base : lower_base);
  }
};
constexpr LeagueLayouts<ChartRows> kChartRows = {
    .classic = {.weeks = 20,
                .upper_title_y = 30,
                .lower_title_y = 260,
                .upper_base = 35,
                .lower_base = 265},
    .modern = {.weeks = 21,
               .upper_title_y = 24,
               .lower_title_y = 252,
               .upper_base = 29,
               .lower_base = 257},
};
constexpr int kBarIndent = 40, kBarDrop = 5, kBarHeight = 4;
static_assert(kChartRows.classic.weeks == kClassicLeague.weeks - 1 &&
              kChartRows.modern.weeks == kModernLeague.weeks - 1);
// A week's line inks rows y + 3 to y + 10 (its label); a title rows y + 3
// to y + 13; the screen's title ends at y 18.
static_assert(kChartRows.modern.upper_title_y + 3 > 18);
static_assert(kChartRows.modern.WeekRowY(1, true) > kChartRows.modern.upper_title_y + 13);
static_assert(kChartRows.modern.WeekRowY(kChartRows.modern.weeks, true) + 10 <
              kChartRows.modern.lower_title_y + 3);
static_assert(kChartRows.modern.WeekRowY(1, false) > kChartRows.modern.lower_title_y + 13);
static_assert(kChartRows.classic.WeekRowY(20, false) + kBarDrop + kBarHeight < 480 &&
                  kChartRows.modern.WeekRowY(21, false) + 10 < 480,
              "the last week fits on the screen");

// --- Club list ---------------------------------------------------------------------

void DrawClubList(const League& league, std::span<const std::string> team_table) {
  const ClubList& list = kClubLists.For(league);
  for (int club = 1; club <= league.teams; ++club) {
    const int x0 = club <= list.per_column ? 0 : kClubColumnWidth;
    const int y0 = list.row_height * ((club - 1) % list.per_column);
    DrawTeamTile({x0, y0, x0 + kTileWidth, y0 + list.row_height}, club, list.logo_rows);
    const TeamNameRows name = SplitTeamName(TeamName(team_table, club));
    SetSmallText(7, 6, 5, 4);
    SetColor(Colour::Black);
    OutTextXY(x0 + kNameX, y0 + list.first_name_y, name.first);
    OutTextXY(x0 + kNameX, y0 + list.second_name_y, name.second);
    SetColor(Colour::DarkGrey);
    Line(x0, y0 + list.RuleY(), x0 + kTileWidth, y0 + list.RuleY());
  }
  SetColor(Colour::DarkGrey);
  Line(kColumnRule.x1, kColumnRule.y1, kColumnRule.x2, kColumnRule.y2);

  SetFillStyle(SolidFill, Colour::LightGrey);
  Bar(kExit.left, kExit.top, kExit.right, kExit.bottom);
  SetSmallText(7, 6, 5, 4);
  SetColor(Colour::Black);
  OutTextXY(kExitCaption.x, kExitCaption.y, kExitCaption.text);
  SetColor(Colour::Yellow);
  DrawLabels(kClubListHints);
  SetTriplexText(2, 3, 2, 2);
  SetColor(Colour::LightBlue);
  OutTextXY(kClubListTitle.x, kClubListTitle.y, kClubListTitle.text);
}

// A club 1 to N, or kExitChoice.
int ChooseProgressTeam(const League& league) {
  const std::vector<std::string> team_table = OrStop(ReadTeamTable());
  DrawClubList(league, team_table);
  const ClubList& list = kClubLists.For(league);
  int choice = 0;
  while (choice == 0) {
    int x = 0, y = 0;
    TakeClick(x, y);
    if (StrictlyInside(kExit, x, y)) {
      choice = kExitChoice;
    } else if (x < kClubListRight && y >= 0 && y < list.row_height * list.per_column) {
      choice = y / list.row_height + 1 + (x >= kClubColumnWidth ? list.per_column : 0);
    }
  }
  ClearViewPort();
  return choice;
}

// --- Option box ----------------------------------------------------------------------

ProgressOption ChooseOption() {
  SetFillStyle(SolidFill, Colour::LightGrey);
  Bar(kOptionBox.left, kOptionBox.top, kOptionBox.right, kOptionBox.bottom);
  SetTriplexText(2, 3, 2, 2);
  SetColor(Colour::LightBlue);
  OutTextXY(kOptionTitle.x, kOptionTitle.y, kOptionTitle.text);
  for (const OptionButton& button : kOptionButtons) {
    RaisedPanel(button.x, kOptionTop, kOptionPanelHeight, kOptionPanelWidth, Colour::DarkGrey);
  }
  SetSmallText(7, 6, 5, 4);
  SetColor(Colour::Black);
  for (const OptionButton& button : kOptionButtons) {
    OutTextXY(button.label_x, kOptionLabelY, button.label);
  }

  ProgressOption option = ProgressOption::None;
  while (option == ProgressOption::None) {
    int x = 0, y = 0;
    TakeClick(x, y);
    for (const OptionButton& button : kOptionButtons) {
      const Rect hit = {button.x, kOptionTop, button.x + kOptionHitWidth, kOptionBottom};
      if (StrictlyInside(hit, x, y)) option = button.option;
    }
  }
  ClearViewPort();
  return option;
}

// --- Charts ----------------------------------------------------------------------------

// The record of 68 zeros has not been entered.
bool Entered(std::string_view record) {
  return record != std::string(kStatRecordLength, '0');
}

void DrawWeekBars(const ChartRows& rows, int week, const ProgressBars& bars) {
  const std::string label = "WK " + ZeroPad(week, 2);
  for (const Chart& chart : kCharts) {
    const int y = rows.WeekRowY(week, chart.upper == 1);
    SetSmallText(7, 6, 5, 4);
    SetColor(Colour::White);
    OutTextXY(chart.x, y, label);
    // A ratio without a divisor, or a negative width, draws no bar.
    const std::optional<int>& width = bars[static_cast<std::size_t>(chart.chart)];
    if (width) RaisedPanel(chart.x + kBarIndent, y + kBarDrop, kBarHeight, *width, chart.fill);
  }
}

void ShowProgress(const League& league, int club, ProgressSide side) {
  const std::vector<std::string> team_table = OrStop(ReadTeamTable());
  const std::vector<std::string> stat_lines = ReadCurrentStatLines();
  const ChartRows& rows = kChartRows.For(league);

  SetTriplexText(2, 3, 2, 3);
  SetColor(Colour::LightBlue);
  OutTextXY(kChartsTitleX, kChartsTitleY,
            "Team Progress - " + TeamName(team_table, club) +
                (side == ProgressSide::Offense ? " - Offense" : " - Defense"));
  SetSmallText(7, 6, 5, 4);
  SetColor(Colour::White);
  for (const Chart& chart : kCharts) {
    OutTextXY(chart.x, chart.upper == 1 ? rows.upper_title_y : rows.lower_title_y, chart.title);
  }

  for (int week = 1; week <= rows.weeks; ++week) {
    const std::string record = StatRecordText(stat_lines, club, week);
    if (!Entered(record)) continue;
    DrawWeekBars(rows, week, ProgressBarsOf(SplitStatRecord(record), side));
  }
  WaitHiddenClick();
  ClearViewPort();
}

}  // namespace

// --- Screen -----------------------------------------------------------------------------

void TeamProgress() {
  const League league = OrStop(ReadLeague());
  for (;;) {
    const int club = ChooseProgressTeam(league);
    if (club > league.teams) return;
    for (;;) {
      const ProgressOption option = ChooseOption();
      if (option == ProgressOption::Done) break;
      ShowProgress(
          league, club,
          option == ProgressOption::Offense ? ProgressSide::Offense : ProgressSide::Defense);
    }
  }
}
