// The start-up sequence: the machine checks, the installation's files, the
// installation's lock, the mouse, a new season when the calendar has moved
// on, the previous season's statistics, and the title picture. Every failed
// check shows its message and makes StartUp() stop.

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "reports/reports.h"
#include "seasondb/config_file.h"
#include "seasondb/installation_lock.h"
#include "seasondb/season_rollover.h"
#include "seasondb/seasondb.h"
#include "seasondb/update_file.h"
#include "shell/shell.h"
#include "shell/shell_internal.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"

#ifndef GZR_CONTACT
#define GZR_CONTACT "your installation's support contact"
#endif

namespace {

constexpr std::string_view kContact = GZR_CONTACT;
// Where the start-up messages stand.
constexpr int kBoxX = 180, kBoxY = 100;

// A start-up message box with a picture of the general library.
BoxPlace StartupBox(std::string_view title, Symbol symbol) {
  return {.x = kBoxX, .y = kBoxY, .title = title, .icon = IconText(symbol)};
}

// The files gzr.cfg lists, in its order; the first missing one stops.
bool ConfigurationCheck() {
  const Result<std::vector<std::string>> config = ReadConfig();
  if (!config.ok()) {
    // A start from a terminal in the wrong folder says so there too, with
    // the ways to an installation.
    const FileError& error = config.error();
    const std::string why = error.operation == "open" && error.error_number == ENOENT
                                ? "gzr.cfg is missing"
                                : DescribeFileError(error);
    if (InUserInstallation()) {
      // Its folder holds part of an installation, which --user leaves alone.
      std::fprintf(stderr,
                   "gzr: your own installation %s is not whole (%s). Put its gzr.cfg back, or "
                   "move the folder away and run `gzr --user` again for a new one.\n",
                   WorkDir().c_str(), why.c_str());
    } else {
      std::fprintf(stderr,
                   "gzr: %s holds no GZR installation (%s). Start gzr in the folder of an "
                   "installation, run `gzr --user` for your own one, or make one with "
                   "`gzr-setup DIR` and start gzr in DIR.\n",
                   WorkDir().c_str(), why.c_str());
    }
    ShowNotice({.x = kBoxX, .y = kBoxY, .library = "", .title = "Critical Error"},
               std::string("Cannot locate GZR.CFG -- this file must be in the current ") +
                   "directory.  Rerun gzr-setup -- if the problem " + "persists, contact me at " +
                   std::string(kContact) + " -- " + "Press any key to exit program.");
    return false;
  }
  for (const std::string& path : RequiredPaths(config.value())) {
    if (FileExists(path)) continue;
    ShowNotice({.x = kBoxX, .y = kBoxY, .library = "", .title = "File Error"},
               MessageWithPath("File Error", "", "Cannot locate ", path,
                               std::string(" -- rerun gzr-setup -- if") +
                                   " this problem persists, contact me at " +
                                   std::string(kContact) + " -- Press any key to exit program."));
    return false;
  }
  return true;
}

// Held from start-up to the program's end: no other program changes the
// season files meanwhile.
std::optional<InstallationLock>& HeldLock() {
  static std::optional<InstallationLock> lock;
  return lock;
}

// False when another program is using the installation: it is named, on the
// screen and on standard error, and the program ends.
bool InstallationLockCheck() {
  InstallationLock lock = OrStop(InstallationLock::TakeHere("gzr"));
  if (lock.held()) {
    HeldLock() = std::move(lock);
    return true;
  }
  const std::string holder = DescribeLockHolder(lock.holder());
  std::fprintf(stderr,
               "gzr: %s is using the installation in %s; only one program may change it at a "
               "time. Start gzr again when it has ended.\n",
               holder.c_str(), WorkDir().c_str());
  ShowNotice(StartupBox("In Use", Symbol::Warning),
             "This installation is in use: " + holder +
                 " is changing its files.  Let it end (or close that GZR), then start GZR "
                 "again.  Press any key to exit program.");
  return false;
}

bool MouseCheck() {
  if (MouseReset()) return true;
  ShowNotice(StartupBox("Driver Error", Symbol::DriverError),
             std::string("Mouse driver not detected.  If running this program in ") +
                 "DOS or WIN3.1 - a mouse driver must be loaded " +
                 "into memory either by the AUTOEXEC.BAT or from " +
                 "the DOS prompt.  See TROUBLE.TXT - Press any " + "key to exit program.");
  return false;
}

void PreviousSeasonCheck() {
  const std::string path = OrStop(PreviousStatPath());
  if (FileExists(path)) return;
  ShowNotice(StartupBox("Warning", Symbol::Warning),
             std::string("Cannot locate the previous years statistics.  GZR will work ") +
                 "without this file, however you will NOT be able to " +
                 "include any previous years stats in the prediction formula." +
                 "  The missing file is - " + path + " - Press any key " + "or click MOUSE.");
}

// The question and any refusal stand where the start-up messages do. False
// when start-up must stop: the team table's year line is damaged.
bool RolloverCheck() {
  RolloverHooks hooks;
  hooks.ask_year = [](std::string_view message) {
    std::string answer;
    MessageBox(answer, kRolloverBoxX, kRolloverBoxY, kRolloverIconLibrary, kRolloverTitle,
               std::to_string(kRolloverIcon), message, BoxInput::Prompt);
    return answer;
  };
  hooks.refuse = [](std::string_view message) {
    ShowNotice(StartupBox(kRolloverRefusalTitle, Symbol::Warning), std::string(message));
  };
  const Date today = Today();
  const RolloverOutcome outcome =
      OrStop(SeasonRolloverCheck(ClockDate{.year = today.year, .month = today.month}, hooks));
  // The year line was checked before; a table damaged since stops here too.
  if (outcome == RolloverOutcome::DamagedYear) return false;
  if (outcome == RolloverOutcome::ForeignJournal) {
    ShowNotice(StartupBox("Warning", Symbol::Warning),
               ForeignJournalMessage(DataPath(kRolloverStagingName)));
  }
  return true;
}

// A weekly update import stopped part way is finished before anything reads
// the season files; a file of the journal's name that is no journal is
// reported and left alone.
void ImportJournalCheck() {
  if (OrStop(FinishInterruptedImport()) != JournalState::Foreign) return;
  ShowNotice(StartupBox("Warning", Symbol::Warning),
             "The file " + DataPath(kImportJournalName) +
                 " is not the journal of an interrupted update import.  It has been left as it is."
                 "  Press any key or click MOUSE.");
}

// The same for a member's removal.
void MemberJournalCheck() {
  if (OrStop(FinishInterruptedRemoval()) != JournalState::Foreign) return;
  ShowNotice(StartupBox("Warning", Symbol::Warning),
             "The file " + DataPath(kMemberJournalName) +
                 " is not the journal of an interrupted member removal.  It has been left as it "
                 "is.  Press any key or click MOUSE.");
}

// What writes stopped by a kill left: their temporary files, and the report
// files handed to the printer.
void StrayFileCleanup() {
  static constexpr std::string_view kReportFiles[] = {kMemberPicksReportName, kComparisonReportName,
                                                      kPastResultsReportName};
  (void)OrStop(RemoveStrayTemporaries(kReportFiles));
}

// A file refused for its shape stops start-up with the "File Error" box;
// any other failure stops the program as every file error does.
bool ShapeRefused(const FileError& error) {
  if (error.reason.empty()) StopOnFileError(error);
  ShowNotice(StartupBox("File Error", Symbol::FileError), LeagueFileMessage(error));
  return false;
}

// The team table tells the league by its length and holds the season's
// year; the schedule and the statistics must be files of the same league.
// Nothing is changed before these hold.
bool LeagueCheck() {
  const Result<std::vector<std::string>> table = ReadTeamTable();
  if (!table.ok()) return ShapeRefused(table.error());
  const League league = OrStop(LeagueOfTeamTable(table.value()));
  if (!SeasonYearIntact(table.value())) {
    ShowNotice(StartupBox("File Error", Symbol::FileError),
               DamagedSeasonYearMessage(league, DataPath(kTeamTableName)));
    return false;
  }
  if (const Result<void> files = CheckLeagueFiles(league); !files.ok()) {
    return ShapeRefused(files.error());
  }
  return true;
}

void TitlePicture() {
  MoveTo(0, 0);
  LoadTitlePicture("main.scn", 0, 480);
  // A key that ends the wait stays in the buffer.
  WaitKeyOrButton();
  ClearViewPort();
  SetStandardPalette();
}

}  // namespace

void ConnectMissingStatsNotice() {
  SetMissingStatsHook([](const MissingStatsReport& report) {
    ShowNotice({.y = 180, .title = "DATA ERROR", .icon = IconText(Symbol::Warning)},
               report.message);
  });
}

StartUpResult StartUp() {
  // The display check passed when the backend started; there is no memory
  // limit to check on this platform.
  InitGraph();
  ConnectMissingStatsNotice();
  if (!ConfigurationCheck()) return StartUpResult::Stopped;
  if (!InstallationLockCheck()) return StartUpResult::Busy;
  if (!MouseCheck()) return StartUpResult::Stopped;
  MouseSpeed(6, 12);
  if (!LeagueCheck()) return StartUpResult::Stopped;
  ImportJournalCheck();
  MemberJournalCheck();
  if (!RolloverCheck()) return StartUpResult::Stopped;
  StrayFileCleanup();
  PreviousSeasonCheck();
  TitlePicture();
  return StartUpResult::Ready;
}
