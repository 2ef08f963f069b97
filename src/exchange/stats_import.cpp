// gzr-data import-stats: the public team statistics layout (one row a team
// and game) as season-to-date records, or one row a team and week with its
// 25 statistics as columns named by the team table's prompts or by their
// numbers 1 to 25, into the season's statistics file.

#include <filesystem>
#include <map>
#include <ostream>
#include <tuple>

#include "exchange/csv.h"
#include "exchange/exchange_internal.h"
#include "exchange/games_csv.h"
#include "exchange/team_stats.h"

namespace {

// A figure of the team statistics layout: a whole number, maybe negative;
// empty is 0.
std::optional<long> ParseFigure(std::string_view text) {
  // An empty field returns 0 here, before front() is called, because front() on an empty view is
  // undefined.
  if (text.empty()) return 0;
  const bool negative = text.front() == '-';
  // The sign is taken off before ParseCount and put back on the result, so "-7" is parsed as 7 and
  // returned as -7.
  if (negative) text.remove_prefix(1);
  const auto value = ParseCount(text);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

// The scores of a season's weeks by their match-ups: `matchup_line(w)` and
// `score_line(w)` give a week's lines.
template <typename Lines>
PointsOf PointsFrom(const League& league, Lines lines, int weeks) {
  // Keyed by week, team and opponent. Each game goes in twice, once from each side with the points
  // swapped: team 3 at home to team 7 in week 2, ending 21 to 14, gives {2, 3, 7} -> {21, 14} and
  // {2, 7, 3} -> {14, 21}. A lookup therefore needn't know who was at home.
  std::map<std::tuple<int, int, int>, GamePoints> points;
  for (int week = 1; week <= weeks; ++week) {
    const auto [matchup_line, score_line] = lines(week);
    const Matchups matchups = ParseMatchups(league, matchup_line);
    const Scores scores = ParseScores(league, score_line);
    for (std::size_t g = 0; g < matchups.size(); ++g) {
      const Matchup& m = matchups[g];
      // A game without an entered score gets no entry, so its lookup yields nullopt and can be
      // told apart from a real 0 to 0.
      if (m.Empty() || !scores[g].Entered()) continue;
      points[{week, m.home, m.visitor}] = {scores[g].home, scores[g].visitor};
      points[{week, m.visitor, m.home}] = {scores[g].visitor, scores[g].home};
    }
  }
  // The map is captured by value because it is local to this function, while the returned function
  // is called after it has gone.
  return [points](int week, int team, int opponent) -> std::optional<GamePoints> {
    const auto found = points.find({week, team, opponent});
    if (found == points.end()) return std::nullopt;
    return found->second;
  };
}

// One statistics file's records taken into its lines; returns how many
// were written and kept, and the changes for --dry-run.
struct Merged {
  // Counts stored lines changed in memory; the file itself is written later by the caller, or not
  // at all in a dry run.
  int written = 0;
  // Counts entered records that differ from the import but were left alone because --replace was
  // not given.
  int kept = 0;
};
// Walks every team in weeks 1 to last_week and edits `lines` in place. The caller must have padded
// `lines` to the full length of a statistics file first, since the line number from StatLine is
// used as an index without a check. `names` must be in team number order, as its index gives the
// team.
Merged MergeRecords(const League& league, std::vector<std::string>& lines,
                    const SeasonRecords& season, const std::vector<std::string>& names,
                    bool replace, std::vector<std::string>& changes) {
  Merged merged;
  for (int week = 1; week <= season.last_week; ++week) {
    for (std::size_t t = 0; t < names.size(); ++t) {
      const int team = static_cast<int>(t) + 1;
      const std::string joined = JoinStatRecord(season.records[week - 1][t]);
      // Weeks, teams and file lines count from 1 but the vectors from 0, hence the - 1 here and on
      // the week above.
      std::string& stored = lines[StatLine(league, team, week) - 1];
      // The comparison is on the joined text, so a record that is already stored counts neither as
      // written nor as kept, and importing the same file again changes nothing.
      if (stored == joined) continue;
      const std::string team_week = "week " + std::to_string(week) + " " + names[t];
      // Only a record that was entered is protected; a blank one is filled with or without
      // --replace.
      if (SplitStatRecord(stored).Entered() && !replace) {
        changes.push_back(team_week + ": kept the entered record; --replace takes the file's");
        ++merged.kept;
      } else {
        stored = joined;
        changes.push_back(team_week + ": written");
        ++merged.written;
      }
    }
  }
  return merged;
}

// The public team statistics layout.
int RunTeamStats(const DataOptions& options, DataInput& input, std::ostream& out,
                 std::ostream& err) {
  // References, not a structured binding: the lambdas below use them.
  DataInstallation& installation = input.installation;
  TeamMatcher& matcher = input.matcher;
  CsvFile& csv = input.csv;
  std::vector<std::string>& fatal = input.fatal;
  // Row 0 exists, because RunImportStats refuses an empty file before it calls this function.
  const CsvHeader header(csv.rows[0]);
  const int year = installation.season_year;
  const std::string header_line = "line " + std::to_string(csv.rows[0].line) + ": ";
  // Looks up a column and notes a missing one in `fatal` instead of returning at once, so a single
  // run names all the missing columns. The negative index it then returns is not used, because the
  // check of `fatal` below ends the run first.
  auto column = [&](std::string_view name) {
    const int found = header.Find(name);
    if (found < 0) {
      fatal.push_back(header_line + "the header has no column \"" + std::string(name) + "\"");
    }
    return found;
  };
  const int season_column = column("season");
  const int week_column = column("week");
  const int team_column = column("team");
  const int type_column = column("season_type");
  const int opponent_column = column("opponent_team");
  std::array<int, kTeamStatsFigures.size()> figure_columns{};
  for (std::size_t f = 0; f < kTeamStatsFigures.size(); ++f) {
    figure_columns[f] = column(kTeamStatsFigures[f]);
  }
  if (!fatal.empty()) return Refuse(err, fatal, options);

  std::vector<std::string> refusals;
  std::map<int, std::vector<TeamGameRow>> seasons;  // this season and the one before
  std::map<int, int> passed_over;                   // other seasons: their rows
  UnknownTeams unknown;
  for (std::size_t i = 1; i < csv.rows.size(); ++i) {
    const CsvRow& row = csv.rows[i];
    const std::string where = "line " + std::to_string(row.line) + ": ";
    // The width is checked before any field is read, and a row that fails is refused whole.
    if (const std::string problem = RowWidthProblem(row, header); !problem.empty()) {
      refusals.push_back(where + problem);
      continue;
    }
    const auto season = ParseCount(CsvField(row, season_column));
    if (!season) {
      refusals.push_back(where + "the season \"" + std::string(CsvField(row, season_column)) +
                         "\" is no year");
      continue;
    }
    // Rows of other seasons are only counted, before their other fields are checked, so a bad week
    // in an old season is no refusal. With the season year 2024, rows of 2024 and 2023 go on and a
    // row of 2022 is counted.
    if (*season != year && *season != year - 1) {
      ++passed_over[*season];
      continue;
    }
    // Gathers everything wrong with this row, so that it makes one refusal with its faults joined
    // by "; " rather than one for each field.
    std::vector<std::string> faults;
    const std::string type = LowerCase(CsvField(row, type_column));
    // The type is checked but not stored: regular season and postseason rows go on alike and are
    // told apart only by their week.
    if (type != "reg" && type != "post") {
      faults.push_back("the season type \"" + std::string(CsvField(row, type_column)) +
                       "\" is neither REG nor POST");
    }
    TeamGameRow game;
    game.line = row.line;
    const auto week = ParseCount(CsvField(row, week_column));
    if (!week || *week < 1 || *week > installation.league.weeks) {
      faults.push_back("the week \"" + std::string(CsvField(row, week_column)) + "\" is not 1 to " +
                       std::to_string(installation.league.weeks));
    } else {
      game.week = *week;
    }
    for (std::size_t f = 0; f < kTeamStatsFigures.size(); ++f) {
      const std::string_view text = CsvField(row, figure_columns[f]);
      const auto figure = ParseFigure(text);
      if (!figure) {
        faults.push_back(std::string(kTeamStatsFigures[f]) + " \"" + std::string(text) +
                         "\" is no whole number");
      } else {
        game.figures[f] = *figure;
      }
    }
    // The pairs hold pointers into `game`, so one loop body fills in both the team and the
    // opponent. A name without a match leaves 0 there and is noted in `unknown`, even when the row
    // is also refused for other faults.
    for (const auto& [number, name_column] :
         {std::pair{&game.team, team_column}, std::pair{&game.opponent, opponent_column}}) {
      const std::string name(CsvField(row, name_column));
      const TeamMatch match = matcher.Match(name);
      if (match.team == 0) unknown.Add(name, row.line, match.reason);
      *number = match.team;
    }
    if (!faults.empty()) {
      std::string text = where;
      for (std::size_t f = 0; f < faults.size(); ++f) text += (f ? "; " : "") + faults[f];
      refusals.push_back(text);
      continue;
    }
    // The unmatched name is already in `unknown`, which is added to the refusals after the loop,
    // so the row is dropped here without a refusal of its own.
    if (game.team == 0 || game.opponent == 0) continue;
    seasons[*season].push_back(game);
  }
  // This has to come before the test for an empty result: a file whose rows all fail on team names
  // should be reported for those names, not as holding no row of the two seasons.
  unknown.AppendTo(refusals);
  if (seasons.empty() && refusals.empty()) {
    fatal.push_back(options.file + " holds no row of the " + std::to_string(year) +
                    " season or the " + std::to_string(year - 1) + " season");
  }

  // The points: this season's from the schedule, last season's from its
  // block of the history, the file's last.
  auto schedule = ReadSchedule();
  if (!schedule) return FileFailure(err, schedule.error());
  auto history = ReadHistory();
  if (!history) return FileFailure(err, history.error());
  const std::vector<std::string>& schedule_lines = schedule.value();
  const std::vector<std::string>& history_lines = history.value();
  const int blocks = HistorySeasonCount(history_lines);
  const std::vector<std::string> names = TeamNames(installation);

  struct Target {
    int season;
    std::string path;
    std::vector<std::string> lines;
    Merged merged;
    int last_week = 0;
  };
  // Both seasons are merged in memory first and held here, so that refusals from either are known
  // before any file is written.
  std::vector<Target> targets;
  std::vector<std::string> changes;
  // The map runs in ascending order, so last season is handled and reported before this one.
  for (const auto& [season, rows] : seasons) {
    const bool current = season == year;
    // Three sources are possible: the schedule for this season, the history for last season, and,
    // when the history has no block, a function that finds no points for any game.
    PointsOf points =
        current ? PointsFrom(
                      installation.league,
                      [&](int week) {
                        return std::pair{LineAt(schedule_lines, MatchupLine(week)),
                                         LineAt(schedule_lines, ScoresLine(week))};
                      },
                      installation.league.weeks)
        : blocks == 0
            ? PointsOf([](int, int, int) { return std::optional<GamePoints>(); })
            : PointsFrom(
                  installation.league,
                  [&](int week) {
                    const std::size_t count = history_lines.size();
                    return std::pair{
                        LineAt(history_lines, HistoryLine(count, blocks, HistoryMatchupLine(week))),
                        LineAt(history_lines, HistoryLine(count, blocks, HistoryScoresLine(week)))};
                  },
                  kHistoryWeeks);
    const std::string where_points =
        current ? "schedule.dat"
                : "the " + std::to_string(season) + " block of history.dat" +
                      (blocks == 0 ? " (history.dat holds no season)" : "");
    const SeasonRecords records =
        SeasonToDate(rows, installation.league.teams, points, where_points);
    // Refusals from summing up the season join those of the single rows, so CheckRefusals judges
    // them together.
    refusals.insert(refusals.end(), records.refusals.begin(), records.refusals.end());
    auto path = current ? CurrentStatPath() : PreviousStatPath();
    if (!path) return FileFailure(err, path.error());
    std::vector<std::string> lines;
    std::error_code ignored;
    // A statistics file that isn't there is no failure: `lines` stays empty and is filled wholly
    // from the blank file below.
    if (std::filesystem::exists(path.value(), ignored)) {
      auto stat_file = ReadStatFile(path.value());
      if (!stat_file) return FileFailure(err, stat_file.error());
      lines = std::move(stat_file).value();
    }
    const std::vector<std::string> empty = EmptyStatFile(installation.league);
    for (std::size_t i = lines.size(); i < empty.size(); ++i) lines.push_back(empty[i]);
    Target target{season, path.value(), std::move(lines), {}, records.last_week};
    target.merged =
        MergeRecords(installation.league, target.lines, records, names, options.replace, changes);
    targets.push_back(std::move(target));
  }
  // Last stop before writing. When it returns no value the run goes on, possibly with some rows
  // refused, which the return code at the end then tells.
  if (const auto refused = CheckRefusals(out, err, fatal, refusals, options)) return *refused;
  // Told as written only once it is.
  if (!options.dry_run) {
    for (const Target& target : targets) {
      // A season whose records were all unchanged or kept leaves its file untouched.
      if (target.merged.written == 0) continue;
      const auto done = WriteLinesAtomically(target.path, target.lines, WorkPath("import.tmp"));
      if (!done) return FileFailure(err, done.error());
    }
  }
  if (options.dry_run) {
    for (const std::string& change : changes) out << "  " << change << "\n";
  }
  for (const auto& [season, rows] : passed_over) {
    out << "gzr-data: " << rows << " rows of season " << season
        << " passed over (only this season and the one before are taken)\n";
  }
  for (const Target& target : targets) {
    out << "gzr-data: season " << target.season << ", weeks 1 to " << target.last_week << ": "
        << target.merged.written << " records" << (options.dry_run ? " would be" : "")
        << " written to " << target.path;
    if (target.merged.kept) out << ", " << target.merged.kept << " entered records kept";
    out << (options.dry_run ? "; nothing was written\n" : "\n");
  }
  // Refused rows change the return code; rows passed over for their season do not.
  return refusals.empty() ? kDataOk : kDataPassedOver;
}

// The smallest number too wide for a field of `width` digits: for 3 it is 10 * 10 * 10 = 1000, so
// 999 fits and 1000 does not.
long Limit(int width) {
  long limit = 1;
  for (int i = 0; i < width; ++i) limit *= 10;
  return limit;
}

}  // namespace

// Opens the input and picks the layout by the header: the public team statistics go to
// RunTeamStats, anything else is read here as one finished record a team and week. Rows are merged
// into the current season's lines in memory, then refusals are judged, and only then is the file
// written.
int RunImportStats(const DataOptions& options, std::ostream& out, std::ostream& err) {
  int code = kDataOk;
  // On failure OpenInput leaves the return code in `code`.
  auto input = OpenInput(options, err, code);
  if (!input) return code;
  auto& [installation, matcher, csv, fatal] = *input;
  if (csv.rows.empty()) {
    fatal.push_back(options.file + " is empty");
    return Refuse(err, fatal, options);
  }
  const CsvHeader header(csv.rows[0]);
  // Decided before the statistic columns are looked up, as the public layout would otherwise be
  // refused for lacking them.
  if (IsTeamStatsHeader(header)) return RunTeamStats(options, *input, out, err);
  const int team_column = header.Find("team");
  const int week_column = header.Find("week");
  std::array<int, kStatPromptCount> stat_columns{};
  for (int k = 1; k <= kStatPromptCount; ++k) {
    const StatPrompt prompt = StatPromptOf(installation.team_table, k);
    // The number is tried first, so if a header has both "7" and the prompt of statistic 7, the
    // column "7" is used.
    int column = header.Find(std::to_string(k));
    if (column < 0) column = header.Find(prompt.prompt);
    stat_columns[k - 1] = column;
    if (column < 0) {
      fatal.push_back("line " + std::to_string(csv.rows[0].line) +
                      ": the header has no column for statistic " + std::to_string(k) + " (\"" +
                      prompt.prompt + "\" or \"" + std::to_string(k) + "\")");
    }
  }
  if (team_column < 0 || week_column < 0) {
    fatal.push_back("line " + std::to_string(csv.rows[0].line) +
                    ": the header needs the columns \"team\" and \"week\"");
  }
  // Past this point the columns are all found, so no negative index reaches CsvField.
  if (!fatal.empty()) return Refuse(err, fatal, options);
  std::vector<std::string> refusals;  // of rows

  auto stat_path = CurrentStatPath();
  if (!stat_path) return FileFailure(err, stat_path.error());
  auto stat_file = ReadStatFile(stat_path.value());
  if (!stat_file) return FileFailure(err, stat_file.error());
  std::vector<std::string> lines = std::move(stat_file).value();
  const std::vector<std::string> empty = EmptyStatFile(installation.league);
  for (std::size_t i = lines.size(); i < empty.size(); ++i) lines.push_back(empty[i]);

  const std::vector<std::string> names = TeamNames(installation);
  // Keyed by the stat line, so two spellings of one team in the same week count as the same
  // record. Only rows that pass every check are entered, so a refused row does not block a later
  // good one.
  std::map<int, int> seen;  // stat line -> CSV line
  UnknownTeams unknown;
  int written = 0;
  int kept = 0;
  std::vector<std::string> changes;
  for (std::size_t i = 1; i < csv.rows.size(); ++i) {
    const CsvRow& row = csv.rows[i];
    const std::string where = "line " + std::to_string(row.line) + ": ";
    if (const std::string problem = RowWidthProblem(row, header); !problem.empty()) {
      refusals.push_back(where + problem);
      continue;
    }
    const std::string team_name(CsvField(row, team_column));
    const TeamMatch team = matcher.Match(team_name);
    if (team.team == 0) {
      unknown.Add(team_name, row.line, team.reason);
      continue;
    }
    const auto week = ParseCount(CsvField(row, week_column));
    if (!week || *week < 1 || *week > installation.league.weeks) {
      refusals.push_back(where + "the week \"" + std::string(CsvField(row, week_column)) +
                         "\" is not 1 to " + std::to_string(installation.league.weeks));
      continue;
    }
    StatRecord record;
    // Field 0 holds the week and statistic k sits at index k, which is why the widths are indexed
    // by k while stat_columns uses k - 1.
    record.fields[0] = *week;
    // The loop goes on after a bad value, so every faulty statistic of the row gets its own
    // refusal; the row is dropped afterwards.
    bool good = true;
    for (int k = 1; k <= kStatPromptCount; ++k) {
      const std::string_view value_text = CsvField(row, stat_columns[k - 1]);
      const auto value = ParseCount(value_text);
      const int width = kStatFieldWidths[static_cast<std::size_t>(k)];
      const std::string what = "statistic " + std::to_string(k) + " (" +
                               StatPromptOf(installation.team_table, k).prompt + ") ";
      if (!value) {
        refusals.push_back(where + what + "\"" + std::string(value_text) + "\" is no whole number");
        good = false;
      } else if (*value >= Limit(width)) {
        refusals.push_back(where + what + std::to_string(*value) + " is wider than its " +
                           std::to_string(width) + " digits");
        good = false;
      } else {
        record.fields[static_cast<std::size_t>(k)] = *value;
      }
    }
    if (!good) continue;
    const int line = StatLine(installation.league, team.team, *week);
    // The first row for a team and week wins; a later one is refused even if its figures are the
    // same.
    if (const auto before = seen.find(line); before != seen.end()) {
      refusals.push_back(where + names[team.team - 1] + " in week " + std::to_string(*week) +
                         " again (first on line " + std::to_string(before->second) + ")");
      continue;
    }
    seen[line] = row.line;
    const std::string joined = JoinStatRecord(record);
    std::string& stored = lines[line - 1];
    const std::string team_week = "week " + std::to_string(*week) + " " + names[team.team - 1];
    if (stored == joined) {
      changes.push_back(team_week + ": unchanged");
    } else if (SplitStatRecord(stored).Entered() && !options.replace) {
      changes.push_back(team_week + ": kept the entered record; --replace takes the file's");
      ++kept;
    } else {
      // Changes only the copy in memory; the file follows after CheckRefusals.
      stored = joined;
      changes.push_back(team_week + ": written");
      ++written;
    }
  }
  unknown.AppendTo(refusals);
  if (const auto refused = CheckRefusals(out, err, fatal, refusals, options)) return *refused;
  // Taken after the unknown teams are added, so an unmatched name also leads to kDataPassedOver.
  const int finished = refusals.empty() ? kDataOk : kDataPassedOver;
  // Told as written only once it is.
  if (!options.dry_run && written > 0) {
    const auto done = WriteLinesAtomically(stat_path.value(), lines, WorkPath("import.tmp"));
    if (!done) return FileFailure(err, done.error());
  }
  if (options.dry_run) {
    // The changes are gathered in every run but listed only here; a real run prints just the
    // totals.
    for (const std::string& change : changes) out << "  " << change << "\n";
  }
  out << "gzr-data: " << written << " records" << (options.dry_run ? " would be" : "")
      << " written to " << stat_path.value();
  if (kept) out << ", " << kept << " entered records kept";
  out << (options.dry_run ? "; nothing was written\n" : "\n");
  return finished;
}
