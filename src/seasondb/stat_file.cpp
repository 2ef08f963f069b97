/*
 * Converts between 68-digit record lines and arrays of 26 numbers, and maps a week to its 30
 * lines. Reading works on lines the caller already holds: LineAt and FieldNumber turn missing
 * lines or characters into zeros, so a truncated file looks like unentered weeks. Writing builds
 * line replacements first and hands them to RewriteLines; no state is kept between calls.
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
    // Each field starts where the widths before it end: fields 1 to 4 start at characters 1, 3, 5
    // and 8.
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
    // A width of 0 reads as 0 and takes no characters, so the next field starts at the same
    // position.
    if (width > 0) position += width;
  }
  return record;
}

std::string JoinStatRecord(const StatRecord& record) {
  std::string line;
  line.reserve(kStatRecordLength);
  // ZeroPad limits as well as pads: 100 in a two-digit field becomes "99" and a negative becomes
  // zeros, so no value can shift the fields after it.
  for (int k = 0; k < kStatFieldCount; ++k) line += ZeroPad(record.fields[k], kStatFieldWidths[k]);
  return line;
}

std::vector<std::string> StatWeekBlock(std::span<const std::string> stat_lines, int week) {
  std::vector<std::string> block;
  block.reserve(kTeamCount);
  for (int n = 1; n <= kTeamCount; ++n) {
    block.emplace_back(week >= 1 && week <= kStatWeeks ? LineAt(stat_lines, StatLine(n, week))
                                                       : std::string_view{});
  }
  return block;
}

int WeekStateSum(std::span<const std::string> stat_lines, int week) {
  if (week < 1 || week > kStatWeeks) return 0;
  int sum = 0;
  for (int n = 1; n <= kTeamCount; ++n)
    sum += FieldNumber(LineAt(stat_lines, StatLine(n, week)), 1, 2);
  return sum;
}

WeekStats WeekStatsState(int sum, int week) {
  const int complete = kTeamCount * week;
  // For week 3 the full sum is 90: 29 entered teams give 87, which is Some. The test for a
  // positive sum keeps week 0, whose full sum is 0, from counting as All.
  if (sum == complete && sum > 0) return WeekStats::All;
  if (sum >= 1 && sum < complete) return WeekStats::Some;
  return WeekStats::None;
}

std::vector<std::string> EmptyStatFile() {
  return std::vector<std::string>(kStatLines, std::string(kStatRecordLength, '0'));
}

Result<std::vector<std::string>> ReadStatFile(const std::string& path) {
  return ReadLines(path);
}

std::vector<LineReplacement> StatWeekReplacements(int week, std::span<const std::string> records) {
  std::vector<LineReplacement> lines;
  if (week < 1 || week > kStatWeeks) return lines;
  lines.reserve(kTeamCount);
  for (int n = 1; n <= kTeamCount; ++n) {
    const std::string_view record = LineAt(records, n);
    // A missing record becomes 68 zeros, so its week field reads "00" and the team counts as
    // unentered.
    lines.push_back({StatLine(n, week), FitLine(record, kStatRecordLength)});
  }
  return lines;
}

Result<void> ReplaceStatWeek(const std::string& path, int week,
                             std::span<const std::string> records, StatBlockWriter writer) {
  if (week < 1 || week > kStatWeeks) return {};
  const std::vector<LineReplacement> lines = StatWeekReplacements(week, records);
  const auto temp_name =
      writer == StatBlockWriter::StatsEntry ? kStatEntryTempName : kStatImportTempName;
  return RewriteLines(path, temp_name, lines);
}
