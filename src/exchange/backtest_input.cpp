// gzr-data backtest, its input files: the games file and the statistics
// files read, each cut down to the columns the importers read and split by
// season.

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/backtest_internal.h"
#include "exchange/csv.h"
#include "exchange/exchange_internal.h"
#include "exchange/games_csv.h"
#include "exchange/team_stats.h"

namespace backtest {

namespace {

// The column that names a row's season, or -1.
int SeasonColumn(const CsvHeader& header) {
  const int column = header.Find("season");
  return column >= 0 ? column : header.Find("schedule_season");
}

// One row's season, 0 when it names none.
int SeasonOf(const CsvRow& row, int column) {
  return ParseCount(CsvField(row, column)).value_or(0);
}

std::string JoinRow(const std::vector<std::string>& fields) {
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) text += ',';
    text += CsvText(fields[i]);
  }
  return text;
}

// The columns gzr-data's importers read of the two games layouts and the
// team statistics layout.
constexpr std::array<std::string_view, 22> kReadColumns = {
    "season",          "game_type",       "week",
    "gameday",         "home_team",       "away_team",
    "home_score",      "away_score",      "spread_line",
    "total_line",      "schedule_season", "schedule_week",
    "schedule_date",   "team_home",       "team_away",
    "score_home",      "score_away",      "team_favorite_id",
    "spread_favorite", "over_under_line", "team",
    "opponent_team"};

bool ReadColumn(const std::string& name) {
  if (name == "season_type") return true;
  if (std::find(kTeamStatsFigures.begin(), kTeamStatsFigures.end(), name) !=
      kTeamStatsFigures.end()) {
    return true;
  }
  return std::find(kReadColumns.begin(), kReadColumns.end(), name) != kReadColumns.end();
}

InputExtract ExtractOf(const std::string& path, const CsvFile& csv) {
  InputExtract extract;
  extract.path = path;
  const CsvHeader header(csv.rows[0]);
  std::vector<int> kept;
  std::vector<std::string> names;
  for (int column = 0; column < header.Size(); ++column) {
    if (!ReadColumn(header.Name(column))) continue;
    kept.push_back(column);
    names.push_back(csv.rows[0].fields[static_cast<std::size_t>(column)]);
  }
  extract.header = JoinRow(names);
  const int season_column = SeasonColumn(header);
  std::vector<std::string> fields;
  for (std::size_t r = 1; r < csv.rows.size(); ++r) {
    const CsvRow& row = csv.rows[r];
    fields.clear();
    for (int column : kept) fields.emplace_back(CsvField(row, column));
    extract.rows[SeasonOf(row, season_column)].emplace_back(row.line, JoinRow(fields));
  }
  return extract;
}

}  // namespace

bool HasSeasons(const InputExtract& extract, int first, int last) {
  const auto from = extract.rows.lower_bound(first);
  return from != extract.rows.end() && from->first <= last;
}

// The rows of the seasons `first` to `last` as a file, each on the line it
// has in the user's file.
std::vector<std::string> RowsOfSeasons(const InputExtract& extract, int first, int last) {
  std::vector<const std::pair<int, std::string>*> rows;
  for (auto season = extract.rows.lower_bound(first);
       season != extract.rows.end() && season->first <= last; ++season) {
    for (const auto& row : season->second) rows.push_back(&row);
  }
  std::sort(rows.begin(), rows.end(), [](auto a, auto b) { return a->first < b->first; });
  std::vector<std::string> lines{extract.header};
  for (const auto* row : rows) {
    if (static_cast<int>(lines.size()) + 1 < row->first) {
      lines.resize(static_cast<std::size_t>(row->first) - 1);
    }
    lines.push_back(row->second);
  }
  return lines;
}

// What the files named are: one games file, any number of statistics files.
// False, with the exit code, when a file cannot be read or is neither.
bool ReadInputs(const BacktestOptions& options, GamesInput& games, std::vector<InputExtract>& stats,
                std::ostream& err, int& exit_code) {
  std::vector<std::string> refusals;
  bool have_games = false;
  for (const std::string& path : options.files) {
    auto csv = ReadCsvInput(path, err, exit_code);
    if (!csv) return false;
    if (csv->open_quote_line) {
      refusals.push_back(path + ": line " + std::to_string(*csv->open_quote_line) +
                         ": a quoted field is never closed (the file is cut off)");
      continue;
    }
    if (csv->rows.empty()) {
      refusals.push_back(path + " is empty");
      continue;
    }
    const CsvHeader header(csv->rows[0]);
    if (IsTeamStatsHeader(header)) {
      stats.push_back(ExtractOf(path, *csv));
      continue;
    }
    CsvGames read = ReadCsvGames(*csv);
    if (!read.layout) {
      refusals.push_back(path +
                         ": the header is no games file (games layout or scores-and-lines "
                         "layout) and no team statistics file (team stats layout)");
      continue;
    }
    if (have_games) {
      refusals.push_back(path + ": a second games file (" + games.file.path +
                         " is the first); a backtest reads one");
      continue;
    }
    have_games = true;
    games.file = ExtractOf(path, *csv);
    for (const CsvGame& game : read.games) {
      games.clubs[game.season].insert(NameKey(game.home));
      games.clubs[game.season].insert(NameKey(game.visitor));
    }
  }
  if (!have_games && refusals.empty()) {
    refusals.push_back("no games file among the files named");
  }
  if (!refusals.empty()) {
    err << "gzr-data: nothing was replayed:\n";
    for (const std::string& refusal : refusals) err << "  " << refusal << "\n";
    exit_code = kDataRefused;
    return false;
  }
  return true;
}

}  // namespace backtest
