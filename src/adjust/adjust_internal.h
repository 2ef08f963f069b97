#pragma once
// The adjustment items as values: what each stored item means, how one
// click on either end of its scale changes it, and how long its bar is.
// Shared by the board's drawing, its clicks and the tests; nothing here
// draws or touches a file.
//
// The items and their encodings are the engine's (kPersonnelItemTable,
// ApplyAdjustments): "10" is a zero that still carries the minus direction;
// of the game items the field condition is one digit (0..3 = +d points,
// 4..6 = -(d - 3) points), the others tenths of a point.

#include <array>
#include <string>
#include <string_view>

#include "engine/engine.h"

// The two ends of every scale: the left arrow and the right arrow.
enum class Arrow { Left, Right };

// --- Personnel items -----------------------------------------------------------------

// How the board shows item k of the engine's table (at index k - 1 here too).
struct PersonnelScale {
  std::string_view key;
  std::string_view label;
  int bar_tenths;  // bar length in tenths of a pixel per percent
};
inline constexpr std::array<PersonnelScale, kPersonnelItems> kPersonnelScales = {{
    {"head_coach", "Head Coach", 150},
    {"off_coord", "Off Coordinator", 150},
    {"def_coord", "Def Coordinator", 150},
    {"moral", "Team Moral", 50},
    {"qb", "Quarterback", 35},
    {"ol", "Offensive Line", 50},
    {"rb", "Running Backs", 75},
    {"re", "Recievers", 75},
    {"dl", "Defensive Line", 150},
    {"lb", "Linebackers", 150},
    {"se", "Secondary", 150},
}};

constexpr bool ScalesFollowTheItems() {
  for (std::size_t k = 0; k < kPersonnelItems; ++k) {
    if (kPersonnelScales[k].key != kPersonnelItemTable[k].key) return false;
  }
  return true;
}
static_assert(ScalesFollowTheItems(), "one scale for each personnel item, in the same order");

// The scale of an item of kPersonnelItemTable.
const PersonnelScale& ScaleOf(const PersonnelItem& item);

// The percentage the two characters stand for, kept within the item's
// range (a damaged value shows and steps as the nearest allowed one).
int PersonnelPercent(const PersonnelItem& item, std::string_view value);

// The two characters after one click: the left arrow lowers by 1 %, the
// right arrow raises by 1 %, never past the item's limit. A direction item
// passes through "10" between -1 % and +1 % going up, and from "00"
// straight to "11" going down.
std::string StepPersonnel(const PersonnelItem& item, std::string_view value, Arrow arrow);

// The bar length in pixels of `percent` (either sign), rounded.
int PersonnelBarLength(const PersonnelItem& item, int percent);

// --- Game items ----------------------------------------------------------------------

enum class GameItem { FieldCondition, HomeField, Trend, Weather };

// Field condition: the digit as signed points (4 is -1, 6 is -3).
int FieldConditionPoints(char digit);

// Applies one click on an end of a game item's scale to the 8-character
// game part of an AdjustmentRecord. The team trend's left arrow at 0.0 hands the trend to the
// other team at 3.0; the weather's left arrow adds weather (its red bar
// grows leftwards) and its right arrow takes it away.
void StepGameItem(GameItem item, Arrow arrow, std::string& game_part);

// --- Formula answers ---------------------------------------------------------------

// A typed answer as a number: blanks around it are dropped; anything but
// decimal digits (or nothing at all) is no number. Very long numbers read
// as a number larger than every limit.
bool AnswerNumber(std::string_view answer, int& number);
