/*
 * Checks how football.dat is read and changed: team names, statistic prompts with their widths,
 * the two strength factors and the season year. The year's last two digits name the statistics
 * files, so the path functions depend on the table being readable. Tests of pure lookups work on
 * lines in memory, while those of paths and writing use a temporary installation.
 */
#include "seasondb/team_table.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

TEST(TeamTable, SeasonCodes) {
  struct Case {
    std::string_view year;
    std::string_view code;
    std::string_view previous;
  };
  // The previous code wraps within two digits, 00 to 99, but an empty year gives 00 for both.
  const Case cases[] = {
      {"2001", "01", "00"},
      {"2000", "00", "99"},
      {"1999", "99", "98"},
      {"", "00", "00"},  // a damaged year line still names a file
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SeasonCode(c.year), c.code) << c.year;
    EXPECT_EQ(PreviousSeasonCode(c.year), c.previous) << c.year;
  }
  EXPECT_EQ(StatFileName(SeasonCode("2001")), "01_stat.dat");
}

TEST(TeamTable, ReadsNamesPromptsFactorsAndYear) {
  auto table = SampleTeamTable("2001");
  table[TeamNameLine(1) - 1] = "First City Ones";
  table[TeamNameLine(30) - 1] = "Last City Thirties";
  EXPECT_EQ(TeamNameLine(30), 55);
  EXPECT_EQ(TeamName(table, 1), "First City Ones");
  EXPECT_EQ(TeamName(table, 30), "Last City Thirties");
  // Team numbers outside 1 to 30 give an empty name instead of reading a neighbouring line.
  EXPECT_EQ(TeamName(table, 31), "");
  EXPECT_EQ(TeamName(table, 0), "");

  const StatPrompt first = StatPromptOf(table, 1);
  EXPECT_EQ(first.prompt, "Statistic 1 ");
  EXPECT_EQ(first.width, 2);
  const auto widths = StatWidths(table);
  for (int k = 1; k <= kStatPromptCount; ++k) {
    // Offset by one because the record's first width is the week's, which has no prompt: prompt 1
    // matches width entry 1.
    EXPECT_EQ(widths[k - 1], kStatFieldWidths[static_cast<std::size_t>(k)]) << "prompt " << k;
  }
  EXPECT_EQ(StatPromptOf(table, 99).width, 0);

  // The leading zero is padding, so 050 reads as 50; the other factor keeps the sample table's
  // 160.
  table[kClassicLeague.OuFactorLine() - 1] = "050";
  const StrengthFactors factors = ReadStrengthFactors(table);
  EXPECT_EQ(factors.ats, 160);
  EXPECT_EQ(factors.ou, 50);
  EXPECT_EQ(SeasonYear(table), "2001");
}

TEST(TeamTable, StatisticsPathsFollowTheYear) {
  TempInstall install;
  install.WriteData("football.dat", SampleTeamTable("2001"));
  EXPECT_EQ(OrStop(CurrentStatPath()), install.Data("01_stat.dat"));
  EXPECT_EQ(OrStop(PreviousStatPath()), install.Data("00_stat.dat"));
}

TEST(TeamTable, StrengthFactorsReplaceOnlyTheirLines) {
  TempInstall install;
  install.WriteData("football.dat", SampleTeamTable("2001"));
  const std::string before = ReadBytes(install.Data("football.dat"));

  ASSERT_TRUE(WriteStrengthFactors(kClassicLeague, {.ats = 50, .ou = 900}).ok());
  auto after = install.DataLines("football.dat");
  ASSERT_EQ(after.size(), 58u);
  EXPECT_EQ(after[kClassicLeague.AtsFactorLine() - 1], "050");
  EXPECT_EQ(after[kClassicLeague.OuFactorLine() - 1], "250") << "kept within 50 to 250";
  // Comparing the whole table with the old one, two lines replaced, catches a change to any other
  // line.
  auto expected = SplitLines(before);
  expected[kClassicLeague.AtsFactorLine() - 1] = "050";
  expected[kClassicLeague.OuFactorLine() - 1] = "250";
  EXPECT_EQ(after, expected);
  EXPECT_FALSE(Exists(install.Work("temp")));
}

// A new installation has no football.dat until a test writes one, so the year cannot be read and
// the error names that file.
TEST(TeamTable, MissingTableIsAnError) {
  TempInstall install;
  auto path = CurrentStatPath();
  ASSERT_FALSE(path.ok());
  EXPECT_EQ(path.error().path, install.Data("football.dat"));
}

}  // namespace
