#pragma once
// The adjustment items as values: what each stored item means, how one
// click on either end of its scale changes it, and how long its bar is.
// Shared by the board's drawing, its clicks and the tests; nothing here
// draws or touches a file.
//
// The encodings are the ones the prediction applies (ApplyAdjustments):
// - direction + digit: "0" + n is +n %, "1" + n is -n % ("10" is a zero
//   that still carries the minus direction);
// - two digits with limit L: n is +n %, 50 + n is -n %;
// - the game items: field condition one digit (0..3 = +d points, 4..6 =
//   -(d - 3) points), the others tenths of a point.

#include <array>
#include <string>
#include <string_view>

// The two ends of every scale: the left arrow and the right arrow.
enum class Arrow { Left, Right };

// --- Personnel items -----------------------------------------------------------------

inline constexpr int kSideLength = 22;     // one team's eleven items
inline constexpr int kGamePartLength = 8;  // the four game items
inline constexpr int kPersonnelItems = 11;

enum class ItemKind { DirectionDigit, TwoDigits };

struct PersonnelItem {
  std::string_view key;    // the item's name in the record layout
  std::string_view label;  // as the board shows it
  ItemKind kind;
  int limit;       // the largest percentage either way
  int bar_tenths;  // bar length in tenths of a pixel per percent
};

// Item k (1..11) is at index k - 1; its two characters are 2k - 1 and 2k of
// the side's string.
inline constexpr std::array<PersonnelItem, kPersonnelItems> kPersonnelItemTable = {{
    {"head_coach", "Head Coach", ItemKind::DirectionDigit, 5, 150},
    {"off_coord", "Off Coordinator", ItemKind::DirectionDigit, 5, 150},
    {"def_coord", "Def Coordinator", ItemKind::DirectionDigit, 5, 150},
    {"moral", "Team Moral", ItemKind::TwoDigits, 15, 50},
    {"qb", "Quarterback", ItemKind::TwoDigits, 20, 35},
    {"ol", "Offensive Line", ItemKind::TwoDigits, 15, 50},
    {"rb", "Running Backs", ItemKind::TwoDigits, 10, 75},
    {"re", "Recievers", ItemKind::TwoDigits, 10, 75},
    {"dl", "Defensive Line", ItemKind::DirectionDigit, 5, 150},
    {"lb", "Linebackers", ItemKind::DirectionDigit, 5, 150},
    {"se", "Secondary", ItemKind::DirectionDigit, 5, 150},
}};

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
// game part. The team trend's left arrow at 0.0 hands the trend to the
// other team at 3.0; the weather's left arrow adds weather (its red bar
// grows leftwards) and its right arrow takes it away.
void StepGameItem(GameItem item, Arrow arrow, std::string& game_part);

// The three parts of a 52-character adjustment record (fitted with "0"
// when it is short).
struct AdjustmentParts {
  std::string home;       // characters 1-22
  std::string visitor;    // characters 23-44
  std::string game_part;  // characters 45-52
};
AdjustmentParts SplitAdjustmentRecord(std::string_view record);
std::string JoinAdjustmentRecord(const AdjustmentParts& parts);

// --- Formula answers ---------------------------------------------------------------

// A typed answer as a number: blanks around it are dropped; anything but
// decimal digits (or nothing at all) is no number. Very long numbers read
// as a number larger than every limit.
bool AnswerNumber(std::string_view answer, int& number);
