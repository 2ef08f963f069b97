// A record of picks as gzr-data's tables print it: won, lost and tied, the
// win percentage of the decided picks, and what they made at the usual price
// of -110 (1.10 units risked to win 1): units and return.

#pragma once

#include <string>

inline constexpr double kUnitsRisked = 1.10;

struct RecordWidths {
  int counts = 4;  // won and lost
  int ret = 6;     // the return, before its "%"
};

// "  45   38    2   54.22%    +3.20   +3.5%"; without a decided pick, "-" in
// each figure's column.
std::string BettingRecord(int wins, int losses, int ties, const RecordWidths& widths);
