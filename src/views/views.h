#pragma once
// The views: screens that show the engine's picks and results. Each is one
// procedure started by the command loop; they meet other screens only in
// the season files.

// The computer's picks, week by week from the week selector; each week's
// picks are stored when the user leaves it.
void ShowComputerPicks();

// The computer's stored picks graded: one week game by game, or the season
// as a table of weekly counts with the winning percentages.
void ShowComputerResults();
