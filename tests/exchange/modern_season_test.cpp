// A modern installation (32 teams, 16 games a week, 22 weeks) filled from
// the two public layouts: two whole made-up seasons of the games layout, the
// season before as history, and the season's team statistics
// (tools/league_season.py 2023 2024 --stats-from 2024), then predicted,
// picked and graded; every command on the modern demo, keeping each file's
// shape; and a classic schedule or statistics file beside a modern team
// table, refused by every command.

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

// The same games file feeds teams, import and import --history, so it must hold both the 2024
// season and the one before it. The path is relative and goes to the commands as it stands.
constexpr const char* kGames = "tests/fixtures/exchange/games-2024-modern.csv";
constexpr const char* kStats = "tests/fixtures/exchange/team-stats-2024-modern.csv";

// The commands build on one another's files, so their order matters: teams names the clubs, the
// imports store games under those numbers, import-stats adds the records, and export and summary
// then read the result.
TEST(ModernSeason, BothPublicLayoutsGiveEveryWeekItsGamesRecordsPredictionsAndPicks) {
  DataFolder folder(2024, kModernLeague);
  DataRun run = folder.Run({"teams", kGames});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  const std::vector<std::string> table = folder.DataLines(kTeamTableName);
  ASSERT_EQ(table.size(), 60u);
  EXPECT_EQ(TeamName(table, 17), "Las Vegas Raiders");
  EXPECT_EQ(TeamName(table, 32), "Washington Commanders");
  // A team's picture takes 32 lines of the library, so 32 teams fill 1024.
  EXPECT_EQ(SplitLines(folder.Bytes("teams.lib")).size(), 32u * 32u);

  run = folder.Run({"import", "--history", kGames});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  const std::vector<std::string> history = folder.DataLines(kHistoryName);
  ASSERT_EQ(history.size(), 75u);
  // A matchup line has 16 slots of four digits, two for the home team and two for the visitor. In
  // week 22 the first slot is filled and the other 15, which make 60 characters, stay zero. Line
  // numbers count from 1 and the vector from 0, hence the - 1.
  EXPECT_EQ(history[HistoryMatchupLine(22) - 1].substr(4), std::string(60, '0'));
  EXPECT_NE(history[HistoryMatchupLine(22) - 1].substr(0, 4), "0000");
  run = folder.Run({"import", kGames});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  // 285 is 272 regular season games and 13 playoff games; 22 weeks is 18 and 4.
  EXPECT_NE(run.out.find("285 games of 22 weeks imported"), std::string::npos) << run.out;
  const std::vector<std::string> schedule = folder.DataLines(kScheduleName);
  ASSERT_EQ(schedule.size(), 525u);
  EXPECT_EQ(WeekGamesState(kModernLeague, schedule[MatchupLine(1) - 1]), WeekGames::Full);
  // Searching the whole line is enough to find an empty slot: with team numbers 01 to 32,
  // neighbouring digits give at most two zeros in a row, as in 10 followed by 01.
  EXPECT_EQ(schedule[MatchupLine(1) - 1].find("0000"), std::string::npos);   // 16 games
  EXPECT_EQ(schedule[MatchupLine(22) - 1].substr(4), std::string(60, '0'));  // the final

  run = folder.Run({"import-stats", kStats});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  // One record for a team and week, bye weeks included: 32 times 22 is 704.
  EXPECT_NE(run.out.find("season 2024, weeks 1 to 22: 704 records written"), std::string::npos)
      << run.out;
  const std::vector<std::string> stats = folder.DataLines("24_stat.dat");
  ASSERT_EQ(stats.size(), 704u);
  // Collects the 32 teams' pass ranks after week 18. A tie would leave fewer than 32 distinct
  // values, and a gap would push the greatest above 32.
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
  // The heading row and at least 13 games; a week with byes need not fill its 16 slots.
  ASSERT_GT(week8.rows.size(), 13u);
  int picks = 0;
  for (std::size_t i = 1; i < week8.rows.size(); ++i) {
    EXPECT_FALSE(CsvField(week8.rows[i], header.Find("computer_home")).empty()) << i;
    EXPECT_FALSE(CsvField(week8.rows[i], header.Find("history_home")).empty() &&
                 CsvField(week8.rows[i], header.Find("computer_visitor")).empty());
    // A game may go without a pick against the spread, so the picks are summed and the test asks
    // for at least one in the week.
    picks += CsvField(week8.rows[i], header.Find("ats_pick")).empty() ? 0 : 1;
  }
  EXPECT_GT(picks, 0);

  run = folder.Run({"summary"});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  // The newline in front ties the match to the start of a line, so the word inside another line is
  // not taken. The searched text is 10 characters long, which is why the scan below starts at +
  // 10, on the won and lost counts.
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
  // Pairs the clubs 0 and 1, 2 and 3, up to 28 and 29, which makes 15 games. Club 30 has no
  // partner left.
  for (std::size_t i = 0; i + 1 < clubs.size(); i += 2) {
    csv += "9/9/2001,2001,1,FALSE," + clubs[i] + ",,," + clubs[i + 1] + ",,,\n";
  }
  // The odd club out meets club 0 in week 2, so that all 31 names stand in the file.
  csv += "9/16/2001,2001,2,FALSE," + clubs[30] + ",,," + clubs[0] + ",,,\n";
  const DataRun run = folder.Run({"teams", folder.Write("2001.csv", csv)});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  const std::vector<std::string> table = folder.DataLines(kTeamTableName);
  EXPECT_EQ(TeamName(table, 31), "Washington Redskins");
  EXPECT_EQ(TeamName(table, 32), last_name);
  const std::vector<std::string> after = SplitLines(folder.Bytes("teams.lib"));
  ASSERT_EQ(after.size(), 32u * 32u);
  // The last team's picture begins after 31 blocks of 32 lines, at index 992, and runs to the end
  // of the library.
  EXPECT_EQ(std::vector<std::string>(after.begin() + 31 * 32, after.end()),
            std::vector<std::string>(pictures.begin() + 31 * 32, pictures.end()));
  // Index 12 lies in the first team's block. That it changed shows that the library was rewritten,
  // without which the comparison above would prove little.
  EXPECT_NE(after[12], pictures[12]);
}

