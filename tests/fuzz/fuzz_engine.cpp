// Fuzz target for the prediction and the grading: a demo installation whose
// schedule, current statistics file and computer picks file are the input
// (its three parts), predicted, picked and graded for a week the input picks. Nothing may
// crash, and every result keeps its fixed form.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "fuzz_support.h"
#include "seasondb/seasondb.h"
#include "setup/setup.h"

namespace {

constexpr int kDemoYear = 2026;

// A demo installation in a folder of its own, made once; WorkDir points at it.
void MakeInstallation() {
  static bool made = false;
  if (made) return;
  made = true;
  const std::string folder = MakeFuzzFolder("gzr-fuzz-engine");
  Check(WriteInstallation(folder, BuildInstallation(kDemoYear, true, 1)).ok());
  SetWorkDir(folder);
  SetMissingStatsHook([](const MissingStatsReport& report) { Check(!report.message.empty()); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MakeInstallation();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parts = InputParts(text, 3);
  WriteFile(DataPath(kScheduleName), parts[0]);
  WriteFile(DataPath(StatFileName(SeasonCode(std::to_string(kDemoYear)))), parts[1]);
  WriteFile(DataPath(kComputerPicksName), parts[2]);

  // The week from the input's last byte: both ends of the season and past them.
  const int week = size > 0 ? data[size - 1] % 23 : 6;

  auto picks = MakeComputerPicks(kClassicLeague, week);
  Check(picks.ok());
  Check(picks.value().picks_line.size() == (week >= 1 && week <= kStatWeeks ? 45u : 0u) ||
        picks.value().games.empty());
  for (const auto& game : picks.value().games) {
    Check(game.slot >= 1 && game.slot <= kGameSlots);
    Check(game.field.size() == 3);
  }

  auto grades = GradeWeek(kClassicLeague, week);
  Check(grades.ok());
  const GradeCounts& counts = grades.value().counts;
  Check(counts.ats_wins >= 0 && counts.ats_losses >= 0 && counts.ou_wins >= 0);

  // A member's picks line taken from the statistics part, graded both ways.
  const auto schedule = ReadSchedule();
  Check(schedule.ok());
  const ScheduleWeek parsed = ParseScheduleWeek(kClassicLeague, schedule.value(), week);
  const std::string picks_line = FitLine(parts[1].substr(0, 45), 45);
  for (const GradeView view : {GradeView::Week, GradeView::Season}) {
    const WeekGrades member = GradePicksLine(parsed, picks_line, view);
    Check(member.counts.ats_wins + member.counts.ats_losses + member.counts.ats_ties <= kGameSlots);
  }
  (void)AtsCountsText(counts);
  (void)OuCountsText(counts);
  return 0;
}
