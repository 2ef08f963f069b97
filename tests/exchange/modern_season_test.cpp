// A modern installation (32 teams, 16 games a week, 22 weeks) filled from
// the two public layouts: two whole made-up seasons of the games layout, the
// season before as history, and the season's team statistics
// (tools/league_season.py 2023 2024 --stats-from 2024), then predicted,
// picked and graded.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "exchange/csv.h"
#include "exchange/exchange.h"
#include "exchange/franchises.h"
#include "exchange_test_support.h"
#include "seasondb/seasondb.h"

namespace {

constexpr const char* kGames = "tests/fixtures/exchange/games-2024-modern.csv";
constexpr const char* kStats = "tests/fixtures/exchange/team-stats-2024-modern.csv";

TEST(ModernSeason, BothPublicLayoutsGiveEveryWeekItsGamesRecordsPredictionsAndPicks) {
  DataFolder folder(2024, kModernLeague);
  DataRun run = folder.Run({"teams", kGames});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  const std::vector<std::string> table = folder.DataLines(kTeamTableName);
  ASSERT_EQ(table.size(), 60u);
  EXPECT_EQ(TeamName(table, 17), "Las Vegas Raiders");
  EXPECT_EQ(TeamName(table, 32), "Washington Commanders");
  EXPECT_EQ(SplitLines(folder.Bytes("teams.lib")).size(), 32u * 32u);

  run = folder.Run({"import", "--history", kGames});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  const std::vector<std::string> history = folder.DataLines(kHistoryName);
  ASSERT_EQ(history.size(), 75u);
  EXPECT_EQ(history[HistoryMatchupLine(22) - 1].substr(4), std::string(60, '0'));
  EXPECT_NE(history[HistoryMatchupLine(22) - 1].substr(0, 4), "0000");
  run = folder.Run({"import", kGames});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  EXPECT_NE(run.out.find("285 games of 22 weeks imported"), std::string::npos) << run.out;
  const std::vector<std::string> schedule = folder.DataLines(kScheduleName);
  ASSERT_EQ(schedule.size(), 525u);
  EXPECT_EQ(WeekGamesState(kModernLeague, schedule[MatchupLine(1) - 1]), WeekGames::Full);
  EXPECT_EQ(schedule[MatchupLine(1) - 1].find("0000"), std::string::npos);   // 16 games
  EXPECT_EQ(schedule[MatchupLine(22) - 1].substr(4), std::string(60, '0'));  // the final

  run = folder.Run({"import-stats", kStats});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  EXPECT_NE(run.out.find("season 2024, weeks 1 to 22: 704 records written"), std::string::npos)
      << run.out;
  const std::vector<std::string> stats = folder.DataLines("24_stat.dat");
  ASSERT_EQ(stats.size(), 704u);
  std::set<int> ranks;
  for (int team = 1; team <= 32; ++team) {
    const StatRecord record = SplitStatRecord(stats[StatLine(kModernLeague, team, 18) - 1]);
    EXPECT_EQ(record[StatField::Week], 18);
    EXPECT_EQ(record[StatField::Games], 17) << team;  // one bye each
    ranks.insert(record[StatField::OffensivePassRank]);
  }
  EXPECT_EQ(ranks.size(), 32u);
  EXPECT_EQ(*ranks.rbegin(), 32);

  // Week 8: every game predicted from the statistics, and some picked.
  run = folder.Run({"export", "--week", "8", folder.Path("week8.csv")});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  const CsvFile week8 = ParseCsv(folder.Bytes("week8.csv"));
  const CsvHeader header(week8.rows.at(0));
  ASSERT_GT(week8.rows.size(), 13u);
  int picks = 0;
  for (std::size_t i = 1; i < week8.rows.size(); ++i) {
    EXPECT_FALSE(CsvField(week8.rows[i], header.Find("computer_home")).empty()) << i;
    EXPECT_FALSE(CsvField(week8.rows[i], header.Find("history_home")).empty() &&
                 CsvField(week8.rows[i], header.Find("computer_visitor")).empty());
    picks += CsvField(week8.rows[i], header.Find("ats_pick")).empty() ? 0 : 1;
  }
  EXPECT_GT(picks, 0);

  run = folder.Run({"summary"});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  const std::size_t computer = run.out.find("\ncomputer ");
  ASSERT_NE(computer, std::string::npos) << run.out;
  int won = 0, lost = 0;
  ASSERT_EQ(std::sscanf(run.out.c_str() + computer + 10, "%d %d", &won, &lost), 2);
  EXPECT_GT(won + lost, 0) << run.out;
  EXPECT_NE(run.out.find("21 weeks made now from the files"), std::string::npos) << run.out;
}

TEST(ModernSeason, ASeasonOf31ClubsLeavesTheLastTeamLineAndPictureAsTheyWere) {
  DataFolder folder(2001, kModernLeague);
  const std::string last_name = folder.DataLine(kTeamTableName, TeamNameLine(32));
  const std::vector<std::string> pictures = SplitLines(folder.Bytes("teams.lib"));
  std::vector<std::string> clubs;
  for (const Franchise& franchise : Franchises()) {
    if (const auto era = EraOf(franchise, 2001)) clubs.push_back(std::string(era->name));
  }
  ASSERT_EQ(clubs.size(), 31u);  // no Houston Texans before 2002
  std::string csv =
      "schedule_date,schedule_season,schedule_week,schedule_playoff,team_home,score_home,"
      "score_away,team_away,team_favorite_id,spread_favorite,over_under_line\n";
  for (std::size_t i = 0; i + 1 < clubs.size(); i += 2) {
    csv += "9/9/2001,2001,1,FALSE," + clubs[i] + ",,," + clubs[i + 1] + ",,,\n";
  }
  csv += "9/16/2001,2001,2,FALSE," + clubs[30] + ",,," + clubs[0] + ",,,\n";
  const DataRun run = folder.Run({"teams", folder.Write("2001.csv", csv)});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  const std::vector<std::string> table = folder.DataLines(kTeamTableName);
  EXPECT_EQ(TeamName(table, 31), "Washington Redskins");
  EXPECT_EQ(TeamName(table, 32), last_name);
  const std::vector<std::string> after = SplitLines(folder.Bytes("teams.lib"));
  ASSERT_EQ(after.size(), 32u * 32u);
  EXPECT_EQ(std::vector<std::string>(after.begin() + 31 * 32, after.end()),
            std::vector<std::string>(pictures.begin() + 31 * 32, pictures.end()));
  EXPECT_NE(after[12], pictures[12]);
}

// Every file under the installation's folder, by its path, with its bytes.
std::map<std::string, std::string> FolderFiles(const DataFolder& folder) {
  std::map<std::string, std::string> files;
  const std::filesystem::path root = folder.Path("");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().filename() == ".lock") continue;
    const std::string relative = std::filesystem::relative(entry.path(), root).string();
    files[relative] = folder.Bytes(relative);
  }
  return files;
}