// Every file under the installation's folder, by its path, with its bytes.
std::map<std::string, std::string> FolderFiles(const DataFolder& folder) {
  std::map<std::string, std::string> files;
  const std::filesystem::path root = folder.Path("");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // The lock file is left out, so that its coming or going does not count as a change.
    // Directories are skipped too, so a new empty one would go unnoticed.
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
  // Each stray file gets a fresh installation, so a refusal can only come from that one file.
  for (const auto& [name, lines] : strangers) {
    DataFolder folder(2024, kModernLeague);
    // DataPath is told no folder, so this line has to come after the DataFolder that it is meant
    // to write into.
    ASSERT_TRUE(WriteLinesAtomically(DataPath(name), lines).ok());
    // One snapshot, taken with the stray file in place, serves all six commands, since none of
    // them may change anything.
    const std::map<std::string, std::string> before = FolderFiles(folder);
    // The export would land inside the folder that is compared, so a file written despite the
    // refusal shows up as an extra entry. The string must also outlive the views of it in the
    // command list.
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
      // A command of four words would match none of these branches and would not run; a longer one
      // added to the list needs its own branch.
      if (command.size() == 3) run = folder.Run({command[0], command[1], command[2]});
      EXPECT_EQ(run.code, kDataNoInstallation) << run.out << run.err;
      // The message must name the file and its real line count, which differs between the schedule
      // and the statistics, and say that such a count belongs to a league of 30 teams.
      const std::string said =
          DataPath(name) + ": its " + std::to_string(lines.size()) + " lines are for 30 teams";
      EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
      const std::map<std::string, std::string> after = FolderFiles(folder);
      // This loop catches files that were changed or added; the size check after it catches those
      // that were removed.
      for (const auto& [path, bytes] : after) {
        EXPECT_TRUE(before.contains(path) && before.at(path) == bytes) << path << " changed";
      }
      EXPECT_EQ(after.size(), before.size());
    }
  }
}

