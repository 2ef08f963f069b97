#include "toolkit/week_board.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "seasondb/schedule_file.h"
#include "seasondb/seasondb.h"
#include "seasondb/team_table.h"
#include "toolkit/league_layout.h"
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
// Pixels kept clear between a name and what follows it in its row.
constexpr int kNameGap = 2;
// The pair list: the names beside the logos, up to the visitor's logo and
// the list's right edge.
constexpr int kPairHomeNameX = 45, kPairVisitorLogoX = 140, kPairVisitorNameX = 185;
constexpr int kPairListRight = 284;

// The rows of the board in each league. The classic league's 15 rows of 32
// pixels and the modern league's 16 rows of 30 both fill the screen's 480
// lines, so the screens keep everything right of the board where it is. A
// 30-pixel row shows a logo's top 30 rows (the white rule covers the last,
// as it covers the 32nd in the classic row) and sets the texts one or two
// pixels higher, so the second name row ends above the rule.
constexpr LeagueLayouts<WeekBoardRows> kBoardRows = {
    .classic = {.slots = 15, .row_height = 32, .upper_text_y = 2, .lower_text_y = 17, .score_y = 5},
    .modern = {.slots = 16, .row_height = 30, .upper_text_y = 1, .lower_text_y = 15, .score_y = 4},
};
static_assert(kBoardRows.classic.slots == kClassicLeague.slots &&
              kBoardRows.modern.slots == kModernLeague.slots);
static_assert(kBoardRows.classic.Top(16) == 480 && kBoardRows.modern.Top(17) == 480,
              "the rows fill the screen's height");
// Small font 7/6 x 5/4 inks rows y + 2 to y + 13 of a text written at y.
static_assert(kBoardRows.modern.lower_text_y + 13 < kBoardRows.modern.row_height - 1,
              "the second name row ends above the white rule");
static_assert(kBoardRows.classic.row_height == kWeekBoardRowHeight &&
              kBoardRows.classic.slots == kWeekBoardSlots);

// The slots a board draws: the league's, as far as the week holds them.
int BoardSlots(const WeekBoardRows& board, const ScheduleWeek& week) {
  return std::min<int>(board.slots, static_cast<int>(week.matchups.size()));
}

// Sets font, scale and justification together, because the scores are written in another font
// between two uses of this style.
void SetBoardText() {
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 4);
  SetTextJustify(LeftText, TopText);
}

// A team's cell of a row: filled light grey down to the next row's top,
// the logo cut to the row.
void DrawCell(const WeekBoardRows& board, int left, int right, int row_top, int team) {
  DrawTeamTile({left, row_top, right, row_top + board.row_height}, team, board.row_height);
}

void DrawSide(const WeekBoardRows& board, const SideCell& cell, int row_top, int team,
              std::string_view name, bool favourite) {
  DrawCell(board, cell.left, cell.right, row_top, team);
  SetBoardText();
  // Both rows end before the score, which stands beside them.
  const TeamNameRows rows = FitTeamNameRows(name, cell.score_x - cell.name_x - kNameGap);
  SetColor(favourite ? Colour::Red : Colour::Black);
  OutTextXY(cell.name_x, row_top + board.upper_text_y, rows.first);
  OutTextXY(cell.name_x, row_top + board.lower_text_y, rows.second);
}

