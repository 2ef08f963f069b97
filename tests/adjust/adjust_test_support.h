#pragma once
// Helpers of the adjustment screens' program tests: scripts to reach the
// screens, and an installation with a season to adjust.

#include <filesystem>
#include <string>
#include <vector>

#include "shell/installation.h"
#include "shell/screen_check.h"
#include "shell/script_steps.h"

// Past the title picture, then the Adjust menu's Injury or Formula button.
inline const std::string kOpenInjury = std::string(kPastTitle) + "click 360 20\nclick 360 60\n";
inline const std::string kOpenFormula = std::string(kPastTitle) + "click 360 20\nclick 360 100\n";
// The week selector's EXIT, then Exit in the main menu.
inline const std::string kLeave = std::string(kSelectorExit) + kExit;

// "click X Y" for week `week` of the week selector.
inline std::string ClickWeek(int week) {
  return WeekClick(week);
}
// `count` clicks at the same place.
std::string Clicks(int x, int y, int count);

// Lines joined as the program writes them (CR LF after every line).
std::string JoinCrLf(const std::vector<std::string>& lines);

// Week `week` with games in slots 1 to `games` (team 2g - 1 at home against
// team 2g), statistics of weeks 1 to week - 1 for every team.
void MakeAdjustSeason(const Installation& install, int week, int games);

// A shot saved by a run.
RgbImage Shot(const std::filesystem::path& shots, const std::string& name);
