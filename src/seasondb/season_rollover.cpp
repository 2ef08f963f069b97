#include "seasondb/season_rollover.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "seasondb/atomic_rewrite.h"
#include "seasondb/history_file.h"
#include "seasondb/member_files.h"
#include "seasondb/paths.h"
#include "seasondb/pick_file.h"
#include "seasondb/schedule_file.h"
#include "seasondb/seasondb_internal.h"
#include "seasondb/stat_file.h"
#include "seasondb/team_table.h"
#include "seasondb/text_file.h"

// How the rollover survives a stop at any point.
//
// Every file is written whole through a temporary file and renamed into
// place, so each file is at all times wholly old or wholly new; what remains
// is to order the steps so that a restart can always tell where it was.
//
//   1. Nothing is written until the old season's files have been read. Then
//      every file the rollover replaces or clears is copied, byte for byte,
//      into DataDir + "archive/" + the old year + "/", each copy synced.
//   2. The journal temp.dat is written in one step: the old season's block,
//      and what the rest of the rollover needs to run without the question
//      (see RolloverJournal). From here on the rollover is under way, and every
//      start finishes it before anything else.
//   3. The new statistics file (unless the file of that name holds entered
//      weeks), the computer picks, the member list, the schedule and the
//      year line are written; each may be written again after a stop, with
//      the same contents. The history append is done only while the history
//      file still holds the recorded number of seasons, so that the season
//      is added exactly once. The old pool's pick files, kept in the archive,
//      leave DataDir, so that a member of the old season can be added again.
//      temp.dat is erased last.
//
// A stop before the journal exists has changed no data file, so the next
// start simply runs the whole rollover again, writing the same archive.
//
// A temp.dat is taken as the journal only when it is exactly what step 2
// writes and the archive it names holds the schedule its block came from.
// Any other temp.dat is reported and left alone: its lines are never added
// to the history.

