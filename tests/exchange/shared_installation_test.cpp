// gzr-data beside the other programs of an installation: one writer at a
// time, the writes others left half done finished first, and inputs and
// outputs that cannot take the machine or the user's files with them.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "exchange/exchange.h"
#include "exchange/exchange_internal.h"
#include "exchange_test_support.h"
#include "seasondb/fault_support.h"
#include "seasondb/seasondb.h"
#include "setup/setup.h"

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

constexpr std::string_view kHeader =
    "schedule_date,schedule_season,schedule_week,schedule_playoff,team_home,score_home,"
    "score_away,team_away,team_favorite_id,spread_favorite,over_under_line\n";

// One game of `season`, week `week`: Chicago at home to Detroit, Chicago by 3.5.
std::string OneGame(int season, int week) {
  return std::string(kHeader) + "11/2/" + std::to_string(season) + "," + std::to_string(season) +
         "," + std::to_string(week) + ",FALSE,Chicago Bears,,,Detroit Lions,CHI,-3.5,41\n";
}

// The sides of slot 1 once that game is imported: the home team by 3.5.
const std::string kImportedSides = "035000" + std::string(kSidesLineLength - 6, '0');

// Every file of the folder's data/ as bytes.
std::map<std::string, std::string> DataFiles(const DataFolder& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder.Path("data"))) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != ".lock")
      files[name] = folder.Bytes(fs::relative(entry.path(), folder.Path("")).string());
  }
  return files;
}

TEST(SharedInstallation, EveryCommandAndTheInstallerWaitForTheLocksHolder) {
  DataFolder folder;
  const std::string games = folder.Write("games.csv", OneGame(1997, 10));
  const std::string stats = folder.Write("stats.csv", "team,week,1\nChicago Bears,1,1\n");
  const std::string out = folder.Path("out.csv");
  const auto before = DataFiles(folder);
  {
    auto held = InstallationLock::TakeHere("gzr");
    ASSERT_TRUE(held.ok() && held.value().held());
    const std::string holder = "gzr (process " + std::to_string(::getpid()) + ", since ";
    const std::vector<std::vector<std::string_view>> commands = {
        {"import", games},       {"import", "--dry-run", games},
        {"import-stats", stats}, {"teams", games},
        {"export", out},         {"summary"}};
    for (const auto& arguments : commands) {
      DataRun run;
      std::ostringstream o, e;
      run.code = RunData(arguments, o, e);
      EXPECT_EQ(run.code, kDataBusy) << arguments[0];
      EXPECT_NE(e.str().find(holder), std::string::npos) << e.str();
      EXPECT_NE(e.str().find("nothing was read or written"), std::string::npos) << e.str();
      EXPECT_TRUE(o.str().empty()) << o.str();
    }
    const std::string root = folder.Path("");
    const std::string_view setup[] = {root, "--force"};
    EXPECT_EQ(RunSetup(setup, 1997, 9), kSetupBusy);
    SetWorkDir(folder.Path(""));
    EXPECT_EQ(DataFiles(folder), before);
    EXPECT_FALSE(fs::exists(out));
  }
  // Once the holder is gone the command runs.
  const DataRun run = folder.Run({"import", games});
  EXPECT_EQ(run.code, kDataOk) << run.err;
  EXPECT_EQ(folder.DataLine("schedule.dat", SidesLine(10)), kImportedSides);
}

// A copy of data/ and the update file, put back before each try.
struct Snapshot {
  explicit Snapshot(const DataFolder& folder) : folder_(folder) {
    fs::copy(folder.Path("data"), folder.Path("saved"), fs::copy_options::recursive);
  }
  void Restore() const {
    fs::remove_all(folder_.Path("data"));
    fs::copy(folder_.Path("saved"), folder_.Path("data"), fs::copy_options::recursive);
    for (const char* temp : {"sched.tmp", "stats.tmp", "dat.tmp", "temp"}) {
      fs::remove(folder_.Path(temp));
    }
  }
  const DataFolder& folder_;
};

