#pragma once
// The views' own helpers, shared by their files, tests and benchmarks.

#include <string>

struct ComputerWeekPicks;

// The small stroked font at 7/6 x 5/4, left and top justified: the running
// text of the views.
void SetViewText();

// Draws the computer picks screen of one week from its picks, as the user
// sees it after clicking the week (without waiting or storing).
void DrawComputerPicksWeek(const ComputerWeekPicks& picks);

// The computer results screen's choice box: which button a click at (x, y)
// chose.
enum class ResultsChoice { None, Week, Year, Done };
ResultsChoice ResultsChoiceAt(int x, int y);
