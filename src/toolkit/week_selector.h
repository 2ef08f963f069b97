#pragma once
// The week selector: weeks 1 to 21 as three columns of buttons coloured by
// how much of each week is entered, and an EXIT bar. One click chooses.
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
constexpr int kSelectableWeeks = 21;

enum class WeekState { No, Some, All };

// Schedule mode: a week's matchup line (short lines read as zeros). A line
// without "0000" holds every game; a line of 60 zeros none; anything else
// some.
WeekState ScheduleWeekState(std::string_view matchup_line);
// Statistics mode: from the whole statistics file. The first two
// characters of each record are its week once entered, "00" before; the
// week is complete when its 30 records add up to exactly 30 x week.
WeekState StatsWeekState(const League& league, std::span<const std::string> stat_lines, int week);

// The week (1..21) or kWeekSelectorExit that a click at (x, y) inside the
// selector's pointer confinement (x 170..472, y 50..232) chooses. Gaps
// between buttons belong to the row above; x 270 belongs to column 1.
int WeekFromClick(int x, int y);

// Schedule mode. `task_name` completes "EXIT -- " and the first instruction
// line. Returns the week or kWeekSelectorExit.
int WeekSelector(std::string_view task_name);
// Statistics mode, for statistics entry.
int StatsWeekSelector();
