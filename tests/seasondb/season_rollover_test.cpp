#include "seasondb/season_rollover.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

#include "fault_support.h"
#include "test_support.h"

namespace {

constexpr ClockDate kSecondFebruary2001{.year = 2001, .month = 2};
constexpr ClockDate kTwelfthJanuary2001{.year = 2001, .month = 1};

// The fault tests run thousands of rollovers; on tmpfs their syncs cost nothing.
std::string FastFolder() {
  struct stat shm {};
  return ::stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode) ? "/dev/shm" : "/tmp";
}

// An installation in the season of 2000 with a played week, two seasons of
// history, last season's statistics, picks and pool members.
struct Season2000 {
  std::vector<std::string> table = SampleTeamTable("2000");
  std::vector<std::string> schedule = EmptySchedule(kClassicLeague);
  std::vector<std::string> history;
  std::vector<std::string> stats = EmptyStatFile(kClassicLeague);
  std::vector<std::string> picks = EmptyPickFile(kClassicLeague);
  // Alice's picks are in ice_axxx.dat; Bob's pick file is gone.
  std::vector<std::string> members = {"Pool Members", "alice a", "bob b"};
  std::vector<std::string> alice_picks = EmptyPickFile(kClassicLeague);

  Season2000() {
    schedule[MatchupLine(1) - 1].replace(0, 8, "01020304");
    schedule[SidesLine(1) - 1].replace(0, 12, "000035070000");
    schedule[TotalsLine(1) - 1].replace(0, 3, "385");
    schedule[ScoresLine(1) - 1].replace(0, 8, "24171003");
    schedule[AdjustmentLine(kClassicLeague, 1, 1) - 1].replace(0, 2, "15");
    schedule[FormulaLine(kClassicLeague, 1) - 1] = "110511010";
    schedule[SidesLine(25) - 1].replace(84, 6, "000010");  // the last sides line counts too
    for (int season = 0; season < 2; ++season) {
      auto block = HistoryBlockFromSchedule(kClassicLeague, EmptySchedule(kClassicLeague));
      block[0].replace(0, 4, season == 0 ? "0506" : "0708");
      history.insert(history.end(), block.begin(), block.end());
    }
    stats[0] = "01" + std::string(66, '1');
    picks[0].replace(0, 3, "011");
    alice_picks[2].replace(0, 3, "052");
  }

  void Install(const TempInstall& install) const {
    for (const auto& entry : std::filesystem::directory_iterator(install.root() + "/data")) {
      std::filesystem::remove_all(entry.path());
    }
    for (const auto& entry : std::filesystem::directory_iterator(install.root())) {
      if (entry.path().filename() != "data") std::filesystem::remove(entry.path());
    }
    install.WriteData("football.dat", table);
    install.WriteData("schedule.dat", schedule);
    install.WriteData("history.dat", history);
    install.WriteData("00_stat.dat", stats);
    install.WriteData("com_pick.dat", picks);
    install.WriteData("users.dat", members);
    install.WriteData("ice_axxx.dat", alice_picks);
  }