// Each data file's line count and the lengths its lines have.
std::map<std::string, std::pair<std::size_t, std::set<std::size_t>>> Shapes(
    const DataFolder& folder) {
  std::map<std::string, std::pair<std::size_t, std::set<std::size_t>>> shapes;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path("data"))) {
    if (!entry.is_regular_file() || entry.path().filename() == ".lock") continue;
    const std::string name = entry.path().filename().string();
    const std::vector<std::string> lines = folder.DataLines(name);
    // Keeps the distinct lengths of a file's lines, not their order or text. Rewritten scores
    // leave the shape equal, while a line that grows or shrinks to a new length alters it.
    std::set<std::size_t> lengths;
    for (const std::string& line : lines) lengths.insert(line.size());
    shapes[name] = {lines.size(), lengths};
  }
  return shapes;
}

TEST(ModernSeason, EveryCommandOnTheModernDemoKeepsItsFilesShapes) {
  DataFolder folder(2024, kModernLeague, true);
  const auto shapes = Shapes(folder);
  ASSERT_EQ(shapes.at("schedule.dat").first, 525u);
  ASSERT_EQ(shapes.at("24_stat.dat").first, 704u);
  ASSERT_EQ(shapes.at("23_stat.dat").first, 704u);
  // A set with the single value 48 means that every line is that long: 16 games of three digits.
  ASSERT_EQ(shapes.at("com_pick.dat").second, std::set<std::size_t>{48});
  const std::vector<std::string> table = folder.DataLines(kTeamTableName);
  const std::vector<std::string> schedule = folder.DataLines(kScheduleName);
  // Here slot counts teams and not games, at two digits a team. Game 3, counted from 0, has its
  // home team at position 6, characters 12 and 13, and its visitor at position 7.
  auto name = [&](std::string_view line, int slot) {
    const int team = std::stoi(std::string(line.substr(static_cast<std::size_t>(slot) * 2, 2)));
    return TeamName(table, team);
  };
  // Week 9 of the demo with other scores (scores-and-lines layout, the
  // clubs by name), the team statistics of weeks 1 to 9, and the 2023
  // season's week 1 from its history block with other scores.
  std::string games =
      "schedule_date,schedule_season,schedule_week,schedule_playoff,team_home,score_home,"
      "score_away,team_away,team_favorite_id,spread_favorite,over_under_line\n";
  std::string stats =
      "season,week,team,season_type,opponent_team,completions,attempts,passing_yards,"
      "passing_tds,passing_interceptions,sack_fumbles_lost,carries,rushing_yards,rushing_tds,"
      "rushing_fumbles_lost,receiving_fumbles_lost,def_interceptions,fg_made\n";
  int week9 = 0;
  for (int week = 1; week <= 9; ++week) {
    const std::string& matchups = schedule[MatchupLine(week) - 1];
    for (int slot = 0; slot < 16; ++slot) {
      if (matchups.substr(static_cast<std::size_t>(slot) * 4, 4) == "0000") continue;
      const std::string home = name(matchups, slot * 2);
      const std::string visitor = name(matchups, slot * 2 + 1);
      if (week == 9) {
        games += "11/3/2024,2024,9,FALSE," + home + ",31,3," + visitor + ",,,\n";
        ++week9;
      }
      // A game gives two statistics rows, one from each side, with the same figures. The 230
      // passing yards in each row make the totals checked at the end easy to foresee.
      for (const auto& [team, opponent] : {std::pair{home, visitor}, std::pair{visitor, home}}) {
        stats += "2024," + std::to_string(week) + "," + team + ",REG," + opponent +
                 ",20,31,230,2,1,0,27,110,1,0,1,1,2\n";
      }
    }
  }
  // Guards against an almost empty week 9, with which the import would prove nothing.
  ASSERT_GT(week9, 10);
  const std::vector<std::string> history = folder.DataLines(kHistoryName);
  // HistoryLine turns a line of one season's block into a line of the whole file. The result is a
  // reference into history, which must stay alive and unchanged while past is used.
  const std::string& past =
      history[HistoryLine(history.size(), HistorySeasonCount(history), HistoryMatchupLine(1)) - 1];
  // Borrows the heading, up to and including its newline, so both files share one layout.
  std::string past_games = games.substr(0, games.find('\n') + 1);
  std::string past_scores;
  for (int slot = 0; slot < 16; ++slot) {
    const bool played = past.substr(static_cast<std::size_t>(slot) * 4, 4) != "0000";
    // Builds the expected score line beside the file: 30 to 0 for a played slot, zeros for an
    // empty one, so gaps between games are checked as well.
    past_scores += played ? "3000" : "0000";
    if (!played) continue;
    past_games += "9/8/2023,2023,1,FALSE," + name(past, slot * 2) + ",30,0," +
                  name(past, slot * 2 + 1) + ",,,\n";
  }

  const std::string exported = folder.Path("season.csv");
  const std::string week9_csv = folder.Write("week9.csv", games);
  const std::string stats_csv = folder.Write("stats.csv", stats);
  const std::string past_csv = folder.Write("past.csv", past_games);
  // The commands run in this order on one folder and the shapes are compared after each, so the
  // trace names the first that breaks one. Both exports write outside the data folder and so add
  // no file to the shapes.
  const std::vector<std::vector<std::string_view>> commands = {
      {"summary"},
      {"export", exported},
      {"export", "--members", exported},
      {"import", "--replace", week9_csv},
      {"import", "--history", "--replace", past_csv},
      {"import-stats", "--replace", stats_csv}};
  for (const std::vector<std::string_view>& command : commands) {
    std::string said;
    for (std::string_view word : command) said += std::string(word) + " ";
    SCOPED_TRACE(said);
    DataRun run;
    if (command.size() == 1) run = folder.Run({command[0]});
    if (command.size() == 2) run = folder.Run({command[0], command[1]});
    if (command.size() == 3) run = folder.Run({command[0], command[1], command[2]});
    if (command.size() == 4) run = folder.Run({command[0], command[1], command[2], command[3]});
    EXPECT_EQ(run.code, kDataOk) << run.err;
    EXPECT_EQ(Shapes(folder), shapes);
  }
  // What the imports wrote is there: week 9's scores, 2023's, the records.
  EXPECT_EQ(folder.DataLine(kScheduleName, ScoresLine(9)).substr(0, 4), "3103");
  const std::vector<std::string> after = folder.DataLines(kHistoryName);
  EXPECT_EQ(after[HistoryLine(after.size(), HistorySeasonCount(after), HistoryScoresLine(1)) - 1],
            past_scores);
  // The home team of week 9's first game, a team sure to have played that week.
  const int team = std::stoi(schedule[MatchupLine(9) - 1].substr(0, 2));
  const StatRecord record =
      SplitStatRecord(folder.DataLines("24_stat.dat")[StatLine(kModernLeague, team, 9) - 1]);
  EXPECT_EQ(record[StatField::Week], 9);
  // Nine weeks with at most one bye leave at least 8 games. The record adds up the season so far,
  // so the yards must be 230 a game: 1840 after eight, 2070 after nine.
  EXPECT_GE(record[StatField::Games], 8);
  EXPECT_EQ(record[StatField::PassingYards], 230 * record[StatField::Games]);
}

}  // namespace
