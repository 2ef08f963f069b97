// The adjustment items' encodings and the steps of their scales.

#include <algorithm>
#include <charconv>
#include <cmath>

#include "adjust/adjust_internal.h"
#include "seasondb/seasondb.h"

namespace {

constexpr int kFieldConditionMin = -3, kFieldConditionMax = 3;
constexpr int kHomeFieldMaxTenths = 50;
constexpr int kTrendMaxTenths = 30;
constexpr int kWeatherMaxTenths = 30;
constexpr int kHalfPointTenths = 5;

char FieldConditionDigit(int points) {
  return static_cast<char>('0' + (points >= 0 ? points : 3 - points));
}

void SetTenths(std::string& game_part, int position, int tenths) {
  game_part.replace(static_cast<std::size_t>(position - 1), 2, ZeroPad(tenths, 2));
}

// A tenths item moved by half a point within 0..max.
void StepTenths(std::string& game_part, int position, int max_tenths, int direction) {
  const int tenths = std::clamp(FieldNumber(game_part, position, 2), 0, max_tenths);
  SetTenths(game_part, position, std::clamp(tenths + direction * kHalfPointTenths, 0, max_tenths));
}

}  // namespace

// --- Personnel items -----------------------------------------------------------------

int PersonnelPercent(const PersonnelItem& item, std::string_view value) {
  if (item.kind == ItemKind::DirectionDigit) {
    const int size = std::min(FieldNumber(value, 2, 1), item.limit);
    return FieldText(value, 1, 1) == "1" ? -size : size;
  }
  const int stored = FieldNumber(value, 1, 2);
  const int percent = stored <= item.limit ? stored : -(stored - 50);
  return std::clamp(percent, -item.limit, item.limit);
}

std::string StepPersonnel(const PersonnelItem& item, std::string_view value, Arrow arrow) {
  if (item.kind == ItemKind::DirectionDigit) {
    // Direction and size move separately, so "10" (minus zero) is a state of
    // its own on the way between -1 % and +1 %.
    bool minus = FieldText(value, 1, 1) == "1";
    int size = std::min(FieldNumber(value, 2, 1), item.limit);
    const bool towards_minus = arrow == Arrow::Left;
    if (towards_minus == minus) {
      size = std::min(size + 1, item.limit);
    } else if (size >= 1) {
      --size;
    } else {
      minus = !minus;
      size = 1;
    }
    return std::string(1, minus ? '1' : '0') + static_cast<char>('0' + size);
  }
  int percent = PersonnelPercent(item, value);
  percent = std::clamp(percent + (arrow == Arrow::Left ? -1 : 1), -item.limit, item.limit);
  return ZeroPad(percent >= 0 ? percent : 50 - percent, 2);
}

const PersonnelScale& ScaleOf(const PersonnelItem& item) {
  for (const PersonnelScale& scale : kPersonnelScales) {
    if (scale.key == item.key) return scale;
  }
  return kPersonnelScales[0];  // not reached: every item has its scale
}

int PersonnelBarLength(const PersonnelItem& item, int percent) {
  // Halves round away from zero (3.5 x 3 % is 11 pixels).
  return static_cast<int>(std::lround(std::abs(percent) * ScaleOf(item).bar_tenths / 10.0));
}

// --- Game items ----------------------------------------------------------------------

int FieldConditionPoints(char digit) {
  const int d = (digit >= '0' && digit <= '9') ? digit - '0' : 0;
  return d <= 3 ? d : -std::min(d - 3, -kFieldConditionMin);
}

void StepGameItem(GameItem item, Arrow arrow, std::string& game_part) {
  game_part = FitLine(game_part, kAdjustmentGameLength);
  switch (item) {
    case GameItem::FieldCondition: {
      const int points = FieldConditionPoints(game_part[kFieldConditionAt - 1]);
      const int stepped = std::clamp(points + (arrow == Arrow::Left ? -1 : 1), kFieldConditionMin,
                                     kFieldConditionMax);
      game_part[kFieldConditionAt - 1] = FieldConditionDigit(stepped);
      return;
    }
    case GameItem::HomeField:
      StepTenths(game_part, kHomeFieldAt, kHomeFieldMaxTenths, arrow == Arrow::Left ? -1 : 1);
      return;
    case GameItem::Trend: {
      const int tenths = FieldNumber(game_part, kTrendAt, 2);
      if (arrow == Arrow::Left && tenths <= 0) {
        // Below nothing for one team is the most for the other.
        const bool home = game_part[kTrendSideAt - 1] == '1';
        game_part[kTrendSideAt - 1] = home ? '0' : '1';
        SetTenths(game_part, kTrendAt, kTrendMaxTenths);
        return;
      }
      StepTenths(game_part, kTrendAt, kTrendMaxTenths, arrow == Arrow::Left ? -1 : 1);
      return;
    }
    case GameItem::Weather:
      // The weather's bar grows leftwards: the left arrow adds weather.
      StepTenths(game_part, kWeatherAt, kWeatherMaxTenths, arrow == Arrow::Left ? 1 : -1);
      return;
  }
}

// --- Formula answers ---------------------------------------------------------------

bool AnswerNumber(std::string_view answer, int& number) {
  const auto first = answer.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  answer = answer.substr(first, answer.find_last_not_of(' ') - first + 1);
  if (!std::all_of(answer.begin(), answer.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  // Leading zeros do not count towards the length; a number of more than
  // six digits is beyond every limit of the screen.
  const auto significant = answer.find_first_not_of('0');
  if (significant == std::string_view::npos) {
    number = 0;
    return true;
  }
  answer = answer.substr(significant);
  if (answer.size() > 6) {
    number = 1'000'000;
    return true;
  }
  std::from_chars(answer.data(), answer.data() + answer.size(), number);
  return true;
}