  // Every file of the installation after the rollover to 2001, as bytes.
  std::map<std::string, std::string> AfterRollover() const {
    auto new_table = table;
    new_table[kClassicLeague.SeasonYearLine() - 1] = "2001";
    auto new_history = history;
    const auto block = HistoryBlockFromSchedule(kClassicLeague, schedule);
    new_history.insert(new_history.end(), block.begin(), block.end());
    std::map<std::string, std::string> after = {
        {"data/football.dat", JoinLines(new_table)},
        {"data/schedule.dat", JoinLines(EmptySchedule(kClassicLeague))},
        {"data/history.dat", JoinLines(new_history)},
        {"data/00_stat.dat", JoinLines(stats)},
        {"data/01_stat.dat", JoinLines(EmptyStatFile(kClassicLeague))},
        {"data/com_pick.dat", JoinLines(EmptyPickFile(kClassicLeague))},
        {"data/users.dat", JoinLines(EmptyMemberList())},
    };
    // The old season's files it replaced, byte for byte; the old pool's pick
    // files move there.
    for (const auto& [name, bytes] : Before()) {
      if (name != "data/00_stat.dat") after["data/archive/2000/" + name.substr(5)] = bytes;
    }
    return after;
  }
  // The journal a rollover to 2001 writes, archive folder `archive`.
  std::vector<std::string> Journal(const std::string& archive = "archive/2000") const {
    auto lines = HistoryBlockFromSchedule(kClassicLeague, schedule);
    for (const char* line : {"2001", "2", "2001", "2000"}) lines.emplace_back(line);
    lines.push_back(archive);
    lines.emplace_back("1");
    lines.emplace_back("end of the season rollover journal");
    return lines;
  }
  // Every file of Before() copied into archive/2000.
  void ArchiveBefore(const TempInstall& install) const {
    std::filesystem::create_directories(install.Data("archive/2000"));
    for (const auto& [name, bytes] : Before()) {
      WriteBytes(install.Data("archive/2000/" + name.substr(5)), bytes);
    }
  }
  std::map<std::string, std::string> Before() const {
    return {
        {"data/football.dat", JoinLines(table)},       {"data/schedule.dat", JoinLines(schedule)},
        {"data/history.dat", JoinLines(history)},      {"data/00_stat.dat", JoinLines(stats)},
        {"data/com_pick.dat", JoinLines(picks)},       {"data/users.dat", JoinLines(members)},
        {"data/ice_axxx.dat", JoinLines(alice_picks)},
    };
  }
};

struct AnswerScript {
  std::vector<std::string> answers{};  // given in order; Enter once they run out
  std::vector<std::string> questions{};
  std::vector<std::string> refusals{};

  RolloverHooks Hooks() {
    return RolloverHooks{
        .ask_year =
            [this](std::string_view message) {
              questions.emplace_back(message);
              const std::size_t i = questions.size() - 1;
              return i < answers.size() ? answers[i] : std::string();
            },
        .refuse = [this](std::string_view message) { refusals.emplace_back(message); },
    };
  }
};

TEST(SeasonRollover, NotDueInJanuaryOrInTheStoredYear) {
  TempInstall install;
  Season2000 season;
  season.Install(install);
  AnswerScript script;
  EXPECT_EQ(OrStop(SeasonRolloverCheck(kTwelfthJanuary2001, script.Hooks())),
            RolloverOutcome::NotDue);
  EXPECT_EQ(OrStop(SeasonRolloverCheck({.year = 2000, .month = 11}, script.Hooks())),
            RolloverOutcome::NotDue);
  EXPECT_TRUE(script.questions.empty());
  EXPECT_EQ(install.Files(), season.Before());
}

TEST(SeasonRollover, SecondFebruaryOpensTheNewSeason) {
  TempInstall install;
  Season2000 season;
  season.Install(install);
  AnswerScript script;
  EXPECT_EQ(OrStop(SeasonRolloverCheck(kSecondFebruary2001, script.Hooks())),
            RolloverOutcome::RolledOver);
  ASSERT_EQ(script.questions.size(), 1u);
  EXPECT_EQ(script.questions[0],
            "The system shows the current year to be 2001.  If this is correct - press ENTER.  "
            "Otherwise please enter the correct year.");
  EXPECT_TRUE(script.refusals.empty());
  EXPECT_EQ(install.Files(), season.AfterRollover()) << "exactly these files, no temporary left";

  const auto history = install.DataLines("history.dat");
  ASSERT_EQ(history.size(), 225u);
  for (int w = 1; w <= 25; ++w) {
    EXPECT_EQ(history[150 + 50 + w - 1], season.schedule[SidesLine(w) - 1]) << "sides week " << w;
  }
  EXPECT_EQ(OrStop(SeasonRolloverCheck(kSecondFebruary2001, script.Hooks())),
            RolloverOutcome::NotDue)
      << "once a year";
  EXPECT_EQ(OrStop(CheckNewMemberOnDisk("alice a")), NewMemberCheck::Accepted)
      << "a member of the old season can join the new one";
}

TEST(SeasonRollover, RefusedAnswersAreAskedAgain) {
  TempInstall install;
  Season2000 season;
  season.Install(install);
  AnswerScript script{.answers = {"1999", "20011", "2O01", "  ", " 1901 "}};
  EXPECT_EQ(OrStop(SeasonRolloverCheck(kSecondFebruary2001, script.Hooks())),
            RolloverOutcome::RolledOver);
  // "  " is an empty answer (the clock year), so the last one is never asked.
  EXPECT_EQ(script.questions.size(), 4u);
  ASSERT_EQ(script.refusals.size(), 3u);
  EXPECT_EQ(script.refusals[0], RolloverRefusal(2001));
  EXPECT_NE(script.refusals[0].find("01"), std::string::npos);
  EXPECT_EQ(install.Files(), season.AfterRollover());
}

