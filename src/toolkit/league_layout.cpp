#include "toolkit/league_layout.h"

#include "seasondb/seasondb.h"

League InstallationLeague() {
  const std::vector<std::string> table = OrStop(ReadTeamTable());
  return LeagueOfTeamTableLines(static_cast<int>(table.size())).value_or(kClassicLeague);
}
