// The season files of both leagues through the same readers and writers:
// every test body runs for the classic league (30 teams, 15 slots, 21
// weeks) and the modern one (32, 16, 22). Line numbers and lengths are
// worked out here from N, S and W, apart from seasondb's own helpers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

// The length must not be negative: the cast to size_t would turn it into a huge count. Callers
// pass slot widths such as 4 * s - 4, which is 56 for 15 slots.
std::string Zeros(int length) {
  return std::string(static_cast<std::size_t>(length), '0');
}

// A team table of the league with the given year.
std::vector<std::string> LeagueTable(const League& league, const std::string& year) {
  // Builds 25 prompt lines, N names, two factors and the year, so 25 + 30 + 3 = 58 lines for the
  // classic league and 60 for the modern one. Counted from index 0, the factors sit at 25 + N and
  // 26 + N and the year at 27 + N; tests that patch the table rely on this order.
  std::vector<std::string> lines;
  for (int k = 1; k <= kStatPromptCount; ++k) {
    lines.push_back("Statistic " + std::to_string(k) + " " +
                    std::to_string(kStatFieldWidths[static_cast<std::size_t>(k)]));
  }
  for (int n = 1; n <= league.teams; ++n) lines.push_back("Club " + std::to_string(n));
  lines.push_back("160");
  lines.push_back("160");
  lines.push_back(year);
  return lines;
}

// The length every line of schedule.dat must have, line n from 1.
int ScheduleLineLength(const League& league, int n) {
  const int s = league.slots;
  if (n <= 25) return 4 * s;
  if (n <= 50) return 6 * s;
  if (n <= 75) return 3 * s;
  if (n <= 100) return 4 * s;
  if (n <= 100 + 25 * s) return 52;
  return 9;
}

void ExpectScheduleShape(const League& league, const std::vector<std::string>& lines) {
  // The total is 500 lines for 15 slots and 525 for 16. A failed ASSERT leaves this helper but not
  // the test that called it, so the caller goes on to its next statement.
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(125 + 25 * league.slots));
  for (int n = 1; n <= static_cast<int>(lines.size()); ++n) {
    EXPECT_EQ(lines[static_cast<std::size_t>(n - 1)].size(),
              static_cast<std::size_t>(ScheduleLineLength(league, n)))
        << "line " << n;
  }
}

void ExpectLines(const std::vector<std::string>& lines, std::size_t count, std::size_t length,
                 const std::string& what) {
  // The count is settled before the lengths, so a file with the wrong number of lines gives one
  // failure and not a list of them. As in the helper above, the calling test still continues.
  ASSERT_EQ(lines.size(), count) << what;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].size(), length) << what << " line " << i + 1;
  }
}

// GoogleTest builds a new fixture object for each test and parameter, so every run starts with its
// own TempInstall and no files pass from one league's run to the other's.
class LeagueFiles : public ::testing::TestWithParam<League> {
 protected:
  const League league = GetParam();
  // Members are initialised in the order they are declared, and this one reads league, so it must
  // stay below it.
  const League other = league == kClassicLeague ? kModernLeague : kClassicLeague;
  TempInstall install;
};

// The returned text becomes the end of the test's name, as in
// BothLeagues/LeagueFiles.TheRolloverKeepsTheLeague/Modern. GoogleTest needs these names to be
// unique and free of spaces and dashes.
std::string LeagueName(const ::testing::TestParamInfo<League>& info) {
  return info.param == kClassicLeague ? "Classic" : "Modern";
}

INSTANTIATE_TEST_SUITE_P(BothLeagues, LeagueFiles, ::testing::Values(kClassicLeague, kModernLeague),
                         LeagueName);

