// Percentage texts of shares.

#include "toolkit/share_text.h"

#include <gtest/gtest.h>

TEST(SharePercentText, CutsToOneDecimalWithTwoDigits) {
  struct Case {
    double share;
    const char* text;
  };
  // Rounding would give 05.7% for 0.0567 and 100.0% for 0.99999. A negative share shows as 00.0%,
  // while one above 1 is not capped: 1.2 gives 120.0%.
  const Case cases[] = {
      {0.5823, "58.2%"}, {0.0567, "05.6%"},  {0.6, "60.0%"},  {0.4, "40.0%"},
      {0.57, "57.0%"},   {0.99999, "99.9%"}, {0.0, "00.0%"},  {1.0, "100.0%"},
      {0.0004, "00.0%"}, {1.2, "120.0%"},    {-0.5, "00.0%"}, {2.0 / 3.0, "66.6%"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SharePercentText(c.share), c.text) << "share " << c.share;
  }
}