namespace {

constexpr std::string_view kArchiveFolder = "archive";
constexpr std::string_view kJournalEnd = "end of the season rollover journal";

// The journal's lines after the old season's 75.
enum JournalLine {
  kJournalNewYear = kHistoryBlockLines + 1,  // the year line to be written
  kJournalSeasonsBefore,                     // seasons the history file held before
  kJournalConfirmedYear,                     // names the new statistics file
  kJournalOldYear,
  kJournalArchive,     // the archive folder, from DataDir
  kJournalWriteStats,  // "1": write the new statistics file
  kJournalEndLine,
};
constexpr int kJournalLines = kJournalEndLine;

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool FourDigitYear(std::string_view text) {
  return text.size() == 4 && AllDigits(text);
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

// "archive/2000", then "archive/2000-2", ... for an old year.
std::string ArchiveName(std::string_view old_year, int attempt) {
  std::string name = std::string(kArchiveFolder) + "/" + std::string(old_year);
  if (attempt > 1) name += "-" + std::to_string(attempt);
  return name;
}

bool ArchiveNameOf(std::string_view name, std::string_view old_year) {
  for (int attempt = 1; attempt <= 99; ++attempt) {
    if (name == ArchiveName(old_year, attempt)) return true;
  }
  return false;
}

// The pick files of the members of a member list, each once; a name on a
// file the system keeps has none of its own.
std::vector<std::string> MemberPickFiles(std::span<const std::string> member_list) {
  std::vector<std::string> files;
  for (const std::string& name : MemberNames(member_list)) {
    const std::string file = MemberFileName(name);
    if (!UsableMemberName(name) || std::find(files.begin(), files.end(), file) != files.end()) {
      continue;
    }
    files.push_back(file);
  }
  return files;
}

// The files the rollover replaces or clears, in DataDir: the old pool's
// pick files among them.
std::vector<std::string> ReplacedFiles(std::string_view new_stat_name,
                                       std::span<const std::string> member_list) {
  std::vector<std::string> files = {std::string(kTeamTableName),  std::string(kScheduleName),
                                    std::string(kHistoryName),    std::string(kComputerPicksName),
                                    std::string(kMemberListName), std::string(new_stat_name)};
  for (std::string& file : MemberPickFiles(member_list)) files.push_back(std::move(file));
  return files;
}

// The old pool's pick files leave DataDir: each one that its archive copy
// holds byte for byte (a file that differs stays where it is).
Result<void> ClearOldPickFiles(const RolloverJournal& journal) {
  const std::string archive = DataPath(journal.archive) + "/";
  auto old_list = ReadWholeFile(archive + std::string(kMemberListName));
  if (!old_list.ok()) {
    if (old_list.error().error_number == ENOENT) return {};
    return old_list.error();
  }
  for (const std::string& file : MemberPickFiles(SplitLines(old_list.value()))) {
    auto kept = ReadWholeFile(archive + file);
    auto current = ReadWholeFile(DataPath(file));
    if (!kept.ok() || !current.ok() || kept.value() != current.value()) continue;
    if (auto removed = RemoveFile(DataPath(file)); !removed.ok()) return removed;
  }
  return {};
}

enum class JournalRead { None, Journal, Foreign };

// A folder, not a link to one.
bool RealFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() ==
         std::filesystem::file_type::directory;
}

// temp.dat as the journal, when it is exactly one and the archive it names
// holds the schedule its block came from and the old season's table.
Result<JournalRead> ReadJournal(const League& league, RolloverJournal& journal) {
  const std::string path = DataPath(kRolloverStagingName);
  auto text = ReadWholeFile(path);
  if (!text.ok()) {
    if (text.error().error_number == ENOENT) return JournalRead::None;
    return text.error();
  }
  auto parsed = ParseRolloverJournal(text.value());
  if (!parsed) return JournalRead::Foreign;
  journal = std::move(*parsed);
  if (!RealFolder(DataPath(kArchiveFolder)) || !RealFolder(DataPath(journal.archive))) {
    return JournalRead::Foreign;
  }
  const std::string archive = DataPath(journal.archive) + "/";
  auto schedule = ReadLines(archive + std::string(kScheduleName));
  auto table = ReadLines(archive + std::string(kTeamTableName));
  if (!schedule.ok() || !table.ok() ||
      LeagueOfTeamTableLines(static_cast<int>(table.value().size())) != league ||
      HistoryBlockFromSchedule(league, schedule.value()) != journal.block ||
      SeasonYear(table.value()) != journal.old_year) {
    return JournalRead::Foreign;
  }
  return JournalRead::Journal;
}

// Statistics with any week entered are never written over.
bool HoldsEnteredWeeks(const League& league, std::span<const std::string> stat_lines) {
  for (int week = 1; week <= league.weeks; ++week) {
    if (WeekStateSum(league, stat_lines, week) != 0) return true;
  }
  return false;
}

// Steps from the new statistics file on; each may be repeated after a stop.
// The new season's files are of the installation's league: a rollover never
// changes it.
Result<void> FinishRollover(const League& league, const RolloverJournal& journal) {
  if (journal.write_stats) {
    const std::string stat_path = DataPath(StatFileName(SeasonCode(journal.confirmed_year)));
    if (auto stats = WriteLinesAtomically(stat_path, EmptyStatFile(league)); !stats.ok()) {
      return stats;
    }
  }
  if (auto picks = WriteLinesAtomically(DataPath(kComputerPicksName), EmptyPickFile(league));
      !picks.ok()) {
    return picks;
  }
  if (auto members = WriteLinesAtomically(DataPath(kMemberListName), EmptyMemberList());
      !members.ok()) {
    return members;
  }
  if (auto reset = WriteLinesAtomically(DataPath(kScheduleName), EmptySchedule(league));
      !reset.ok()) {
    return reset;
  }

  // Only the year line: a team name of four characters must stay a name.
  const LineReplacement year_line[] = {{league.SeasonYearLine(), journal.new_year}};
  if (auto year = RewriteLines(DataPath(kTeamTableName), kYearTempName, year_line); !year.ok()) {
    return year;
  }

  auto history = ReadHistory();
  if (!history.ok()) return history.error();
  if (HistorySeasonCount(history.value()) <= journal.seasons_before) {
    if (auto append = AppendHistorySeason(journal.block); !append.ok()) return append;
  }
  if (auto cleared = ClearOldPickFiles(journal); !cleared.ok()) return cleared;
  return RemoveFile(DataPath(kRolloverStagingName));
}

// The archive folder for the old season: the first of archive/YYYY,
// archive/YYYY-2, ... that is new or holds only copies of today's files (as
// a rollover stopped before its journal leaves it). An archive of an earlier
// rollover of the same year is never written over.
Result<std::string> ChooseArchive(std::string_view old_year,
                                  std::span<const std::string> replaced) {
  for (int attempt = 1;; ++attempt) {
    const std::string name = ArchiveName(old_year, attempt);
    const std::filesystem::path folder = DataPath(name);
    std::error_code error;
    // A link of the name is never followed: it is no archive of ours.
    const auto status = std::filesystem::symlink_status(folder, error);
    if (status.type() == std::filesystem::file_type::not_found) return name;
    bool reusable = status.type() == std::filesystem::file_type::directory;
    std::filesystem::directory_iterator entries(folder, error);
    for (; reusable && !error && entries != std::filesystem::directory_iterator();
         entries.increment(error)) {
      const std::string file = entries->path().filename().string();
      if (file.ends_with(".new")) continue;  // a copy stopped half-way; written again
      const bool ours = std::find(replaced.begin(), replaced.end(), file) != replaced.end();
      auto copy = ReadWholeFile(entries->path().string());
      auto current = ReadWholeFile(DataPath(file));
      reusable = ours && copy.ok() && current.ok() && copy.value() == current.value();
    }
    if (reusable && !error) return name;
    if (attempt >= 99) {
      errno = EEXIST;
      return ErrnoError("create", DataPath(ArchiveName(old_year, 1)));
    }
  }
}

// Copies every file the rollover replaces into the archive, each synced.
Result<void> WriteArchive(const std::string& archive, std::span<const std::string> replaced) {
  if (auto made = MakeFolder(DataPath(kArchiveFolder)); !made.ok()) return made;
  if (auto made = MakeFolder(DataPath(archive)); !made.ok()) return made;
  for (const std::string& file : replaced) {
    auto bytes = ReadWholeFile(DataPath(file));
    if (!bytes.ok()) {
      if (bytes.error().error_number == ENOENT) continue;  // nothing there to keep
      return bytes.error();
    }
    if (auto copied = WriteBytesAtomically(DataPath(archive) + "/" + file, bytes.value());
        !copied.ok()) {
      return copied;
    }
  }
  return {};
}

std::string AskForYear(int clock_year, const RolloverHooks& hooks) {
  while (true) {
    const std::string answer = hooks.ask_year ? hooks.ask_year(RolloverQuestion(clock_year)) : "";
    if (auto year = ConfirmedYear(answer, clock_year)) return *year;
    if (hooks.refuse) hooks.refuse(RolloverRefusal(clock_year));
  }
}

}  // namespace

