// Texts of the comparison figures: cut decimals, shares as percentages,
// and a figure's text by its kind.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/comparison.h"

namespace {

struct DecimalCase {
  double value;
  int decimals;
  const char* expected;
};

// Digits are cut and not rounded, so 2.96 gives "2.9". The zero before the point goes for
// fractions such as ".5000" but stays for an exact 0, and the point stays even with no decimals,
// as in "7.".
TEST(FormatDecimal, CutsDigitsAndDropsSignAndLeadingZero) {
  const DecimalCase cases[] = {
      {12.3456, 1, "12.3"},
      {2.96, 1, "2.9"},
      {0.0456, 2, ".04"},
      {0.5, 4, ".5000"},
      {0, 4, "0.0000"},
      {-3.25, 2, "3.25"},
      {7, 0, "7."},
      {99.99, 1, "99.9"},
      {100, 1, "100.0"},
      {0.999, 2, ".99"},
      {-0.25, 1, ".2"},
      {66.666666, 1, "66.6"},
      {123456.5, 1, "123456.5"},
      {0.000123, 3, ".000"},
      {0.000123, 5, ".00012"},
  };
  for (const DecimalCase& c : cases) {
    EXPECT_EQ(FormatDecimal(c.value, c.decimals), c.expected)
        << "value " << c.value << " with " << c.decimals << " decimals";
  }
}

// Rounding to 11 digits before the cut keeps a value a hair below 3 from being shown as "2.99".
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

// The share 0.57 shows why a plain cut won't do: times 100 it is just under 57 in a double and
// would read "56.9%". Whole percentages have at least two digits, shares above 1 are not capped,
// and a negative share reads as zero, whereas FormatDecimal drops the sign.
TEST(SharePercentText, CutsToOneDecimalWithTwoDigits) {
  struct Case {
    double share;
    const char* text;
  };
  const Case cases[] = {
      {0.5823, "58.2%"}, {0.0567, "05.6%"},  {0.6, "60.0%"},  {0.4, "40.0%"},
      {0.57, "57.0%"},   {0.99999, "99.9%"}, {0.0, "00.0%"},  {1.0, "100.0%"},
      {0.0004, "00.0%"}, {1.2, "120.0%"},    {-0.5, "00.0%"}, {2.0 / 3.0, "66.6%"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SharePercentText(c.share), c.text) << "share " << c.share;
  }
}

TEST(FigureText, ByKindAndZeroWhenUndefined) {
  EXPECT_EQ(FigureText({.kind = FigureKind::Share, .defined = true, .value = 0.5823}), "58.2%");
  EXPECT_EQ(FigureText({.kind = FigureKind::Decimal, .defined = true, .value = 2.96}), "2.9");
  EXPECT_EQ(FigureText({.kind = FigureKind::Rank, .defined = true, .value = 7}), "07");
  // The value 0.5 is set to show that defined is tested first: an undefined share gives a bare
  // "0", without decimals or a percent sign.
  EXPECT_EQ(FigureText({.kind = FigureKind::Share, .defined = false, .value = 0.5}), "0");
}

}  // namespace
