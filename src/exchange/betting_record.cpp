/*
 * Sets one record of picks as a piece of a table line: the counts first, then win percentage,
 * units and return, or dashes in the same columns when no pick was decided.
 */
#include "exchange/betting_record.h"

#include <cstdio>

namespace {

std::string Format(const char* format, int width, double value) {
  char text[48];
  std::snprintf(text, sizeof text, format, width, value);
  return text;
}

// "-" at the right of a column of `width` characters after two spaces.
std::string Dash(int width) {
  return std::string(static_cast<std::size_t>(width) + 1, ' ') + "-";
}

}  // namespace

std::string BettingRecord(int wins, int losses, int ties, const RecordWidths& widths) {
  char counts[48];
  std::snprintf(counts, sizeof counts, "%*d %*d %4d", widths.counts, wins, widths.counts, losses,
                ties);
  std::string text = counts;
  constexpr int kPercentWidth = 6;
  constexpr int kUnitsWidth = 7;
  if (wins + losses == 0) {
    // Dash(w) is w + 2 characters wide, so the 1 added stands for the "%": 7 gives 9, as two
    // spaces, six digits and "%" do. Returning here also avoids a division by zero.
    return text + Dash(kPercentWidth + 1) + Dash(kUnitsWidth) + Dash(widths.ret + 1);
  }
  // With 45 won and 38 lost: 45 - 1.10 * 38 = 3.20 units, and 3.20 of the 91.30 risked on 83 picks
  // is a return of +3.5%. Ties count in neither.
  const double units = wins - kUnitsRisked * losses;
  text += Format("  %*.2f%%", kPercentWidth, 100.0 * wins / (wins + losses));
  text += Format("  %+*.2f", kUnitsWidth, units);
  text += Format("  %+*.1f%%", widths.ret, 100.0 * units / (kUnitsRisked * (wins + losses)));
  return text;
}
