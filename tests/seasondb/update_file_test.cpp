#include "seasondb/update_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fault_support.h"
#include "seasondb/schedule_file.h"
#include "seasondb/stat_file.h"
#include "seasondb/text_file.h"
#include "test_support.h"

namespace {

// A well-formed update of `week`: team n's record is n repeated in its first
// two digits after the week, so records are told apart.
std::vector<std::string> SampleUpdate(const std::string& week_text) {
  // The order of the lines is the file format: the week, 30 team records, matchups, sides, totals
  // and scores, 35 in all. The week text goes through std::stoi below, so it must start as a
  // number; tests of bad week lines replace lines[0] afterwards.
  std::vector<std::string> lines = {week_text};
  for (int team = 1; team <= kTeamCount; ++team) {
    // Two digits of week, two of team and 64 ones make the 68 characters of a record.
    lines.push_back(ZeroPad(std::stoi(week_text), 2) + ZeroPad(team, 2) + std::string(64, '1'));
  }
  // The two literals join into eight characters before the + applies, hence the - 8. They fill two
  // game slots, 1 against 2 and 30 against 29; the remaining slots are 00 against 00, which the
  // parser accepts as empty.
  lines.push_back(
      "0102"
      "3029" +
      std::string(kMatchupLineLength - 8, '0'));
  lines.push_back(std::string(kSidesLineLength, '3'));
  lines.push_back(std::string(kTotalsLineLength, '4'));
  lines.push_back(std::string(kScoresLineLength, '5'));
  return lines;
}

TEST(UpdateFile, SplitsAWellFormedFile) {
  std::vector<std::string> lines = SampleUpdate("5");
  lines.push_back("a 36th line is not read");
  const UpdateCheck check = ParseWeeklyUpdate(kClassicLeague, lines);
  ASSERT_EQ(check.fault, UpdateFault::None) << "line " << check.line;
  EXPECT_EQ(check.update.week, 5);
  EXPECT_EQ(check.update.stat_records[0], lines[1]);
  EXPECT_EQ(check.update.stat_records[2], lines[3]);
  EXPECT_EQ(check.update.stat_records[29], lines[30]);
  EXPECT_EQ(check.update.matchup_line, lines[31]);
  EXPECT_EQ(check.update.sides_line, lines[32]);
  EXPECT_EQ(check.update.totals_line, lines[33]);
  EXPECT_EQ(check.update.scores_line, lines[34]);
}

TEST(UpdateFile, WeekForms) {
  struct Case {
    const char* text;
    int week;  // 0: refused
  };
  for (const Case& c : {Case{"1", 1}, Case{"01", 1}, Case{"21", 21}, Case{"9", 9}, Case{"0", 0},
                        Case{"00", 0}, Case{"22", 0}, Case{"99", 0}, Case{"005", 0}, Case{"", 0},
                        Case{" 5", 0}, Case{"5 ", 0}, Case{"-1", 0}, Case{"x", 0}}) {
    std::vector<std::string> lines = SampleUpdate("5");
    lines[0] = c.text;
    const UpdateCheck check = ParseWeeklyUpdate(kClassicLeague, lines);
    if (c.week == 0) {
      EXPECT_EQ(check.fault, UpdateFault::BadWeek) << "week line \"" << c.text << "\"";
      EXPECT_EQ(check.line, 1) << c.text;
    } else {
      EXPECT_EQ(check.fault, UpdateFault::None) << "week line \"" << c.text << "\"";
      EXPECT_EQ(check.update.week, c.week) << c.text;
    }
  }
}

TEST(UpdateFile, RefusesDamagedLines) {
  struct Case {
    int line;  // from 1
    std::string text;
    UpdateFault fault;
  };
  const std::vector<Case> cases = {
      {2, std::string(67, '0'), UpdateFault::WrongLength},
      {3, std::string(68, '1') + "  trailing text", UpdateFault::WrongLength},
      {31, std::string(69, '1'), UpdateFault::WrongLength},
      {32, "3101" + std::string(56, '0'), UpdateFault::BadTeam},
      {32, std::string(56, '0') + "0500", UpdateFault::BadTeam},
      {32,
       "0102"
       "9901" +
           std::string(52, '0'),
       UpdateFault::BadTeam},
      {32,
       "0102"
       "0707" +
           std::string(52, '0'),
       UpdateFault::SameTeams},
      {31, "", UpdateFault::WrongLength},
      {17, std::string(30, '0') + "x" + std::string(37, '0'), UpdateFault::NotDigits},
      {32, std::string(59, '0'), UpdateFault::WrongLength},
      {32, std::string(61, '0'), UpdateFault::WrongLength},
      {33, std::string(89, '0') + " ", UpdateFault::NotDigits},
      {34, std::string(46, '0'), UpdateFault::WrongLength},
      {35, std::string(59, '0') + "-", UpdateFault::NotDigits},
      {35, std::string(60, '0') + "\r", UpdateFault::WrongLength},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = SampleUpdate("7");
    lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    const UpdateCheck check = ParseWeeklyUpdate(kClassicLeague, lines);
    EXPECT_EQ(check.fault, c.fault) << "line " << c.line << " \"" << c.text << "\"";
    EXPECT_EQ(check.line, c.line) << "line " << c.line;
  }
}

TEST(UpdateFile, RefusesAShortFile) {
  std::vector<std::string> lines = SampleUpdate("3");
  lines.pop_back();
  EXPECT_EQ(ParseWeeklyUpdate(kClassicLeague, lines).fault, UpdateFault::TooFewLines);
  EXPECT_EQ(ParseWeeklyUpdate(kClassicLeague, {}).fault, UpdateFault::TooFewLines);
}

// --- The import ----------------------------------------------------------------

// A season with something in every line of the two files, and an update of
// week 5 waiting in WorkDir.
struct ImportCase {
  std::vector<std::string> stats;
  std::vector<std::string> schedule;
  std::vector<std::string> update = SampleUpdate("5");
  ImportCase() {
    for (int n = 1; n <= kClassicLeague.StatLines(); ++n)
      stats.push_back(ZeroPad(n, kStatRecordLength));
    schedule = EmptySchedule(kClassicLeague);
    for (std::size_t n = 0; n < schedule.size(); ++n) {
      schedule[n].replace(0, 3, ZeroPad(static_cast<long>(n + 1), 3));
    }
  }
  void Install(const TempInstall& install) const {
    for (const auto& entry : std::filesystem::directory_iterator(install.root())) {
      std::filesystem::remove_all(entry.path());
    }
    std::filesystem::create_directory(install.root() + "/data");
    install.WriteData("01_stat.dat", stats);
    install.WriteData("schedule.dat", schedule);
    WriteBytes(install.Work("update.dat"), JoinLines(update));
  }
  Result<void> Import(const TempInstall& install) const {
    return ImportWeeklyUpdate(kClassicLeague, ParseWeeklyUpdate(kClassicLeague, update).update,
                              install.Data("01_stat.dat"), install.Work("update.dat"));
  }
};

// A kill or a failure at every write step of the import, then a restart: the
// two season files and update.dat are all as before (and importing again
// ends as one import), or all as after one import.
TEST(UpdateImport, AllOrNothingAtEveryStep) {
  // Thousands of imports: on tmpfs their syncs cost nothing.
  TempInstall install(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp");
  const ImportCase season;
  season.Install(install);
  // These two pictures of the folder are the permitted outcomes. They hold the names and bytes of
  // its files, so a leftover work file counts as a difference too.
  const auto before = install.Files();
  ASSERT_TRUE(season.Import(install).ok());
  const auto after = install.Files();
  ASSERT_EQ(after.count("update.dat"), 0u);
  // If an import changed nothing, old and new would look the same and the comparisons below would
  // prove nothing.
  ASSERT_NE(after.at("data/01_stat.dat"), before.at("data/01_stat.dat"));
  ASSERT_NE(after.at("data/schedule.dat"), before.at("data/schedule.dat"));

  // The import above used up update.dat, so the season is laid out again before the steps are
  // counted.
  season.Install(install);
  const int points = CountFaultPoints([&] { (void)season.Import(install); });
  ASSERT_GT(points, 600) << "every line of both files and every commit step";
  for (const FaultKind kind : {FaultKind::Kill, FaultKind::Fail}) {
    int old_state = 0;
    for (int point = 1; point <= points; ++point) {
      season.Install(install);
      if (kind == FaultKind::Kill) {
        ASSERT_TRUE(RunKilledAt(point, [&] { (void)season.Import(install); })) << point;
      } else {
        ArmFault(point, FaultKind::Fail);
        (void)season.Import(install);
        // The fault is disarmed before the restart step, which has to run undisturbed.
        ArmFault(0, FaultKind::Fail);
      }
      const auto restarted = FinishInterruptedImport();
      ASSERT_TRUE(restarted.ok()) << point << ": " << DescribeFileError(restarted.error());
      const auto files = install.Files();
      // The old state includes update.dat still waiting, so the same import must succeed now and
      // end exactly as an uninterrupted one.
      if (files == before) {
        ++old_state;
        ASSERT_TRUE(season.Import(install).ok()) << point;
        ASSERT_EQ(install.Files(), after) << "imported again after point " << point;
      } else {
        // Names the state of each file for the failure message. New is tested first, so a file the
        // import does not change shows as new; a file that is gone is not listed.
        std::string names;
        for (const auto& [name, bytes] : files) {
          const bool as_before = before.count(name) && before.at(name) == bytes;
          const bool as_after = after.count(name) && after.at(name) == bytes;
          names += name + (as_after ? " (new) " : as_before ? " (old) " : " (neither) ");
        }
        ASSERT_TRUE(files == after) << "neither old nor new after point " << point << " of "
                                    << (kind == FaultKind::Kill ? "kill" : "fail") << ": " << names;
      }
    }
    std::printf("update import %s points tried: %d (%d left the old state)\n",
                kind == FaultKind::Kill ? "kill" : "fail", points, old_state);
  }
}

// A journal file that is no journal is left alone, and nothing is moved.
TEST(UpdateImport, AForeignJournalIsLeftAlone) {
  TempInstall install;
  const ImportCase season;
  season.Install(install);
  // This file gives a wrongly followed journal something to move over the statistics, which the
  // comparison of the folder would then show.
  WriteBytes(install.Work("stats.tmp"), "not a statistics file\r\n");
  for (const std::string& text :
       {std::string("my notes\r\n"), "files changed together\r\n1\r\n" + install.Work("stats.tmp") +
                                         "\r\n" + install.Data("01_stat.dat") + "\r\n0\r\n"}) {
    WriteBytes(install.Data("import.jnl"), text);
    const auto before = install.Files();
    EXPECT_EQ(OrStop(FinishInterruptedImport()), JournalState::Foreign);
    EXPECT_EQ(install.Files(), before);
  }
}

// Leaves the case's installation as a kill just after the import's journal
// was written leaves it: every file old, the journal and both sealed
// temporary files in place.
void StopAfterJournal(const TempInstall& install, const ImportCase& season) {
  season.Install(install);
  const int points = CountFaultPoints([&] { (void)season.Import(install); });
  int first_with_journal = 0;
  for (int point = points; point >= 1; --point) {
    season.Install(install);
    ASSERT_TRUE(RunKilledAt(point, [&] { (void)season.Import(install); }));
    if (!Exists(install.Data("import.jnl"))) break;
    first_with_journal = point;
  }
  ASSERT_GT(first_with_journal, 0);
  season.Install(install);
  ASSERT_TRUE(RunKilledAt(first_with_journal, [&] { (void)season.Import(install); }));
  ASSERT_TRUE(Exists(install.Work("sched.tmp")) && Exists(install.Work("stats.tmp")));
}

// A scratch folder outside the installation.
struct Outside {
  std::string root;
  Outside() {
    std::string pattern = "/tmp/gzr-outside-XXXXXX";
    EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    WriteBytes(root + "/victim", "someone else's file\r\n");
  }
  ~Outside() { std::filesystem::remove_all(root); }
};

// A journal of one move and one removal, as the import writes them.
std::string JournalText(const std::string& temp, const std::string& data,
                        const std::string& removal) {
  return JoinLines(std::vector<std::string>{"files changed together", "1", temp, data, "1", removal,
                                            "end of the journal"});
}

// A journal that names a file outside the installation, or a file of the
// installation the import never writes, is left alone: nothing is renamed or
// removed. Full paths inside the installation (as earlier versions wrote
// them) are taken.
TEST(UpdateImport, AJournalTouchesOnlyTheImportsOwnFiles) {
  TempInstall install;
  const ImportCase season;
  StopAfterJournal(install, season);
  const Outside outside;
  const std::string victim = outside.root + "/victim";
  const std::string up = "../" + victim.substr(5);  // from WorkDir in /tmp
  const std::string hostile[] = {
      JournalText("sched.tmp", "data/schedule.dat", victim),
      JournalText("sched.tmp", "data/schedule.dat", up),
      JournalText("sched.tmp", "data/schedule.dat", "data/history.dat"),
      JournalText("sched.tmp", victim, "update.dat"),
      JournalText("sched.tmp", "data/football.dat", "update.dat"),
      JournalText("sched.tmp", "data/./schedule.dat", "update.dat"),
      JournalText(victim, "data/schedule.dat", "update.dat"),
      JournalText("stats.tmp", "data/schedule.dat", "update.dat"),
  };
  for (const std::string& text : hostile) {
    WriteBytes(install.Data("import.jnl"), text);
    const auto before = install.Files();
    const auto state = FinishInterruptedImport();
    ASSERT_TRUE(state.ok()) << text;
    EXPECT_EQ(state.value(), JournalState::Foreign) << text;
    EXPECT_EQ(install.Files(), before) << text;
    EXPECT_EQ(ReadBytes(victim), "someone else's file\r\n") << text;
  }
  WriteBytes(install.Data("import.jnl"),
             JournalText(install.Work("sched.tmp"), install.Data("schedule.dat"),
                         install.Work("update.dat")));
  EXPECT_EQ(OrStop(FinishInterruptedImport()), JournalState::Finished);
  EXPECT_FALSE(Exists(install.Work("sched.tmp")));
  EXPECT_FALSE(Exists(install.Work("update.dat")));
}

// An installation moved to another folder between the stop and the restart
// ends as after one import, where it is now.
TEST(UpdateImport, AMovedInstallationIsFinishedWhereItIsNow) {
  TempInstall install;
  const ImportCase season;
  season.Install(install);
  ASSERT_TRUE(season.Import(install).ok());
  const auto after = install.Files();

  StopAfterJournal(install, season);
  const std::string moved = install.root() + "-moved";
  std::filesystem::rename(install.root(), moved);
  SetWorkDir(moved);
  const auto state = FinishInterruptedImport();
  std::filesystem::rename(moved, install.root());
  SetWorkDir(install.root());
  ASSERT_TRUE(state.ok());
  EXPECT_EQ(state.value(), JournalState::Finished);
  EXPECT_EQ(install.Files(), after);
}

// Season files with bare CR line ends (edited elsewhere) are read line by
// line: the import ends as it does for the same files with CR LF.
TEST(UpdateImport, BareCrSeasonFilesAreUpdatedLineByLine) {
  TempInstall install;
  ImportCase season;
  season.Install(install);
  ASSERT_TRUE(season.Import(install).ok());
  const auto after = install.Files();
  for (const char* file : {"schedule.dat", "01_stat.dat"}) {
    season.Install(install);
    std::string bare = ReadBytes(install.Data(file));
    std::erase(bare, '\n');
    WriteBytes(install.Data(file), bare);
    ASSERT_TRUE(season.Import(install).ok()) << file;
    EXPECT_EQ(install.Files(), after) << file;
  }
}

}  // namespace