void DrawSeparator(const WeekBoardRows& board, int row_top, int right) {
  SetColor(Colour::White);
  Line(0, row_top + board.row_height - 1, right, row_top + board.row_height - 1);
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

const WeekBoardRows& BoardRowsOf(const League& league) {
  return kBoardRows.For(league);
}

void DrawWeekGames(const League& league, const ScheduleWeek& week) {
  const WeekBoardRows& board = BoardRowsOf(league);
  const std::vector<std::string> team_table = OrStop(ReadTeamTable());
  const GraphicsState saved = GetGraphicsState();
  for (int slot = 1; slot <= BoardSlots(board, week); ++slot) {
    const auto index = static_cast<std::size_t>(slot - 1);
    const Matchup& game = week.matchups[index];
    if (game.Empty()) continue;
    const int row_top = board.Top(slot);
    const int home = game.home;
    const int visitor = game.visitor;
    const Sides& sides = week.sides[index];
    const Score& score = week.scores[index];

    // One line a game: of two parts set, the home team's.
    const Favourite favourite = sides.FavouriteSide();
    DrawSide(board, kGamesHome, row_top, home, TeamName(team_table, home),
             favourite == Favourite::Home);
    DrawSide(board, kGamesVisitor, row_top, visitor, TeamName(team_table, visitor),
             favourite == Favourite::Visitor);

    // The scores as stored: an unplayed game shows 00 for each team.
    SetTextStyle(TriplexFont, HorizDir, 1);
    SetColor(Colour::Blue);
    OutTextXY(kGamesHome.score_x, row_top + board.score_y, ZeroPad(score.home, 2));
    OutTextXY(kGamesVisitor.score_x, row_top + board.score_y, ZeroPad(score.visitor, 2));

    SetFillStyle(SolidFill, Colour::LightGrey);
    Bar(kLineCellLeft, row_top, kLineCellRight, row_top + board.row_height);
    SetBoardText();
    SetColor(Colour::Black);
    if (sides.SpreadTenths() != 0) {
      OutTextXY(kLineTextX, row_top + board.upper_text_y,
                TenthsDisplay(ZeroPad(sides.SpreadTenths(), 3)));
    }
    const int total_tenths = week.totals[index];
    if (total_tenths != 0) {
      OutTextXY(kLineTextX, row_top + board.lower_text_y, TenthsDisplay(ZeroPad(total_tenths, 3)));
    }

    DrawSeparator(board, row_top, kSeparatorRight);
  }
  SetGraphicsState(saved);
}

void DrawTeamPairList(const League& league, std::string_view matchup_line,
                      std::span<const std::string> team_table) {
  const WeekBoardRows& board = BoardRowsOf(league);
  const Matchups matchups = ParseMatchups(league, matchup_line);
  for (int slot = 1; slot <= std::min<int>(board.slots, static_cast<int>(matchups.size()));
       ++slot) {
    if (MatchupGroup(matchup_line, slot) == "0000") continue;
    const Matchup& game = matchups[static_cast<std::size_t>(slot - 1)];
    const int top = board.Top(slot);
    SetFillStyle(SolidFill, Colour::LightGrey);
    Bar(0, top, kPairListRight, top + board.row_height);
    DrawIcon(kTeamsLibrary, 0, top, game.home, board.row_height);
    DrawIcon(kTeamsLibrary, kPairVisitorLogoX, top, game.visitor, board.row_height);

    SetTextStyle(SmallFont, HorizDir, 1);
    SetUserCharSize(7, 6, 5, 4);
    SetTextJustify(LeftText, TopText);
    const TeamNameRows home = FitTeamNameRows(TeamName(team_table, game.home),
                                              kPairVisitorLogoX - kPairHomeNameX - kNameGap);
    const TeamNameRows visitor = FitTeamNameRows(TeamName(team_table, game.visitor),
                                                 kPairListRight - kPairVisitorNameX - kNameGap);
    SetColor(Colour::Blue);
    OutTextXY(kPairHomeNameX, top + board.upper_text_y, home.first);
    OutTextXY(kPairHomeNameX, top + board.lower_text_y, home.second);
    SetColor(Colour::LightBlue);
    OutTextXY(kPairVisitorNameX, top + board.upper_text_y, visitor.first);
    OutTextXY(kPairVisitorNameX, top + board.lower_text_y, visitor.second);

    DrawSeparator(board, top, kPairListRight);
  }
}

int TakeGameClick(const League& league, std::string_view matchup_line, const Rect& done,
                  int board_right) {
  for (;;) {
    int x = 0, y = 0;
    TakeClick(x, y);
    if (StrictlyInside(done, x, y)) return 0;
    if (x >= board_right) continue;
    const int slot = WeekBoardRowAt(league, y);
    if (slot != 0 && MatchupGroup(matchup_line, slot) != "0000") return slot;
  }
}

namespace {

// Used both to draw the button and to test the click, so moving it here moves both. The DONE text
// has its own fixed position and has to be moved along.
constexpr Rect kComparisonDone = {480, 400, 580, 430};
constexpr int kComparisonBoardRight = 400;
constexpr std::array<const char*, 4> kComparisonHints = {
    "Use the MOUSE to select a game",
    "to view, or click on the DONE",
    "button when finished with the",
    "selected week.",
};

}  // namespace

void DrawComparisonChoice(const League& league, int week, std::string_view title) {
  ClearViewPort();
  DrawWeekGames(league, OrStop(ReadScheduleWeek(league, week)));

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

int TakeComparisonGame(const League& league, std::string_view matchup_line) {
  return TakeGameClick(league, matchup_line, kComparisonDone, kComparisonBoardRight);
}

void DrawWeekLogos(const League& league, const ScheduleWeek& week) {
  const WeekBoardRows& board = BoardRowsOf(league);
  const GraphicsState saved = GetGraphicsState();
  for (int slot = 1; slot <= BoardSlots(board, week); ++slot) {
    const Matchup& game = week.matchups[static_cast<std::size_t>(slot - 1)];
    if (game.Empty()) continue;
    const int row_top = board.Top(slot);
    DrawCell(board, kLogosHome.left, kLogosHome.right, row_top, game.home);
    DrawCell(board, kLogosVisitor.left, kLogosVisitor.right, row_top, game.visitor);
    DrawSeparator(board, row_top, kSeparatorRight);
  }
  SetGraphicsState(saved);
}

// --- Text helpers ----------------------------------------------------------------

TeamNameRows SplitTeamName(std::string_view name) {
  // Blanks and line ends go first. With a trailing blank left on, rfind would stop there and the
  // second row would come out empty.
  while (!name.empty() && (name.back() == ' ' || name.back() == '\r' || name.back() == '\n')) {
    name.remove_suffix(1);
  }
  const std::size_t blank = name.rfind(' ');
  if (blank == std::string_view::npos) return {.first = "", .second = std::string(name)};
  // "North City Bears" gives "North City " and "Bears": the cut falls at the last blank, so a
  // place name of several words stays together on the first row.
  return {.first = std::string(name.substr(0, blank + 1)),
          .second = std::string(name.substr(blank + 1))};
}

TeamNameRows FitTeamNameRows(std::string_view name, int width) {
  TeamNameRows rows = SplitTeamName(name);
  rows.first = FitAtWord(rows.first, width);
  rows.second = FitAtWord(rows.second, width);
  return rows;
}

int WeekBoardRowAt(const League& league, int y) {
  const WeekBoardRows& board = BoardRowsOf(league);
  if (y < 0 || y >= board.Top(board.slots + 1)) return 0;
  return y / board.row_height + 1;
}
