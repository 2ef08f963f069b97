/*
 * Checks how the 500-line classic-league schedule.dat is numbered, read and rewritten. The line
 * functions say where a week's record sits, the Parse functions turn fixed-width text into
 * numbers, and the Join functions turn those back into text. The parsing tests work on vectors of
 * lines in memory and cover cut and damaged input too. The last test goes through a temporary
 * install: it writes an empty schedule, runs one writer and compares the whole file with the lines
 * expected to change.
 */
#include "seasondb/schedule_file.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "test_support.h"

namespace {

// Line numbers count from 1. The first four blocks hold one line per week, so week w is at w, 25 +
// w, 50 + w and 75 + w. Adjustments take one line per game, at 100 + (w - 1) * 15 + g: week 21,
// game 15 gives 100 + 300 + 15 = 415. Formulas follow at 475 + w.
TEST(ScheduleFile, LineArithmetic) {
  EXPECT_EQ(MatchupLine(1), 1);
  EXPECT_EQ(SidesLine(1), 26);
  EXPECT_EQ(TotalsLine(25), 75);
  EXPECT_EQ(ScoresLine(1), 76);
  EXPECT_EQ(AdjustmentLine(kClassicLeague, 1, 1), 101);
  EXPECT_EQ(AdjustmentLine(kClassicLeague, 21, 15), 415);
  EXPECT_EQ(AdjustmentLine(kClassicLeague, 25, 15), 475);
  EXPECT_EQ(FormulaLine(kClassicLeague, 1), 476);
  EXPECT_EQ(FormulaLine(kClassicLeague, 25), 500);
}

TEST(ScheduleFile, EmptyScheduleHasItsSixBlocks) {
  const auto lines = EmptySchedule(kClassicLeague);
  ASSERT_EQ(lines.size(), 500u);
  // The first and last line numbers are both included. A length is 15 games times the group width
  // where a week shares one line: 4 characters for matchups and scores, 6 for sides, 3 for totals.
  // The 375 adjustment lines are 25 weeks of 15 games.
  struct Block {
    int first;
    int last;
    std::size_t length;
  };
  for (const Block& b : {Block{1, 25, 60}, Block{26, 50, 90}, Block{51, 75, 45}, Block{76, 100, 60},
                         Block{101, 475, 52}, Block{476, 500, 9}}) {
    for (int n = b.first; n <= b.last; ++n) {
      EXPECT_EQ(lines[n - 1], std::string(b.length, '0')) << "line " << n;
    }
  }
  const ScheduleWeek week = ParseScheduleWeek(kClassicLeague, lines, 7);
  EXPECT_EQ(WeekGamesState(kClassicLeague, lines[0]), WeekGames::None);
  EXPECT_EQ(JoinFormula(week.formula), "000000000");
  for (const auto& m : week.matchups) EXPECT_TRUE(m.Empty());
}

TEST(ScheduleFile, WeekStates) {
  EXPECT_EQ(WeekGamesState(kClassicLeague, "0102" + std::string(56, '0')), WeekGames::Partial);
  std::string full;
  // Gives game g the teams 2g - 1 and 2g, so the line runs from "0102" to "2930" and fills all 60
  // characters.
  for (int g = 1; g <= 15; ++g) full += ZeroPad(2 * g - 1, 2) + ZeroPad(2 * g, 2);
  EXPECT_EQ(WeekGamesState(kClassicLeague, full), WeekGames::Full);
  EXPECT_EQ(WeekGamesState(kClassicLeague, ""), WeekGames::None);
  // Thirty characters hold seven whole games and the "15" of the eighth, whose visitor then reads
  // as 0.
  EXPECT_EQ(WeekGamesState(kClassicLeague, full.substr(0, 30)), WeekGames::Partial)
      << "a cut line reads zeros";
}

TEST(ScheduleFile, ParsesAWeek) {
  auto lines = EmptySchedule(kClassicLeague);
  lines[MatchupLine(3) - 1] =
      "0102"
      "0304" +
      std::string(52, '0');
  // Each group is three digits for the home team and three for the visitor, in tenths. "000035"
  // makes the visitor the favourite by 3.5, and "070000" the home team by 7.0.
  lines[SidesLine(3) - 1] =
      "000035"
      "070000" +
      std::string(78, '0');
  lines[TotalsLine(3) - 1] =
      "385"
      "410" +
      std::string(39, '0');
  lines[ScoresLine(3) - 1] =
      "2417"
      "0310" +
      std::string(52, '0');
  // This line is 55 characters long, three more than a record, so its "512" at the end must be
  // dropped. It is therefore no candidate for the round trip at the end of this test.
  lines[AdjustmentLine(kClassicLeague, 3, 2) - 1] = std::string(44, '0') + "10151100512";
  lines[FormulaLine(kClassicLeague, 3) - 1] = "110511010";

  const ScheduleWeek week = ParseScheduleWeek(kClassicLeague, lines, 3);
  EXPECT_EQ(week.matchups[0].home, 1);
  EXPECT_EQ(week.matchups[0].visitor, 2);
  EXPECT_EQ(week.matchups[1].home, 3);
  EXPECT_TRUE(week.matchups[2].Empty());

  EXPECT_EQ(week.sides[0].FavouriteSide(), Favourite::Visitor);
  EXPECT_EQ(week.sides[0].SpreadTenths(), 35);
  EXPECT_EQ(week.sides[1].FavouriteSide(), Favourite::Home);
  EXPECT_EQ(week.sides[1].SpreadTenths(), 70);
  EXPECT_EQ(week.sides[2].FavouriteSide(), Favourite::None);
  EXPECT_EQ(SidesDisplay(SidesGroup(lines[SidesLine(3) - 1], 1)), "03.5");
  EXPECT_EQ(SidesDisplay(SidesGroup(lines[SidesLine(3) - 1], 2)), "07.0");
  EXPECT_EQ(SidesDisplay(SidesGroup(lines[SidesLine(3) - 1], 3)), "00.0");

  EXPECT_EQ(week.totals[0], 385);
  EXPECT_EQ(TenthsDisplay(TotalsGroup(lines[TotalsLine(3) - 1], 2)), "41.0");
  EXPECT_EQ(week.scores[0].home, 24);
  EXPECT_EQ(week.scores[0].visitor, 17);
  EXPECT_TRUE(week.scores[1].Entered());
  EXPECT_FALSE(week.scores[2].Entered());
  EXPECT_EQ(JoinAdjustment(week.adjustments[1]), std::string(44, '0') + "10151100") << "cut to 52";
  EXPECT_EQ(JoinFormula(week.formula), "110511010");

  // The join of what was parsed is the line again.
  EXPECT_EQ(JoinMatchups(kClassicLeague, week.matchups), lines[MatchupLine(3) - 1]);
  EXPECT_EQ(JoinSides(kClassicLeague, week.sides), lines[SidesLine(3) - 1]);
  EXPECT_EQ(JoinTotals(kClassicLeague, week.totals), lines[TotalsLine(3) - 1]);
  EXPECT_EQ(JoinScores(kClassicLeague, week.scores), lines[ScoresLine(3) - 1]);
}

TEST(ScheduleFile, DamagedLinesReadAsZeros) {
  const std::vector<std::string> lines = {"01", "x"};  // a cut, damaged file
  const ScheduleWeek week = ParseScheduleWeek(kClassicLeague, lines, 1);
  EXPECT_EQ(week.matchups[0].home, 1);
  EXPECT_EQ(week.matchups[0].visitor, 0);
  EXPECT_EQ(ParseScheduleWeek(kClassicLeague, lines, 2).matchups[0].home, 0);
  EXPECT_EQ(JoinFormula(week.formula), "000000000");
  // The week number asked for is kept in the result even though no line belongs to it.
  EXPECT_EQ(ParseScheduleWeek(kClassicLeague, lines, 99).week, 99)
      << "a week outside the file reads empty";
}

TEST(ScheduleFile, DamagedLineGroupsReadAsNumbers) {
  // Each half of a group is judged alone, so "4z5" becomes 0 while the 035 beside it survives. A
  // blank inside the digits ("0 7") or a minus sign ("-10") also makes a half no number.
  const std::string sides =
      "4z5035"
      "035040"
      "0 7000"
      "000-10";
  const std::string totals =
      "4z5"
      "385"
      "41";
  EXPECT_EQ(SidesGroup(sides, 1), "000035") << "a part that is no number is 0";
  EXPECT_EQ(SidesGroup(sides, 2), "035000") << "both set: the home team's only";
  EXPECT_EQ(SidesGroup(sides, 3), "000000");
  EXPECT_EQ(SidesGroup(sides, 4), "000000");
  EXPECT_EQ(SidesDisplay(SidesGroup(sides, 1)), "03.5");
  EXPECT_EQ(TotalsGroup(totals, 1), "000");
  EXPECT_EQ(TotalsGroup(totals, 2), "385");
  EXPECT_EQ(TotalsGroup(totals, 3), "410") << "a cut group reads its missing digits as 0";
  // The parser must apply the same repair as SidesGroup, or the text shown and the numbers used
  // would differ.
  EXPECT_EQ(ParseSides(kClassicLeague, sides)[0].visitor_tenths, 35);
  EXPECT_EQ(ParseSides(kClassicLeague, sides)[0].home_tenths, 0);
}

// Each writer replaces exactly its lines, through its own temporary file.
TEST(ScheduleFile, AdjustmentRecordSplitsAndJoinsTheThreeParts) {
  const std::string record = std::string(22, '1') + std::string(22, '2') + "34567890";
  const AdjustmentRecord parts = ParseAdjustment(record);
  EXPECT_EQ(parts.home, std::string(22, '1'));
  EXPECT_EQ(parts.visitor, std::string(22, '2'));
  EXPECT_EQ(parts.game_part, "34567890");
  EXPECT_EQ(JoinAdjustment(parts), record);
  // A short (damaged) record reads its missing characters as zeros.
  EXPECT_EQ(JoinAdjustment(ParseAdjustment("0512")), "0512" + std::string(48, '0'));
}

TEST(ScheduleFile, FormulaFields) {
  // The nine characters are read as a character, an on/off flag, two digits, a flag, two digits, a
  // flag and a last character that is written back as 0. In "1207x0x10" the flags are "2", "x" and
  // "1", so only the third is on, and the numbers are 07 and "0x".
  struct Case {
    const char* line;
    PredictionFormula parsed;
    const char* joined;
  };
  const Case cases[] = {
      {"A10710521", {'A', true, 7, true, 5, false}, "A10710500"},   // character 9 is not kept
      {"1207x0x10", {'1', false, 7, false, 0, true}, "100700010"},  // only "1" is on; "0x" is 0
      {"11", {'1', true, 0, false, 0, false}, "110000000"},         // short: zeros
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseFormula(c.line), c.parsed) << c.line;
    EXPECT_EQ(JoinFormula(ParseFormula(c.line)), c.joined) << c.line;
  }
}

