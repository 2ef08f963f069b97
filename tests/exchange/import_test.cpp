#include <gtest/gtest.h>

#include <cctype>

#include "exchange/exchange.h"
#include "exchange/franchises.h"
#include "exchange_test_support.h"
#include "seasondb/seasondb.h"
#include "setup/club_logos.h"

namespace {

constexpr std::string_view kScoresAndLinesHeader =
    "schedule_date,schedule_season,schedule_week,schedule_playoff,team_home,score_home,"
    "score_away,team_away,team_favorite_id,spread_favorite,over_under_line,stadium,"
    "stadium_neutral,weather_temperature,weather_wind_mph,weather_humidity,weather_detail\n";

// One row of the scores-and-lines layout; scores "" for a game not played,
// favourite "" and spread "" for no line.
struct Game {
  // Tests set these fields with designated initialisers, which must follow the order of
  // declaration, so moving a field breaks their compilation. An untouched Game is Arizona at home
  // to Atlanta in week 1 of 1997, with no line and no score.
  std::string date = "9/7/1997";
  std::string week = "1";
  int home = 1;
  int visitor = 2;
  std::string home_score = "";
  std::string visitor_score = "";
  std::string favourite = "";  // an abbreviation, PICK or ""
  std::string spread = "";
  std::string total = "";
  std::string season = "1997";
};

std::string Row(const Game& g) {
  // The home score and the visitor's score stand between the two team names, as the header has
  // them. Team numbers must be 1 to 30, because they index kLeague directly. The row has 17
  // fields, as many as the header; the last two are empty.
  return g.date + "," + g.season + "," + g.week + ",FALSE," + kLeague[g.home - 1] + "," +
         g.home_score + "," + g.visitor_score + "," + kLeague[g.visitor - 1] + "," + g.favourite +
         "," + g.spread + "," + g.total + ",Some Stadium,FALSE,60,5,,\n";
}

std::string Csv(const std::vector<Game>& games) {
  std::string text(kScoresAndLinesHeader);
  for (const Game& game : games) text += Row(game);
  return text;
}

// Fifteen games of week 1: game g is team 2g - 1 at home to team 2g.
std::vector<Game> WholeWeek() {
  std::vector<Game> games;
  for (int g = 1; g <= 15; ++g) {
    Game game;
    game.home = 2 * g - 1;
    game.visitor = 2 * g;
    game.home_score = std::to_string(20 + g);
    game.visitor_score = std::to_string(g);
    // Odd games favour the home team and even ones the visitor, so both halves of a sides group
    // get used. Game 2 is team 3 at home to team 4, the visitor favoured by 2.5, with a total of
    // 37 and a score of 22 to 2.
    game.favourite = kIds[(g % 2 ? game.home : game.visitor) - 1];
    game.spread = "-" + std::to_string(g) + ".5";
    game.total = std::to_string(35 + g);
    games.push_back(game);
  }
  return games;
}

TEST(Import, AWholeWeekFillsItsFourLinesInDateOrder) {
  DataFolder folder;
  std::vector<Game> games = WholeWeek();
  // A later date moves the first row of the file to slot 15, while the other fourteen, all of one
  // date, keep their file order and move up by one slot.
  games[0].date = "9/8/1997";  // the Monday game goes last
  games[2].favourite = "PICK";
  games[2].spread = "0";
  games[3].favourite = "";
  games[3].spread = "";                               // no line
  games[4].total = "";                                // no total
  games[5].home_score = games[5].visitor_score = "";  // not played
  const std::vector<std::string> before = folder.DataLines(kScheduleName);
  // The CSV is written into the installation's own folder, so it disappears with it. Write returns
  // the full path, which is what the command gets.
  const DataRun run = folder.Run({"import", folder.Write("week.csv", Csv(games))});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  const std::vector<std::string> after = folder.DataLines(kScheduleName);
  ASSERT_EQ(after.size(), 500u);
  // Week 1 owns one line in each of four blocks of 25 lines: match-ups at index 0, sides at 25,
  // totals at 50 and scores at 75. Here slot 1 is "0304", game 2, and slot 15 is "0102", the
  // Monday game.
  EXPECT_EQ(after[0], "030405060708091011121314151617181920212223242526272829300102");
  // Slots 1, 2, 3: games 2 (visitor favoured by 2.5), 3 (pick'em), 4 (no line).
  EXPECT_EQ(after[25].substr(0, 18), "000025000000000000");
  // Six digits a slot put slot 15 at offset 14 * 6 = 84. The first three digits are the home
  // team's points in tenths, the last three the visitor's: 1.5 for the home team is "015000", 2.5
  // for the visitor "000025".
  EXPECT_EQ(after[25].substr(84), "015000");                   // slot 15: game 1, home by 1.5
  EXPECT_EQ(after[50].substr(0, 12), "370380390000");          // game 5 has no total
  EXPECT_EQ(after[75].substr(0, 20), "22022303240425050000");  // game 6 not played
  // Four digits a slot put slot 15 at offset 14 * 4 = 56; game 1 ended 21 to 1.
  EXPECT_EQ(after[75].substr(56), "2101");
  // Lines of the other weeks must come through the import unchanged, so they are compared with the
  // copy read before the run.
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (i != 0 && i != 25 && i != 50 && i != 75) {
      EXPECT_EQ(after[i], before[i]) << "line " << i + 1;
    }
  }
}

