// The weekly update file: checking it whole and splitting it into records.

#include "seasondb/update_file.h"

#include <algorithm>

#include "seasondb/paths.h"
#include "seasondb/schedule_file.h"
#include "seasondb/seasondb_internal.h"
#include "seasondb/stat_file.h"
#include "seasondb/text_file.h"

namespace {

// True for empty text as well, so a caller that needs at least one digit has to test for emptiness
// itself.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Leaves the update at its defaults, so a refused file hands no partly filled records to the
// caller.
UpdateCheck Refused(UpdateFault fault, int line) {
  UpdateCheck check;
  check.fault = fault;
  check.line = line;
  return check;
}

}  // namespace

int UpdateLineLength(const League& league, int line_number) {
  if (line_number >= kUpdateFirstStatLine && line_number < UpdateMatchupLine(league)) {
    return kStatRecordLength;
  }
  if (line_number == UpdateMatchupLine(league)) return league.MatchupLineLength();
  if (line_number == UpdateSidesLine(league)) return league.SidesLineLength();
  if (line_number == UpdateTotalsLine(league)) return league.TotalsLineLength();
  if (line_number == UpdateScoresLine(league)) return league.ScoresLineLength();
  return 0;
}

namespace {

UpdateCheck CheckForLeague(const League& league, std::span<const std::string> lines) {
  // Comes first because LineAt answers an absent line with an empty one: past this point every
  // line up to UpdateLines() really exists. Extra lines are accepted and ignored.
  if (lines.size() < static_cast<std::size_t>(league.UpdateLines())) {
    return Refused(UpdateFault::TooFewLines, 0);
  }

  const std::string_view week_text = LineAt(lines, 1);
  // The empty test is needed because AllDigits passes empty text. A blank or a sign beside the
  // digit refuses the week, while "07" is accepted as week 7.
  if (week_text.empty() || week_text.size() > 2 || !AllDigits(week_text)) {
    return Refused(UpdateFault::BadWeek, 1);
  }
  // The width is the text's own size because FieldNumber reads missing characters as "0": "7" read
  // two wide would give 70.
  const int week = FieldNumber(week_text, 1, static_cast<int>(week_text.size()));
  if (week < 1 || week > league.weeks) return Refused(UpdateFault::BadWeek, 1);

  // Every record is exactly its length: a longer line is no record of this
  // layout, and the lines replace whole lines of the season files.
  for (int n = kUpdateFirstStatLine; n <= league.UpdateLines(); ++n) {
    const std::string_view line = LineAt(lines, n);
    const auto length = static_cast<std::size_t>(UpdateLineLength(league, n));
    // Length is tested before content, so an empty line is reported as WrongLength and not passed
    // by AllDigits. The first bad line ends the check.
    if (line.size() != length) return Refused(UpdateFault::WrongLength, n);
    if (!AllDigits(line)) return Refused(UpdateFault::NotDigits, n);
  }
  const int matchup_line = UpdateMatchupLine(league);
  const Matchups games = ParseMatchups(league, LineAt(lines, matchup_line));
  for (int g = 1; g <= league.slots; ++g) {
    const Matchup& game = games[g - 1];
    if (game.Empty()) continue;
    // The range is tested before the two teams are compared, so a slot naming the same outside
    // number twice is a BadTeam. Both faults report the matchup line, not the slot.
    const auto in_league = [&league](int team) { return team >= 1 && team <= league.teams; };
    if (!in_league(game.home) || !in_league(game.visitor)) {
      return Refused(UpdateFault::BadTeam, matchup_line);
    }
    if (game.home == game.visitor) return Refused(UpdateFault::SameTeams, matchup_line);
  }

  UpdateCheck check;
  check.update.week = week;
  check.update.stat_records.reserve(static_cast<std::size_t>(league.teams));
  for (int team = 1; team <= league.teams; ++team) {
    // Team t stands on line t + 1. The records and the four lines below are copied into strings,
    // so the update stays valid after `lines` is gone.
    check.update.stat_records.emplace_back(
        LineAt(lines, kUpdateFirstStatLine + team - 1).substr(0, kStatRecordLength));
  }
  check.update.matchup_line = std::string(LineAt(lines, matchup_line));
  check.update.sides_line = std::string(LineAt(lines, UpdateSidesLine(league)));
  check.update.totals_line = std::string(LineAt(lines, UpdateTotalsLine(league)));
  check.update.scores_line = std::string(LineAt(lines, UpdateScoresLine(league)));
  return check;
}

}  // namespace