std::string RolloverQuestion(int clock_year) {
  return "The system shows the current year to be " + std::to_string(clock_year) + ".  If this " +
         "is correct - press ENTER.  Otherwise please enter the " + "correct year.";
}

std::string RolloverRefusal(int clock_year) {
  const std::string year = std::to_string(clock_year);
  return "Please enter the year as four digits ending in " + SeasonCode(year) +
         ", or press ENTER for " + year + ".";
}

std::optional<std::string> ConfirmedYear(std::string_view answer, int clock_year) {
  const std::string clock = std::to_string(clock_year);
  const std::string typed = Trimmed(answer);
  if (typed.empty()) return clock;
  if (typed.size() != 4 || !AllDigits(typed)) return std::nullopt;
  if (SeasonCode(typed) != SeasonCode(clock)) return std::nullopt;
  return typed;
}

std::vector<std::string> RolloverJournalLines(const RolloverJournal& journal) {
  std::vector<std::string> lines = journal.block;
  lines.push_back(journal.new_year);
  lines.push_back(std::to_string(journal.seasons_before));
  lines.push_back(journal.confirmed_year);
  lines.push_back(journal.old_year);
  lines.push_back(journal.archive);
  lines.push_back(journal.write_stats ? "1" : "0");
  lines.emplace_back(kJournalEnd);
  return lines;
}

std::optional<RolloverJournal> ParseRolloverJournal(std::string_view text) {
  const std::vector<std::string> lines = SplitLines(text);
  if (static_cast<int>(lines.size()) != kJournalLines || JoinLines(lines) != text) {
    return std::nullopt;
  }
  RolloverJournal journal;
  journal.block.assign(lines.begin(), lines.begin() + kHistoryBlockLines);
  journal.new_year = std::string(LineAt(lines, kJournalNewYear));
  const std::string_view seasons = LineAt(lines, kJournalSeasonsBefore);
  journal.confirmed_year = std::string(LineAt(lines, kJournalConfirmedYear));
  journal.old_year = std::string(LineAt(lines, kJournalOldYear));
  journal.archive = std::string(LineAt(lines, kJournalArchive));
  const std::string_view write_stats = LineAt(lines, kJournalWriteStats);
  if (!FourDigitYear(journal.new_year) || !FourDigitYear(journal.confirmed_year) ||
      !FourDigitYear(journal.old_year) || !AllDigits(seasons) || seasons.size() > 6 ||
      (seasons.size() > 1 && seasons[0] == '0') ||
      !ArchiveNameOf(journal.archive, journal.old_year) ||
      (write_stats != "0" && write_stats != "1") || LineAt(lines, kJournalEndLine) != kJournalEnd) {
    return std::nullopt;
  }
  journal.seasons_before = FieldNumber(seasons, 1, static_cast<int>(seasons.size()));
  journal.write_stats = write_stats == "1";
  return journal;
}

