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

// The analysis screens. The graphic comparison sets a game's two teams side
// by side in rows of figures and bars; the past match-ups list their earlier
// meetings with the same team at home; the power ratings draw fifteen
// ratings of a game's two teams; the team progress draws one club's weekly
// charts. They read the season files and write nothing.
void GraphicComparison();
void PastMatchUps();
void PowerRatings();
void TeamProgress();
// The power ratings of one game of week `week` (its first and second team),
// waiting for a click; returns at once after a notice when the first team's
// record of the week is not entered.
void ShowPowerRatings(int week, int first_team, int second_team);
