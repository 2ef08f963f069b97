// Shares as percentage texts.

#include "toolkit/share_text.h"

#include "toolkit/week_board.h"

std::string SharePercentText(double share) {
  if (!(share > 0.0)) return "00.0%";
  // Below 1 the four cut decimals of the share give the digits, so that no
  // multiplication can push a figure such as .57 down to 56.9.
  const std::string decimals = FormatDecimal(share, 4);
  if (share < 1.0 && decimals.size() == 5 && decimals[0] == '.') {
    return decimals.substr(1, 2) + "." + decimals.substr(3, 1) + "%";
  }
  std::string whole = FormatDecimal(share * 100.0, 1);
  if (whole.size() < 4) whole.insert(0, 4 - whole.size(), '0');
  return whole + "%";
}
