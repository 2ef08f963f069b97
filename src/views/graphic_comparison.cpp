// The graphic comparison: a week's game chosen from its board, then the two
// teams side by side in seventeen rows of figures and bars. The left half
// sets the home offence against the visiting defence, the right half the
// visiting offence against the home defence.
//
// Index
//   --- Layout ---
//   --- Game choice ---
//   --- Comparison ---
//   --- Screen ---       GraphicComparison

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/comparison.h"
#include "seasondb/seasondb.h"
#include "toolkit/league_layout.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"
#include "toolkit/week_selector.h"
#include "views/analysis_internal.h"
#include "views/views.h"

namespace {

// --- Layout ------------------------------------------------------------------------

// How a row draws its figures.
enum class RowDrawing {
  Split,   // a share and its rest: two bars end to end, both texts
  Single,  // one bar from bar x
  Yards,   // two half-width bars, from bar x and bar x + 75
};

struct ComparisonRowLayout {
  ComparisonRow row;
  int y;
  const char* label;
  RowDrawing drawing;
  int bar_colour;
  int second_bar_colour;  // Split and Yards
  int text_colour;
};
constexpr std::array<ComparisonRowLayout, kComparisonRows> kRows = {{
    {ComparisonRow::PassRunShare, 35, "Passes/Runs per game", RowDrawing::Split, Colour::Blue,
     Colour::LightBlue, Colour::White},
    {ComparisonRow::PassRunShareAllowed, 50, "Allowed by oppenent", RowDrawing::Split, Colour::Blue,
     Colour::LightBlue, Colour::White},
    {ComparisonRow::Completion, 70, "Pass Completion %", RowDrawing::Single, Colour::Red, 0,
     Colour::White},
    {ComparisonRow::CompletionAllowed, 85, "Allowed by oppenent", RowDrawing::Single, Colour::Red,
     0, Colour::White},
    {ComparisonRow::Yards, 105, "Yds/Complete  Yds/Run", RowDrawing::Yards, Colour::Green,
     Colour::LightGreen, Colour::Black},
    {ComparisonRow::YardsAllowed, 120, "Allowed by opponent", RowDrawing::Yards, Colour::Green,
     Colour::LightGreen, Colour::Black},
    {ComparisonRow::TouchdownShare, 140, "% TD by Pass/Run", RowDrawing::Split, Colour::Magenta,
     Colour::LightMagenta, Colour::White},
    {ComparisonRow::TouchdownShareAllowed, 155, "Allowed by oppenent", RowDrawing::Split,
     Colour::Magenta, Colour::LightMagenta, Colour::White},
    {ComparisonRow::Interceptions, 175, "Interceptions/Game", RowDrawing::Single, Colour::Brown, 0,
     Colour::White},
    {ComparisonRow::Fumbles, 195, "Fumbles/Game", RowDrawing::Single, Colour::Yellow, 0,
     Colour::Black},
    {ComparisonRow::FieldGoals, 215, "Fieldgoals/Game", RowDrawing::Single, Colour::LightCyan, 0,
     Colour::Black},
    {ComparisonRow::Points, 235, "Points/Game", RowDrawing::Single, Colour::Cyan, 0, Colour::White},
    {ComparisonRow::PointsAllowed, 250, "Allowed by opponent", RowDrawing::Single, Colour::Cyan, 0,
     Colour::White},
    {ComparisonRow::OffensiveRunRank, 270, "Offensive Run Rank", RowDrawing::Single,
     Colour::DarkGrey, 0, Colour::White},
    {ComparisonRow::OffensivePassRank, 290, "Offensive Pass Rank", RowDrawing::Single,
     Colour::LightGrey, 0, Colour::Blue},
    {ComparisonRow::DefensiveRunRank, 310, "Defensive Run Rank", RowDrawing::Single,
     Colour::DarkGrey, 0, Colour::White},
    {ComparisonRow::DefensivePassRank, 330, "Defensive Pass Rank", RowDrawing::Single,
     Colour::LightGrey, 0, Colour::Blue},
}};
static_assert(
    [] {
      for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].row) != i) return false;
        if (i > 0 && kRows[i].y <= kRows[i - 1].y) return false;
      }
      return true;
    }(),
    "the layout lists the rows in order, top to bottom");

