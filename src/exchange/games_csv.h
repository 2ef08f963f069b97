#pragma once
// The games of a public data file, in either of its two layouts, told apart
// by the header:
// - the scores-and-lines layout: schedule_season, schedule_week (a number,
//   or Wildcard, Division, Conference, Superbowl), team_home, team_away,
//   score_home, score_away, team_favorite_id (a club abbreviation or PICK),
//   spread_favorite (negative or 0), over_under_line, dates M/D/YYYY;
// - the games layout: season, game_type (REG, WC, DIV, CON, SB), week,
//   gameday (YYYY-MM-DD), home_team, away_team, home_score, away_score,
//   spread_line (positive when the home team is favoured), total_line.
// Regular season weeks keep their numbers. A play-off round of the
// scores-and-lines layout goes to the season's last regular week + 1 (wild
// card) to + 4 (the final), whatever other rounds the file holds; the games
// layout's play-off weeks keep their numbers. Empty fields are values not
// known: no line, no total, a game not played.

#include <optional>
#include <string>
#include <vector>

#include "exchange/csv.h"

enum class CsvLayout { ScoresAndLines, Games };

enum class LineKind { None, PickEm, Home, Visitor };

struct CsvGame {
  int line = 0;  // the CSV line of the row
  int season = 0;
  int week = 0;      // 1.. as the schedule numbers it
  long date = 0;     // YYYYMMDD
  std::string home;  // the names as the file writes them
  std::string visitor;
  std::string favourite;  // the favourite's name or abbreviation ("" when the layout has none)
  LineKind line_kind = LineKind::None;
  int spread_tenths = 0;  // the favourite's points, tenths
  std::optional<int> total_tenths;
  std::optional<int> home_score;  // both set for a game played
  std::optional<int> visitor_score;
};

struct CsvGames {
  std::optional<CsvLayout> layout;    // empty: the header is neither layout
  std::vector<CsvGame> games;         // in file order
  std::vector<std::string> refusals;  // "line N: reason", one per bad row
  // The season of each refusal's row, 0 when it is not known (a row cut
  // off, a season that is no year): a bad row of a season not imported
  // need not stop an import.
  std::vector<int> refusal_seasons;
};

// The refusals of rows whose season is not known or passes `wanted`.
template <typename Wanted>
std::vector<std::string> RefusalsOf(const CsvGames& games, Wanted wanted) {
  std::vector<std::string> refusals;
  for (std::size_t i = 0; i < games.refusals.size(); ++i) {
    const int season = i < games.refusal_seasons.size() ? games.refusal_seasons[i] : 0;
    if (season == 0 || wanted(season)) refusals.push_back(games.refusals[i]);
  }
  return refusals;
}

CsvGames ReadCsvGames(const CsvFile& file);

// A decimal text ("-9.5", "48", "+3") in tenths; nothing when it is no such
// number or has more than one decimal.
std::optional<int> ParseTenths(std::string_view text);
// A whole number of digits only; nothing otherwise.
std::optional<int> ParseCount(std::string_view text);
// "A-B" or "A" (A to A) within `lowest` to `highest`, A not after B.
std::optional<std::pair<int, int>> ParseRange(std::string_view text, int lowest, int highest);