TEST(SeasonRollover, ConfirmedYears) {
  EXPECT_EQ(ConfirmedYear("", 2001), "2001");
  EXPECT_EQ(ConfirmedYear("1901", 2001), "1901") << "a century off still names 01_stat.dat";
  EXPECT_EQ(ConfirmedYear("2002", 2001), std::nullopt);
  EXPECT_EQ(ConfirmedYear("01", 2001), std::nullopt);
  EXPECT_EQ(ConfirmedYear("-001", 2001), std::nullopt);
}

TEST(SeasonRollover, OnlyTheYearLineChanges) {
  TempInstall install;
  Season2000 season;
  season.table[TeamNameLine(5) - 1] = "Abcd";  // a four-character team line stays a name
  season.Install(install);
  AnswerScript script;
  ASSERT_TRUE(SeasonRolloverCheck(kSecondFebruary2001, script.Hooks()).ok());
  const auto table = install.DataLines("football.dat");
  EXPECT_EQ(table[TeamNameLine(5) - 1], "Abcd");
  EXPECT_EQ(table[kClassicLeague.SeasonYearLine() - 1], "2001");
}

TEST(SeasonRollover, AnEmptySeasonIsStillAdded) {
  TempInstall install;
  Season2000 season;
  season.schedule = EmptySchedule(kClassicLeague);
  season.history = HistoryBlockFromSchedule(kClassicLeague, EmptySchedule(kClassicLeague));
  season.Install(install);
  AnswerScript script;
  ASSERT_TRUE(SeasonRolloverCheck(kSecondFebruary2001, script.Hooks()).ok());
  EXPECT_EQ(install.DataLines("history.dat").size(), 150u);
}

TEST(SeasonRollover, MissingHistoryStopsBeforeTheScheduleIsTouched) {
  TempInstall install;
  Season2000 season;
  season.Install(install);
  std::filesystem::remove(install.Data("history.dat"));
  AnswerScript script;
  auto result = SeasonRolloverCheck(kSecondFebruary2001, script.Hooks());
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().path, install.Data("history.dat"));
  EXPECT_EQ(install.DataLines("schedule.dat"), season.schedule);
  EXPECT_EQ(install.DataLines("football.dat"), season.table);
}

// A journal with its archive is finished without a question, as the
// rollover that wrote it would have ended.
TEST(SeasonRollover, TheJournalIsFinished) {
  TempInstall install;
  Season2000 season;
  season.Install(install);
  season.ArchiveBefore(install);
  std::filesystem::remove(install.Data("archive/2000/00_stat.dat"));
  install.WriteData("temp.dat", season.Journal());
  install.WriteData("schedule.dat", EmptySchedule(kClassicLeague));
  AnswerScript script;
  EXPECT_EQ(OrStop(SeasonRolloverCheck(kSecondFebruary2001, script.Hooks())),
            RolloverOutcome::Resumed);
  EXPECT_TRUE(script.questions.empty());
  EXPECT_EQ(install.Files(), season.AfterRollover());
}