TEST(ScheduleFile, WritersReplaceOnlyTheirLines) {
  TempInstall install;
  const auto empty = EmptySchedule(kClassicLeague);
  const std::string matchups = "0102" + std::string(56, '0');
  const std::string sides = "000035" + std::string(84, '0');
  const std::string totals = "385" + std::string(42, '0');
  const std::string scores = "2417" + std::string(56, '0');
  const std::string adjustment = "1" + std::string(51, '0');

  struct Case {
    const char* name;
    std::function<Result<void>()> write;
    std::vector<std::pair<int, std::string>> changed;
  };
  std::array<std::string, kGameSlots> adjustments;
  adjustments.fill(std::string(52, '0'));
  adjustments[14] = adjustment;
  const Case cases[] = {
      {"matchups", [&] { return WriteWeekMatchups(kClassicLeague, 4, matchups); }, {{4, matchups}}},
      {"lines",
       [&] { return WriteWeekLines(kClassicLeague, 4, sides, totals); },
       {{29, sides}, {54, totals}}},
      {"scores",
       [&] { return WriteWeekScores(kClassicLeague, 4, scores.substr(0, 4)); },
       {{79, scores}}},
      {"update",
       [&] { return WriteWeekUpdate(kClassicLeague, 4, matchups, sides, totals, scores); },
       {{4, matchups}, {29, sides}, {54, totals}, {78, scores}}},
      {"update week 1",
       [&] { return WriteWeekUpdate(kClassicLeague, 1, matchups, sides, totals, scores); },
       {{1, matchups}, {26, sides}, {51, totals}, {76, scores}}},
      {"adjustments",
       [&] { return WriteWeekAdjustments(kClassicLeague, 21, adjustments); },
       {{415, adjustment}}},
      {"formula",
       [&] { return WriteWeekFormula(kClassicLeague, 4, "110511010"); },
       {{479, "110511010"}}},
      {"week out of range", [&] { return WriteWeekFormula(kClassicLeague, 26, "110511010"); }, {}},
  };
  for (const auto& c : cases) {
    // Starting each case from an empty schedule keeps one writer's changes out of the next
    // comparison.
    install.WriteData("schedule.dat", empty);
    // The week 26 case must succeed as well: a week out of range is no error, and its empty change
    // list demands an untouched file.
    ASSERT_TRUE(c.write().ok()) << c.name;
    auto expected = empty;
    for (const auto& [line, text] : c.changed) expected[line - 1] = text;
    // Comparing all lines, not just the changed ones, catches a writer that touches another week
    // or block.
    EXPECT_EQ(install.DataLines("schedule.dat"), expected) << c.name;
    EXPECT_EQ(install.Listing(), (std::vector<std::string>{"data", "data/schedule.dat"}))
        << c.name << ": no temporary file stays";
  }
}

}  // namespace
