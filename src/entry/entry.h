#pragma once
// The entry screens: the season's schedule, team statistics, lines and
// scores typed in, and the weekly update import. Each is one procedure
// started by the command loop; they meet other screens only in the season
// files.

// Schedule entry: week by week from the week selector, the week's matchups
// built by clicking home and visiting teams on the team board; Save writes
// the week's matchup line of schedule.dat.
void ScheduleEntry();

// Statistics entry: week by week from the statistics week selector, a team
// chosen on the team board and its 25 statistics typed in the record
// editor; Save on the board writes the week's block of the statistics file.
void StatisticsEntry();

// Spread entry: week by week from the week selector, the week's favourites,
// sides and totals changed on the week's bars; Save writes the week's sides
// and totals lines of schedule.dat through spread.tmp, Cancel nothing.
void SpreadEntry();

// Score entry: week by week from the week selector, a game's home and
// visiting scores typed after a click on its bar; Save writes the week's
// scores line of schedule.dat through scores.tmp, Cancel nothing.
void ScoreEntry();

// Weekly update import: merges update.dat of the working folder into the
// statistics file and schedule.dat and erases it, with message boxes only
// (no screen of its own). A malformed update is refused, nothing changed.
void WeeklyUpdateImport();