UpdateCheck ParseWeeklyUpdate(const League& league, std::span<const std::string> lines) {
  UpdateCheck check = CheckForLeague(league, lines);
  // The installation's own league wins: the other layout is tried only after this one has refused
  // the file.
  if (check.fault == UpdateFault::None) return check;
  // A file that is a whole update of the other league is told as such:
  // which line of this league's layout it breaks says nothing useful.
  const League other = league == kClassicLeague ? kModernLeague : kClassicLeague;
  // Only a file that passes every check of the other layout counts as its update. One that fits
  // neither keeps the fault and line found for this league.
  if (CheckForLeague(other, lines).fault == UpdateFault::None) {
    UpdateCheck refused = Refused(UpdateFault::OtherLeague, 0);
    refused.file_league = other;
    return refused;
  }
  return check;
}

// --- The import -------------------------------------------------------------------

namespace {

// The 16 characters are "data/" (5), two digits and "_stat.dat" (9), as in "data/07_stat.dat".
// Testing the size first keeps the indexing and substr(7) inside the path.
bool IsDataStatFile(std::string_view path) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  return path.size() == 16 && path.starts_with("data/") && digit(path[5]) && digit(path[6]) &&
         path.substr(7) == "_stat.dat";
}

// The import touches its two temporary files, the schedule, a statistics
// file and update.dat, nothing else.
bool ImportJournalAllowed(const TogetherJournal& journal) {
  const std::string stats_temp(kStatImportTempName);
  const std::string schedule_temp(kUpdateImportTempName);
  const std::string schedule = "data/" + std::string(kScheduleName);
  bool stats_seen = false;
  bool schedule_seen = false;
  for (const auto& [temp, data] : journal.moves) {
    // Each temporary file is tied to its own target and may appear once; a repeated or crossed
    // pair falls through to the refusal. The order is free, and a missing statistics move is fine,
    // since week 1 makes none.
    if (temp == stats_temp && IsDataStatFile(data) && !stats_seen) {
      stats_seen = true;
    } else if (temp == schedule_temp && data == schedule && !schedule_seen) {
      schedule_seen = true;
    } else {
      return false;
    }
  }
  return journal.removals.size() <= 1 &&
         (journal.removals.empty() || journal.removals.front() == kUpdateFileName);
}

}  // namespace

Result<void> ImportWeeklyUpdate(const League& league, const WeeklyUpdate& update,
                                const std::string& stat_path, const std::string& update_path) {
  // Both files are read and changed in memory before anything is committed, so a failed read
  // returns with the season files untouched.
  std::vector<StagedFile> files;
  // Week 1 carries statistics records too, but they are not stored.
  if (update.week != 1) {
    auto stats = ReadLines(stat_path);
    if (!stats.ok()) return stats.error();
    ApplyReplacements(stats.value(),
                      StatWeekReplacements(league, update.week, update.stat_records));
    files.push_back({stat_path, WorkPath(kStatImportTempName), std::move(stats.value())});
  }
  const std::string schedule_path = DataPath(kScheduleName);
  auto schedule = ReadLines(schedule_path);
  if (!schedule.ok()) return schedule.error();
  ApplyReplacements(
      schedule.value(),
      WeekUpdateReplacements(league, update.week, update.matchup_line, update.sides_line,
                             update.totals_line, update.scores_line));
  files.push_back({schedule_path, WorkPath(kUpdateImportTempName), std::move(schedule.value())});
  // The update file is removed in the same commit as the replacements, so it is not left to be
  // imported again once they are in place.
  const std::string removals[] = {update_path};
  return CommitTogether(files, DataPath(kImportJournalName), removals, ImportJournalAllowed);
}

Result<JournalState> FinishInterruptedImport() {
  auto state = FinishTogether(DataPath(kImportJournalName), ImportJournalAllowed);
  // An error, or any state but None, returns before the clean-up: while a journal exists, the
  // temporary files may still hold the data it is to move into place.
  if (!state.ok() || state.value() != JournalState::None) return state;
  // What an import stopped before its journal leaves: temporary files only.
  for (const std::string& temp : {WorkPath(kStatImportTempName), WorkPath(kUpdateImportTempName),
                                  DataPath(kImportJournalName) + ".new"}) {
    // The first removal that fails ends the clean-up and is returned as the error, leaving later
    // files for the next start.
    if (auto removed = RemoveFile(temp); !removed.ok()) return removed.error();
  }
  return JournalState::None;
}
