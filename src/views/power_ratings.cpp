// The power ratings: a week's game chosen from its list, then the two teams'
// fifteen ratings as pairs of bars on a grid of 45-pixel steps.
//
// Index
//   --- Layout ---
//   --- Game list ---
//   --- Ratings ---      ShowPowerRatings
//   --- Screen ---       PowerRatings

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
#include "toolkit/week_selector.h"
#include "views/analysis_internal.h"
#include "views/views.h"

namespace {

// --- Layout ------------------------------------------------------------------------

// The DONE button: a panel 130 wide and 32 high at (400, 450); it answers
// up to the bottom of the screen, and before the game rows under it.
constexpr Rect kDoneRect = {400, 450, 530, 480};
constexpr int kDonePanelHeight = 32;
constexpr Label kDoneCaption = {440, 452, "DONE"};

// The game list's title, centred over x 320, and its instructions.
constexpr int kTitleX = 320, kTitleY = 0;
constexpr std::array<Label, 2> kChoiceHints = {{
    {320, 45, "Select a game to view the POWER RATINGS for or"},
    {320, 60, "click on the DONE button."},
}};

// The ratings frame: its section heads, the two team names centred over
// their halves, and the closing hint centred under the grid.
constexpr std::array<Label, 2> kSectionHeads = {{{0, 60, "OFFENSE"}, {0, 200, "DEFENSE"}}};
constexpr int kTeamNameY = 40, kFirstNameX = 160, kSecondNameX = 480;
constexpr Label kRatingsHint = {320, 420, "Click either MOUSE BUTTON when thru viewing Ratings"};

struct RatingRow {
  PowerRating rating;
  int label_y;
  const char* label;
};
// Each row's bars start one pixel under its label: the first team's 6 high,
// the second team's from 6 further down.
constexpr std::array<RatingRow, kPowerRatings> kRatingRows = {{
    {PowerRating::PassEfficiency, 95, "Pass Efficiency"},
    {PowerRating::PassProduction, 110, "Pass Production"},
    {PowerRating::TouchdownInterceptionRatio, 125, "TD/INT ratio"},
    {PowerRating::YardsForPassTouchdown, 140, "Yards for Pass TD"},
    {PowerRating::RunProduction, 155, "Run Production"},
    {PowerRating::YardsForRunTouchdown, 170, "Yards for Run TD"},
    {PowerRating::PassEfficiencyAllowed, 235, "Pass Efficiency"},
    {PowerRating::PassProductionAllowed, 250, "Pass Production"},
    {PowerRating::TouchdownInterceptionRatioAllowed, 265, "TD/INT ratio"},
    {PowerRating::YardsForPassTouchdownAllowed, 280, "Yards for Pass TD"},
    {PowerRating::RunProductionAllowed, 295, "Run Production"},
    {PowerRating::YardsForRunTouchdownAllowed, 310, "Yards for Run TD"},
    {PowerRating::Kicking, 340, "Kicking"},
    {PowerRating::SpecialTeams, 355, "Special Teams"},
    {PowerRating::GiveawayTakeaway, 370, "Giveaway/Takeaway"},
}};
static_assert(
    [] {
      for (std::size_t i = 0; i < kRatingRows.size(); ++i) {
        if (static_cast<std::size_t>(kRatingRows[i].rating) != i) return false;
      }
      return true;
    }(),
    "the rows follow the order of the ratings");

constexpr int kBarOrigin = 150;
constexpr int kGridStep = 45, kGridSteps = 10;
constexpr int kGridTop = 60, kGridBottom = 399;
constexpr int kFirstBarOffset = 1, kSecondBarOffset = 7, kBarThickness = 5;

// --- Game list ---------------------------------------------------------------------

void DrawGameList(int week, std::string_view matchup_line,
                  std::span<const std::string> team_table) {
  DrawTeamPairList(InstallationLeague(), matchup_line, team_table);

  RaisedPanel(kDoneRect.left, kDoneRect.top, kDonePanelHeight, kDoneRect.right - kDoneRect.left,
              Colour::LightGrey);
  SetTriplexText();
  SetColor(Colour::Black);
  OutTextXY(kDoneCaption.x, kDoneCaption.y, kDoneCaption.text);

  SetTriplexText(1, 1, 1, 1);
  SetColor(Colour::LightGreen);
  OutTextXY(kTitleX, kTitleY, "Games for WEEK " + std::to_string(week));
  SetSmallText(7, 6, 5, 4);
  SetColor(Colour::LightBlue);
  DrawLabels(kChoiceHints);
}

// The slot clicked (rows answer across the whole width), or 0 for DONE.
// --- Ratings -------------------------------------------------------------------------

void DrawRatingsFrame(int week, std::span<const std::string> team_table, int first, int second) {
  SetTriplexText(1, 1, 1, 1);
  SetTextJustify(CenterText, TopText);
  SetColor(Colour::LightBlue);
  OutTextXY(kTitleX, kTitleY, "Power Ratings for Week " + std::to_string(week));
  SetTriplexText(3, 4, 3, 4);
  SetColor(Colour::LightGreen);
  DrawLabels(kSectionHeads);

  SetSmallText(7, 6, 5, 4);
  SetColor(Colour::Green);
  for (const RatingRow& row : kRatingRows) OutTextXY(0, row.label_y, row.label);

  SetTextJustify(CenterText, TopText);
  SetColor(Colour::LightRed);
  OutTextXY(kFirstNameX, kTeamNameY, TeamName(team_table, first));
  SetColor(Colour::Magenta);
  OutTextXY(kSecondNameX, kTeamNameY, TeamName(team_table, second));
  SetColor(Colour::Yellow);
  OutTextXY(kRatingsHint.x, kRatingsHint.y, kRatingsHint.text);
  SetTextJustify(LeftText, TopText);

  SetColor(Colour::LightGrey);
  SetLineStyle(SolidLn, 0, NormWidth);
  Line(kBarOrigin, kGridTop, kBarOrigin, kGridBottom);
  SetLineStyle(DottedLn, 0, NormWidth);
  for (int k = 1; k <= kGridSteps; ++k) {
    const int x = kBarOrigin + kGridStep * k;
    Line(x, kGridTop, x, kGridBottom);
  }
  SetLineStyle(SolidLn, 0, NormWidth);
}

// One team's bars; a rating without a bar (no divisor, negative) is left out.
void DrawRatingBars(const PowerRatingBars& bars, int offset, int colour) {
  SetFillStyle(SolidFill, colour);
  for (const RatingRow& row : kRatingRows) {
    const std::optional<int>& bar = bars[static_cast<std::size_t>(row.rating)];
    if (!bar) continue;
    const int top = row.label_y + offset;
    Bar(kBarOrigin, top, kBarOrigin + *bar, top + kBarThickness);
  }
}

}  // namespace