std::string ForeignJournalMessage(std::string_view path) {
  return "The file " + std::string(path) +
         " is not the journal of an interrupted new season.  It has been left as it is and "
         "nothing was taken from it; no new season is opened while it is there.  Move it out "
         "of the data folder.  Press any key or click MOUSE.";
}

Result<RolloverOutcome> FinishInterruptedRollover() {
  auto table = ReadTeamTable();
  if (!table.ok()) return table.error();
  auto league_read = LeagueOfTeamTable(table.value());
  if (!league_read.ok()) return league_read.error();
  const League league = league_read.value();
  if (!SeasonYearIntact(table.value())) return RolloverOutcome::DamagedYear;
  RolloverJournal journal;
  auto journal_read = ReadJournal(league, journal);
  if (!journal_read.ok()) return journal_read.error();
  if (journal_read.value() == JournalRead::Foreign) return RolloverOutcome::ForeignJournal;
  if (journal_read.value() == JournalRead::None) return RolloverOutcome::NotDue;
  if (auto finished = FinishRollover(league, journal); !finished.ok()) return finished.error();
  return RolloverOutcome::Resumed;
}

Result<RolloverOutcome> SeasonRolloverCheck(const ClockDate& today, const RolloverHooks& hooks) {
  // An interrupted rollover is finished first, whatever the date says now.
  auto pending = FinishInterruptedRollover();
  if (!pending.ok() || pending.value() != RolloverOutcome::NotDue) return pending;
  auto table = ReadTeamTable();
  if (!table.ok()) return table.error();
  auto league_read = LeagueOfTeamTable(table.value());
  if (!league_read.ok()) return league_read.error();
  const League league = league_read.value();
  RolloverJournal journal;

  const std::string old_year = SeasonYear(table.value());
  const std::string clock_year = std::to_string(today.year);
  if (old_year == clock_year || today.month == 1) return RolloverOutcome::NotDue;

  const std::string confirmed = AskForYear(today.year, hooks);
  const std::string stat_name = StatFileName(SeasonCode(confirmed));

  // Everything is read before the first write.
  auto schedule = ReadSchedule();
  if (!schedule.ok()) return schedule.error();
  auto history = ReadHistory();
  if (!history.ok()) return history.error();
  bool write_stats = true;
  if (auto stats = ReadLines(DataPath(stat_name)); stats.ok()) {
    write_stats = !HoldsEnteredWeeks(league, stats.value());
  } else if (stats.error().error_number != ENOENT) {
    return stats.error();
  }

  std::vector<std::string> member_list;
  if (auto list = ReadMemberList(); list.ok()) {
    member_list = std::move(list.value());
  } else if (list.error().error_number != ENOENT) {
    return list.error();
  }
  const std::vector<std::string> replaced = ReplacedFiles(stat_name, member_list);
  auto archive = ChooseArchive(old_year, replaced);
  if (!archive.ok()) return archive.error();
  if (auto kept = WriteArchive(archive.value(), replaced); !kept.ok()) return kept.error();

  journal = RolloverJournal{.block = HistoryBlockFromSchedule(league, schedule.value()),
                            .new_year = clock_year,
                            .seasons_before = HistorySeasonCount(history.value()),
                            .confirmed_year = confirmed,
                            .old_year = old_year,
                            .archive = archive.value(),
                            .write_stats = write_stats};
  if (auto written =
          WriteLinesAtomically(DataPath(kRolloverStagingName), RolloverJournalLines(journal));
      !written.ok()) {
    return written.error();
  }

  if (auto finished = FinishRollover(league, journal); !finished.ok()) return finished.error();
  return RolloverOutcome::RolledOver;
}
