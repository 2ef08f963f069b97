// Fuzz target for the season file readers: any bytes, read as the lines of
// any season file (the team table, schedule, statistics, history, gzr.cfg,
// update.dat, users.dat, pick files and com_pick.dat, the rollover's and the
// import's journals), must parse without a crash, and every record rebuilt
// from what was parsed must keep its fixed length.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "seasondb/seasondb.h"
#include "seasondb/update_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = SplitLines(text);

  // Field readers at positions and widths taken from the input itself.
  for (std::size_t i = 0; i + 1 < size && i < 64; i += 2) {
    const int position = static_cast<int>(static_cast<std::int8_t>(data[i]));
    const int width = data[i + 1] % 12;
    const int value = FieldNumber(text, position, width);
    Check(value >= 0);
    Check(static_cast<int>(FieldText(text, position, width).size()) == (width > 0 ? width : 0));
    Check(ZeroPad(value, width).size() == static_cast<std::size_t>(width > 0 ? width : 0));
  }

  // Team table.
  const auto widths = StatWidths(lines);
  for (int n = 0; n <= kTeamCount + 1; ++n) (void)TeamName(lines, n);
  (void)ReadStrengthFactors(lines);
  const std::string year = SeasonYear(lines);
  Check(SeasonCode(year).size() == 2);
  Check(PreviousSeasonCode(year).size() == 2);
  (void)ConfirmedYear(year, 2001);

  // Schedule.
  // Weeks at both ends of the file, outside it, and one the input picks.
  const int picked_week = size > 0 ? data[0] % (kScheduleWeeks + 2) : 3;
  for (int w : {0, 1, kScheduleWeeks, kScheduleWeeks + 1, picked_week}) {
    const ScheduleWeek week = ParseScheduleWeek(kClassicLeague, lines, w);
    Check(JoinMatchups(kClassicLeague, week.matchups).size() == kMatchupLineLength);
    Check(JoinSides(kClassicLeague, week.sides).size() == kSidesLineLength);
    Check(JoinTotals(kClassicLeague, week.totals).size() == kTotalsLineLength);
    Check(JoinScores(kClassicLeague, week.scores).size() == kScoresLineLength);
    Check(JoinFormula(week.formula).size() == kFormulaLength);
    Check(ParseFormula(JoinFormula(week.formula)) == week.formula);
    (void)WeekGamesState(kClassicLeague, LineAt(lines, MatchupLine(w)));
    for (int g = 1; g <= kGameSlots; ++g) {
      Check(SidesDisplay(SidesGroup(LineAt(lines, SidesLine(w)), g)).size() == 4);
    }
  }

  // Statistics.
  for (const auto& line : lines) {
    const StatRecord fixed = SplitStatRecord(line);
    Check(JoinStatRecord(fixed).size() == kStatRecordLength);
    Check(JoinStatRecord(SplitStatRecord(JoinStatRecord(fixed))).size() == kStatRecordLength);
    (void)SplitStatRecordByWidths(line, widths);
  }
  for (int w : {0, 1, kStatWeeks, kStatWeeks + 1, picked_week}) {
    const int sum = WeekStateSum(kClassicLeague, lines, w);
    (void)WeekStatsState(kClassicLeague, sum, w);
    Check(StatWeekBlock(kClassicLeague, lines, w).size() == kTeamCount);
  }

  // History.
  const int seasons = HistorySeasonCount(lines);
  // The pair searched is the first matchup group of the input, so that
  // found games are reached, not only misses.
  const std::string_view first = LineAt(lines, 1);
  const int home = FieldNumber(first, 1, 2);
  const int visitor = FieldNumber(first, 3, 2);
  for (int block : {0, 1, seasons, seasons + 1}) {
    for (const auto& game : FindPairInSeason(kClassicLeague, lines, block, home, visitor)) {
      Check(game.week >= 1 && game.week <= kHistoryWeeks && game.slot >= 1 &&
            game.slot <= kGameSlots);
      Check(game.score_group.size() == 4 && game.sides_group.size() == 6);
    }
  }
  Check(HistoryBlockFromSchedule(kClassicLeague, lines).size() == kHistoryBlockLines);

  // Configuration.
  (void)RequiredPaths(lines);

  // Member list and pick files: the names read with any line end, the
  // file-name rule and the checks of a new member against the lines.
  const std::vector<std::string> members = SplitLines(text);
  for (const auto& line : members) Check(line.find_first_of("\r\n") == std::string::npos);
  // The pool holds at most 60 names; a few more reach every check.
  const std::vector<std::string> names = MemberNames(members);
  for (std::size_t i = 0; i < names.size() && i < 64; ++i) {
    const std::string& name = names[i];
    const std::string stored = StoredMemberName(name);
    Check(stored.size() == name.size());
    const std::string file = MemberFileName(stored);
    Check(file.size() == 12 && file.substr(8) == ".dat" && file[3] == '_');
    Check(MemberInitials(stored).size() == 3);
    Check(DisplayMemberName(stored).size() == stored.size());
    const std::span<const std::string> list(members.data(),
                                            std::min<std::size_t>(members.size(), 65));
    const NewMemberCheck check = CheckNewMember(stored, list, list);
    if (check == NewMemberCheck::Accepted) {
      Check(!IsKeptDataFile(file) && stored.find(' ') != std::string::npos);
    }
  }
  for (int week = 0; week <= kPickWeeks + 1; week += 13) {
    Check(FitLine(LineAt(members, week), kPickLineLength).size() == kPickLineLength);
  }

  // The rollover's journal: what parses writes back to the same text.
  if (const auto journal = ParseRolloverJournal(text)) {
    Check(JoinLines(RolloverJournalLines(*journal)) == text);
    Check(journal->block.size() == kHistoryBlockLines);
  }
  // The import's journal.
  if (const auto journal = ParseTogetherJournal(text)) {
    for (const auto& [temp, data_path] : journal->moves) Check(!temp.empty() && !data_path.empty());
  }

  // Weekly update: an accepted file gives records of exactly their lengths.
  const UpdateCheck update = ParseWeeklyUpdate(kClassicLeague, lines);
  if (update.fault == UpdateFault::None) {
    Check(update.update.week >= 1 && update.update.week <= kStatWeeks);
    for (const auto& record : update.update.stat_records) Check(record.size() == kStatRecordLength);
    Check(update.update.matchup_line.size() == kMatchupLineLength);
    Check(update.update.sides_line.size() == kSidesLineLength);
    Check(update.update.totals_line.size() == kTotalsLineLength);
    Check(update.update.scores_line.size() == kScoresLineLength);
  } else {
    Check(update.line >= 0 && update.line <= kClassicLeague.UpdateLines());
  }
  return 0;
}
