#include "toolkit/week_board.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "seasondb/schedule_file.h"
#include "seasondb/seasondb.h"
#include "seasondb/team_table.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"

namespace {

// --- Layout --------------------------------------------------------------------

// One side of a game row: the cell, the logo at its left and the name and
// score beside the logo.
struct SideCell {
  int left;
  int right;
  int name_x;  // 45 pixels right of the logo
  int score_x;
};
constexpr SideCell kGamesHome = {.left = 0, .right = 179, .name_x = 45, .score_x = 140};
constexpr SideCell kGamesVisitor = {.left = 180, .right = 359, .name_x = 225, .score_x = 320};
constexpr int kLineCellLeft = 365, kLineCellRight = 399, kLineTextX = 370;
constexpr SideCell kLogosHome = {.left = 0, .right = 199, .name_x = 0, .score_x = 0};
constexpr SideCell kLogosVisitor = {.left = 200, .right = 399, .name_x = 0, .score_x = 0};
constexpr int kSeparatorRight = 400;

void SetBoardText() {
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 4);
  SetTextJustify(LeftText, TopText);
}

void DrawSide(const SideCell& cell, int row_top, int team, std::string_view name, bool favourite) {
  DrawTeamTile({cell.left, row_top, cell.right, row_top + kWeekBoardRowHeight}, team);
  const TeamNameRows rows = SplitTeamName(name);
  SetBoardText();
  SetColor(favourite ? Colour::Red : Colour::Black);
  OutTextXY(cell.name_x, row_top + 2, rows.first);
  OutTextXY(cell.name_x, row_top + 17, rows.second);
}

void DrawSeparator(int row_top) {
  SetColor(Colour::White);
  Line(0, row_top + 31, kSeparatorRight, row_top + 31);
}

}  // namespace

// --- Boards ------------------------------------------------------------------------

bool WeekHasGames(int week) {
  const std::vector<std::string> schedule = OrStop(ReadSchedule());
  return WeekHasGames(OrStop(ReadLeague()), LineAt(schedule, MatchupLine(week)),
                      {.title = "ERROR", .icon = IconText(Symbol::Warning)},
                      "There are no games entered for week " + std::to_string(week) +
                          ".  Press any KEY or click either mouse BUTTON to continue.");
}

bool GameListWeekHasGames(std::string_view matchup_line, int week) {
  return WeekHasGames(OrStop(ReadLeague()), matchup_line,
                      {.title = "ERROR", .icon = IconText(Symbol::FileError)},
                      "There are no games entered for Week " + std::to_string(week) +
                          ".  Press any KEY or click either MOUSE BUTTON to continue");
}

bool PicksWeekHasGames(int week) {
  const std::vector<std::string> schedule = OrStop(ReadSchedule());
  return WeekHasGames(OrStop(ReadLeague()), LineAt(schedule, MatchupLine(week)),
                      {.title = "ERROR", .icon = IconText(Symbol::Warning)},
                      "There have been NO games entered for Week# " + ZeroPad(week, 2) +
                          ".  Press any key or click either mouse button to continue");
}

void DrawWeekGames(const ScheduleWeek& week) {
  const std::vector<std::string> team_table = OrStop(ReadTeamTable());
  const GraphicsState saved = GetGraphicsState();
  for (int slot = 1; slot <= kWeekBoardSlots; ++slot) {
    const auto index = static_cast<std::size_t>(slot - 1);
    const Matchup& game = week.matchups[index];
    if (game.Empty()) continue;
    const int row_top = kWeekBoardRowHeight * (slot - 1);
    const int home = game.home;
    const int visitor = game.visitor;
    const Sides& sides = week.sides[index];
    const Score& score = week.scores[index];

    // One line a game: of two parts set, the home team's.
    const Favourite favourite = sides.FavouriteSide();
    DrawSide(kGamesHome, row_top, home, TeamName(team_table, home), favourite == Favourite::Home);
    DrawSide(kGamesVisitor, row_top, visitor, TeamName(team_table, visitor),
             favourite == Favourite::Visitor);

    // The scores as stored: an unplayed game shows 00 for each team.
    SetTextStyle(TriplexFont, HorizDir, 1);
    SetColor(Colour::Blue);
    OutTextXY(kGamesHome.score_x, row_top + 5, ZeroPad(score.home, 2));
    OutTextXY(kGamesVisitor.score_x, row_top + 5, ZeroPad(score.visitor, 2));

    SetFillStyle(SolidFill, Colour::LightGrey);
    Bar(kLineCellLeft, row_top, kLineCellRight, row_top + kWeekBoardRowHeight);
    SetBoardText();
    SetColor(Colour::Black);
    if (sides.SpreadTenths() != 0) {
      OutTextXY(kLineTextX, row_top + 2, TenthsDisplay(ZeroPad(sides.SpreadTenths(), 3)));
    }
    const int total_tenths = week.totals[index];
    if (total_tenths != 0) {
      OutTextXY(kLineTextX, row_top + 17, TenthsDisplay(ZeroPad(total_tenths, 3)));
    }

    DrawSeparator(row_top);
  }
  SetGraphicsState(saved);
}