// Runs the same import twice, each time on a new folder, once merging and once replacing. A merge
// keeps the typed seating and the typed line and fills in what was empty; a replacement takes the
// seating and the line from the file. In both the games stay in the slots they already had.
TEST(Import, AGameAlreadyTypedKeepsItsSlotAndEnteredValuesUnlessReplaced) {
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "--replace" : "merge");
    DataFolder folder;
    // Typed: slot 1 the same game with its own line; slot 2 the second game
    // with the teams the other way round and nothing entered.
    folder.SetDataLine(kScheduleName, MatchupLine(1), MatchupLineOf({{1, 2}, {4, 3}}));
    // Arizona, at home in slot 1, is typed as favoured by 3.0, against 7.0 in the file. Only this
    // slot has an entered value that can conflict.
    folder.SetDataLine(kScheduleName, SidesLine(1), FitLine("030000", kSidesLineLength));
    Game a{.home = 1,
           .visitor = 2,
           .home_score = "20",
           .visitor_score = "10",
           .favourite = "ARI",
           .spread = "-7",
           .total = "41"};
    Game b{.home = 3,
           .visitor = 4,
           .home_score = "21",
           .visitor_score = "14",
           .favourite = "BAL",
           .spread = "-2.5",
           .total = "44"};
    // Dated a day before the other two, yet expected in slot 3 in both modes: games already in the
    // schedule hold on to their slots, and a new one takes the next free slot.
    Game c{.date = "9/6/1997", .home = 5, .visitor = 6};
    const std::string csv = folder.Write("merge.csv", Csv({a, b, c}));
    const DataRun run =
        replace ? folder.Run({"import", "--replace", csv}) : folder.Run({"import", csv});
    ASSERT_EQ(run.code, kDataOk) << run.err;
    const ScheduleWeek week = ParseScheduleWeek(kClassicLeague, folder.DataLines(kScheduleName), 1);
    EXPECT_EQ(JoinMatchups(kClassicLeague, week.matchups).substr(0, 12),
              replace ? "010203040506" : "010204030506");
    // Team 3 is favoured by 2.5. The merge leaves it as the visitor of slot 2, so its points go to
    // the right half, "000025"; after a replacement it is the home team and they go to the left
    // half, "025000".
    EXPECT_EQ(JoinSides(kClassicLeague, week.sides).substr(0, 18),
              replace ? "070000025000000000" : "030000000025000000");
    // No totals were typed, so both modes take 41 and 44 from the file.
    EXPECT_EQ(JoinTotals(kClassicLeague, week.totals).substr(0, 9), "410440000");
    // The scores turn with the seating as well. The file has team 3 beating team 4 by 21 to 14;
    // with team 4 typed as the home team, the merge has to store "1421".
    EXPECT_EQ(JoinScores(kClassicLeague, week.scores).substr(0, 12),
              replace ? "201021140000" : "201014210000");
  }
}

// Each case runs on its own folder and has to end in the refusal code, with its messages in the
// error output and schedule.dat the same byte for byte. The good rows standing beside a bad one
// must not be written either.
TEST(Import, RefusedFilesWriteNothingAndNameTheirRows) {
  struct Case {
    std::string name;
    std::string csv;
    std::vector<std::string> messages;
  };
  std::vector<Game> sixteen = WholeWeek();
  sixteen.push_back(Game{.home = 1, .visitor = 3});  // a 16th game: team 1 plays twice
  std::string unknown = Csv({Game{}});
  unknown += "9/7/1997,1997,2,FALSE,Cleveland Browns,,,Houston Texans,,,,x,FALSE,,,,\n";
  unknown += "9/14/1997,1997,3,FALSE,Chicago Bears,,,Cleveland Browns,,,,x,FALSE,,,,\n";
  std::string cut = Csv(WholeWeek());
  cut += "9/14/1997,1997,2,FALSE,Chicago Be";  // the download stopped here
  std::string open_quote = Csv({Game{}}) + "9/14/1997,1997,2,FALSE,\"Chicago Bears,,";
  // 18 regular weeks: the final goes to week 22.
  const std::vector<Game> late = {Game{.week = "Superbowl"},
                                  Game{.week = "18", .home = 5, .visitor = 6}};
  const std::vector<Case> cases = {
      {"a 16-game week",
       Csv(sixteen),
       {"line 17: week 1 would hold more than 15 games (a week holds at most 15)"}},
      {"a team twice in a week",
       Csv({Game{}, Game{.home = 3, .visitor = 1}}),
       {"line 3: Arizona Cardinals already plays in week 1 (slot 1, Arizona Cardinals - Atlanta "
        "Falcons)"}},
      {"the same game twice",
       Csv({Game{}, Game{.home = 2, .visitor = 1}}),
       {"line 3: the same game as line 2 in week 1"}},
      {"unknown teams",
       unknown,
       {"unknown team \"Cleveland Browns\" on lines 3, 4",
        "unknown team \"Houston Texans\" on line 3"}},
      {"a truncated last row",
       cut,
       {"line 17: the row has 5 fields, the header 17 (the row is cut off)"}},
      {"an unclosed quote", open_quote, {"line 3: a quoted field is never closed"}},
      {"a week past 21", Csv(late), {"line 2: season 1997 reaches week 22"}},
      {"a favourite of neither team",
       Csv({Game{.favourite = "NE", .spread = "-3"}}),
       {"line 2: the favourite \"NE\" plays in neither seat"}},
      {"a total with hundredths",
       Csv({Game{.total = "41.25"}}),
       {"line 2: the total \"41.25\" is no number in tenths"}},
      {"no game of the season",
       Csv({Game{.season = "1996"}}),
       {"holds no game of the 1997 season in weeks 1 to 21 (its seasons: 1996 to 1996)"}},
      {"neither layout", "a,b,c\n1,2,3\n", {"the header is neither"}},
  };
  // Messages are looked for as parts of the error output, so a case names only the text it cares
  // about and other problems may be listed too.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataFolder folder;
    const std::string before = folder.Bytes("data/schedule.dat");
    const DataRun run = folder.Run({"import", folder.Write("bad.csv", c.csv)});
    EXPECT_EQ(run.code, kDataRefused);
    EXPECT_NE(run.err.find("nothing was written"), std::string::npos) << run.err;
    for (const std::string& message : c.messages) {
      EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    // Compared inside EXPECT_TRUE so that a failure prints the short note rather than both files
    // in full.
    EXPECT_TRUE(folder.Bytes("data/schedule.dat") == before) << "schedule.dat changed";
  }
}

