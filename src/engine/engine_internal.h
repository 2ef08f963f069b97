#pragma once
// Internals of the engine shared by its files and its tests.

#include <span>
#include <string>

#include "engine/engine.h"

// Fields 2 to 22 of a statistics record are running totals; 23 to 26 are ranks.
inline constexpr int kLastTotalField = 22;

// The record of `team` in week block `week` (1..W); an empty record (all
// zeros) outside the file.
StatRecord WeekRecord(const League& league, std::span<const std::string> stat_lines, int week,
                      int team, const StatFieldWidths& widths);

// The highest week (1..W) whose record for `team` is entered, or 0.
int LastEnteredWeek(const League& league, std::span<const std::string> stat_lines, int team,
                    const StatFieldWidths& widths);

// Slot (1..S) of the first game of `matchups` with `home_team` at home
// against `visiting_team`, or 0.
int FindSlot(const League& league, const Matchups& matchups, int home_team, int visiting_team);
