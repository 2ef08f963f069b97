#include "toolkit/week_board.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct DecimalCase {
  double value;
  int decimals;
  const char* expected;
};

TEST(FormatDecimal, CutsDigitsAndDropsSignAndLeadingZero) {
  const DecimalCase cases[] = {
      {12.3456, 1, "12.3"}, {2.96, 1, "2.9"},     {0.0456, 2, ".04"},    {0.5, 4, ".5000"},
      {0, 4, "0.0000"},     {-3.25, 2, "3.25"},   {7, 0, "7."},          {99.99, 1, "99.9"},
      {100, 1, "100.0"},    {0.999, 2, ".99"},    {-0.25, 1, ".2"},      {66.666666, 1, "66.6"},
      {123456.5, 1, "123456.5"}, {0.000123, 3, ".000"}, {0.000123, 5, ".00012"},
  };
  for (const DecimalCase& c : cases) {
    EXPECT_EQ(FormatDecimal(c.value, c.decimals), c.expected)
        << "value " << c.value << " with " << c.decimals << " decimals";
  }
}

TEST(FormatDecimal, ElevenSignificantDigitsThenCut) {
  // 2.99999999999999 rounds to 3.0000000000 at 11 significant digits.
  EXPECT_EQ(FormatDecimal(2.99999999999999, 2), "3.00");
  // Asking for more decimals than the 11 digits hold pads with zeros.
  EXPECT_EQ(FormatDecimal(1.5, 12), "1.500000000000");
  // Beyond ten integer digits the magnitude is kept.
  EXPECT_EQ(FormatDecimal(123456789012.0, 1), "123456789010.0");
}

TEST(FormatDecimal, NonFiniteReadsAsZero) {
  EXPECT_EQ(FormatDecimal(std::nan(""), 1), "0.0");
}

TEST(SplitTeamName, LastWordGoesToTheSecondRow) {
  struct Case {
    const char* name;
    const char* first;
    const char* second;
  } const cases[] = {
      {"Chicago Bears", "Chicago ", "Bears"},
      {"New York Giants", "New York ", "Giants"},
      {"Tampa Bay Sea Hawks", "Tampa Bay Sea ", "Hawks"},
      {"Riverton", "", "Riverton"},          // no blank: whole name on the second row
      {"Chicago Bears  \r", "Chicago ", "Bears"},  // trailing blanks and CR are no word
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const TeamNameRows rows = SplitTeamName(c.name);
    EXPECT_EQ(rows.first, c.first) << "name '" << c.name << "'";
    EXPECT_EQ(rows.second, c.second) << "name '" << c.name << "'";
  }
}

TEST(WeekBoardRowAt, RowBandsOf32Pixels) {
  EXPECT_EQ(WeekBoardRowAt(0), 1);
  EXPECT_EQ(WeekBoardRowAt(31), 1);
  EXPECT_EQ(WeekBoardRowAt(32), 2);
  EXPECT_EQ(WeekBoardRowAt(479), 15);
  EXPECT_EQ(WeekBoardRowAt(480), 0);
  EXPECT_EQ(WeekBoardRowAt(-1), 0);
}

}  // namespace
