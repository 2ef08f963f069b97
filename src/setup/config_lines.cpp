// gzr.cfg as the installer writes it.

#include "seasondb/config_file.h"
#include "seasondb/history_file.h"
#include "seasondb/pick_file.h"
#include "seasondb/schedule_file.h"
#include "seasondb/team_table.h"
#include "setup/setup_internal.h"

// Entries are told apart by position alone, so their order must stay. Only the statistics file
// name varies and comes from the caller; the other names are fixed.
std::vector<std::string> ConfigLines(const std::string& stat_file_name) {
  // The escaped backslashes are single ones in the file.
  const auto data = [](std::string_view name) { return "\\data\\" + std::string(name); };
  return {
      std::string(kConfigTitle), data(kTeamTableName), data(kScheduleName),
      data(stat_file_name),      data(kHistoryName),   data(kComputerPicksName),
      data(kMemberListName),     "\\teams.lib",        "\\menu.lib",
      "\\general.lib",           "\\main.scn",
  };
}
