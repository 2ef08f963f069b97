// football.dat as an installation brings it.

#include <array>
#include <string_view>

#include "seasondb/stat_file.h"
#include "seasondb/team_table.h"
#include "seasondb/text_file.h"
#include "setup/setup_internal.h"
#include "setup/team_roster.h"

namespace {

// The prompts of statistics entry for fields 2 to 26 of a statistics record,
// in record order; the width digit follows each prompt.
constexpr std::array<std::string_view, kStatPromptCount> kStatPrompts = {
    "Games played",
    "Passes attempted",
    "Passes completed",
    "Passing yards gained",
    "Touchdown passes thrown",
    "Interceptions thrown",
    "Opponent passes attempted",
    "Opponent passes completed",
    "Passing yards given up",
    "Touchdown passes given up",
    "Interceptions made by the defence",
    "Rushing attempts",
    "Rushing yards gained",
    "Rushing touchdowns scored",
    "Opponent rushing attempts",
    "Rushing yards given up",
    "Rushing touchdowns given up",
    "Fumbles lost",
    "Field goals kicked",
    "Points scored",
    "Points given up",
    "Offensive rushing rank",
    "Offensive passing rank",
    "Defensive rushing rank",
    "Defensive passing rank",
};

}  // namespace

std::vector<std::string> TeamTableLines(int season_year, const League& league) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(league.TeamTableLines()));
  for (int k = 0; k < kStatPromptCount; ++k) {
    // Statistic k is field k + 1 of the record; its width is the table's digit.
    lines.push_back(std::string(kStatPrompts[k]) + std::to_string(kStatFieldWidths[k + 1]));
  }
  for (const TeamLook& team : LeagueRoster(league)) lines.emplace_back(team.name);
  lines.push_back(ZeroPad(kStrengthFactorDefault, 3));
  lines.push_back(ZeroPad(kStrengthFactorDefault, 3));
  lines.push_back(ZeroPad(season_year, 4));
  return lines;
}