void ShowPowerRatings(int week, int first_team, int second_team) {
  const std::vector<std::string> stat_lines = ReadCurrentStatLines();
  const std::string first = StatRecordText(stat_lines, first_team, week);
  const std::string second = StatRecordText(stat_lines, second_team, week);
  if (first.substr(0, 4) == "0000") {
    ShowNotice({.title = "ERROR", .icon = IconText(Symbol::Warning)},
               "There are no stats entered for the selected week.  Please select a new week.  "
               "Press any KEY or click either BUTTON to continue.");
    return;
  }
  const std::vector<std::string> team_table = OrStop(ReadTeamTable());
  ClearViewPort();
  DrawRatingsFrame(week, team_table, first_team, second_team);
  DrawRatingBars(PowerRatingsOf(SplitStatRecord(first)), kFirstBarOffset, Colour::LightRed);
  DrawRatingBars(PowerRatingsOf(SplitStatRecord(second)), kSecondBarOffset, Colour::Magenta);
  WaitHiddenClick();
  ClearViewPort();
}

// --- Screen -----------------------------------------------------------------------------

void PowerRatings() {
  for (;;) {
    const int week = WeekSelector("Power Ratings");
    ClearViewPort();
    if (week == kWeekSelectorExit) return;

    // The league is the installation's for good: read once for the screen.
    const League league = InstallationLeague();
    for (;;) {
      ClearViewPort();
      const std::string matchup_line = ReadMatchupLine(week);
      if (!GameListWeekHasGames(matchup_line, week)) {
        ClearViewPort();
        return;
      }
      const std::vector<std::string> team_table = OrStop(ReadTeamTable());
      DrawGameList(week, matchup_line, team_table);
      const int slot = TakeGameClick(league, matchup_line, kDoneRect, GetMaxX() + 1);
      if (slot == 0) break;
      const Matchup game = ParseMatchups(league, matchup_line)[static_cast<std::size_t>(slot - 1)];
      ShowPowerRatings(week, game.home, game.visitor);
    }
    ClearViewPort();
  }
}
