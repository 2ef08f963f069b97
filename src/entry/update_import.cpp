// The weekly update import: update.dat in the working folder brings one
// week's statistics, matchups, lines and the week before's scores. They are
// merged into the statistics file and schedule.dat without a question, and
// update.dat is erased once both files hold them. A file that is not whole
// and well formed is refused before anything is written.

#include <string>
#include <vector>

#include "entry/entry.h"
#include "seasondb/seasondb.h"
#include "seasondb/update_file.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"

namespace {

constexpr int kBoxX = 180, kBoxY = 100;

void ShowNotExecuted() {
  ShowNotice({.x = kBoxX, .y = kBoxY, .title = "WARNING", .icon = IconText(Symbol::Warning)},
             "Could not execute UPDATE STATS !!! Press any key or click either"
             " mouse button to continue.");
}

// A season file the import needs is gone: the season cannot be trusted, so
// the program ends after the message, as a failed start-up check does.
[[noreturn]] void EndOnMissingSeasonFile(const std::string& path) {
  ShowNotice({.x = kBoxX, .y = kBoxY, .title = "File Error", .icon = IconText(Symbol::FileError)},
             "Could not locate " + path + "  This is a critical error " +
                 "and will terminate the program.  Press any key or click" +
                 " either mouse button to exit.");
  EndProgram();
}

std::string RefusalReason(const League& league, const UpdateCheck& check) {
  const std::string line = "line " + std::to_string(check.line);
  switch (check.fault) {
    case UpdateFault::TooFewLines:
      return "it has fewer than " + std::to_string(league.UpdateLines()) + " lines.";
    case UpdateFault::BadWeek:
      return "its first line is not a week from 1 to " + std::to_string(league.weeks) + ".";
    case UpdateFault::WrongLength:
      return line + " is not " + std::to_string(UpdateLineLength(league, check.line)) +
             " characters long.";
    case UpdateFault::NotDigits:
      return line + " holds characters other than digits.";
    case UpdateFault::BadTeam:
      return line + " names a team number outside 1 to " + std::to_string(league.teams) + ".";
    case UpdateFault::SameTeams:
      return line + " has a team playing itself.";
    case UpdateFault::OtherLeague:
      return std::string(kUpdateFileName) + " is a week of a league of " +
             std::to_string(check.file_league.teams) +
             " teams, and this installation's league has " + std::to_string(league.teams) + ".";
    case UpdateFault::None:
      break;
  }
  return {};
}

}  // namespace

void WeeklyUpdateImport() {
  const std::string update_path = WorkPath(kUpdateFileName);
  const std::string schedule_path = DataPath(kScheduleName);
  const std::string stat_path = OrStop(CurrentStatPath());

  if (!FileExists(update_path)) {
    ShowNotice({.x = kBoxX, .y = kBoxY, .title = "File Error", .icon = IconText(Symbol::FileError)},
               MessageWithPath("File Error", "2", "Could not locate ", update_path,
                               std::string("  This file must be ") +
                                   "placed in your main GZR directory before calling this " +
                                   "routine.  Press any key or click either button."));
    ShowNotExecuted();
    return;
  }
  if (!FileExists(stat_path)) EndOnMissingSeasonFile(stat_path);
  if (!FileExists(schedule_path)) EndOnMissingSeasonFile(schedule_path);

  const std::vector<std::string> lines = OrStop(ReadLines(update_path));
  const League league = OrStop(ReadLeague());
  const UpdateCheck check = ParseWeeklyUpdate(league, lines);
  if (check.fault != UpdateFault::None) {
    ShowNotice({.x = kBoxX, .y = kBoxY, .title = "ERROR", .icon = IconText(Symbol::Warning)},
               "The update file cannot be used: " + RefusalReason(league, check) +
                   "  Nothing has been changed.  Press any key or click either mouse button to "
                   "continue.");
    ShowNotExecuted();
    return;
  }

  // Both files and the erasing of update.dat, all or nothing: a stop part
  // way is finished at the next start, or leaves everything as it was.
  OrStop(ImportWeeklyUpdate(league, check.update, stat_path, update_path));

  ShowNotice({.x = kBoxX,
              .y = kBoxY,
              .library = kMenuLibrary,
              .title = "SUCCESS",
              .icon = IconText(MenuPicture::Enter)},
             "Statistics have been updated successfully.  Press any key or "
             " click either mouse button to continue.");
}
