/*
 * Converts statistics lines to numbers and back, and reads, judges and replaces one week's block
 * of them. The block functions work on the file's lines in memory, as ReadStatFile gives them, and
 * find a record through StatLine, so the league passed in must be the one the file was laid out
 * for. ReplaceStatWeek is the one writer: it has the replacement lines built and hands them to
 * RewriteLines.
 */
#include "seasondb/stat_file.h"

#include <numeric>

#include "seasondb/atomic_rewrite.h"
#include "seasondb/text_file.h"

static_assert(std::accumulate(kStatFieldWidths.begin(), kStatFieldWidths.end(), 0) ==
                  kStatRecordLength,
              "the fixed field widths must fill the 68-character record");

StatRecord SplitStatRecord(std::string_view line) {
  StatRecord record;
  int position = 1;
  for (int k = 0; k < kStatFieldCount; ++k) {
    record.fields[k] = FieldNumber(line, position, kStatFieldWidths[k]);
    position += kStatFieldWidths[k];
  }
  return record;
}

StatRecord SplitStatRecordByWidths(std::string_view line,
                                   std::span<const int, kStatPromptCount> widths) {
  StatRecord record;
  record.fields[0] = FieldNumber(line, 1, 2);
  int position = 3;
  for (int k = 1; k < kStatFieldCount; ++k) {
    const int width = widths[k - 1];
    record.fields[k] = FieldNumber(line, position, width);
    // A prompt without a width digit comes in as width 0 and takes no characters, so the next
    // field starts at the same position.
    if (width > 0) position += width;
  }
  return record;
}

std::string JoinStatRecord(const StatRecord& record) {
  std::string line;
  line.reserve(kStatRecordLength);
  for (int k = 0; k < kStatFieldCount; ++k) line += ZeroPad(record.fields[k], kStatFieldWidths[k]);
  return line;
}

namespace {

bool ValidWeek(const League& league, int week) {
  return week >= 1 && week <= league.weeks;
}

}  // namespace

std::vector<std::string> StatWeekBlock(const League& league,
                                       std::span<const std::string> stat_lines, int week) {
  std::vector<std::string> block;
  block.reserve(static_cast<std::size_t>(league.teams));
  // A week out of range still gives N lines, all empty; without the check week 0 would ask for
  // line n - N, below 1.
  for (int n = 1; n <= league.teams; ++n) {
    block.emplace_back(ValidWeek(league, week) ? LineAt(stat_lines, StatLine(league, n, week))
                                               : std::string_view{});
  }
  return block;
}

int WeekStateSum(const League& league, std::span<const std::string> stat_lines, int week) {
  if (!ValidWeek(league, week)) return 0;
  int sum = 0;
  for (int n = 1; n <= league.teams; ++n)
    sum += FieldNumber(LineAt(stat_lines, StatLine(league, n, week)), 1, 2);
  return sum;
}

WeekStats WeekStatsState(const League& league, int sum, int week) {
  // Entered records each add the week number and unentered ones 0. With 30 teams in week 3
  // complete is 90: 12 entered records sum to 36, which is Some, and 91 fits no state and reads as
  // None.
  const int complete = league.teams * week;
  if (sum == complete && sum > 0) return WeekStats::All;
  if (sum >= 1 && sum < complete) return WeekStats::Some;
  return WeekStats::None;
}

std::vector<std::string> EmptyStatFile(const League& league) {
  return std::vector<std::string>(static_cast<std::size_t>(league.StatLines()),
                                  std::string(kStatRecordLength, '0'));
}

Result<std::vector<std::string>> ReadStatFile(const std::string& path) {
  return ReadLines(path);
}

std::vector<LineReplacement> StatWeekReplacements(const League& league, int week,
                                                  std::span<const std::string> records) {
  std::vector<LineReplacement> lines;
  if (!ValidWeek(league, week)) return lines;
  lines.reserve(static_cast<std::size_t>(league.teams));
  for (int n = 1; n <= league.teams; ++n) {
    const std::string_view record = LineAt(records, n);
    lines.push_back({StatLine(league, n, week), FitLine(record, kStatRecordLength)});
  }
  return lines;
}

Result<void> ReplaceStatWeek(const League& league, const std::string& path, int week,
                             std::span<const std::string> records, StatBlockWriter writer) {
  if (!ValidWeek(league, week)) return {};
  const std::vector<LineReplacement> lines = StatWeekReplacements(league, week, records);
  // The name matters after a stop: RemoveStrayTemporaries keeps stats.tmp while the import journal
  // is present, but removes stat.tmp regardless.
  const auto temp_name =
      writer == StatBlockWriter::StatsEntry ? kStatEntryTempName : kStatImportTempName;
  return RewriteLines(path, temp_name, lines);
}
