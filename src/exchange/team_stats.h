#pragma once
// The public "team stats" layout: one row a team and game (season, week,
// team, season_type, opponent_team and the figures of the game), turned
// into the season-to-date records of a statistics file, week by week from
// week 1 to the file's last week of the season:
//   1 games played (the team's rows so far); 2-6 attempts, completions,
//   passing_yards, passing_tds, passing_interceptions; 7-10 the opponent
//   row's attempts, completions, passing_yards, passing_tds; 11
//   def_interceptions; 12-14 carries, rushing_yards, rushing_tds; 15-17 the
//   opponent row's carries, rushing_yards, rushing_tds; 18 rushing_,
//   receiving_ and sack_fumbles_lost; 19 fg_made; 20, 21 the game's final
//   score as the installation holds it; 22-25 the offensive rushing and
//   passing ranks (yards a game, most = 1) and the defensive ones (yards
//   given up a game, fewest = 1).
// Ranks are taken over the teams with at least one game, equal figures to
// the lower team number; teams without a game rank after them. A team
// without a game in a week keeps its totals with that week's number.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "exchange/csv.h"
#include "seasondb/stat_file.h"

// The figures a row gives, in this order.
inline constexpr std::array<std::string_view, 13> kTeamStatsFigures = {"completions",
                                                                       "attempts",
                                                                       "passing_yards",
                                                                       "passing_tds",
                                                                       "passing_interceptions",
                                                                       "sack_fumbles_lost",
                                                                       "carries",
                                                                       "rushing_yards",
                                                                       "rushing_tds",
                                                                       "rushing_fumbles_lost",
                                                                       "receiving_fumbles_lost",
                                                                       "def_interceptions",
                                                                       "fg_made"};

// Whether a header is the team statistics layout.
bool IsTeamStatsHeader(const CsvHeader& header);

// One row of the file with its teams matched (TeamNumbers).
struct TeamGameRow {
  int line = 0;
  int week = 0;
  int team = 0;
  int opponent = 0;
  std::array<long, kTeamStatsFigures.size()> figures{};
};

// The points of a game as the installation holds them: for a team in a
// week, its points and its opponent's; nothing when the game or its score is
// not there.
struct GamePoints {
  int scored = 0;
  int allowed = 0;
};
using PointsOf = std::function<std::optional<GamePoints>(int week, int team, int opponent)>;

struct SeasonRecords {
  int last_week = 0;
  // records[w - 1][t - 1]: the record of team t for week w.
  std::vector<std::vector<StatRecord>> records;
  std::vector<std::string> refusals;  // "line N: ...", one a refused row
};

// The records of one season's rows for a league of `teams` teams;
// `where_points` names where the scores are looked for ("schedule.dat").
SeasonRecords SeasonToDate(const std::vector<TeamGameRow>& rows, int teams, const PointsOf& points,
                           const std::string& where_points);