constexpr int kBarHeight = 15;
constexpr int kBarWidth = 150;        // full scale of a bar
constexpr int kHalfBarWidth = 75;     // each bar of the yards rows
constexpr int kFigureTextIndent = 2;  // a row's first text, from bar x
constexpr int kSecondYardsText = 77;  // from bar x
// The second text of the allowed touchdown share moves this much further
// right when the first bar is too short to hold the first text.
constexpr int kShortBar = 32, kShortBarShift = 20;

// Each half: its row labels, its bars, the logo at its top left and the
// team name centred over it.
struct Half {
  int label_x;
  int bar_x;
  int logo_x;
  int name_x;
};
constexpr Half kLeftHalf = {2, 150, 2, 160};
constexpr Half kRightHalf = {322, 470, 322, 480};
constexpr int kLogoY = 0, kTeamNameY = 10;
// A name is centred in its half, clear of the logo at the half's left.
constexpr int kHeaderNameWidth = 2 * (160 - 42);

// The dotted frame; the line under the header falls two pixels across.
constexpr std::array<Segment, 6> kFrame = {{
    {0, 33, 639, 35},
    {320, 0, 320, 350},
    {0, 0, 639, 0},
    {0, 0, 0, 350},
    {639, 0, 639, 350},
    {0, 350, 639, 350},
}};
// Rules across the whole width between the groups of rows.
constexpr std::array<int, 6> kSeparatorY = {67, 102, 137, 172, 232, 267};
constexpr int kSeparatorLeft = 0, kSeparatorRight = 639;

constexpr Label kDoneHint = {200, 400, "Click either MOUSE button when done"};

// --- Comparison -----------------------------------------------------------------------

// A bar of length n from (x, y) to (x + n, y + 15); not clipped to its slot.
void DrawBar(int x, int y, int length, int colour) {
  SetFillStyle(SolidFill, colour);
  Bar(x, y, x + length, y + kBarHeight);
}

void DrawFigureText(int x, int y, const ComparisonFigure& figure, int colour) {
  SetColor(colour);
  OutTextXY(x, y, FigureText(figure));
}

void DrawRow(const ComparisonRowLayout& layout, const ComparisonRowFigures& figures,
             const Half& half) {
  SetSmallText(7, 6, 5, 4);
  SetColor(Colour::Cyan);
  OutTextXY(half.label_x, layout.y, layout.label);

  const int bx = half.bar_x;
  switch (layout.drawing) {
    case RowDrawing::Split: {
      if (!figures.first.defined) {
        DrawFigureText(bx + kFigureTextIndent, layout.y, figures.first, layout.text_colour);
        return;
      }
      const int b = figures.SplitFirst(kBarWidth);
      DrawBar(bx, layout.y, b, layout.bar_colour);
      DrawBar(bx + b, layout.y, figures.SplitSecond(kBarWidth), layout.second_bar_colour);
      int second_x = bx + kFigureTextIndent + b;
      if (layout.row == ComparisonRow::TouchdownShareAllowed && b < kShortBar) {
        second_x += kShortBarShift;
      }
      // The second text stays inside the bar's slot: after a whole first
      // share it ends at the slot's right end.
      second_x = std::min(second_x, bx + kBarWidth - TextWidth(FigureText(figures.second)));
      DrawFigureText(bx + kFigureTextIndent, layout.y, figures.first, layout.text_colour);
      DrawFigureText(second_x, layout.y, figures.second, layout.text_colour);
      return;
    }
    case RowDrawing::Single:
      if (figures.first.defined) {
        DrawBar(bx, layout.y, figures.first.BarLength(kBarWidth), layout.bar_colour);
      }
      DrawFigureText(bx + kFigureTextIndent, layout.y, figures.first, layout.text_colour);
      return;
    case RowDrawing::Yards:
      if (figures.first.defined) {
        DrawBar(bx, layout.y, figures.first.BarLength(kHalfBarWidth), layout.bar_colour);
      }
      if (figures.second.defined) {
        DrawBar(bx + kHalfBarWidth, layout.y, figures.second.BarLength(kHalfBarWidth),
                layout.second_bar_colour);
      }
      DrawFigureText(bx + kFigureTextIndent, layout.y, figures.first, layout.text_colour);
      DrawFigureText(bx + kSecondYardsText, layout.y, figures.second, layout.text_colour);
      return;
  }
}