TEST(ModernSeason, ASeasonFileOfTheClassicLeagueIsRefusedByEveryCommandAndNothingChanges) {
  // A classic schedule or statistics file copied beside a modern team table.
  const std::vector<std::pair<std::string, std::vector<std::string>>> strangers = {
      {"schedule.dat", EmptySchedule(kClassicLeague)},
      {"24_stat.dat", EmptyStatFile(kClassicLeague)},
      {"23_stat.dat", EmptyStatFile(kClassicLeague)}};  // the season before's
  for (const auto& [name, lines] : strangers) {
    DataFolder folder(2024, kModernLeague);
    ASSERT_TRUE(WriteLinesAtomically(DataPath(name), lines).ok());
    const std::map<std::string, std::string> before = FolderFiles(folder);
    const std::string exported = folder.Path("exported.csv");
    const std::vector<std::vector<std::string_view>> commands = {{"summary"},
                                                                 {"export", exported},
                                                                 {"import", kGames},
                                                                 {"import", "--history", kGames},
                                                                 {"import-stats", kStats},
                                                                 {"teams", kGames}};
    for (const std::vector<std::string_view>& command : commands) {
      SCOPED_TRACE(name + ": " + std::string(command[0]) + " " +
                   std::string(command.size() > 2 ? command[1] : ""));
      DataRun run;
      if (command.size() == 1) run = folder.Run({command[0]});
      if (command.size() == 2) run = folder.Run({command[0], command[1]});
      if (command.size() == 3) run = folder.Run({command[0], command[1], command[2]});
      EXPECT_EQ(run.code, kDataNoInstallation) << run.out << run.err;
      const std::string said =
          DataPath(name) + ": its " + std::to_string(lines.size()) + " lines are for 30 teams";
      EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
      const std::map<std::string, std::string> after = FolderFiles(folder);
      for (const auto& [path, bytes] : after) {
        EXPECT_TRUE(before.contains(path) && before.at(path) == bytes) << path << " changed";
      }
      EXPECT_EQ(after.size(), before.size());
    }
  }
}

}  // namespace