TEST(LeagueOfTable, OnlyTheTwoLeaguesLengthsTellALeague) {
  TempInstall install;
  const struct {
    int lines;
    bool classic;
    bool modern;
  } cases[] = {{58, true, false},  {60, false, true},  {0, false, false},
               {57, false, false}, {59, false, false}, {61, false, false}};
  for (const auto& c : cases) {
    std::vector<std::string> table = LeagueTable(kClassicLeague, "2001");
    // The table starts with 58 lines. A shorter count cuts from the end, so 57 loses the year; a
    // longer one appends "Club", so the 60-line table ends in a club name instead of a year. It
    // must still read as modern, which shows that the line count decides and not the content.
    table.resize(static_cast<std::size_t>(c.lines), "Club");
    install.WriteData("football.dat", table);
    const Result<League> league = ReadLeague();
    const Result<std::vector<std::string>> lines = ReadTeamTable();
    if (c.classic || c.modern) {
      ASSERT_TRUE(league.ok()) << c.lines;
      EXPECT_EQ(league.value(), c.classic ? kClassicLeague : kModernLeague) << c.lines;
      EXPECT_TRUE(lines.ok()) << c.lines;
      // An accepted length is done here, since the checks below read error(), which belongs to a
      // failed result.
      continue;
    }
    ASSERT_FALSE(league.ok()) << c.lines;
    ASSERT_FALSE(lines.ok()) << c.lines;
    EXPECT_EQ(league.error().path, install.Data("football.dat"));
    const std::string text = DescribeFileError(league.error());
    // The message must give both the count that was found and the two counts that are accepted, so
    // a user can see how far off the file is.
    EXPECT_NE(text.find(std::to_string(c.lines) + " lines"), std::string::npos) << text;
    EXPECT_NE(text.find("58 lines (30 teams) or 60 (32 teams)"), std::string::npos) << text;
  }
}

TEST_P(LeagueFiles, TeamTableNamesItsTeamsFactorsAndYearByItsLength) {
  std::vector<std::string> table = LeagueTable(league, "2001");
  table[static_cast<std::size_t>(25 + league.teams)] = "150";  // ATS
  table[static_cast<std::size_t>(26 + league.teams)] = "140";  // O/U
  EXPECT_EQ(TeamName(table, league.teams), "Club " + std::to_string(league.teams));
  // The line after the last club holds "150", the first factor. A lookup that did not stop at N
  // would return that as a team name.
  EXPECT_EQ(TeamName(table, league.teams + 1), "");
  EXPECT_EQ(SeasonYear(table), "2001");
  EXPECT_TRUE(SeasonYearIntact(table));
  EXPECT_EQ(ReadStrengthFactors(table).ats, 150);
  EXPECT_EQ(ReadStrengthFactors(table).ou, 140);

  install.WriteData("football.dat", table);
  // Both values are out of range on purpose: 20 is raised to 050 and 999 lowered to 250, each
  // stored as three digits. Comparing the whole file afterwards also shows that no other line was
  // touched.
  ASSERT_TRUE(WriteStrengthFactors(league, {.ats = 20, .ou = 999}).ok());
  std::vector<std::string> expected = table;
  expected[static_cast<std::size_t>(25 + league.teams)] = "050";
  expected[static_cast<std::size_t>(26 + league.teams)] = "250";
  EXPECT_EQ(install.DataLines("football.dat"), expected);
}

