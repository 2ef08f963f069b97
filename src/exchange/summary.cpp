// gzr-data summary: the season's records against the spread and the total,
// for the computer and every pool member, with what they would have won at
// the usual price of -110 (1.10 units risked to win 1).

#include <ostream>

#include "exchange/betting_record.h"
#include "exchange/exchange_internal.h"

namespace {

// Name and both records must come out at the widths the heading in RunSummary assumes: 22
// characters of name, then the spread columns, then the bar before the totals.
std::string Row(std::string who, const GradeCounts& counts) {
  // The first resize only cuts and the second only pads, so a 30-character name loses 8 characters
  // and "computer" gains 14 blanks.
  if (who.size() > 22) who.resize(22);
  who.resize(22, ' ');
  return who + BettingRecord(counts.ats_wins, counts.ats_losses, counts.ats_ties, {}) + "  |" +
         BettingRecord(counts.ou_wins, counts.ou_losses, counts.ou_ties, {});
}

}  // namespace

int RunSummary(const DataOptions&, std::ostream& out, std::ostream& err) {
  int code = kDataOk;
  const auto installation = OpenInstallation(err, code);
  if (!installation) return code;
  GradeCounts computer;
  int stored_weeks = 0;
  int made_weeks = 0;
  std::vector<ScheduleWeek> weeks;
  {
    MissingStatsCounter missing(err);
    for (int week = 1; week <= installation->league.weeks; ++week) {
      auto schedule = ReadScheduleWeek(installation->league, week);
      if (!schedule) return FileFailure(err, schedule.error());
      // Stored before the skip below, because the members' loop reads weeks[week - 1] and needs an
      // entry for each week, including week 1 and weeks without games.
      weeks.push_back(schedule.value());
      bool any = false;
      for (const Matchup& m : schedule.value().matchups) any = any || !m.Empty();
      if (week == 1 || !any) continue;  // week 1 has no computer picks
      auto picks = ReadComputerWeek(installation->league, week, false);
      if (!picks) return FileFailure(err, picks.error());
      // The conditional picks which of the two counters is incremented, so each graded week lands
      // in exactly one of them.
      ++(picks.value().stored ? stored_weeks : made_weeks);
      computer.Add(
          GradePicksLine(weeks.back(), picks.value().picks_line, GradeView::Season).counts);
    }
  }
  // Read before the first line goes to `out`, so a failure here ends the command without half a
  // table.
  auto members = ReadMemberNames();
  if (!members) return FileFailure(err, members.error());

  out << "Season " << installation->season_year
      << ": graded games only; the computer from week 2, members from week 1\n";
  out << "Break-even at -110: 52.38% (1.10 units risked to win 1 unit)\n";
  out << "Computer picks: " << stored_weeks << (stored_weeks == 1 ? " week" : " weeks")
      << " as stored, " << made_weeks << (made_weeks == 1 ? " week" : " weeks")
      << " made now from the files\n\n";
  const std::string columns = "   won lost tied   win %    units     ROI";
  out << std::string(22, ' ') << "against the spread" << std::string(25, ' ') << "|  totals\n";
  out << "who" << std::string(19, ' ') << columns << "  |" << columns << "\n";
  out << Row("computer", computer) << "\n";
  for (const std::string& member : members.value()) {
    auto picks = ReadPickFile(installation->league, member);
    // A failed read of a member's picks does not end the command: the member is graded on an empty
    // pick file and still gets a row.
    const std::vector<std::string> lines =
        picks ? std::move(picks).value() : EmptyPickFile(installation->league);
    GradeCounts counts;
    for (int week = 1; week <= installation->league.weeks; ++week) {
      counts.Add(GradePicksLine(weeks[week - 1], LineAt(lines, week), GradeView::Season).counts);
    }
    out << Row(DisplayMemberName(member), counts) << "\n";
  }
  return kDataOk;
}
