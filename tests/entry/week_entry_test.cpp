// The answer checks shared by spread entry and score entry.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "entry/week_entry_internal.h"

namespace {

// An answer needs one or two digits, optionally followed by a point and exactly one digit. It is
// stored as three digits of tenths: "3" gives "030" and "10.5" gives "105". "100" is refused, as
// 1000 tenths would not fit.
TEST(WeekEntryAnswers, SidesAndTotalsInTenths) {
  struct Case {
    const char* answer;
    std::optional<std::string> stored;
  };
  for (const Case& c :
       {Case{"3", "030"}, Case{"3.5", "035"}, Case{"10", "100"}, Case{"10.5", "105"},
        Case{"0", "000"}, Case{"00.0", "000"}, Case{"03.5", "035"}, Case{"99.9", "999"},
        Case{"3.", std::nullopt}, Case{".5", std::nullopt}, Case{"3.55", std::nullopt},
        Case{"100", std::nullopt}, Case{"1x", std::nullopt}, Case{"-3", std::nullopt},
        Case{"3 ", std::nullopt}, Case{"3.5.", std::nullopt}, Case{"", std::nullopt}}) {
    // The answer is printed in quotes so that a trailing space shows in a failure.
    EXPECT_EQ(TenthsFromAnswer(c.answer), c.stored) << "answer \"" << c.answer << "\"";
  }
}

// One or two digits and nothing else, padded to two: "7" becomes "07". A point, a space or a third
// digit is refused.
TEST(WeekEntryAnswers, ScoresInTwoDigits) {
  struct Case {
    const char* answer;
    std::optional<std::string> stored;
  };
  for (const Case& c :
       {Case{"7", "07"}, Case{"21", "21"}, Case{"0", "00"}, Case{"99", "99"},
        Case{"100", std::nullopt}, Case{"7.0", std::nullopt}, Case{"a", std::nullopt},
        Case{" 7", std::nullopt}, Case{"", std::nullopt}}) {
    EXPECT_EQ(ScoreFromAnswer(c.answer), c.stored) << "answer \"" << c.answer << "\"";
  }
}

}  // namespace