TEST_P(LeagueFiles, ScheduleWritersKeepEveryLineAtItsBlocksLength) {
  install.WriteData("schedule.dat", EmptySchedule(league));
  ExpectScheduleShape(league, install.DataLines("schedule.dat"));

  const int s = league.slots;
  const int last = league.weeks;
  // The last slot's game of the last week, written through every writer;
  // each text is too long, so a writer that does not cut it would show.
  const std::string matchups = Zeros(4 * s - 4) + "3132" + "99";
  // For 15 slots this is 84 zeros, the six-character group of slot 15 and one character too many:
  // 91 where the line holds 90.
  const std::string sides = Zeros(6 * s - 6) + "035000" + "9";
  const std::string totals = Zeros(3 * s - 3) + "415" + "9";
  const std::string scores = Zeros(4 * s - 4) + "2417" + "99";
  ASSERT_TRUE(WriteWeekMatchups(league, last, matchups).ok());
  ASSERT_TRUE(WriteWeekLines(league, last, sides, totals).ok());
  ASSERT_TRUE(WriteWeekScores(league, last, scores).ok());
  std::vector<std::string> adjustments(static_cast<std::size_t>(s), Zeros(52));
  // This is 2 + 50 + 1 = 53 characters for a 52-character line, so the final 7 must be dropped.
  adjustments.back() = "15" + Zeros(50) + "7";
  ASSERT_TRUE(WriteWeekAdjustments(league, last, adjustments).ok());
  // Three lines are not one per slot. The call still reports success, so its result proves nothing
  // by itself; the loop over week 3 further down shows that the lines stayed zero.
  ASSERT_TRUE(WriteWeekAdjustments(league, 3, std::vector<std::string>(3, "77")).ok())
      << "another number of lines writes nothing";
  // Ten characters go in and nine are kept, so the stored formula is 110511010.
  ASSERT_TRUE(WriteWeekFormula(league, last, "1105110109").ok());

  const std::vector<std::string> lines = install.DataLines("schedule.dat");
  ExpectScheduleShape(league, lines);
  const auto line = [&](int n) { return lines[static_cast<std::size_t>(n - 1)]; };
  EXPECT_EQ(line(100 + (last - 1) * s + s), "15" + Zeros(50));
  EXPECT_EQ(line(100 + 25 * s + last), "110511010");
  for (int g = 1; g <= s; ++g) EXPECT_EQ(line(100 + 2 * s + g), Zeros(52)) << "week 3 slot " << g;

  const ScheduleWeek week = OrStop(ReadScheduleWeek(league, last));
  EXPECT_EQ(week.league, league);
  ASSERT_EQ(week.matchups.size(), static_cast<std::size_t>(s));
  // Teams 31 and 32 do not exist in the classic league, yet they come back as stored: reading a
  // week does not check team numbers against N. The update parser is where such a number is
  // refused.
  EXPECT_EQ(week.matchups[s - 1], (Matchup{.home = 31, .visitor = 32}));
  EXPECT_EQ(week.sides[s - 1].home_tenths, 35);
  EXPECT_EQ(week.totals[s - 1], 415);
  EXPECT_EQ(week.scores[s - 1], (Score{.home = 24, .visitor = 17}));
  EXPECT_EQ(week.adjustments[s - 1].home.substr(0, 2), "15");
  EXPECT_EQ(JoinFormula(week.formula), "110511010");
  // One slot of s holds a game and the others are zero, so the week is neither empty nor full.
  EXPECT_EQ(WeekGamesState(league, line(last)), WeekGames::Partial);
  // Joining the parsed values must give back the stored line exactly, so reading a week and
  // writing it again changes nothing.
  EXPECT_EQ(JoinMatchups(league, week.matchups), line(last));
  EXPECT_EQ(JoinSides(league, week.sides), line(25 + last));
  EXPECT_EQ(JoinTotals(league, week.totals), line(50 + last));
  EXPECT_EQ(JoinScores(league, week.scores), line(75 + last));
}

TEST_P(LeagueFiles, StatisticsBlocksAreNRecordsAWeek) {
  const std::string path = install.Data("01_stat.dat");
  install.WriteData("01_stat.dat", EmptyStatFile(league));
  const int n = league.teams;
  const int w = league.weeks;
  std::vector<std::string> records;
  // Two digits of week, 66 of team and a surplus 9 make 69 characters, one more than a record
  // holds.
  for (int team = 1; team <= n; ++team) records.push_back(ZeroPad(w, 2) + ZeroPad(team, 66) + "9");
  ASSERT_TRUE(ReplaceStatWeek(league, path, w, records, StatBlockWriter::StatsEntry).ok());
  // Week w + 1 lies past the season. The call succeeds, but the file must still have w * n lines
  // afterwards, so a success here does not mean that records were stored.
  ASSERT_TRUE(ReplaceStatWeek(league, path, w + 1, records, StatBlockWriter::StatsEntry).ok());

  const std::vector<std::string> lines = install.DataLines("01_stat.dat");
  ExpectLines(lines, static_cast<std::size_t>(w * n), 68, "statistics");
  EXPECT_EQ(lines[static_cast<std::size_t>(w * n - 1)], ZeroPad(w, 2) + ZeroPad(n, 66));
  EXPECT_EQ(lines[static_cast<std::size_t>((w - 1) * n)], ZeroPad(w, 2) + ZeroPad(1, 66));
  EXPECT_EQ(StatLine(league, n, w), w * n);
  EXPECT_EQ(StatWeekBlock(league, lines, w).back(), lines.back());

  // The week-state sums compare with N x w.
  EXPECT_EQ(WeekStateSum(league, lines, w), n * w);
  // N records that all open with week w add up to N * w, which is 30 * 21 = 630 or 32 * 22 = 704.
  // Exactly that sum means a complete week; one less is a partial week, and one more counts as
  // none, not as complete.
  EXPECT_EQ(WeekStatsState(league, n * w, w), WeekStats::All);
  EXPECT_EQ(WeekStatsState(league, n * w - 1, w), WeekStats::Some);
  EXPECT_EQ(WeekStatsState(league, n * w + 1, w), WeekStats::None);
}

