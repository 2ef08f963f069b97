#pragma once
// The week selector: the league's weeks (1 to 21 as three columns of
// buttons, or 1 to 22 as four) coloured by how much of each week is
// entered, and an EXIT bar. One click chooses.
//
// Two modes: the schedule mode (games entered in the schedule) for every
// task but statistics entry, and the statistics mode (team statistics
// entered) for statistics entry. Callers clear the screen before and after.

#include <span>
#include <string>
#include <string_view>

#include "seasondb/league.h"

// What the selector returns for the EXIT bar.
constexpr int kWeekSelectorExit = 255;
constexpr int kSelectableWeeks = 21;  // the classic league's weeks

enum class WeekState { No, Some, All };

// Schedule mode: a week's matchup line of the league's 4 S characters
// (short lines read as zeros). A line without "0000" holds every game; a
// line of zeros none; anything else some.
WeekState ScheduleWeekState(const League& league, std::string_view matchup_line);
// Statistics mode: from the whole statistics file. The first two
// characters of each record are its week once entered, "00" before; the
// week is complete when its 30 records add up to exactly 30 x week.
WeekState StatsWeekState(const League& league, std::span<const std::string> stat_lines, int week);

// The week (1..W) or kWeekSelectorExit that a click at (x, y) inside the
// selector's pointer confinement chooses (classic: x 170..472, y 50..232;
// modern: x 119..522, y 50..209), or 0 where no button stands (the two
// places under the last play-off round). Gaps between buttons belong to the
// row above and to the column on the left (x 270 is column 1 in the classic
// league).
int WeekFromClick(const League& league, int x, int y);

// Schedule mode. `task_name` completes "EXIT -- " and the first instruction
// line. Returns the week or kWeekSelectorExit.
int WeekSelector(std::string_view task_name);
// Statistics mode, for statistics entry.
int StatsWeekSelector();
