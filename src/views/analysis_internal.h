#pragma once
// What the analysis screens (graphic comparison, past match-ups, power
// ratings, team progress) share: their text styles, the statistics record of
// a team and week, the two-team game list, and the wait for a click.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "seasondb/seasondb.h"
#include "toolkit/screen_kit.h"

// The small font at a user scale, left and top justified.
void SetSmallText(int mult_x, int div_x, int mult_y, int div_y);
// The triplex font at character size 1, left and top justified; with a
// user scale when `mult_x` is not 0.
void SetTriplexText(int mult_x = 0, int div_x = 1, int mult_y = 1, int div_y = 1);

// The lines of the current season's statistics file (stops on a file error).
std::vector<std::string> ReadCurrentStatLines();
// The record of `team` for `week` as 68 characters, "0"-padded when short.
std::string StatRecordText(std::span<const std::string> stat_lines, int team, int week);

// The week's matchup line as 4 S characters, read from the schedule.
std::string ReadMatchupLine(int week);

// Waits for a click with the pointer hidden.
void WaitHiddenClick();