TEST_P(LeagueFiles, PickFilesAreTwentyFiveLinesOfThreeSCharacters) {
  const int s = league.slots;
  install.WriteData("users.dat", {"Pool Members"});
  ASSERT_TRUE(AddMember(league, "ann a").ok());
  const std::string file = MemberFileName("ann a");
  ExpectLines(install.DataLines(file), 25, static_cast<std::size_t>(3 * s), "new pick file");

  std::string picks = Zeros(3 * s);
  SetPicksGroup(picks, s, "312");
  // The extra 777 must be cut off, as the pick file has to keep its line length and the week must
  // read back equal to picks alone.
  ASSERT_TRUE(ReplaceWeekPicks(league, "ann a", 4, picks + "777").ok());
  ExpectLines(install.DataLines(file), 25, static_cast<std::size_t>(3 * s), "after a week");
  EXPECT_EQ(OrStop(ReadWeekPicks(league, "ann a", 4)), picks);
  // Index 3 is week 4, since the lines returned count from 0 while the weeks count from 1.
  EXPECT_EQ(PicksGroup(OrStop(ReadPickFile(league, "ann a"))[3], s), "312");
  EXPECT_EQ(OrStop(ReadWeekPicks(league, "bob b", 4)), Zeros(3 * s)) << "no pick file: no picks";
  ExpectLines(EmptyPickFile(league), 25, static_cast<std::size_t>(3 * s), "com_pick.dat");
}

TEST_P(LeagueFiles, HistoryBlocksHoldTheSeasonsLastSlot) {
  std::vector<std::string> schedule = EmptySchedule(league);
  const int s = league.slots;
  const auto put = [&](int line, int position, const std::string& text) {
    // Line and position both count from 1. The replaced stretch is as long as the new text, so the
    // line keeps its length.
    schedule[static_cast<std::size_t>(line - 1)].replace(static_cast<std::size_t>(position - 1),
                                                         text.size(), text);
  };
  // Slot g starts at position 4 * (g - 1) + 1 in a line of four-character groups, so the last slot
  // starts at 4 * s - 3: 57 or 61. Sides groups have six characters, hence 6 * s - 5: 85 or 91.
  put(MatchupLine(9), 4 * s - 3, "0102");
  put(ScoresLine(9), 4 * s - 3, "2720");
  put(SidesLine(9), 6 * s - 5, "000065");
  install.WriteData("history.dat", {});
  ASSERT_TRUE(AppendHistorySeason(HistoryBlockFromSchedule(league, schedule)).ok());

  const std::vector<std::string> history = install.DataLines("history.dat");
  ASSERT_EQ(history.size(), 75u);
  for (int l = 1; l <= 75; ++l) {
    EXPECT_EQ(history[static_cast<std::size_t>(l - 1)].size(),
              static_cast<std::size_t>((l <= 50 ? 4 : 6) * s))
        << "line " << l;
  }
  const std::vector<PastGame> games = FindPairInSeason(league, history, 1, 1, 2);
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].week, 9);
  EXPECT_EQ(games[0].slot, s);
  EXPECT_EQ(games[0].score_group, "2720");
  EXPECT_EQ(games[0].sides_group, "000065");
  EXPECT_TRUE(FindPairInSeason(league, history, 1, league.teams + 1, 2).empty());
}