void DrawHeader(const Matchup& game, std::span<const std::string> team_table) {
  DrawIcon(kTeamsLibrary, kLeftHalf.logo_x, kLogoY, game.home);
  DrawIcon(kTeamsLibrary, kRightHalf.logo_x, kLogoY, game.visitor);
  SetSmallText(10, 6, 5, 4);
  SetTextJustify(CenterText, TopText);
  SetColor(Colour::Yellow);
  OutTextXY(kLeftHalf.name_x, kTeamNameY,
            FitWidth(TeamName(team_table, game.home), kHeaderNameWidth));
  OutTextXY(kRightHalf.name_x, kTeamNameY,
            FitWidth(TeamName(team_table, game.visitor), kHeaderNameWidth));
  SetTextJustify(LeftText, TopText);
}

void DrawFrame() {
  SetLineStyle(DottedLn, 0, NormWidth);
  SetColor(Colour::DarkGrey);
  DrawSegments(kFrame);
  for (const int y : kSeparatorY) Line(kSeparatorLeft, y, kSeparatorRight, y);
}

void DrawComparison(const Matchup& game, const StatRecord& home, const StatRecord& visitor,
                    std::span<const std::string> team_table) {
  DrawHeader(game, team_table);
  DrawFrame();
  const League league = OrStop(LeagueOfTeamTable(team_table));
  const ComparisonHalf left = CompareHalf(league, home, visitor);
  const ComparisonHalf right = CompareHalf(league, visitor, home);
  for (const ComparisonRowLayout& layout : kRows) {
    const auto row = static_cast<std::size_t>(layout.row);
    DrawRow(layout, left[row], kLeftHalf);
    DrawRow(layout, right[row], kRightHalf);
  }
}

// The record has figures: its first ten characters are not all zeros.
bool HasStats(std::string_view record) {
  return record.substr(0, 10) != "0000000000";
}

enum class AfterGame { NextGame, EndScreen };

AfterGame ShowGame(int week, int slot, std::string_view matchup_line) {
  const Matchup game =
      ParseMatchups(OrStop(ReadLeague()), matchup_line)[static_cast<std::size_t>(slot - 1)];
  const std::vector<std::string> stat_lines = ReadCurrentStatLines();
  const std::string home = StatRecordText(stat_lines, game.home, week);
  const std::string visitor = StatRecordText(stat_lines, game.visitor, week);
  if (!HasStats(home) || !HasStats(visitor)) {
    ShowNotice({.title = "ERROR", .icon = IconText(Symbol::Warning)},
               "There are not stats entered for the selected game.  Press any KEY or click "
               "either mouse BUTTON to continue.");
    return AfterGame::EndScreen;
  }
  const std::vector<std::string> team_table = OrStop(ReadTeamTable());
  DrawComparison(game, SplitStatRecord(home), SplitStatRecord(visitor), team_table);

  SetSmallText(7, 6, 5, 4);
  SetColor(Colour::LightRed);
  OutTextXY(kDoneHint.x, kDoneHint.y, kDoneHint.text);
  WaitHiddenClick();
  SetLineStyle(SolidLn, 0, NormWidth);
  return AfterGame::NextGame;
}

}  // namespace

// --- Screen -----------------------------------------------------------------------------

void GraphicComparison() {
  for (;;) {
    const int week = WeekSelector("Graphic Comparison");
    ClearViewPort();
    if (week == kWeekSelectorExit) return;
    if (week == 1) {
      ShowNotice({.title = "ERROR"},
                 "Cannot view a graphical comparison for Week 1.  Press any KEY or click either "
                 "BUTTON to continue");
      return;
    }
    if (!WeekHasGames(week)) return;

    // The league is the installation's for good: read once for the screen.
    const League league = InstallationLeague();
    for (;;) {
      const std::string matchup_line = ReadMatchupLine(week);
      DrawComparisonChoice(league, week, "Graphic Comparison");
      const int slot = TakeComparisonGame(league, matchup_line);
      ClearViewPort();
      if (slot == 0) break;
      if (ShowGame(week, slot, matchup_line) == AfterGame::EndScreen) {
        ClearViewPort();
        return;
      }
    }
  }
}
