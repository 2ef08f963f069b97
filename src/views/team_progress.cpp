// Team progress: one of the thirty clubs, then its offence or its defence as
// eight small charts with one bar a week for weeks 1 to 20.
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
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"
#include "views/analysis_internal.h"
#include "views/views.h"

namespace {

// --- Layout ------------------------------------------------------------------------

// The club list: two columns of fifteen 160 wide, one 32-pixel row a club.
constexpr int kClubRowHeight = 32, kClubColumnWidth = 160, kClubsPerColumn = 15;
constexpr int kClubListRight = 320;  // clicks from here on pick no club
// A club's cell: its tile 159 wide with the logo at the left, the two rows
// of the name 45 pixels on and a rule along the cell's last line.
constexpr int kTileWidth = 159, kNameX = 45, kFirstNameY = 2, kSecondNameY = 17, kRuleY = 31;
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

// Charts: four a row; the upper row's titles at y 30 and weeks from y 45,
// the lower row's titles at y 260 and weeks from y 275.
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
constexpr int kUpperTitleY = 30, kLowerTitleY = 260;
constexpr int kProgressWeeks = 20;
constexpr int kBarIndent = 40, kBarDrop = 5, kBarHeight = 4;

constexpr int WeekRowY(int week, bool upper) {
  return 10 * week + (upper ? 35 : 265);
}
static_assert(WeekRowY(20, false) + kBarDrop + kBarHeight < 480, "week 20 fits on the screen");

// --- Club list ---------------------------------------------------------------------

void DrawClubList(std::span<const std::string> team_table) {
  for (int club = 1; club <= kTeamCount; ++club) {
    const int x0 = club <= kClubsPerColumn ? 0 : kClubColumnWidth;
    const int y0 = kClubRowHeight * ((club - 1) % kClubsPerColumn);
    DrawTeamTile({x0, y0, x0 + kTileWidth, y0 + kClubRowHeight}, club);
    const TeamNameRows name = SplitTeamName(TeamName(team_table, club));
    SetSmallText(7, 6, 5, 4);
    SetColor(Colour::Black);
    OutTextXY(x0 + kNameX, y0 + kFirstNameY, name.first);
    OutTextXY(x0 + kNameX, y0 + kSecondNameY, name.second);
    SetColor(Colour::DarkGrey);
    Line(x0, y0 + kRuleY, x0 + kTileWidth, y0 + kRuleY);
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

// A club 1 to 30, or kExitChoice.
int ChooseProgressTeam() {
  const std::vector<std::string> team_table = OrStop(ReadTeamTable());
  DrawClubList(team_table);
  int choice = 0;
  while (choice == 0) {
    int x = 0, y = 0;
    TakeClick(x, y);
    if (StrictlyInside(kExit, x, y)) {
      choice = kExitChoice;
    } else if (x < kClubListRight && y >= 0 && y < kClubRowHeight * kClubsPerColumn) {
      choice = y / kClubRowHeight + 1 + (x >= kClubColumnWidth ? kClubsPerColumn : 0);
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

void DrawWeekBars(int week, const ProgressBars& bars) {
  const std::string label = "WK " + ZeroPad(week, 2);
  for (const Chart& chart : kCharts) {
    const int y = WeekRowY(week, chart.upper == 1);
    SetSmallText(7, 6, 5, 4);
    SetColor(Colour::White);
    OutTextXY(chart.x, y, label);
    // A ratio without a divisor, or a negative width, draws no bar.
    const std::optional<int>& width = bars[static_cast<std::size_t>(chart.chart)];
    if (width) RaisedPanel(chart.x + kBarIndent, y + kBarDrop, kBarHeight, *width, chart.fill);
  }
}

void ShowProgress(int club, ProgressSide side) {
  const std::vector<std::string> team_table = OrStop(ReadTeamTable());
  const std::vector<std::string> stat_lines = ReadCurrentStatLines();

  SetTriplexText(2, 3, 2, 3);
  SetColor(Colour::LightBlue);
  OutTextXY(kChartsTitleX, kChartsTitleY,
            "Team Progress - " + TeamName(team_table, club) +
                (side == ProgressSide::Offense ? " - Offense" : " - Defense"));
  SetSmallText(7, 6, 5, 4);
  SetColor(Colour::White);
  for (const Chart& chart : kCharts) {
    OutTextXY(chart.x, chart.upper == 1 ? kUpperTitleY : kLowerTitleY, chart.title);
  }

  for (int week = 1; week <= kProgressWeeks; ++week) {
    const std::string record = StatRecordText(stat_lines, club, week);
    if (!Entered(record)) continue;
    DrawWeekBars(week, ProgressBarsOf(SplitStatRecord(record), side));
  }
  WaitHiddenClick();
  ClearViewPort();
}

}  // namespace

// --- Screen -----------------------------------------------------------------------------

void TeamProgress() {
  for (;;) {
    const int club = ChooseProgressTeam();
    if (club > kTeamCount) return;
    for (;;) {
      const ProgressOption option = ChooseOption();
      if (option == ProgressOption::Done) break;
      ShowProgress(
          club, option == ProgressOption::Offense ? ProgressSide::Offense : ProgressSide::Defense);
    }
  }
}