// An update of the league's shape: week 5, team t's record "05" + t, the
// last slot's game 01 v 02.
std::vector<std::string> UpdateLines(const League& league) {
  const int s = league.slots;
  // The file holds the week, N records and four schedule lines, N + 5 in all: 35 or 37. From index
  // 0 the records are 1 to N and the schedule lines N + 1 to N + 4, in the order matchups, sides,
  // totals, scores.
  std::vector<std::string> lines = {"5"};
  for (int team = 1; team <= league.teams; ++team) lines.push_back("05" + ZeroPad(team, 66));
  lines.push_back(Zeros(4 * s - 4) + "0102");
  lines.push_back(Zeros(6 * s - 6) + "030000");
  lines.push_back(Zeros(3 * s - 3) + "440");
  lines.push_back(Zeros(4 * s - 4) + "1310");
  return lines;
}

TEST_P(LeagueFiles, UpdateImportTakesAWholeWeekOfItsLeague) {
  const std::string stat_path = install.Data("01_stat.dat");
  install.WriteData("01_stat.dat", EmptyStatFile(league));
  install.WriteData("schedule.dat", EmptySchedule(league));
  const std::vector<std::string> update = UpdateLines(league);
  ASSERT_EQ(update.size(), static_cast<std::size_t>(league.teams + 5));
  WriteBytes(install.Work("update.dat"), JoinLines(update));

  const UpdateCheck check = ParseWeeklyUpdate(league, update);
  ASSERT_EQ(check.fault, UpdateFault::None) << "line " << check.line;
  ASSERT_TRUE(ImportWeeklyUpdate(league, check.update, stat_path, install.Work("update.dat")).ok());

  const std::vector<std::string> stats = install.DataLines("01_stat.dat");
  ExpectLines(stats, static_cast<std::size_t>(league.weeks * league.teams), 68, "statistics");
  EXPECT_EQ(stats[static_cast<std::size_t>(5 * league.teams - 1)],
            "05" + ZeroPad(league.teams, 66));
  const std::vector<std::string> schedule = install.DataLines("schedule.dat");
  ExpectScheduleShape(league, schedule);
  const int n = league.teams;
  EXPECT_EQ(schedule[MatchupLine(5) - 1], update[static_cast<std::size_t>(n + 1)]);
  EXPECT_EQ(schedule[SidesLine(5) - 1], update[static_cast<std::size_t>(n + 2)]);
  EXPECT_EQ(schedule[TotalsLine(5) - 1], update[static_cast<std::size_t>(n + 3)]);
  // The scores go one week back: an update for week 5 brings that week's games and lines but the
  // results of week 4.
  EXPECT_EQ(schedule[ScoresLine(4) - 1], update[static_cast<std::size_t>(n + 4)]);
  // A successful import removes the update file.
  EXPECT_FALSE(Exists(install.Work("update.dat")));
}

TEST_P(LeagueFiles, AnUpdateOfTheOtherLeagueIsToldAsSuch) {
  // This update is whole and correct for its own league, which is what lets the parser name that
  // league instead of reporting a damaged file.
  const std::vector<std::string> update = UpdateLines(other);
  const UpdateCheck check = ParseWeeklyUpdate(league, update);
  EXPECT_EQ(check.fault, UpdateFault::OtherLeague);
  EXPECT_EQ(check.file_league, other);

  // A damaged update of the other league is refused for its own fault.
  std::vector<std::string> damaged = update;
  // Index 3 is team 3's record, now 67 characters long. The line count still fits the other
  // league, so the count alone must not lead to the OtherLeague answer.
  damaged[3].pop_back();
  EXPECT_NE(ParseWeeklyUpdate(league, damaged).fault, UpdateFault::OtherLeague);
  EXPECT_NE(ParseWeeklyUpdate(league, damaged).fault, UpdateFault::None);
  // A team past the league's N in a matchup of the league's own shape.
  std::vector<std::string> stranger = UpdateLines(league);
  // The first slot becomes 3101 in the classic league and 3301 in the modern one. The line keeps
  // its length, so the team number is the one thing left to refuse.
  stranger[static_cast<std::size_t>(league.teams + 1)].replace(0, 4,
                                                               ZeroPad(league.teams + 1, 2) + "01");
  EXPECT_EQ(ParseWeeklyUpdate(league, stranger).fault, UpdateFault::BadTeam);
}

