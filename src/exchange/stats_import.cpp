// gzr-data import-stats: one row a team and week, its 25 statistics as
// columns named by the team table's prompts or by their numbers 1 to 25,
// into the season's statistics file.

#include <map>
#include <ostream>

#include "exchange/csv.h"
#include "exchange/exchange_internal.h"
#include "exchange/games_csv.h"

namespace {

long Limit(int width) {
  long limit = 1;
  for (int i = 0; i < width; ++i) limit *= 10;
  return limit;
}

}  // namespace

int RunImportStats(const DataOptions& options, std::ostream& out, std::ostream& err) {
  int code = kDataOk;
  auto input = OpenInput(options, err, code);
  if (!input) return code;
  auto& [installation, matcher, csv, refusals] = *input;  // problems of the file
  if (csv.rows.empty()) {
    refusals.push_back(options.file + " is empty");
    return Refuse(err, refusals, options);
  }
  const CsvHeader header(csv.rows[0]);
  const int team_column = header.Find("team");
  const int week_column = header.Find("week");
  std::array<int, kStatPromptCount> stat_columns{};
  for (int k = 1; k <= kStatPromptCount; ++k) {
    const StatPrompt prompt = StatPromptOf(installation.team_table, k);
    int column = header.Find(std::to_string(k));
    if (column < 0) column = header.Find(prompt.prompt);
    stat_columns[k - 1] = column;
    if (column < 0) {
      refusals.push_back("line " + std::to_string(csv.rows[0].line) +
                         ": the header has no column for statistic " + std::to_string(k) + " (\"" +
                         prompt.prompt + "\" or \"" + std::to_string(k) + "\")");
    }
  }
  if (team_column < 0 || week_column < 0) {
    refusals.push_back("line " + std::to_string(csv.rows[0].line) +
                       ": the header needs the columns \"team\" and \"week\"");
  }
  if (!refusals.empty()) return Refuse(err, refusals, options);

  auto stat_path = CurrentStatPath();
  if (!stat_path) return FileFailure(err, stat_path.error());
  auto stat_file = ReadStatFile(stat_path.value());
  if (!stat_file) return FileFailure(err, stat_file.error());
  std::vector<std::string> lines = std::move(stat_file).value();
  const std::vector<std::string> empty = EmptyStatFile();
  for (std::size_t i = lines.size(); i < empty.size(); ++i) lines.push_back(empty[i]);

  const std::vector<std::string> names = TeamNames(installation);
  std::map<int, int> seen;  // stat line -> CSV line
  UnknownTeams unknown;
  int written = 0;
  int kept = 0;
  std::vector<std::string> changes;
  for (std::size_t i = 1; i < csv.rows.size(); ++i) {
    const CsvRow& row = csv.rows[i];
    const std::string where = "line " + std::to_string(row.line) + ": ";
    if (static_cast<int>(row.fields.size()) != header.Size()) {
      refusals.push_back(where + "the row has " + std::to_string(row.fields.size()) +
                         " fields, the header " + std::to_string(header.Size()));
      continue;
    }
    const std::string team_name(CsvField(row, team_column));
    const TeamMatch team = matcher.Match(team_name);
    if (team.team == 0) {
      unknown.Add(team_name, row.line, team.reason);
      continue;
    }
    const auto week = ParseCount(CsvField(row, week_column));
    if (!week || *week < 1 || *week > kStatWeeks) {
      refusals.push_back(where + "the week \"" + std::string(CsvField(row, week_column)) +
                         "\" is not 1 to 21");
      continue;
    }
    StatRecord record;
    record.fields[0] = *week;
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
    const int line = StatLine(team.team, *week);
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
      stored = joined;
      changes.push_back(team_week + ": written");
      ++written;
    }
  }
  unknown.AppendTo(refusals);
  if (!refusals.empty()) return Refuse(err, refusals, options);
  if (options.dry_run) {
    for (const std::string& change : changes) out << "  " << change << "\n";
  }
  out << "gzr-data: " << written << " records" << (options.dry_run ? " would be" : "")
      << " written to " << stat_path.value();
  if (kept) out << ", " << kept << " entered records kept";
  out << (options.dry_run ? "; nothing was written\n" : "\n");
  if (options.dry_run || written == 0) return kDataOk;
  const auto done = WriteLinesAtomically(stat_path.value(), lines, WorkPath("import.tmp"));
  return done ? kDataOk : FileFailure(err, done.error());
}