void DrawTeamPairList(std::string_view matchup_line, std::span<const std::string> team_table) {
  const Matchups matchups = ParseMatchups(OrStop(LeagueOfTeamTable(team_table)), matchup_line);
  for (int slot = 1; slot <= kGameSlots; ++slot) {
    if (MatchupGroup(matchup_line, slot) == "0000") continue;
    const Matchup& game = matchups[static_cast<std::size_t>(slot - 1)];
    const int top = kWeekBoardRowHeight * (slot - 1);
    SetFillStyle(SolidFill, Colour::LightGrey);
    Bar(0, top, 284, top + kWeekBoardRowHeight);
    DrawIcon(kTeamsLibrary, 0, top, game.home);
    DrawIcon(kTeamsLibrary, 140, top, game.visitor);

    SetTextStyle(SmallFont, HorizDir, 1);
    SetUserCharSize(7, 6, 5, 4);
    SetTextJustify(LeftText, TopText);
    const TeamNameRows home = SplitTeamName(TeamName(team_table, game.home));
    const TeamNameRows visitor = SplitTeamName(TeamName(team_table, game.visitor));
    SetColor(Colour::Blue);
    OutTextXY(45, top + 2, home.first);
    OutTextXY(45, top + 17, home.second);
    SetColor(Colour::LightBlue);
    OutTextXY(185, top + 2, visitor.first);
    OutTextXY(185, top + 17, visitor.second);

    SetColor(Colour::White);
    Line(0, top + 31, 284, top + 31);
  }
}

int TakeGameClick(std::string_view matchup_line, const Rect& done, int board_right) {
  for (;;) {
    int x = 0, y = 0;
    TakeClick(x, y);
    if (StrictlyInside(done, x, y)) return 0;
    if (x >= board_right) continue;
    const int slot = WeekBoardRowAt(y);
    if (slot != 0 && MatchupGroup(matchup_line, slot) != "0000") return slot;
  }
}

namespace {

constexpr Rect kComparisonDone = {480, 400, 580, 430};
constexpr int kComparisonBoardRight = 400;
constexpr std::array<const char*, 4> kComparisonHints = {
    "Use the MOUSE to select a game",
    "to view, or click on the DONE",
    "button when finished with the",
    "selected week.",
};

}  // namespace

void DrawComparisonChoice(int week, std::string_view title) {
  ClearViewPort();
  DrawWeekGames(OrStop(ReadScheduleWeek(OrStop(ReadLeague()), week)));

  SetTextStyle(TriplexFont, HorizDir, 1);
  SetTextJustify(LeftText, TopText);
  SetColor(Colour::LightBlue);
  OutTextXY(420, 0, title);
  OutTextXY(420, 20, "Week " + std::to_string(week));

  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 4);
  SetColor(Colour::Yellow);
  for (std::size_t i = 0; i < kComparisonHints.size(); ++i) {
    OutTextXY(420, 60 + 15 * static_cast<int>(i), kComparisonHints[i]);
  }

  const Rect& done = kComparisonDone;
  RaisedPanel(done.left, done.top, done.bottom - done.top, done.right - done.left,
              Colour::LightGrey);
  SetColor(Colour::Black);
  OutTextXY(515, 408, "DONE");
}

int TakeComparisonGame(std::string_view matchup_line) {
  return TakeGameClick(matchup_line, kComparisonDone, kComparisonBoardRight);
}

void DrawWeekLogos(const ScheduleWeek& week) {
  const GraphicsState saved = GetGraphicsState();
  for (int slot = 1; slot <= kWeekBoardSlots; ++slot) {
    const Matchup& game = week.matchups[static_cast<std::size_t>(slot - 1)];
    if (game.Empty()) continue;
    const int row_top = kWeekBoardRowHeight * (slot - 1);
    DrawTeamTile({kLogosHome.left, row_top, kLogosHome.right, row_top + kWeekBoardRowHeight},
                 game.home);
    DrawTeamTile({kLogosVisitor.left, row_top, kLogosVisitor.right, row_top + kWeekBoardRowHeight},
                 game.visitor);
    DrawSeparator(row_top);
  }
  SetGraphicsState(saved);
}

// --- Text helpers ----------------------------------------------------------------

TeamNameRows SplitTeamName(std::string_view name) {
  while (!name.empty() && (name.back() == ' ' || name.back() == '\r' || name.back() == '\n')) {
    name.remove_suffix(1);
  }
  const std::size_t blank = name.rfind(' ');
  if (blank == std::string_view::npos) return {.first = "", .second = std::string(name)};
  return {.first = std::string(name.substr(0, blank + 1)),
          .second = std::string(name.substr(blank + 1))};
}

int WeekBoardRowAt(int y) {
  if (y < 0 || y >= kWeekBoardRowHeight * kWeekBoardSlots) return 0;
  return y / kWeekBoardRowHeight + 1;
}
