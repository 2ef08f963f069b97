// The printed comparison: the figures of a game's graphic comparison as two
// blocks of text lines, one per team, with bars of shade characters. The
// game is chosen on the week's board; the report goes to the printer with no
// notice first.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/comparison.h"
#include "reports/reports.h"
#include "reports/reports_internal.h"
#include "seasondb/seasondb.h"
#include "toolkit/league_layout.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"
#include "toolkit/week_selector.h"

namespace {

// --- Layout ----------------------------------------------------------------------

// Bar widths at full scale: 58 characters where the screen has 150 pixels,
// 29 where it has 75.
constexpr int kBarWidth = 58;
constexpr int kHalfBarWidth = 29;
constexpr int kSecondYardsColumn = 51;  // the run yards' bar starts in column 52

// How BarText fills a row: Split sets two bars end to end on the full scale, Single draws one bar,
// Yards draws two half-scale bars with the second in a fixed column, and Rank draws a bar from a
// whole number.
enum class RowText { Split, Single, Yards, Rank };
// A rank row: its 20-character label, a shade, the rank's two digits, then
// 2 x rank - 3 shades, at most as many as end the line at column 80.
constexpr int kRankLabelWidth = 20;
// The 3 taken off are the leading shade and the rank's two digits, so 80 - 20 - 3 leaves 57
// shades.
constexpr int kLongestRankBar = 80 - kRankLabelWidth - 3;
static_assert(kLongestRankBar == 2 * 30 - 3, "rank 30 fills the line");

// One labelled line of a team's block. The line counts from 1, and row is the index of the figures
// within the team's ComparisonHalf.
struct BlockRow {
  int line;  // 1..30
  const char* label;
  ComparisonRow row;
  RowText text;
};
constexpr std::array<BlockRow, 17> kBlockRows = {{
    {3, "Passes/Runs per game  ", ComparisonRow::PassRunShare, RowText::Split},
    {4, "Allowed by oppenent   ", ComparisonRow::PassRunShareAllowed, RowText::Split},
    {6, "Pass Completion %     ", ComparisonRow::Completion, RowText::Single},
    {7, "Allowed by oppenent   ", ComparisonRow::CompletionAllowed, RowText::Single},
    {9, "Yds/Complete  Yds/Run ", ComparisonRow::Yards, RowText::Yards},
    {10, "Allowed by oppenent   ", ComparisonRow::YardsAllowed, RowText::Yards},
    {12, "% TD by Pass/Run      ", ComparisonRow::TouchdownShare, RowText::Split},
    {13, "Allowed by oppenent   ", ComparisonRow::TouchdownShareAllowed, RowText::Split},
    {15, "Interceptions/Game    ", ComparisonRow::Interceptions, RowText::Single},
    {16, "Fumbles/Game          ", ComparisonRow::Fumbles, RowText::Single},
    {17, "Fieldgoals/Game       ", ComparisonRow::FieldGoals, RowText::Single},
    {19, "Points per game       ", ComparisonRow::Points, RowText::Single},
    {20, "Allowed by oppenent   ", ComparisonRow::PointsAllowed, RowText::Single},
    {22, "Offensive Run Rank  ", ComparisonRow::OffensiveRunRank, RowText::Rank},
    {23, "Offensive Pass Rank ", ComparisonRow::OffensivePassRank, RowText::Rank},
    {24, "Defensive Run Rank  ", ComparisonRow::DefensiveRunRank, RowText::Rank},
    {25, "Defensive Pass Rank ", ComparisonRow::DefensivePassRank, RowText::Rank},
}};

// Zero or negative times give an empty string, which Segment relies on for short bars. The text is
// appended whole, so a shade of several bytes stays intact.
std::string Repeat(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// A bar segment of length n: its character, its text, then the character
// again n - 6 times.
std::string Segment(int length, std::string_view text, std::string_view shade) {
  // With a five-character figure the segment is exactly length characters long: length 20 gives 1
  // + 5 + 14. Below 6 nothing is repeated, but the first shade and the figure still appear, so a
  // length of 4 also prints six characters.
  return std::string(shade) + std::string(text) + Repeat(shade, length - 6);
}

// An undefined figure prints as a bare 0 with no shade, which sets it apart from a very short bar.
std::string SingleBar(const ComparisonFigure& figure, int width) {
  if (!figure.defined) return "0";
  return Segment(figure.BarLength(width), FigureText(figure), kDarkShade);
}

// Returns only what follows the label, because ComparisonBlock puts the label in front.
std::string BarText(const BlockRow& row, const ComparisonRowFigures& figures) {
  switch (row.text) {
    case RowText::Split:
      // The first figure decides for the whole row: if it is undefined, a single 0 stands for both
      // parts.
      if (!figures.first.defined) return "0";
      return Segment(figures.SplitFirst(kBarWidth), FigureText(figures.first), kDarkShade) +
             Segment(figures.SplitSecond(kBarWidth), FigureText(figures.second), kLightShade);
    case RowText::Single:
      return SingleBar(figures.first, kBarWidth);
    case RowText::Yards: {
      std::string text = std::string(row.label) + SingleBar(figures.first, kHalfBarWidth);
      // The label is built in for now so that the padding counts from the line's start. A
      // 22-character label with a bare 0 fills 23 columns and gets 28 spaces; with a 29-character
      // bar it fills 51 and gets none.
      const int filled = CharacterCount(text);
      if (filled < kSecondYardsColumn) text += std::string(kSecondYardsColumn - filled, ' ');
      text += figures.second.defined ? Segment(figures.second.BarLength(kHalfBarWidth),
                                               FigureText(figures.second), kLightShade)
                                     : "0";
      // Takes the label off again, or it would be printed twice.
      return text.substr(std::string_view(row.label).size());
    }
    case RowText::Rank: {
      // The bar stops at the sheet's last column: ranks 31 and 32 draw the
      // bar of rank 30, their digits still saying the rank.
      const int rank = static_cast<int>(figures.first.value);
      // Rank 1 gives -1 and so no shades after its digits; rank 10 gives 17, which ends the line
      // in column 40.
      const int shades = std::min(2 * rank - 3, kLongestRankBar);
      return std::string(kDarkShade) + ZeroPad(rank, 2) +
             (shades > 0 ? Repeat(kDarkShade, shades) : "");
    }
  }
  return "";
}

// Reads the schedule and the league from their files on each call, so nothing is kept between two
// visits to the board.
std::string ReadMatchupLine(int week) {
  const std::vector<std::string> schedule = OrStop(ReadSchedule());
  return FitLine(LineAt(schedule, MatchupLine(week)), OrStop(ReadLeague()).MatchupLineLength());
}

// A record whose first ten characters are all zeros counts as not entered. A shorter text could
// never match, so callers bring the line to its full 68 characters first.
bool HasStats(std::string_view record) {
  return record.substr(0, 10) != "0000000000";
}

// Tells PrintComparison whether to show the week's board again or to leave the screen altogether.
enum class AfterGame { NextGame, EndScreen };

AfterGame PrintGame(int week, const Matchup& game) {
  const std::vector<std::string> stat_lines = OrStop(ReadStatFile(OrStop(CurrentStatPath())));
  const League league = OrStop(ReadLeague());
  const std::string home = FitLine(LineAt(stat_lines, StatLine(league, game.home, week)), 68);
  const std::string visitor = FitLine(LineAt(stat_lines, StatLine(league, game.visitor, week)), 68);
  // Both records are needed even for one team's block, since CompareHalf takes the team's own
  // record and the opponent's. Checking here, before anything is written, means a refused game
  // leaves no report file.
  if (!HasStats(home) || !HasStats(visitor)) {
    ShowNotice({.title = "ERROR", .icon = IconText(Symbol::Warning)},
               "There are not stats entered for the selected game.  Press any KEY or click "
               "either mouse BUTTON to continue.");
    return AfterGame::EndScreen;
  }
  const std::vector<std::string> team_table = OrStop(ReadTeamTable());
  const StatRecord home_record = SplitStatRecord(home);
  const StatRecord visitor_record = SplitStatRecord(visitor);
  std::vector<std::string> lines;
  // The home team's block comes first. The order of the records matters: the team's own goes first
  // and the opponent's second, so the visitor's call below swaps them.
  for (const std::string& line : ComparisonBlock(
           TeamName(team_table, game.home), CompareHalf(league, home_record, visitor_record))) {
    lines.push_back(line);
  }
  for (const std::string& line : ComparisonBlock(
           TeamName(team_table, game.visitor), CompareHalf(league, visitor_record, home_record))) {
    lines.push_back(line);
  }
  // The file has to be written before PrintFile, which is given only its name and is told to
  // delete it afterwards.
  OrStop(WriteReportFile(kComparisonReportName, lines));
  PrintFile(kComparisonReportName, {.name = "comparison", .week = week}, DeleteAfter::Yes);
  SetLineStyle(SolidLn, 0, NormWidth);
  return AfterGame::NextGame;
}

}  // namespace

// --- Report lines --------------------------------------------------------------------------

int CharacterCount(std::string_view text) {
  // Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx, so a
  // three-byte character counts once. The column arithmetic of the yards rows would go wrong with
  // byte lengths.
  int count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// Lines that kBlockRows does not name, such as 2 and 5, stay empty and separate the groups. The
// block owns its strings, so the team name passed in need not outlive the call.
std::array<std::string, kComparisonBlockLines> ComparisonBlock(std::string_view team_name,
                                                               const ComparisonHalf& half) {
  std::array<std::string, kComparisonBlockLines> block;
  block[0] = team_name;
  for (const BlockRow& row : kBlockRows) {
    block[static_cast<std::size_t>(row.line - 1)] =
        std::string(row.label) + BarText(row, half[static_cast<std::size_t>(row.row)]);
  }
  return block;
}

// --- Screen ----------------------------------------------------------------------------------

void PrintComparison() {
  // The outer loop picks a week and the inner one prints game after game of it. Leaving the board
  // leads back to the week selector, while the other exits end the screen.
  for (;;) {
    const int week = WeekSelector("Print Graphic Comparison");
    ClearViewPort();
    if (week == kWeekSelectorExit) return;
    // Week 1 is refused before any board is drawn, and the notice ends the screen instead of
    // asking for another week.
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
      ClearViewPort();
      const std::string matchup_line = ReadMatchupLine(week);
      DrawComparisonChoice(league, week, "Print Comparison");
      const int slot = TakeComparisonGame(league, matchup_line);
      ClearViewPort();
      // Slot 0 means no game was chosen. It must be caught before the lookup below, where slot - 1
      // would turn into a huge index.
      if (slot == 0) break;
      const Matchup game = ParseMatchups(league, matchup_line)[static_cast<std::size_t>(slot - 1)];
      if (PrintGame(week, game) == AfterGame::EndScreen) return;
    }
  }
}
