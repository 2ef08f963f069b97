// The empty season files of an installation, in the sizes of its league.

#include "seasondb/pick_file.h"
#include "seasondb/schedule_file.h"
#include "seasondb/stat_file.h"
#include "setup/setup_internal.h"

namespace {

void AddZeroLines(std::vector<std::string>& lines, int count, int length) {
  for (int i = 0; i < count; ++i) lines.emplace_back(static_cast<std::size_t>(length), '0');
}

}  // namespace

std::vector<std::string> EmptyLeagueSchedule(const League& league) {
  const int slots = league.slots;
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(league.ScheduleLines()));
  AddZeroLines(lines, kScheduleWeeks, 4 * slots);  // matchups
  AddZeroLines(lines, kScheduleWeeks, 6 * slots);  // sides
  AddZeroLines(lines, kScheduleWeeks, 3 * slots);  // totals
  AddZeroLines(lines, kScheduleWeeks, 4 * slots);  // scores
  AddZeroLines(lines, kScheduleWeeks * slots, kAdjustmentLength);
  AddZeroLines(lines, kScheduleWeeks, kFormulaLength);
  return lines;
}

std::vector<std::string> EmptyLeagueStatFile(const League& league) {
  return std::vector<std::string>(static_cast<std::size_t>(league.StatLines()),
                                  std::string(kStatRecordLength, '0'));
}

std::vector<std::string> EmptyLeaguePickFile(const League& league) {
  return std::vector<std::string>(
      kPickWeeks, std::string(static_cast<std::size_t>(league.PickLineLength()), '0'));
}