// Stops `write` by a kill at the first point after which `pending` holds:
// the state a kill just after a journal was written leaves.
void StopOnceJournalled(const Snapshot& snapshot, const std::function<void()>& write,
                        const std::function<bool()>& pending) {
  const auto pending_after = [&](int point) {
    snapshot.Restore();
    EXPECT_TRUE(RunKilledAt(point, write));
    return pending();
  };
  snapshot.Restore();
  const int points = CountFaultPoints(write);
  // The points after which the journal is there are one run, short and at
  // the end (a change of a few files), or long (the new season): its first
  // point is found from the end back, or by steps and then by halving.
  int inside = 0;
  int outside = 0;
  for (int point = points; point > 0 && point > points - 64; --point) {
    if (pending_after(point)) {
      inside = point;
    } else if (inside != 0) {
      outside = point;
      break;
    }
  }
  constexpr int kStep = 16;
  for (int point = 1; point <= points && inside == 0; point += kStep) {
    if (pending_after(point)) {
      inside = point;
      outside = std::max(0, point - kStep);
    }
  }
  ASSERT_GT(inside, 0);
  while (inside - outside > 1) {
    const int middle = (inside + outside) / 2;
    (pending_after(middle) ? inside : outside) = middle;
  }
  const int first = inside;
  snapshot.Restore();
  ASSERT_TRUE(RunKilledAt(first, write));
  ASSERT_TRUE(pending());
}

// A weekly update of week 3: Arizona - Atlanta and Washington - Tennessee.
std::vector<std::string> WeekThreeUpdate() {
  std::vector<std::string> lines = {"3"};
  for (int team = 1; team <= kTeamCount; ++team) {
    lines.push_back("03" + ZeroPad(team, 2) + std::string(kStatRecordLength - 4, '1'));
  }
  lines.push_back("01023029" + std::string(kMatchupLineLength - 8, '0'));
  lines.push_back("000035000010" + std::string(kSidesLineLength - 12, '0'));
  lines.push_back("385405" + std::string(kTotalsLineLength - 6, '0'));
  lines.push_back(std::string(kScoresLineLength, '0'));
  return lines;
}

// An update import stopped after its journal: gzr-data finishes it before it
// writes, so that the next start of gzr has nothing left to put back over
// what gzr-data wrote.
TEST(SharedInstallation, AnInterruptedUpdateImportIsFinishedFirst) {
  DataFolder folder;
  const std::vector<std::string> update = WeekThreeUpdate();
  const UpdateCheck check = ParseWeeklyUpdate(kClassicLeague, update);
  ASSERT_EQ(check.fault, UpdateFault::None);
  const Snapshot snapshot(folder);
  const auto write = [&] {
    folder.Write("update.dat", JoinLines(update));
    (void)ImportWeeklyUpdate(kClassicLeague, check.update, folder.Path("data/97_stat.dat"),
                             folder.Path("update.dat"));
  };
  StopOnceJournalled(snapshot, write, [&] { return fs::exists(folder.Path("data/import.jnl")); });

  const DataRun run = folder.Run({"import", folder.Write("week10.csv", OneGame(1997, 10))});
  EXPECT_EQ(run.code, kDataOk) << run.err;
  EXPECT_NE(run.err.find("finished an interrupted update import"), std::string::npos) << run.err;
  // gzr's next start.
  EXPECT_EQ(OrStop(FinishInterruptedImport()), JournalState::None);
  EXPECT_EQ(folder.DataLine("schedule.dat", SidesLine(10)), kImportedSides);
  EXPECT_EQ(folder.DataLine("schedule.dat", MatchupLine(3)),
            update[UpdateMatchupLine(kClassicLeague) - 1]);
  EXPECT_EQ(folder.DataLine("schedule.dat", SidesLine(3)),
            update[UpdateSidesLine(kClassicLeague) - 1]);
  EXPECT_FALSE(fs::exists(folder.Path("update.dat")));
  EXPECT_FALSE(fs::exists(folder.Path("sched.tmp")));
}

