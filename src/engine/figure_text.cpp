// Texts of the comparison figures: the decimals, the shares and the figure
// texts the graphic and the printed comparison write.

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/comparison.h"
#include "seasondb/seasondb.h"

std::string FormatDecimal(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (!std::isfinite(value)) value = 0.0;

  // Scientific form with 11 significant digits: d.dddddddddde+XX.
  char scientific[48] = {};
  std::snprintf(scientific, sizeof scientific, "%.10e", std::fabs(value));
  std::string digits;
  digits.push_back(scientific[0]);
  const char* p = scientific + 2;
  while (*p >= '0' && *p <= '9') digits.push_back(*p++);
  const int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;

  std::string text;
  if (exponent >= 0) {
    const int integer_digits = 1 + std::min(exponent, 10);
    text = digits.substr(0, integer_digits);
    // Beyond 11 significant digits the integer part keeps its magnitude.
    for (int i = 10; i < exponent; ++i) text.push_back('0');
    text.push_back('.');
    std::string fraction = exponent < 10 ? digits.substr(integer_digits) : std::string();
    fraction.resize(decimals, '0');
    text += fraction;
  } else {
    std::string fraction(-exponent - 1, '0');
    fraction += digits;
    fraction.resize(decimals, '0');
    text = "." + fraction;
  }
  return text;
}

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

std::string FigureText(const ComparisonFigure& figure) {
  if (!figure.defined) return "0";
  switch (figure.kind) {
    case FigureKind::Share:
      return SharePercentText(figure.value);
    case FigureKind::Decimal:
      return FormatDecimal(figure.value, 1);
    case FigureKind::Rank:
      return ZeroPad(static_cast<long>(figure.value), 2);
  }
  return "0";
}
