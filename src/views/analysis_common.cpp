// Helpers of the analysis screens.

#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"
#include "views/analysis_internal.h"

// Sets the analysis screens' text styles, fetches their fixed-length statistics and schedule
// records, and waits for their clicks.
void SetSmallText(int mult_x, int div_x, int mult_y, int div_y) {
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(mult_x, div_x, mult_y, div_y);
  SetTextJustify(LeftText, TopText);
}

void SetTriplexText(int mult_x, int div_x, int mult_y, int div_y) {
  SetTextStyle(TriplexFont, HorizDir, 1);
  // With the default mult_x of 0 the other three arguments are ignored.
  if (mult_x != 0) SetUserCharSize(mult_x, div_x, mult_y, div_y);
  SetTextJustify(LeftText, TopText);
}

std::vector<std::string> ReadCurrentStatLines() {
  return OrStop(ReadStatFile(OrStop(CurrentStatPath())));
}

std::string StatRecordText(std::span<const std::string> stat_lines, int team, int week) {
  // The league is read again on each call, as the record's line number depends on it.
  return FitLine(LineAt(stat_lines, StatLine(OrStop(ReadLeague()), team, week)), kStatRecordLength);
}

std::string ReadMatchupLine(int week) {
  const std::vector<std::string> schedule = OrStop(ReadSchedule());
  // FitLine gives callers the league's full line length even when the schedule's line is short.
  return FitLine(LineAt(schedule, MatchupLine(week)), OrStop(ReadLeague()).MatchupLineLength());
}

void WaitHiddenClick() {
  int x = 0, y = 0, buttons = 0;
  // Position and button are dropped, so any click counts alike.
  WaitClick(x, y, buttons);
}
