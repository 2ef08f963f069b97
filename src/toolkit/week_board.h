#pragma once
// A week's games as a board of 15 rows, and the small text helper the
// game screens share: a team's name on two rows.
//
// Board geometry: game slot g (1..15) is row k = g - 1, the band
// y = 32k .. 32k + 32. Screens hit-test their own clicks against it with
// WeekBoardRowAt().

#include <span>
#include <string>
#include <string_view>

#include "seasondb/schedule_file.h"
#include "toolkit/hit_rect.h"

// Row band of the board: slot g spans y from kWeekBoardRowHeight * (g - 1).
constexpr int kWeekBoardRowHeight = 32;
constexpr int kWeekBoardSlots = 15;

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
void DrawWeekGames(const ScheduleWeek& week);
// The board with the two logos of each game only.
void DrawWeekLogos(const ScheduleWeek& week);

// The games of a matchup line as a list of team pairs (the analysis
// screens' and printed reports' game picker): each game's row filled light
// grey from x 0 to 284, both logos (at 0 and 140), the home team's name in
// blue at x 45 and the visitor's in light blue at x 185, a white rule at
// the row's foot. `team_table` is the lines of the team table.
void DrawTeamPairList(std::string_view matchup_line, std::span<const std::string> team_table);

// The game slot (1..15) whose row band holds y, or 0 above or below the
// board. Whether the slot holds a game is for the caller to check.
int WeekBoardRowAt(int y);

// Waits for the click that picks one game of a board or list drawn from
// `matchup_line`: the slot (1..15) of a row holding a game, clicked left of
// x = board_right, or 0 for the DONE button `done`. Other clicks are passed
// over.
int TakeGameClick(std::string_view matchup_line, const Rect& done, int board_right);

// The game choice of the graphic and the printed comparison: the screen
// cleared, the week's board, `title` and "Week n" at (420, 0) and (420, 20),
// the instructions and the DONE button. TakeComparisonGame then waits for a
// game of the board (left of x 400) and gives its slot, or 0 for DONE.
void DrawComparisonChoice(int week, std::string_view title);
int TakeComparisonGame(std::string_view matchup_line);

struct TeamNameRows {
  std::string first;   // everything before the last word, its blank included
  std::string second;  // the last word (the nickname)
};
// Splits a team-table name at its last blank. A name without a blank has an
// empty first row and the whole name on the second. Trailing blanks are not
// part of the name.
TeamNameRows SplitTeamName(std::string_view name);
