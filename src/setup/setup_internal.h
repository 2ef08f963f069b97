#pragma once
// The installer's pieces, for its own files and tests.

#include <cstdint>
#include <string>
#include <vector>

#include "seasondb/league.h"
// MemberFileName, the pick file names of the demo pool.
#include "seasondb/member_files.h"

// football.dat: the 25 prompts with their width digits, the league's teams,
// the strength factors 160 and 160, and the year.
std::vector<std::string> TeamTableLines(int season_year, const League& league);

// gzr.cfg: the title line, then every file the program needs, as backslash
// paths below the installation. `stat_file_name` is the current season's
// statistics file ("01_stat.dat").
std::vector<std::string> ConfigLines(const std::string& stat_file_name);