TEST_P(LeagueFiles, TheRolloverKeepsTheLeague) {
  std::vector<std::string> schedule = EmptySchedule(league);
  const int s = league.slots;
  schedule[MatchupLine(1) - 1].replace(static_cast<std::size_t>(4 * s - 4), 4, "0304");
  schedule[ScoresLine(1) - 1].replace(static_cast<std::size_t>(4 * s - 4), 4, "2110");
  install.WriteData("football.dat", LeagueTable(league, "2000"));
  install.WriteData("schedule.dat", schedule);
  install.WriteData("history.dat", {});
  install.WriteData("00_stat.dat", EmptyStatFile(league));
  install.WriteData("com_pick.dat", EmptyPickFile(league));
  install.WriteData("users.dat", {"Pool Members"});

  // The table says 2000 and the date is February 2001, so the stored season is over and the
  // rollover is due.
  const Result<RolloverOutcome> outcome = SeasonRolloverCheck({.year = 2001, .month = 2}, {});
  ASSERT_TRUE(outcome.ok()) << DescribeFileError(outcome.error());
  ASSERT_EQ(outcome.value(), RolloverOutcome::RolledOver);

  // The year is the one line of the team table that may change; names, prompts and factors are
  // compared as they were.
  std::vector<std::string> table = LeagueTable(league, "2001");
  EXPECT_EQ(install.DataLines("football.dat"), table);
  ExpectScheduleShape(league, install.DataLines("schedule.dat"));
  EXPECT_EQ(install.DataLines("schedule.dat"), EmptySchedule(league));
  ExpectLines(install.DataLines("01_stat.dat"), static_cast<std::size_t>(league.StatLines()), 68,
              "new statistics");
  ExpectLines(install.DataLines("com_pick.dat"), 25, static_cast<std::size_t>(3 * s), "picks");
  const std::vector<std::string> history = install.DataLines("history.dat");
  ASSERT_EQ(history.size(), 75u);
  // The schedule on disk is blank by now, so finding 03 v 04 here proves that its games reached
  // the history in the rollover.
  const std::vector<PastGame> games = FindPairInSeason(league, history, 1, 3, 4);
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].slot, s);
  EXPECT_EQ(games[0].score_group, "2110");
}

TEST_P(LeagueFiles, FilesOfTheOtherLeagueBesideTheTeamTableAreRefusedAndKept) {
  install.WriteData("football.dat", LeagueTable(league, "2001"));
  install.WriteData("schedule.dat", EmptySchedule(league));
  install.WriteData("01_stat.dat", EmptyStatFile(league));
  EXPECT_TRUE(CheckLeagueFiles(league).ok());

  const struct {
    const char* file;
    std::vector<std::string> lines;
  } cases[] = {{"schedule.dat", EmptySchedule(other)}, {"01_stat.dat", EmptyStatFile(other)}};
  for (const auto& c : cases) {
    install.WriteData(c.file, c.lines);
    // A snapshot of the files, compared after the check, backs the message's claim that nothing
    // was changed.
    const auto before = install.Files();
    const Result<void> check = CheckLeagueFiles(league);
    ASSERT_FALSE(check.ok()) << c.file;
    EXPECT_EQ(check.error().path, install.Data(c.file));
    const std::string message = LeagueFileMessage(check.error());
    EXPECT_NE(message.find(install.Data(c.file)), std::string::npos) << message;
    EXPECT_NE(message.find(std::to_string(other.teams) + " teams"), std::string::npos) << message;
    EXPECT_NE(message.find("No file has been changed"), std::string::npos) << message;
    EXPECT_EQ(install.Files(), before) << c.file;
    // Puts the right file back so that the next case has a single wrong file, and the path in its
    // error can be pinned to that file. The std::string makes this a comparison of text; two const
    // char pointers would compare addresses.
    install.WriteData(c.file, c.file == std::string("schedule.dat") ? EmptySchedule(league)
                                                                    : EmptyStatFile(league));
  }

  // A damaged file of no league's length is left to the readers as before.
  std::vector<std::string> short_schedule = EmptySchedule(league);
  // This leaves 499 or 524 lines, which is neither league's length, so the check has no other
  // league to report and passes.
  short_schedule.pop_back();
  install.WriteData("schedule.dat", short_schedule);
  EXPECT_TRUE(CheckLeagueFiles(league).ok());
}

}  // namespace
