// The empty season files of an installation, in the sizes of its league:
// the season database's own empty forms.

#include "seasondb/pick_file.h"
#include "seasondb/schedule_file.h"
#include "seasondb/stat_file.h"
#include "setup/setup_internal.h"

std::vector<std::string> EmptyLeagueSchedule(const League& league) {
  return EmptySchedule(league);
}

std::vector<std::string> EmptyLeagueStatFile(const League& league) {
  return EmptyStatFile(league);
}

std::vector<std::string> EmptyLeaguePickFile(const League& league) {
  return EmptyPickFile(league);
}
