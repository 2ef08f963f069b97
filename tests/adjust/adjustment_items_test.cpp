// The adjustment items: every scale's steps, limits and wrap-arounds, the
// bar lengths, and that what the board stores is what the prediction
// applies.

#include <gtest/gtest.h>

#include <string>

#include "adjust/adjust_internal.h"
#include "engine/engine.h"

namespace {

// Looks an item up by its key. An unknown key fails the test, but the first entry is still
// returned so that the reference stays valid.
const PersonnelItem& Item(std::string_view key) {
  for (const PersonnelItem& item : kPersonnelItemTable) {
    if (item.key == key) return item;
  }
  ADD_FAILURE() << "no item " << key;
  return kPersonnelItemTable[0];
}

struct StepCase {
  const char* key;
  const char* before;
  Arrow arrow;
  const char* after;
};

// Each case is one click on an arrow. In the one-digit scales the first character is the sign, 1
// for minus, so "15" is -5 there; in the two-digit scales the same "15" is +15. Cases whose before
// and after agree are the ends of a range.
TEST(PersonnelScale, StepsLimitsAndWrapArounds) {
  const StepCase cases[] = {
      // Direction + digit: minus one goes up through "10" to plus one.
      {"head_coach", "11", Arrow::Right, "10"},
      {"head_coach", "10", Arrow::Right, "01"},
      {"head_coach", "11", Arrow::Left, "12"},
      {"head_coach", "10", Arrow::Left, "11"},
      {"head_coach", "00", Arrow::Left, "11"},
      {"head_coach", "01", Arrow::Left, "00"},
      {"head_coach", "00", Arrow::Right, "01"},
      {"off_coord", "05", Arrow::Right, "05"},
      {"se", "15", Arrow::Left, "15"},
      {"dl", "14", Arrow::Left, "15"},
      {"lb", "04", Arrow::Right, "05"},
      // Two digits: minus n is 50 + n; zero sits between "51" and "01".
      {"moral", "51", Arrow::Right, "00"},
      {"moral", "00", Arrow::Left, "51"},
      {"moral", "15", Arrow::Right, "15"},
      {"moral", "65", Arrow::Left, "65"},
      {"moral", "64", Arrow::Left, "65"},
      {"qb", "20", Arrow::Right, "20"},
      {"qb", "19", Arrow::Right, "20"},
      {"qb", "70", Arrow::Left, "70"},
      {"qb", "52", Arrow::Right, "51"},
      {"ol", "15", Arrow::Right, "15"},
      {"ol", "65", Arrow::Left, "65"},
      {"rb", "10", Arrow::Right, "10"},
      {"rb", "60", Arrow::Left, "60"},
      {"re", "09", Arrow::Right, "10"},
      {"re", "01", Arrow::Left, "00"},
  };
  for (const StepCase& c : cases) {
    EXPECT_EQ(StepPersonnel(Item(c.key), c.before, c.arrow), c.after)
        << c.key << " " << c.before << (c.arrow == Arrow::Left ? " left" : " right");
  }
}

TEST(PersonnelScale, DamagedValuesStayWithinTheRange) {
  // A stored value beyond the item's range shows as its limit.
  EXPECT_EQ(PersonnelPercent(Item("head_coach"), "19"), -5);
  // "99" is read as 50 + 49, so -49, and held at -20; a value that is not a number counts as zero.
  EXPECT_EQ(PersonnelPercent(Item("qb"), "99"), -20);
  EXPECT_EQ(PersonnelPercent(Item("qb"), "x5"), 0);
  // The step starts from the limit, not from the stored value: -49 counts as -10, and one step
  // right gives -9, which is "59".
  EXPECT_EQ(StepPersonnel(Item("rb"), "99", Arrow::Right), "59");
  EXPECT_EQ(StepPersonnel(Item("head_coach"), "09", Arrow::Right), "05");
}

TEST(PersonnelScale, BarLengths) {
  // The length follows the size of the percentage, not its sign. One percent is 15 pixels at a
  // limit of 5, 5 pixels at 15 and 7.5 at 10, so these bars end at 75; qb takes 3.5 and ends at
  // 70.
  EXPECT_EQ(PersonnelBarLength(Item("head_coach"), -5), 75);
  EXPECT_EQ(PersonnelBarLength(Item("moral"), 15), 75);
  EXPECT_EQ(PersonnelBarLength(Item("qb"), 20), 70);
  EXPECT_EQ(PersonnelBarLength(Item("qb"), 3), 11) << "10.5 rounds up";
  EXPECT_EQ(PersonnelBarLength(Item("qb"), -1), 4) << "3.5 rounds up";
  EXPECT_EQ(PersonnelBarLength(Item("ol"), -15), 75);
  EXPECT_EQ(PersonnelBarLength(Item("rb"), 10), 75);
  EXPECT_EQ(PersonnelBarLength(Item("re"), 1), 8) << "7.5 rounds up";
}

// The eight characters are the field condition (1), the home field advantage in tenths (2), the
// side the trend favours (1, where "1" is the home team), the trend in tenths (2) and the weather
// in tenths (2).
struct GameCase {
  const char* before;
  GameItem item;
  Arrow arrow;
  const char* after;
};

TEST(GameScale, StepsLimitsAndWrapArounds) {
  const GameCase cases[] = {
      // Field condition: 0 to -1 is "4", down to -3 ("6") and no further.
      {"00000000", GameItem::FieldCondition, Arrow::Left, "40000000"},
      {"40000000", GameItem::FieldCondition, Arrow::Left, "50000000"},
      {"50000000", GameItem::FieldCondition, Arrow::Left, "60000000"},
      {"60000000", GameItem::FieldCondition, Arrow::Left, "60000000"},
      {"60000000", GameItem::FieldCondition, Arrow::Right, "50000000"},
      {"40000000", GameItem::FieldCondition, Arrow::Right, "00000000"},
      {"20000000", GameItem::FieldCondition, Arrow::Right, "30000000"},
      {"30000000", GameItem::FieldCondition, Arrow::Right, "30000000"},
      {"30000000", GameItem::FieldCondition, Arrow::Left, "20000000"},
      // Home field advantage: 0.0 to 5.0 by halves.
      {"05000000", GameItem::HomeField, Arrow::Right, "05000000"},
      {"04500000", GameItem::HomeField, Arrow::Right, "05000000"},
      {"00000000", GameItem::HomeField, Arrow::Left, "00000000"},
      {"01000000", GameItem::HomeField, Arrow::Left, "00500000"},
      // Team trend: below 0.0 the other team gets 3.0.
      {"00010500", GameItem::Trend, Arrow::Left, "00010000"},
      {"00010000", GameItem::Trend, Arrow::Left, "00003000"},
      {"00000000", GameItem::Trend, Arrow::Left, "00013000"},
      {"00003000", GameItem::Trend, Arrow::Right, "00003000"},
      {"00002500", GameItem::Trend, Arrow::Right, "00003000"},
      // Weather: the left arrow adds, the right arrow takes away.
      {"00000000", GameItem::Weather, Arrow::Left, "00000005"},
      {"00000030", GameItem::Weather, Arrow::Left, "00000030"},
      {"00000000", GameItem::Weather, Arrow::Right, "00000000"},
      {"00000030", GameItem::Weather, Arrow::Right, "00000025"},
  };
  for (const GameCase& c : cases) {
    std::string part = c.before;
    // Steps the item in place within the whole text, so the comparison also fails if a
    // neighbouring item changes.
    StepGameItem(c.item, c.arrow, part);
    EXPECT_EQ(part, c.after) << c.before << " item " << static_cast<int>(c.item)
                             << (c.arrow == Arrow::Left ? " left" : " right");
  }
}

// What the board stores is what the prediction applies: every personnel
// item at every value of its range moves the score by that percentage.
TEST(AdjustmentEncoding, EveryPersonnelValueIsAppliedAsShown) {
  for (std::size_t k = 0; k < kPersonnelItemTable.size(); ++k) {
    const PersonnelItem& item = kPersonnelItemTable[k];
    // Walk the scale from its lowest value to its highest with the arrows.
    std::string value = "00";
    // Thirty steps are more than the 20 that qb needs, the widest range tested above; the surplus
    // ones stay at the limit.
    for (int i = 0; i < 30; ++i) value = StepPersonnel(item, value, Arrow::Left);
    for (int expected = -item.limit; expected <= item.limit; ++expected) {
      ASSERT_EQ(PersonnelPercent(item, value), expected) << item.key << " " << value;
      for (const bool home : {true, false}) {
        std::string record(52, '0');
        // Two characters per item: the home team's fill 0 to 21, the visitor's start at 22. Item 2
        // is thus at 4 for the home team and at 26 for the visitor.
        record.replace(2 * k + (home ? 0 : 22), 2, value);
        // Different scores make a mix-up of the sides show. At +5 % the home score must become
        // 21.0, and the visitor's 31.5 in its own pass.
        double pa = 20.0, pb = 30.0;
        ApplyAdjustments(ParseAdjustment(record), pa, pb);
        const double base = home ? 20.0 : 30.0;
        EXPECT_NEAR(home ? pa : pb, base * (1.0 + expected / 100.0), 1e-9)
            << item.key << " " << value << (home ? " home" : " visitor");
        EXPECT_DOUBLE_EQ(home ? pb : pa, home ? 30.0 : 20.0) << item.key << " other side";
      }
      value = StepPersonnel(item, value, Arrow::Right);
    }
  }
}

TEST(AdjustmentEncoding, GameItemsAreAppliedAsShown) {
  struct Case {
    const char* game_part;
    double home_change;
    double visitor_change;
  };
  // The last case mixes all items: field -1 and weather -1.0 fall on both teams, home field 1.5
  // and trend 0.5 on the home team, so home changes by 0.0 and the visitor by -2.0.
  const Case cases[] = {
      {"20000000", 2.0, 2.0},   {"50000000", -2.0, -2.0}, {"60000000", -3.0, -3.0},
      {"05000000", 5.0, 0.0},   {"00013000", 3.0, 0.0},   {"00001500", 0.0, 1.5},
      {"00000025", -2.5, -2.5}, {"41510510", 0.0, -2.0},
  };
  for (const Case& c : cases) {
    // Forty-four zeros leave the personnel items at 0 %, so the scores move by the game items
    // alone.
    const std::string record = std::string(44, '0') + c.game_part;
    double pa = 20.0, pb = 30.0;
    ApplyAdjustments(ParseAdjustment(record), pa, pb);
    EXPECT_NEAR(pa, 20.0 + c.home_change, 1e-9) << c.game_part;
    EXPECT_NEAR(pb, 30.0 + c.visitor_change, 1e-9) << c.game_part;
    // Digits 0 to 3 are the points themselves; from 4 on they count down, so 4 is 3 - 4 = -1 and 6
    // is -3.
    EXPECT_EQ(FieldConditionPoints(c.game_part[0]),
              c.game_part[0] <= '3' ? c.game_part[0] - '0' : 3 - (c.game_part[0] - '0'))
        << c.game_part;
  }
}

TEST(FormulaAnswer, Numbers) {
  struct Case {
    const char* answer;
    bool is_number;
    int number;
  };
  // Surrounding spaces and leading zeros are accepted; a sign, a point or a letter makes the
  // answer no number, and a huge number is held at one million.
  const Case cases[] = {{"30", true, 30},  {" 12 ", true, 12},
                        {"0", true, 0},    {"007", true, 7},
                        {"", false, 0},    {"   ", false, 0},
                        {"1a", false, 0},  {"-3", false, 0},
                        {"2.5", false, 0}, {"99999999999", true, 1'000'000}};
  for (const Case& c : cases) {
    int number = -1;
    EXPECT_EQ(AnswerNumber(c.answer, number), c.is_number) << "'" << c.answer << "'";
    if (c.is_number) {
      EXPECT_EQ(number, c.number) << "'" << c.answer << "'";
    }
  }
}

}  // namespace
