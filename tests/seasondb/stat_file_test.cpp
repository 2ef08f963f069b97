/*
 * Checks the statistics file as 630 fixed-width lines, 21 weeks of 30 teams, from single records
 * up to whole-week writes on disk. DistinctRecord feeds the round-trip, sum and write tests; its
 * differing numbers make a field cut from the wrong columns show up as a wrong value. The week
 * number at the front of a record doubles as the mark that it was entered, so its sum over a week
 * tells whether none, some or all teams have figures.
 */
#include "seasondb/stat_file.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

// A relative path, so the tests must be started from the folder that holds tests/.
const std::string kFixtures = "tests/fixtures/seasondb/";

// A record whose every field holds a different number, field k = k mod its width.
StatRecord DistinctRecord(int week) {
  StatRecord record;
  record[StatField::Week] = week;
  // Field k gets 10 + k, so field 2 holds 12 and field 26 holds 36; the loop starts at 2 because
  // field 1 is the week.
  for (int k = 2; k <= kStatFieldCount; ++k) record.fields[k - 1] = 10 + k;
  return record;
}

TEST(StatFile, LineArithmetic) {
  // Weeks are the outer order and teams the inner one: (21 - 1) * 30 + 30 = 630. Lines count from
  // 1, hence the - 1 wherever a vector is indexed.
  EXPECT_EQ(StatLine(kClassicLeague, 30, 21), 630);
  EXPECT_EQ(StatLine(kClassicLeague, 1, 2), 31);
  EXPECT_EQ(StatLine(kClassicLeague, 1, 1), 1);
}

TEST(StatFile, SplitAndJoinAgree) {
  const StatRecord record = DistinctRecord(5);
  const std::string line = JoinStatRecord(record);
  ASSERT_EQ(line.size(), 68u);
  EXPECT_EQ(line.substr(0, 4), "0512");
  EXPECT_EQ(line.substr(66), "36");
  EXPECT_EQ(SplitStatRecord(line).fields, record.fields);

  // The team table's widths walk the record to the same fields.
  const auto table = SampleTeamTable("2001");
  const auto widths = StatWidths(table);
  EXPECT_EQ(SplitStatRecordByWidths(line, widths).fields, record.fields);

  // A table whose digits disagree makes the walk disagree (the readers are
  // only equal while the table carries the fixed widths).
  auto other = widths;
  // The widths leave out the week, so entry 0 belongs to field 2; at 3 instead of 2 it swallows a
  // character of field 3 and shifts what follows.
  other[0] = 3;
  EXPECT_NE(SplitStatRecordByWidths(line, other).fields, record.fields);
}

TEST(StatFile, NamedFieldsSitAtTheirPositions) {
  std::string line(68, '0');
  line.replace(10, 4, "2345");  // passing yards, characters 11-14
  line.replace(54, 3, "321");   // points scored, characters 55-57
  line.replace(66, 2, "28");    // defensive pass rank, characters 67-68
  const StatRecord record = SplitStatRecord(line);
  EXPECT_EQ(record[StatField::PassingYards], 2345);
  EXPECT_EQ(record[StatField::PointsScored], 321);
  EXPECT_EQ(record[StatField::DefensivePassRank], 28);
  EXPECT_FALSE(record.Entered()) << "figures without a week number are unentered";
}

TEST(StatFile, ShortAndDamagedRecordsReadSafely) {
  auto lines = ReadLines(kFixtures + "short_lines.dat");
  ASSERT_TRUE(lines.ok());
  const auto& l = lines.value();
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(SplitStatRecord(l[0])[StatField::Games], 2);
  EXPECT_EQ(SplitStatRecord(l[0])[StatField::PassAttempts], 0);
  EXPECT_EQ(SplitStatRecord(l[1])[StatField::PassAttempts], 45);
  EXPECT_EQ(SplitStatRecord(l[1])[StatField::PassCompletions], 500) << "missing characters read 0";
  EXPECT_EQ(SplitStatRecord(l[2])[StatField::Games], 0) << "O is no digit";
  EXPECT_EQ(SplitStatRecord(l[2])[StatField::PassCompletions], 0) << "x is no digit";
  EXPECT_EQ(SplitStatRecord(l[2])[StatField::Week], 3);
  EXPECT_EQ(SplitStatRecord(l[3]).fields, StatRecord{}.fields);
  EXPECT_EQ(SplitStatRecord(l[4])[StatField::DefensivePassRank], 50) << "a long line is cut";
}

TEST(StatFile, WeekStateSums) {
  auto lines = EmptyStatFile(kClassicLeague);
  ASSERT_EQ(lines.size(), 630u);
  EXPECT_EQ(WeekStatsState(kClassicLeague, WeekStateSum(kClassicLeague, lines, 3), 3),
            WeekStats::None);
  for (int n = 1; n <= 29; ++n)
    lines[StatLine(kClassicLeague, n, 3) - 1] = JoinStatRecord(DistinctRecord(3));
  // Team 30 still holds zeros, so 29 * 3 = 87; the state is All at exactly 30 * 3 = 90.
  EXPECT_EQ(WeekStateSum(kClassicLeague, lines, 3), 87);
  EXPECT_EQ(WeekStatsState(kClassicLeague, 87, 3), WeekStats::Some);
  lines[StatLine(kClassicLeague, 30, 3) - 1] = JoinStatRecord(DistinctRecord(3));
  EXPECT_EQ(WeekStateSum(kClassicLeague, lines, 3), 90);
  EXPECT_EQ(WeekStatsState(kClassicLeague, 90, 3), WeekStats::All);
  EXPECT_EQ(WeekStateSum(kClassicLeague, lines, 4), 0);
  EXPECT_EQ(WeekStatsState(kClassicLeague, 91, 3), WeekStats::None)
      << "any other sum reads as none";
  EXPECT_EQ(WeekStateSum(kClassicLeague, lines, 22), 0);
}

TEST(StatFile, ReplacingAWeekBlockKeepsTheOthers) {
  TempInstall install;
  install.WriteData("01_stat.dat", EmptyStatFile(kClassicLeague));
  std::vector<std::string> block(30, JoinStatRecord(DistinctRecord(21)));
  block.resize(29);  // a missing 30th record is written as zeros

  // The second writer runs over the first one's result, so replacing a filled block is covered as
  // well as an empty one.
  for (auto writer : {StatBlockWriter::StatsEntry, StatBlockWriter::UpdateImport}) {
    ASSERT_TRUE(
        ReplaceStatWeek(kClassicLeague, install.Data("01_stat.dat"), 21, block, writer).ok());
    const auto lines = install.DataLines("01_stat.dat");
    ASSERT_EQ(lines.size(), 630u);
    for (int n = 1; n <= 600; ++n) ASSERT_EQ(lines[n - 1], std::string(68, '0')) << "line " << n;
    EXPECT_EQ(StatWeekBlock(kClassicLeague, lines, 21)[0], block[0]);
    EXPECT_EQ(StatWeekBlock(kClassicLeague, lines, 21)[29], std::string(68, '0'));
    EXPECT_EQ(WeekStateSum(kClassicLeague, lines, 21), 29 * 21);
    // The listing is compared whole, so a temporary file left by either writer fails here.
    EXPECT_EQ(install.Listing(), (std::vector<std::string>{"data", "data/01_stat.dat"}));
  }
}

}  // namespace
