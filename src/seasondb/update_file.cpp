// The weekly update file: checking it whole and splitting it into records.

#include "seasondb/update_file.h"

#include <algorithm>

#include "seasondb/schedule_file.h"
#include "seasondb/stat_file.h"
#include "seasondb/text_file.h"

namespace {

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

UpdateCheck Refused(UpdateFault fault, int line) {
  UpdateCheck check;
  check.fault = fault;
  check.line = line;
  return check;
}

}  // namespace

int UpdateLineLength(int line_number) {
  if (line_number >= kUpdateFirstStatLine && line_number < kUpdateFirstStatLine + kTeamCount) {
    return kStatRecordLength;
  }
  switch (line_number) {
    case kUpdateMatchupLine:
      return kMatchupLineLength;
    case kUpdateSidesLine:
      return kSidesLineLength;
    case kUpdateTotalsLine:
      return kTotalsLineLength;
    case kUpdateScoresLine:
      return kScoresLineLength;
    default:
      return 0;
  }
}

UpdateCheck ParseWeeklyUpdate(std::span<const std::string> lines) {
  if (lines.size() < static_cast<std::size_t>(kUpdateLines)) {
    return Refused(UpdateFault::TooFewLines, 0);
  }

  const std::string_view week_text = LineAt(lines, 1);
  if (week_text.empty() || week_text.size() > 2 || !AllDigits(week_text)) {
    return Refused(UpdateFault::BadWeek, 1);
  }
  const int week = FieldNumber(week_text, 1, static_cast<int>(week_text.size()));
  if (week < 1 || week > kStatWeeks) return Refused(UpdateFault::BadWeek, 1);

  // A statistics line may run on past its record (only the first 68
  // characters are the record); the schedule lines must be exactly their
  // block's length, since they replace whole lines of schedule.dat.
  for (int n = kUpdateFirstStatLine; n <= kUpdateLines; ++n) {
    const std::string_view line = LineAt(lines, n);
    const auto length = static_cast<std::size_t>(UpdateLineLength(n));
    const bool stat_line = n < kUpdateMatchupLine;
    if (line.size() < length || (!stat_line && line.size() != length)) {
      return Refused(UpdateFault::WrongLength, n);
    }
    if (!AllDigits(line.substr(0, length))) return Refused(UpdateFault::NotDigits, n);
  }

  UpdateCheck check;
  check.update.week = week;
  for (int team = 1; team <= kTeamCount; ++team) {
    check.update.stat_records[team - 1] =
        std::string(LineAt(lines, kUpdateFirstStatLine + team - 1).substr(0, kStatRecordLength));
  }
  check.update.matchup_line = std::string(LineAt(lines, kUpdateMatchupLine));
  check.update.sides_line = std::string(LineAt(lines, kUpdateSidesLine));
  check.update.totals_line = std::string(LineAt(lines, kUpdateTotalsLine));
  check.update.scores_line = std::string(LineAt(lines, kUpdateScoresLine));
  return check;
}
