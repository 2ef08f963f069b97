/*
 * Reads the installation's league, passing the read's result through OrStop.
 */
#include "toolkit/league_layout.h"

#include "seasondb/seasondb.h"

League InstallationLeague() {
  return OrStop(ReadLeague());
}