// The whole folder, put back before each try.
struct FolderCopy {
  explicit FolderCopy(const DataFolder& folder)
      : root_(fs::path(folder.Path("")).parent_path()), copy_(root_.string() + "-copy") {
    fs::remove_all(copy_);
    fs::copy(root_, copy_, fs::copy_options::recursive);
  }
  ~FolderCopy() { fs::remove_all(copy_); }
  void Restore() const {
    fs::remove_all(root_);
    fs::copy(copy_, root_, fs::copy_options::recursive);
  }
  // Every file of the folder but the lock's, as bytes.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
      const std::string name = fs::relative(entry.path(), root_).string();
      if (!entry.is_regular_file() || name == "data/.lock") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      files[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
  }
  fs::path root_;
  fs::path copy_;
};

// A kill at every step of a gzr-data import that starts from an update
// import stopped after its journal, then the command run again: the folder
// always ends as after one update import and one gzr-data import.
TEST(SharedInstallation, KillAtEveryStepOfAnImportWithAPendingJournal) {
  DataFolder folder;
  const std::vector<std::string> update = WeekThreeUpdate();
  const UpdateCheck check = ParseWeeklyUpdate(kClassicLeague, update);
  const Snapshot snapshot(folder);
  StopOnceJournalled(
      snapshot,
      [&] {
        folder.Write("update.dat", JoinLines(update));
        (void)ImportWeeklyUpdate(kClassicLeague, check.update, folder.Path("data/97_stat.dat"),
                                 folder.Path("update.dat"));
      },
      [&] { return fs::exists(folder.Path("data/import.jnl")); });
  const std::string csv = folder.Write("week10.csv", OneGame(1997, 10));
  fs::remove_all(folder.Path("saved"));
  const FolderCopy pending(folder);
  const auto import = [&] { (void)folder.Run({"import", csv}); };

  ASSERT_EQ(folder.Run({"import", csv}).code, kDataOk);
  const auto after = pending.Files();
  ASSERT_EQ(folder.DataLine("schedule.dat", SidesLine(10)), kImportedSides);
  ASSERT_EQ(folder.DataLine("schedule.dat", MatchupLine(3)),
            update[UpdateMatchupLine(kClassicLeague) - 1]);
  pending.Restore();
  const int points = CountFaultPoints(import);
  ASSERT_GT(points, 500) << "the journal's steps and every line of the schedule";
  int before_the_write = 0;
  for (int point = 1; point <= points; ++point) {
    pending.Restore();
    ASSERT_TRUE(RunKilledAt(point, import)) << point;
    if (fs::exists(folder.Path("data/import.jnl"))) ++before_the_write;
    const DataRun again = folder.Run({"import", csv});
    ASSERT_EQ(again.code, kDataOk) << point << ": " << again.err;
    ASSERT_EQ(pending.Files(), after) << "after a kill at point " << point;
  }
  std::printf(
      "gzr-data import with a pending journal: %d kill points tried (%d left the journal)\n",
      points, before_the_write);
}