// Any temp.dat but exactly the journal is reported and left alone: nothing
// of it goes into the history, and no file changes.
TEST(SeasonRollover, AForeignStagingFileIsLeftAlone) {
  TempInstall install;
  Season2000 season;
  auto other_block = season.Journal();
  other_block[3] = std::string(60, '1');
  auto trailing_line = season.Journal();
  trailing_line.emplace_back("");
  auto other_folder = season.Journal("archive/1999");
  const std::pair<const char*, std::string> foreign[] = {
      {"the block alone", JoinLines(HistoryBlockFromSchedule(kClassicLeague, season.schedule))},
      {"a block not from the archived schedule", JoinLines(other_block)},
      {"a line more", JoinLines(trailing_line)},
      {"another archive", JoinLines(other_folder)},
      {"LF line ends",
       [&] {
         std::string text;
         for (const auto& line : season.Journal()) text += line + "\n";
         return text;
       }()},
      {"notes", "my notes\r\n"},
  };
  for (const auto& [what, bytes] : foreign) {
    season.Install(install);
    season.ArchiveBefore(install);
    WriteBytes(install.Data("temp.dat"), bytes);
    const auto before = install.Files();
    AnswerScript script;
    EXPECT_EQ(OrStop(SeasonRolloverCheck(kSecondFebruary2001, script.Hooks())),
              RolloverOutcome::ForeignJournal)
        << what;
    EXPECT_TRUE(script.questions.empty()) << what;
    EXPECT_EQ(install.Files() == before, true) << what;
  }
  // Without the archive it names, even the exact journal is no journal.
  season.Install(install);
  install.WriteData("temp.dat", season.Journal());
  AnswerScript script;
  EXPECT_EQ(OrStop(SeasonRolloverCheck(kSecondFebruary2001, script.Hooks())),
            RolloverOutcome::ForeignJournal);
}

// A statistics file of the new season's name that holds entered weeks is
// kept as it is; one of zeros is written as usual.
TEST(SeasonRollover, EnteredStatisticsOfTheNewSeasonAreNeverWrittenOver) {
  TempInstall install;
  Season2000 season;
  season.Install(install);
  auto entered = EmptyStatFile(kClassicLeague);
  entered[StatLine(kClassicLeague, 7, 3) - 1] = "03" + std::string(66, '2');
  install.WriteData("01_stat.dat", entered);
  AnswerScript script;
  ASSERT_EQ(OrStop(SeasonRolloverCheck(kSecondFebruary2001, script.Hooks())),
            RolloverOutcome::RolledOver);
  auto expected = season.AfterRollover();
  expected["data/01_stat.dat"] = JoinLines(entered);
  expected["data/archive/2000/01_stat.dat"] = JoinLines(entered);
  EXPECT_EQ(install.Files(), expected);
}

// An archive an earlier rollover of the same season left is never written
// over: the new one goes beside it.
TEST(SeasonRollover, AnEarlierArchiveIsKept) {
  TempInstall install;
  Season2000 season;
  season.Install(install);
  std::filesystem::create_directories(install.Data("archive/2000"));
  WriteBytes(install.Data("archive/2000/football.dat"), "an earlier season\r\n");
  AnswerScript script;
  ASSERT_TRUE(SeasonRolloverCheck(kSecondFebruary2001, script.Hooks()).ok());
  EXPECT_EQ(ReadBytes(install.Data("archive/2000/football.dat")), "an earlier season\r\n");
  for (const auto& [name, bytes] : season.Before()) {
    if (name == "data/00_stat.dat") continue;
    EXPECT_EQ(ReadBytes(install.Data("archive/2000-2/" + name.substr(5))), bytes) << name;
  }
}

// Links in the archive's place are never followed: a link for data/archive
// stops the rollover before any data file is written; a link for the year's
// folder is passed over for the next archive name. Where they point receives
// nothing.
TEST(SeasonRollover, ArchiveFolderLinksAreNeverFollowed) {
  TempInstall install;
  Season2000 season;
  std::string pattern = "/tmp/gzr-elsewhere-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path elsewhere = pattern;
  AnswerScript script;

  season.Install(install);
  std::filesystem::create_directory_symlink(elsewhere, install.Data("archive"));
  const auto stopped = SeasonRolloverCheck(kSecondFebruary2001, script.Hooks());
  ASSERT_FALSE(stopped.ok());
  EXPECT_EQ(stopped.error().error_number, ELOOP);
  EXPECT_EQ(install.Files(), season.Before());
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere));

  season.Install(install);
  std::filesystem::create_directory(install.Data("archive"));
  std::filesystem::create_directory_symlink(elsewhere, install.Data("archive/2000"));
  ASSERT_EQ(OrStop(SeasonRolloverCheck(kSecondFebruary2001, script.Hooks())),
            RolloverOutcome::RolledOver);
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
  EXPECT_TRUE(std::filesystem::is_symlink(install.Data("archive/2000")));
  for (const auto& [name, bytes] : season.Before()) {
    if (name == "data/00_stat.dat") continue;
    EXPECT_EQ(ReadBytes(install.Data("archive/2000-2/" + name.substr(5))), bytes) << name;
  }
  std::filesystem::remove_all(elsewhere);
}