// Rows of a season that is not being imported are not judged. The bad total belongs to 1996, so
// the import into the 1997 schedule succeeds, while --history, which does take 1996, refuses the
// same file on account of that row.
TEST(Import, ABadRowOfAnotherSeasonDoesNotStopTheSeasonsImport) {
  DataFolder folder;
  const std::string csv = folder.Write(
      "two.csv", Csv({Game{.total = "4x", .season = "1996"}, Game{.home = 5, .visitor = 6}}));
  EXPECT_EQ(folder.Run({"import", csv}).code, kDataOk);
  EXPECT_EQ(folder.DataLine(kScheduleName, MatchupLine(1)).substr(0, 4), "0506");
  const DataRun history = folder.Run({"import", "--history", csv});
  EXPECT_EQ(history.code, kDataRefused);
  EXPECT_NE(history.err.find("line 2: the total \"4x\""), std::string::npos) << history.err;
}

TEST(Import, PlayoffRoundsGoToTheWeekOfTheirRound) {
  // 1997 had 17 regular weeks: wild card week 18 to the final week 21,
  // whichever rounds the file holds and whatever weeks it reaches.
  struct Case {
    std::string name;
    std::vector<Game> games;
    std::vector<std::pair<int, std::string>> weeks;  // week, its first match-up
  };
  // Rounds count on from the 17 regular weeks of 1997: wild card 18, divisional 19, conference 20,
  // final 21. In the second case the last regular game is in week 14 and one round is absent;
  // neither may pull the later rounds forward, so week 19 stays empty.
  const std::vector<Case> cases = {
      {"a conference round alone",
       {Game{.date = "1/11/1998", .week = "Conference", .home = 7, .visitor = 8}},
       {{20, "0708"}, {1, "0000"}}},
      {"no divisional round",
       {Game{.week = "14", .home = 14, .visitor = 29},
        Game{.date = "1/20/1998", .week = "Superbowl", .home = 3, .visitor = 4},
        Game{.date = "1/4/1998", .week = "Wildcard", .home = 5, .visitor = 6},
        Game{.date = "1/11/1998", .week = "Conference", .home = 7, .visitor = 8}},
       {{14, "1429"}, {18, "0506"}, {19, "0000"}, {20, "0708"}, {21, "0304"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataFolder folder;
    const DataRun run = folder.Run({"import", folder.Write("season.csv", Csv(c.games))});
    ASSERT_EQ(run.code, kDataOk) << run.err;
    for (const auto& [week, matchup] : c.weeks) {
      EXPECT_EQ(folder.DataLine(kScheduleName, MatchupLine(week)).substr(0, 4), matchup) << week;
    }
  }
  // Before 1970 only the file's own regular weeks tell where the rounds go.
  DataFolder folder(1969);
  const DataRun run = folder.Run(
      {"import", folder.Write("old.csv", Csv({Game{.week = "Division", .season = "1969"}}))});
  EXPECT_EQ(run.code, kDataRefused);
  EXPECT_NE(run.err.find("line 2: the file holds no regular-season game of 1969, so the week of "
                         "its play-off round is not known"),
            std::string::npos)
      << run.err;
}

// In this layout a positive spread_line favours the home team. Row a has -4, so the visitor is
// favoured by 4 ("000040"); row b has 2.5, so the home team is ("025000"). The layout also puts
// the visitor's columns before the home team's, while the schedule stores the home team first.
TEST(Import, TheGamesLayoutSignsItsSpreadForTheHomeTeam) {
  DataFolder folder;
  const std::string csv = folder.Write(
      "games.csv",
      "game_id,season,game_type,week,gameday,away_team,away_score,home_team,home_score,"
      "spread_line,total_line\n"
      "a,1997,REG,1,1997-09-07,ATL,17,ARI,14,-4,49\n"
      "b,1997,REG,1,1997-09-07,CHI,10,STL,27,2.5,38.5\n"
      "c,1997,REG,1,1997-09-07,PIT,,CLE,,,\n"
      "d,1997,REG,2,1997-09-14,NE,,MIA,,0,40\n"
      "e,1997,WC,3,1998-01-03,SF,24,GB,28,3,43\n"
      "f,1997,SB,5,1998-01-25,DEN,31,GB,24,11,52\n");
  DataRun run = folder.Run({"import", csv});
  EXPECT_EQ(run.code, kDataRefused);
  EXPECT_NE(run.err.find("unknown team \"CLE\" on line 4"), std::string::npos) << run.err;
  run = folder.Run({"import", "--aliases", folder.Write("a.csv", "CLE,Baltimore Ravens\n"), csv});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  const ScheduleWeek week1 = ParseScheduleWeek(kClassicLeague, folder.DataLines(kScheduleName), 1);
  EXPECT_EQ(JoinMatchups(kClassicLeague, week1.matchups).substr(0, 12), "010224060323");
  EXPECT_EQ(JoinSides(kClassicLeague, week1.sides).substr(0, 18), "000040025000000000");
  EXPECT_EQ(JoinTotals(kClassicLeague, week1.totals).substr(0, 9), "490385000");
  EXPECT_EQ(JoinScores(kClassicLeague, week1.scores).substr(0, 12), "141727100000");
  EXPECT_EQ(folder.DataLine(kScheduleName, SidesLine(2)).substr(0, 6), "000000");  // pick'em
  // Play-off weeks given as numbers are kept.
  EXPECT_EQ(folder.DataLine(kScheduleName, MatchupLine(3)).substr(0, 4), "1126");
  EXPECT_EQ(WeekGamesState(kClassicLeague, folder.DataLine(kScheduleName, MatchupLine(4))),
            WeekGames::None);
  EXPECT_EQ(folder.DataLine(kScheduleName, MatchupLine(5)).substr(0, 4), "1109");
}

// Three spellings of the same fifteen games must give identical schedule files: plain line feeds,
// a UTF-8 byte order mark with CRLF line ends, and every field in quotes.
TEST(Import, QuotingByteOrderMarkAndLineEndsGiveTheSameSchedule) {
  std::string lf = Csv(WholeWeek());
  std::string crlf = "\xEF\xBB\xBF";
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // Every field quoted, a stadium with a comma and quotes, no line end at the end.
  std::string quoted;
  for (const std::string& line : SplitLines(lf)) {
    std::string out = "\"";
    // Each comma becomes the end of one quoted field and the start of the next. That works only
    // because the plain rows hold no quotes and no commas inside a field.
    for (char c : line) out += c == ',' ? std::string("\",\"") : std::string(1, c);
    quoted += out + "\"\n";
  }
  std::size_t stadium = quoted.find("\"Some Stadium\"");
  // The text replaced is 14 characters long with its quotes. Only the first row changes: its
  // stadium now holds a comma, which must not split the field, and doubled quotes, which stand for
  // one quote each and must not end it.
  quoted.replace(stadium, 14, "\"Field, the \"\"Old\"\" One\"");
  // Drops the last line feed, so the file ends right after a closing quote.
  quoted.pop_back();
  std::string expected;
  for (const std::string* text : {&lf, &crlf, &quoted}) {
    DataFolder folder;
    const DataRun run = folder.Run({"import", folder.Write("week.csv", *text)});
    ASSERT_EQ(run.code, kDataOk) << run.err;
    const std::string schedule = folder.Bytes("data/schedule.dat");
    // The first text sets the expectation and the other two are measured against it, so the plain
    // form has to stay first in the list.
    if (expected.empty()) expected = schedule;
    EXPECT_EQ(schedule, expected);
  }
  EXPECT_EQ(SplitLines(expected)[0].substr(0, 8), "01020304");
}

TEST(Import, DryRunAndWeeksChooseWhatIsWritten) {
  DataFolder folder;
  std::vector<Game> games = WholeWeek();
  // The sixteenth game is the only one of week 2, which makes the counts 16 games of 2 weeks and
  // gives --weeks 2-2 exactly one game to write.
  games.push_back(Game{.week = "2", .home = 9, .visitor = 1, .favourite = "DEN", .spread = "-3"});
  const std::string csv = folder.Write("two.csv", Csv(games));
  const std::string before = folder.Bytes("data/schedule.dat");
  DataRun run = folder.Run({"import", "--dry-run", csv});
  EXPECT_EQ(run.code, kDataOk);
  EXPECT_NE(run.out.find("week 2 slot 1: Denver Broncos - Arizona Cardinals: line 3.0 Denver "
                         "Broncos"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("16 games of 2 weeks would be imported; nothing was written"),
            std::string::npos);
  // Must be checked before the next run, which does write to the same folder. The empty week 1
  // seen after that run also depends on the dry run having left nothing behind.
  EXPECT_TRUE(folder.Bytes("data/schedule.dat") == before) << "schedule.dat changed";
  run = folder.Run({"import", "--weeks", "2-2", csv});
  EXPECT_EQ(run.code, kDataOk);
  EXPECT_EQ(WeekGamesState(kClassicLeague, folder.DataLine(kScheduleName, MatchupLine(1))),
            WeekGames::None);
  EXPECT_EQ(folder.DataLine(kScheduleName, MatchupLine(2)).substr(0, 4), "0901");
}

// The history holds 75 lines a season, oldest first, and ends with the season before the
// installation's. For 1997 with games from 1994 on, that makes 3 blocks or 225 lines: 1994 is
// block 1, 1995 block 2 and 1996 block 3.
TEST(Import, HistoryTakesEarlierSeasonsAsBlocksEndingWithLastSeason) {
  DataFolder folder;  // the 1997 season
  std::vector<Game> games = {
      Game{.home = 1,
           .visitor = 2,
           .home_score = "21",
           .visitor_score = "7",
           .favourite = "ATL",
           .spread = "-3",
           .total = "40",
           .season = "1994"},
      Game{.week = "Superbowl",
           .home = 3,
           .visitor = 4,
           .home_score = "10",
           .visitor_score = "13",
           .season = "1994"},
      Game{.week = "2",
           .home = 5,
           .visitor = 6,
           .home_score = "3",
           .visitor_score = "6",
           .season = "1996"},
      Game{.home = 7, .visitor = 8, .season = "1997"}};  // this season: not history
  DataRun run = folder.Run({"import", "--history", folder.Write("past.csv", Csv(games))});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  EXPECT_NE(run.out.find("3 seasons, 1994 to 1996"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("no games for season 1995"), std::string::npos) << run.out;
  std::vector<std::string> history = folder.DataLines(kHistoryName);
  ASSERT_EQ(history.size(), 225u);
  // HistoryLine takes the file's length, the block and the line within the block, and gives a line
  // number counted from 1; hence the 1 taken off for the vector index.
  EXPECT_EQ(history[HistoryLine(history.size(), 1, HistoryMatchupLine(1)) - 1].substr(0, 4),
            "0102");
  EXPECT_EQ(history[HistoryLine(history.size(), 1, HistoryScoresLine(1)) - 1].substr(0, 4), "2107");
  EXPECT_EQ(history[HistoryLine(history.size(), 1, HistorySidesLine(1)) - 1].substr(0, 6),
            "000030");
  // The final of 1994 lands in week 21 although week 1 is the only regular week the file has for
  // that season.
  EXPECT_EQ(history[HistoryLine(history.size(), 1, HistoryMatchupLine(21)) - 1].substr(0, 4),
            "0304");
  // A season without games still gets its block, with 15 groups of "0000" as match-ups. Without
  // it, the blocks before the gap would be taken for the wrong years.
  EXPECT_EQ(history[HistoryLine(history.size(), 2, 1) - 1], std::string(60, '0'));
  EXPECT_EQ(history[HistoryLine(history.size(), 3, HistoryMatchupLine(2)) - 1].substr(0, 4),
            "0506");
  // The file's 1997 game must not slip into the current schedule; a history import leaves that
  // alone.
  EXPECT_EQ(WeekGamesState(kClassicLeague, folder.DataLine(kScheduleName, MatchupLine(1))),
            WeekGames::None);

  // An older season goes in front; the blocks there keep every byte.
  const std::vector<std::string> kept = history;
  run = folder.Run(
      {"import", "--history",
       folder.Write("older.csv", Csv({Game{.home = 9, .visitor = 10, .season = "1990"}}))});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  history = folder.DataLines(kHistoryName);
  // From 1990 to 1996 there are 7 seasons, so four blocks go in front: 1990 itself and the empty
  // 1991 to 1993. The last 225 lines have to be the three old blocks as they were.
  ASSERT_EQ(history.size(), 7u * 75u);
  EXPECT_EQ(history[0].substr(0, 4), "0910");
  EXPECT_EQ(std::vector<std::string>(history.end() - 225, history.end()), kept);
}

// One CSV is imported several times into one folder, and later steps rely on the history left by
// earlier ones: first a refusal that writes nothing, then a range of seasons that avoids the bad
// row, then the bad season on its own. After that the test turns to showing the history in the
// current schedule.
TEST(Import, HistoryTakesWholeSeasonsOfUpTo25WeeksAndTheSeasonsAsked) {
  // 1993: 18 regular weeks, the final in week 22. 1990 holds a bad row.
  std::vector<Game> games = {Game{.week = "18",
                                  .home = 1,
                                  .visitor = 2,
                                  .home_score = "3",
                                  .visitor_score = "0",
                                  .season = "1993"},
                             Game{.week = "Superbowl",
                                  .home = 3,
                                  .visitor = 4,
                                  .home_score = "30",
                                  .visitor_score = "13",
                                  .season = "1993"},
                             Game{.week = "5", .home = 5, .visitor = 6, .season = "1995"},
                             Game{.week = "Wildcrad", .home = 7, .visitor = 8, .season = "1990"}};
  DataFolder folder;  // the 1997 season
  const std::string csv = folder.Write("past.csv", Csv(games));
  DataRun run = folder.Run({"import", "--history", csv});
  EXPECT_EQ(run.code, kDataRefused);
  EXPECT_NE(run.err.find("line 5: the week \"Wildcrad\" is no week number"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("--seasons A-B"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--skip-refused"), std::string::npos) << run.err;
  // The good rows of 1993 and 1995 are not written either, so the history is still without lines
  // when the next run starts.
  EXPECT_EQ(folder.DataLines(kHistoryName).size(), 0u);

  run = folder.Run({"import", "--history", "--seasons", "1991-1996", csv});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  std::vector<std::string> history = folder.DataLines(kHistoryName);
  // The range asked for starts in 1991, but the blocks start with the first season that has games.
  // From 1993 to 1996 there are four; 1995 is therefore block 3.
  ASSERT_EQ(history.size(), 4u * 75u);  // 1993 to 1996
  EXPECT_EQ(history[HistoryLine(history.size(), 1, HistoryMatchupLine(18)) - 1].substr(0, 4),
            "0102");
  // Week 22 is past what the classic schedule holds, but a history block has room for 25 weeks, so
  // the season is taken whole.
  EXPECT_EQ(history[HistoryLine(history.size(), 1, HistoryMatchupLine(22)) - 1].substr(0, 4),
            "0304");
  EXPECT_EQ(history[HistoryLine(history.size(), 1, HistoryScoresLine(22)) - 1].substr(0, 4),
            "3013");
  EXPECT_EQ(history[HistoryLine(history.size(), 3, HistoryMatchupLine(5)) - 1].substr(0, 4),
            "0506");
  // Nothing shows the history yet: the user is told how to turn it on.
  EXPECT_NE(run.out.find("--show-history 10"), std::string::npos) << run.out;

  run = folder.Run({"import", "--history", "--seasons", "1990-1990", csv});
  EXPECT_EQ(run.code, kDataRefused);
  // A refused run must leave the blocks of the run before it untouched.
  EXPECT_EQ(folder.DataLines(kHistoryName), history);

  // The season's import says so too, until --show-history turns it on for
  // the weeks it imports.
  const std::string season = folder.Write("season.csv", Csv({Game{.week = "2"}}));
  run = folder.Run({"import", "--dry-run", season});
  std::string said = run.out;
  // The output is wrapped with indented continuation lines. Joining them with single spaces lets
  // the sentence be found wherever it was broken; each pass removes one line feed, so the loop
  // comes to an end.
  for (std::size_t at; (at = said.find("\n  ")) != std::string::npos;) said.replace(at, 3, " ");
  EXPECT_NE(said.find("(0 of the 1 weeks with games do)"), std::string::npos) << run.out;
  // No more seasons than the history holds (4), as the formula settings do.
  run = folder.Run({"import", "--show-history", "8", season});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  EXPECT_EQ(folder.DataLine(kScheduleName, FormulaLine(kClassicLeague, 2)), "100010400");
  EXPECT_NE(run.out.find("the history of the last 4 seasons"), std::string::npos) << run.out;
  // The season file has a game in week 2 only, so the formula line of week 1 must stay at zeros.
  EXPECT_EQ(folder.DataLine(kScheduleName, FormulaLine(kClassicLeague, 1)), "000000000");
  EXPECT_EQ(run.out.find("--show-history 10"), std::string::npos) << run.out;

  // With no past season there is no history to show: refused, nothing written.
  DataFolder empty;
  const std::vector<std::string> schedule = empty.DataLines(kScheduleName);
  run = empty.Run({"import", "--show-history", "10", empty.Write("season.csv", Csv({Game{}}))});
  EXPECT_EQ(run.code, kDataBadArguments);
  EXPECT_NE(run.err.find("holds no past season yet"), std::string::npos) << run.err;
  EXPECT_EQ(empty.DataLines(kScheduleName), schedule);
}

// With --skip-refused the good rows go in and the exit code says that something was passed over,
// in a dry run as in a real one. Of 17 games in the list and one appended row, 14 of week 1 and
// one of week 2 remain: 15 games of 2 weeks.
TEST(Import, SkipRefusedTakesTheOtherRowsAndListsEachOnePassedOver) {
  DataFolder folder;
  std::vector<Game> games = WholeWeek();
  games[3].total = "4x";                                        // a bad row
  games.push_back(Game{.week = "2", .home = 1, .visitor = 3});  // fine
  games.push_back(Game{.week = "2", .home = 3, .visitor = 5});  // team 3 twice
  std::string csv = Csv(games);
  csv += "9/14/1997,1997,3,FALSE,Cleveland Browns,,,Chicago Bears,,,,x,FALSE,,,,\n";
  const std::string path = folder.Write("some.csv", csv);
  const std::string before = folder.Bytes("data/schedule.dat");
  DataRun run = folder.Run({"import", "--dry-run", "--skip-refused", path});
  EXPECT_EQ(run.code, kDataPassedOver);
  // The dry run reports the same exit code but must leave the file alone, or the next run would
  // meet games already entered.
  EXPECT_TRUE(folder.Bytes("data/schedule.dat") == before);
  run = folder.Run({"import", "--skip-refused", path});
  EXPECT_EQ(run.code, kDataPassedOver) << run.err;
  EXPECT_NE(run.out.find("3 problems passed over"), std::string::npos) << run.out;
  for (const char* row :
       {"line 5: the total \"4x\"", "line 18: Baltimore Ravens already plays in week 2",
        "unknown team \"Cleveland Browns\" on line 19"}) {
    EXPECT_NE(run.out.find(row), std::string::npos) << row << "\n" << run.out;
  }
  EXPECT_NE(run.out.find("15 games of 2 weeks imported"), std::string::npos) << run.out;
  const ScheduleWeek week1 = ParseScheduleWeek(kClassicLeague, folder.DataLines(kScheduleName), 1);
  const ScheduleWeek week2 = ParseScheduleWeek(kClassicLeague, folder.DataLines(kScheduleName), 2);
  // The game left out leaves no gap: slot 4 holds game 5, "0910", and the games behind it move up
  // too.
  EXPECT_EQ(JoinMatchups(kClassicLeague, week1.matchups).substr(0, 16),
            "0102030405060910");  // not 0708
  EXPECT_EQ(JoinMatchups(kClassicLeague, week2.matchups).substr(0, 8), "01030000");
  EXPECT_EQ(WeekGamesState(kClassicLeague, folder.DataLine(kScheduleName, MatchupLine(3))),
            WeekGames::None);

  // A fault of the file itself is never passed over.
  run = folder.Run({"import", "--skip-refused", "--aliases",
                    folder.Write("a.csv", "Oops,Nowhere Team\n"), path});
  EXPECT_EQ(run.code, kDataRefused);
}

TEST(Import, ManyRefusalsAreSummarisedByReasonWithTheOptionsThatHelp) {
  DataFolder folder;
  std::vector<Game> games;
  for (int week = 22; week <= 25; ++week) {
    for (int g = 1; g <= 5; ++g) {
      games.push_back(Game{.week = std::to_string(week), .home = 2 * g - 1, .visitor = 2 * g});
    }
  }
  std::string csv = Csv(games);
  for (int i = 0; i < 4; ++i) {
    csv += "9/14/1997,1997,3,FALSE,Houston Texans,,,Chicago Bears,,,,x,FALSE,,,,\n";
  }
  const std::string path = folder.Write("many.csv", csv);
  DataRun run = folder.Run({"import", path});
  EXPECT_EQ(run.code, kDataRefused);
  // Problems are grouped by their text with numbers turned into # and quoted names into "...". A
  // group lists its first three problems and counts the others, here 20 - 3 = 17. The options that
  // could help follow below.
  const std::vector<std::string> expected = {
      "nothing was written; 21 problems of 2 kinds:",
      "  20 x season # reaches week #; the schedule holds weeks # to #\n"
      "      line 2: season 1997 reaches week 22; the schedule holds weeks 1 to 21\n"
      "      line 3: season 1997 reaches week 22; the schedule holds weeks 1 to 21\n"
      "      line 4: season 1997 reaches week 22; the schedule holds weeks 1 to 21\n"
      "      and 17 more\n",
      "  1 x unknown team \"...\" on line: no team of the team table is that club\n"
      "      unknown team \"Houston Texans\" on lines 22, 23, 24, 25",
      "--aliases FILE",
      "--weeks A-B",
      "--skip-refused",
      "--all-problems  lists all 21 problems"};
  for (const std::string& text : expected) {
    EXPECT_NE(run.err.find(text), std::string::npos) << text << "\n" << run.err;
  }
  EXPECT_EQ(run.err.find("line 21:"), std::string::npos) << run.err;
  run = folder.Run({"import", "--all-problems", path});
  EXPECT_EQ(run.code, kDataRefused);
  EXPECT_NE(run.err.find("  line 21: season 1997 reaches week 25"), std::string::npos) << run.err;
}

// Each statistic gets its own number as its figure, so a column stored in the wrong place shows up
// at once. The good run names the columns by the prompts of the team table; the refused one names
// them by number.
TEST(ImportStats, ColumnsByPromptOrNumberAtTheirWidths) {
  DataFolder folder;
  std::string header = "team,week";
  std::string by_number = "team,week";
  for (int k = 1; k <= 25; ++k) {
    header += "," + StatPromptOf(folder.DataLines(kTeamTableName), k).prompt;
    by_number += "," + std::to_string(k);
  }
  std::string figures;
  for (int k = 1; k <= 25; ++k) figures += "," + std::to_string(k);
  // CurrentStatPath gives a full path, while Bytes wants one within the folder. Path("") ends in a
  // separator, so cutting off its length leaves the relative part.
  const std::string path = CurrentStatPath().value();
  DataRun run = folder.Run(
      {"import-stats", folder.Write("s.csv", header + "\n\"Chicago Bears\",3" + figures + "\n")});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  std::vector<std::string> lines = SplitLines(folder.Bytes(path.substr(folder.Path("").size())));
  StatRecord want;
  // Field 0 of a record is the week; statistic k is field k.
  want.fields[0] = 3;
  for (int k = 1; k <= 25; ++k) want.fields[static_cast<std::size_t>(k)] = k;
  EXPECT_EQ(lines[StatLine(kClassicLeague, 6, 3) - 1], JoinStatRecord(want));
  // The record starts with week 3 as "03", then statistics 1, 2 and 3 as "01", "002" and "003":
  // each field is padded with zeros to its own width.
  EXPECT_EQ(lines[StatLine(kClassicLeague, 6, 3) - 1].substr(0, 10), "0301002003");

  // A figure wider than its field, a week out of range: refused, nothing written.
  const std::string before = folder.Bytes(path.substr(folder.Path("").size()));
  std::string wide = figures;
  // The commas on both sides keep the search from stopping at 14 or 24. Only the first of the two
  // rows gets the wide figure; the second has good figures and a bad week, so both rows must be
  // reported from a single run.
  wide.replace(wide.find(",4,"), 3, ",10000,");  // statistic 4 has four digits
  run = folder.Run({"import-stats", folder.Write("w.csv", by_number + "\nBears,4" + wide +
                                                              "\nBears,22" + figures + "\n")});
  EXPECT_EQ(run.code, kDataRefused);
  EXPECT_NE(run.err.find("line 2: statistic 4 (Passing yards gained) 10000 is wider than its 4 "
                         "digits"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("line 3: the week \"22\" is not 1 to 21"), std::string::npos);
  EXPECT_TRUE(folder.Bytes(path.substr(folder.Path("").size())) == before) << "statistics changed";
}

// The team table is named first and the games are imported after it, because the schedule refers
// to teams by number. Once games are in, new names would put other clubs into them, so the second
// naming has to be refused.
TEST(Teams, NamesTheTableAfterTheSeasonsClubsOnlyBeforeAnyGame) {
  DataFolder folder(2017);
  // A relative path, so the tests have to be started from the directory that contains tests/.
  const std::string sample = "tests/fixtures/exchange/spreadspoke-2017-sample.csv";
  DataRun run = folder.Run({"teams", sample});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  const std::vector<std::string> table = folder.DataLines(kTeamTableName);
  EXPECT_EQ(TeamName(table, 1), "Arizona Cardinals");
  EXPECT_EQ(TeamName(table, 8), "Cleveland Browns");
  EXPECT_EQ(TeamName(table, 29), "Tennessee Titans");
  EXPECT_EQ(TeamName(table, 30), "Washington Redskins");
  // Each team's picture is its club's: Cleveland's letters on team 8's helmet.
  const std::vector<std::string> pictures = SplitLines(folder.Bytes("teams.lib"));
  ASSERT_EQ(pictures.size(), 30u * 32u);
  const Franchise& browns = *FranchisesNamed("cle").front();
  const ClubColours& c = browns.colours;
  const std::vector<ClubLogo> cleveland = {{"CLE", c.shell, c.stripe, c.mask, c.letters}};
  // Each team has 32 lines in the picture library, so team 8 takes up indexes 224 to 255. The
  // expected lines are made from the club's own colours and letters.
  EXPECT_EQ(std::vector<std::string>(pictures.begin() + 7 * 32, pictures.begin() + 8 * 32),
            ClubLogoLibraryLines(cleveland));
  EXPECT_NE(pictures[7 * 32 + 12], pictures[8 * 32 + 12]);  // Cleveland's letters, not Dallas's
  run = folder.Run({"import", sample});
  ASSERT_EQ(run.code, kDataOk) << run.err;
  EXPECT_EQ(folder.DataLine(kScheduleName, SidesLine(1)).substr(0, 6), "090000");
  run = folder.Run({"teams", sample});
  EXPECT_EQ(run.code, kDataRefused);
  EXPECT_NE(run.err.find("schedule.dat holds games"), std::string::npos) << run.err;
}

// The same clubs are looked up in a season before and a season after their moves and renamings. LA
// and its second spelling, STL or LAR, are the same club in both seasons, so the five
// abbreviations must give four teams, numbered in the order of their names.
TEST(Teams, AbbreviationsOfTheGamesLayoutNameEachClubAsItWasCalledThatSeason) {
  const std::string header =
      "game_id,season,game_type,week,gameday,away_team,away_score,home_team,home_score,"
      "spread_line,total_line\n";
  const std::vector<std::pair<int, std::vector<std::string>>> cases = {
      {2005, {"Oakland Raiders", "San Diego Chargers", "St. Louis Rams", "Washington Redskins"}},
      {2021,
       {"Las Vegas Raiders", "Los Angeles Chargers", "Los Angeles Rams",
        "Washington Football Team"}}};
  for (const auto& [season, names] : cases) {
    SCOPED_TRACE(season);
    DataFolder folder(season);
    const bool old = season < 2016;
    const std::string y = std::to_string(season);
    // The rows have neither scores nor lines; the clubs' abbreviations and the season are what the
    // table is named from.
    const std::string csv = header + "a," + y + ",REG,1," + y + "-09-11," + (old ? "OAK" : "LV") +
                            ",,WAS,,," + "\nb," + y + ",REG,1," + y + "-09-11," +
                            (old ? "SD" : "LAC") + ",,LA,,,\nc," + y + ",REG,2," + y + "-09-18," +
                            (old ? "STL" : "LAR") + ",,WAS,,,\n";
    const DataRun run = folder.Run({"teams", folder.Write("games.csv", csv)});
    ASSERT_EQ(run.code, kDataOk) << run.err;
    const std::vector<std::string> table = folder.DataLines(kTeamTableName);
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(TeamName(table, static_cast<int>(i) + 1), names[i]);
    }
  }
}

// The file has 32 clubs and 22 weeks, and the classic installation has room for 30 and 21. Both
// subcommands have to refuse it, leave their data file alone and name the installation that would
// hold the season.
TEST(Teams, ASeasonOfMoreClubsThanTheTableNamesTheLeagueThatHoldsIt) {
  DataFolder folder(2024);  // classic
  const std::vector<std::string> table = folder.DataLines(kTeamTableName);
  const DataRun run = folder.Run({"teams", "tests/fixtures/exchange/games-2024-modern.csv"});
  EXPECT_EQ(run.code, kDataRefused);
  EXPECT_NE(run.err.find("the 2024 season has 32 clubs; the team table holds 30 (a season of 31 "
                         "or 32 clubs needs an installation of the modern league: gzr-setup DIR "
                         "--teams 32)"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(folder.DataLines(kTeamTableName), table);
  // The season's import says so too, of the week the classic schedule lacks.
  const std::vector<std::string> schedule = folder.DataLines(kScheduleName);
  const DataRun import = folder.Run({"import", "tests/fixtures/exchange/games-2024-modern.csv"});
  EXPECT_EQ(import.code, kDataRefused);
  EXPECT_NE(
      import.err.find("season 2024 reaches week 22; the schedule holds weeks 1 to 21 (an "
                      "installation of the modern league holds 22: gzr-setup DIR --teams 32)"),
      std::string::npos)
      << import.err;
  EXPECT_EQ(folder.DataLines(kScheduleName), schedule);
}

// Goes from wrong arguments, through the two calls that only print, to a file that does not exist
// and an installation that is damaged. The last steps spoil the folder for good, so they have to
// stay at the end.
TEST(Command, ArgumentsAndFoldersThatAreRefused) {
  DataFolder folder;
  EXPECT_EQ(folder.Run({}).code, kDataBadArguments);
  EXPECT_EQ(folder.Run({"frobnicate"}).code, kDataBadArguments);
  EXPECT_EQ(folder.Run({"import"}).code, kDataBadArguments);
  // The range runs backwards. It is refused as an argument, before it matters that x.csv does not
  // exist; a missing input file has a code of its own.
  EXPECT_EQ(folder.Run({"import", "--weeks", "5-2", "x.csv"}).code, kDataBadArguments);
  EXPECT_EQ(folder.Run({"export", "--replace", "x.csv"}).code, kDataBadArguments);
  const DataRun help = folder.Run({"--help"});
  EXPECT_EQ(help.code, kDataOk);
  EXPECT_NE(help.out.find("Exit codes"), std::string::npos);
  const DataRun version = folder.Run({"--version"});
  EXPECT_EQ(version.code, kDataOk);
  // "gzr-data " has 9 characters, so index 9 is the first one of the version. It is read only
  // after the prefix has matched, which means the string is long enough.
  EXPECT_TRUE(version.out.starts_with("gzr-data ") && std::isdigit(version.out[9])) << version.out;
  EXPECT_EQ(folder.Run({"import", folder.Path("missing.csv")}).code, kDataFileError);
  // A team table of no league's length is a damaged installation; nothing is written.
  std::vector<std::string> table = folder.DataLines("football.dat");
  table.push_back("extra");
  const std::string table_path = folder.Write("data/football.dat", JoinLines(table));
  const DataRun damaged = folder.Run({"summary"});
  EXPECT_EQ(damaged.code, kDataNoInstallation);
  EXPECT_NE(damaged.err.find(table_path + ": it has " + std::to_string(table.size()) + " lines"),
            std::string::npos)
      << damaged.err;
  // The command reports the wrong length but must not cut the table back or write it anew.
  EXPECT_EQ(folder.DataLines("football.dat"), table);
  // Without this file the folder no longer counts as an installation.
  std::filesystem::remove(folder.Path("gzr.cfg"));
  EXPECT_EQ(folder.Run({"summary"}).code, kDataNoInstallation);
}

}  // namespace