// A new season stopped after its journal: gzr-data opens it first, so that
// the import goes into the season gzr will show; the old season's file is
// refused instead of written where the rollover would empty it.
TEST(SharedInstallation, AnInterruptedNewSeasonIsFinishedFirst) {
  DataFolder folder;
  const Snapshot snapshot(folder);
  const auto write = [] { (void)SeasonRolloverCheck({.year = 1998, .month = 9}, {}); };
  StopOnceJournalled(snapshot, write, [&] { return fs::exists(folder.Path("data/temp.dat")); });

  DataRun run = folder.Run({"import", folder.Write("old.csv", OneGame(1997, 10))});
  EXPECT_EQ(run.code, kDataRefused) << run.err;
  EXPECT_NE(run.err.find("finished opening the new season"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("holds no game of the 1998 season"), std::string::npos) << run.err;
  run = folder.Run({"import", folder.Write("new.csv", OneGame(1998, 10))});
  EXPECT_EQ(run.code, kDataOk) << run.err;
  // gzr's next start: nothing left to do, and the import stands.
  EXPECT_EQ(OrStop(SeasonRolloverCheck({.year = 1998, .month = 9}, {})), RolloverOutcome::NotDue);
  EXPECT_EQ(folder.DataLine("football.dat", kClassicLeague.SeasonYearLine()), "1998");
  EXPECT_EQ(folder.DataLine("schedule.dat", SidesLine(10)), kImportedSides);
}

// A member's removal stopped after its journal is finished first too.
TEST(SharedInstallation, AnInterruptedMemberRemovalIsFinishedFirst) {
  DataFolder folder;
  folder.Write("data/users.dat", JoinLines(Lines{"Pool Members", "ann a", "bob b"}));
  folder.Write("data/ann_axxx.dat", JoinLines(EmptyPickFile(kClassicLeague)));
  const Snapshot snapshot(folder);
  StopOnceJournalled(
      snapshot, [] { (void)RemoveMember(1); },
      [&] { return fs::exists(folder.Path("data/member.jnl")); });
  const DataRun run = folder.Run({"summary"});
  EXPECT_EQ(run.code, kDataOk) << run.err;
  EXPECT_EQ(folder.Bytes("data/users.dat"), JoinLines(Lines{"Pool Members", "bob b"}));
  EXPECT_FALSE(fs::exists(folder.Path("data/ann_axxx.dat")));
  EXPECT_FALSE(fs::exists(folder.Path("data/member.jnl")));
}

// Inputs are read up to a limit: a device without end or a file past the
// limit is refused at once, before it can take the memory.
TEST(SharedInstallation, InputsAreReadUpToALimit) {
  DataFolder folder;
  const auto before = DataFiles(folder);
  const std::string large = folder.Path("large.csv");
  { std::ofstream(large) << kHeader; }
  fs::resize_file(large, kMaxInputBytes + 1);
  const std::string commas = folder.Write("commas.csv", std::string(kMaxCsvFields + 10, ','));
  for (const std::string& input : {std::string("/dev/zero"), large, commas}) {
    const auto start = std::chrono::steady_clock::now();
    const DataRun run = folder.Run({"import", input});
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    EXPECT_EQ(run.code, kDataRefused) << input << ": " << run.err;
    EXPECT_NE(run.err.find(input), std::string::npos) << run.err;
    EXPECT_LT(seconds.count(), 20.0) << input;
  }
  const DataRun aliases = folder.Run({"import", "--aliases", "/dev/zero", commas});
  EXPECT_EQ(aliases.code, kDataRefused) << aliases.err;
  EXPECT_EQ(DataFiles(folder), before);
}

// "imported" is told only once the file is written.
TEST(SharedInstallation, AFailedWriteIsNeverToldAsDone) {
  DataFolder folder;
  // A folder where the import's temporary file goes: the write fails.
  fs::create_directory(folder.Path("import.tmp"));
  const std::string games = folder.Write("games.csv", OneGame(1997, 10));
  std::string stats_csv = "team,week";
  for (int k = 1; k <= 25; ++k) stats_csv += "," + std::to_string(k);
  stats_csv += "\nChicago Bears,1";
  for (int k = 1; k <= 25; ++k) stats_csv += ",1";
  const std::string stats = folder.Write("s.csv", stats_csv + "\n");
  const auto before = DataFiles(folder);
  for (const std::vector<std::string_view>& arguments :
       {std::vector<std::string_view>{"import", games},
        std::vector<std::string_view>{"import-stats", stats}}) {
    std::ostringstream o, e;
    EXPECT_EQ(RunData(arguments, o, e), kDataFileError) << e.str();
    EXPECT_EQ(o.str().find("imported"), std::string::npos) << o.str();
    EXPECT_EQ(o.str().find("written"), std::string::npos) << o.str();
  }
  EXPECT_EQ(DataFiles(folder), before);
}

// A pipe or a device named as the export's file is written into, never
// replaced by a file; a write that fails there is a failure.
TEST(SharedInstallation, ExportIntoAPipeOrADeviceNeverReplacesIt) {
  DataFolder folder;
  ASSERT_EQ(folder.Run({"import", folder.Write("g.csv", OneGame(1997, 10))}).code, kDataOk);
  const std::string fifo = folder.Path("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] {
    std::ifstream in(fifo, std::ios::binary);
    received.assign(std::istreambuf_iterator<char>(in), {});
  });
  const DataRun run = folder.Run({"export", "--week", "10", fifo});
  reader.join();
  EXPECT_EQ(run.code, kDataOk) << run.err;
  ASSERT_TRUE(fs::is_fifo(fifo)) << "the pipe was replaced";
  EXPECT_TRUE(received.starts_with("season,week,slot,home,visitor,")) << received;
  EXPECT_NE(received.find("1997,10,1,Chicago Bears,Detroit Lions,Chicago Bears,3.5,41.0,"),
            std::string::npos)
      << received;

  struct stat device {};
  if (::stat("/dev/full", &device) == 0 && S_ISCHR(device.st_mode)) {
    const DataRun full = folder.Run({"export", "/dev/full"});
    EXPECT_EQ(full.code, kDataFileError) << full.err;
    EXPECT_NE(full.err.find("/dev/full"), std::string::npos) << full.err;
    ASSERT_EQ(::stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
  }
}

// Cells a spreadsheet would run as formulas are written as text.
TEST(SharedInstallation, ExportedCellsNeverRunAsFormulas) {
  const std::pair<std::string_view, std::string_view> cells[] = {
      {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
      {"+1+1", "'+1+1"},
      {"-2+3", "'-2+3"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tx", "'\tx"},
      {"-3.5", "-3.5"},
      {"12", "12"},
      {"Chicago Bears", "Chicago Bears"},
      {"a,b", "\"a,b\""},
      {"", ""},
  };
  for (const auto& [cell, written] : cells) EXPECT_EQ(CsvText(cell), written) << cell;

  DataFolder folder;
  folder.SetDataLine(kTeamTableName, TeamNameLine(6), "=cmd|' /C calc'!A0");
  folder.Write("data/users.dat", JoinLines(Lines{"Pool Members", "@ann a"}));
  std::string schedule_line = MatchupLineOf({{6, 10}});
  folder.SetDataLine(kScheduleName, MatchupLine(10), schedule_line);
  const DataRun run = folder.Run({"export", "--week", "10", "--members", folder.Path("m.csv")});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  const std::string text = folder.Bytes("m.csv");
  EXPECT_NE(text.find("1997,10,1,'@ann a,'=cmd|' /C calc'!A0,Detroit Lions"), std::string::npos)
      << text;
}

// A club name with a NUL or another control character never reaches the
// team table.
TEST(SharedInstallation, TeamsRefusesControlCharactersInClubNames) {
  DataFolder folder;
  const auto before = DataFiles(folder);
  std::string csv = std::string(kHeader) +
                    "9/7/1997,1997,1,FALSE,Chicago Bears,,,Detroit Lions,,,\n"
                    "9/7/1997,1997,1,FALSE,Miami ";
  csv += std::string("Dol\0phins", 9) + ",,,Green Bay Packers,,,\n";
  const DataRun run = folder.Run({"teams", folder.Write("nul.csv", csv)});
  EXPECT_EQ(run.code, kDataRefused) << run.err;
  EXPECT_NE(run.err.find("line 3: a club name holds a control character"), std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find('\0'), std::string::npos);
  EXPECT_EQ(DataFiles(folder), before);
}

}  // namespace