// The old season must be somewhere whole: still in the schedule, in the
// staging file, or as the last block of the history file.
bool OldSeasonKept(const TempInstall& install, const Season2000& season) {
  const auto block = HistoryBlockFromSchedule(kClassicLeague, season.schedule);
  if (ReadBytes(install.Data("schedule.dat")) == JoinLines(season.schedule)) return true;
  const auto staged = install.DataLines("temp.dat");
  if (staged.size() >= 75 && std::equal(block.begin(), block.end(), staged.begin())) return true;
  const auto history = install.DataLines("history.dat");
  return history.size() == season.history.size() + 75 &&
         std::equal(block.begin(), block.end(), history.end() - 75);
}

// Every data file is wholly as before or wholly as after; a file that did
// not exist before may be missing.
void ExpectNoPartialFile(const TempInstall& install, const Season2000& season, int point) {
  const auto before = season.Before();
  const auto after = season.AfterRollover();
  for (const auto& [name, bytes] : after) {
    const std::string path = install.root() + "/" + name;
    if (!Exists(path)) {
      EXPECT_EQ(before.count(name), 0u) << name << " lost at point " << point;
      continue;
    }
    const std::string now = ReadBytes(path);
    const auto old = before.find(name);
    EXPECT_TRUE(now == bytes || (old != before.end() && now == old->second))
        << name << " is partial at point " << point;
  }
}

// The process is killed at every write step of the rollover; a restart then
// ends with exactly the files of an uninterrupted rollover.
TEST(SeasonRollover, KillAtEveryStepThenRestart) {
  TempInstall install(FastFolder());
  Season2000 season;
  const auto expected = season.AfterRollover();
  auto rollover = [] {
    AnswerScript script;
    (void)SeasonRolloverCheck(kSecondFebruary2001, script.Hooks());
  };
  season.Install(install);
  const int points = CountFaultPoints(rollover);
  ASSERT_GT(points, 1300) << "every line written and every commit step";

  int killed = 0;
  for (int point = 1; point <= points; ++point) {
    season.Install(install);
    killed += RunKilledAt(point, rollover) ? 1 : 0;
    ExpectNoPartialFile(install, season, point);
    EXPECT_TRUE(OldSeasonKept(install, season)) << "season lost at point " << point;

    AnswerScript restart;
    auto outcome = SeasonRolloverCheck(kSecondFebruary2001, restart.Hooks());
    ASSERT_TRUE(outcome.ok()) << "point " << point << ": " << DescribeFileError(outcome.error());
    ASSERT_EQ(install.Files(), expected) << "after a kill at point " << point;
    if (HasFailure()) break;
  }
  EXPECT_EQ(killed, points);
  std::printf("rollover kill points tried: %d\n", points);
}

// Every write step fails in turn (a full disk); the check reports the
// failure, and the next start finishes the rollover.
TEST(SeasonRollover, FailureAtEveryStepThenRestart) {
  TempInstall install(FastFolder());
  Season2000 season;
  const auto expected = season.AfterRollover();
  season.Install(install);
  const int points = CountFaultPoints([] {
    AnswerScript script;
    (void)SeasonRolloverCheck(kSecondFebruary2001, script.Hooks());
  });

  int failures = 0;
  for (int point = 1; point <= points; ++point) {
    season.Install(install);
    AnswerScript first;
    ArmFault(point, FaultKind::Fail);
    auto failed = SeasonRolloverCheck(kSecondFebruary2001, first.Hooks());
    ArmFault(0, FaultKind::Fail);
    failures += failed.ok() ? 0 : 1;
    ExpectNoPartialFile(install, season, point);
    EXPECT_TRUE(OldSeasonKept(install, season)) << "season lost at point " << point;

    AnswerScript restart;
    ASSERT_TRUE(SeasonRolloverCheck(kSecondFebruary2001, restart.Hooks()).ok()) << point;
    ASSERT_EQ(install.Files(), expected) << "after a failure at point " << point;
    if (HasFailure()) break;
  }
  EXPECT_GT(failures, points / 2) << "nearly every failure is reported";
  std::printf("rollover fail points tried: %d (%d reported as failures)\n", points, failures);
}

}  // namespace
