#pragma once
// A week's games as a board of one row a game slot, and the small text
// helper the game screens share: a team's name on two rows.
//
// Board geometry: the classic league's game slot g (1..15) is row
// k = g - 1, the band y = 32k .. 32k + 32; the modern league's 16 slots are
// rows of 30 pixels, y = 30k .. 30k + 30. Both fill the screen's height.
// Screens hit-test their own clicks against it with WeekBoardRowAt().

#include <span>
#include <string>
#include <string_view>

#include "seasondb/league.h"
#include "seasondb/schedule_file.h"
#include "toolkit/hit_rect.h"

// The classic board's rows: slot g spans y from kWeekBoardRowHeight * (g - 1).
constexpr int kWeekBoardRowHeight = 32;
constexpr int kWeekBoardSlots = 15;

// The rows of a league's board.
struct WeekBoardRows {
  int slots = 0;         // S
  int row_height = 0;    // slot g's row starts at row_height * (g - 1)
  int upper_text_y = 0;  // the two rows of a name (and of the line cell), below the row's top
  int lower_text_y = 0;
  int score_y = 0;  // the triplex scores

  constexpr int Top(int slot) const { return row_height * (slot - 1); }
};
const WeekBoardRows& BoardRowsOf(const League& league);

// True when week `week` (1..25) has at least one game in the schedule.
// Otherwise shows the "no games entered" notice at (200, 200) and returns
// false once it is dismissed.
bool WeekHasGames(int week);
// The same check in the words of the computer's picks ("Week# 05").
bool PicksWeekHasGames(int week);
// The same check on a matchup line already read, in the words of the game
// lists of the analysis screens and reports.
bool GameListWeekHasGames(std::string_view matchup_line, int week);

// The board with both teams' logos, names (the favourite's in red), the two
// scores as stored and the line cell with spread and total. Slots without a
// game are left as they were.
void DrawWeekGames(const League& league, const ScheduleWeek& week);
// The board with the two logos of each game only.
void DrawWeekLogos(const League& league, const ScheduleWeek& week);

// The games of a matchup line as a list of team pairs (the analysis
// screens' and printed reports' game picker): each game's row filled light
// grey from x 0 to 284, both logos (at 0 and 140), the home team's name in
// blue at x 45 and the visitor's in light blue at x 185, a white rule at
// the row's foot, in the rows of the league's board. `team_table` is the
// lines of the team table.
void DrawTeamPairList(const League& league, std::string_view matchup_line,
                      std::span<const std::string> team_table);

// The game slot (1..S) whose row band of the league's board holds y, or 0
// above or below the board. Whether the slot holds a game is for the
// caller to check.
int WeekBoardRowAt(const League& league, int y);

// Waits for the click that picks one game of a board or list drawn from
// `matchup_line`: the slot (1..S) of a row holding a game, clicked left of
// x = board_right, or 0 for the DONE button `done`. Other clicks are passed
// over.
int TakeGameClick(const League& league, std::string_view matchup_line, const Rect& done,
                  int board_right);

// The game choice of the graphic and the printed comparison: the screen
// cleared, the week's board, `title` and "Week n" at (420, 0) and (420, 20),
// the instructions and the DONE button. TakeComparisonGame then waits for a
// game of the board (left of x 400) and gives its slot, or 0 for DONE.
void DrawComparisonChoice(const League& league, int week, std::string_view title);
int TakeComparisonGame(const League& league, std::string_view matchup_line);

struct TeamNameRows {
  std::string first;   // everything before the last word, its blank included
  std::string second;  // the last word (the nickname)
};
// Splits a team-table name at its last blank. A name without a blank has an
// empty first row and the whole name on the second. Trailing blanks are not
// part of the name.
TeamNameRows SplitTeamName(std::string_view name);
// The two rows of SplitTeamName, each cut to `width` pixels in the current
// text style by FitAtWord: what a board's or a list's cell shows of a name.
TeamNameRows FitTeamNameRows(std::string_view name, int width);
