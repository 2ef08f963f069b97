// Helpers of the analysis screens.

#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"
#include "views/analysis_internal.h"

void SetSmallText(int mult_x, int div_x, int mult_y, int div_y) {
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(mult_x, div_x, mult_y, div_y);
  SetTextJustify(LeftText, TopText);
}

void SetTriplexText(int mult_x, int div_x, int mult_y, int div_y) {
  SetTextStyle(TriplexFont, HorizDir, 1);
  if (mult_x != 0) SetUserCharSize(mult_x, div_x, mult_y, div_y);
  SetTextJustify(LeftText, TopText);
}

std::vector<std::string> ReadCurrentStatLines() {
  return OrStop(ReadStatFile(OrStop(CurrentStatPath())));
}

std::string StatRecordText(std::span<const std::string> stat_lines, int team, int week) {
  return FitLine(LineAt(stat_lines, StatLine(team, week)), kStatRecordLength);
}

std::string ReadMatchupLine(int week) {
  const std::vector<std::string> schedule = OrStop(ReadSchedule());
  return FitLine(LineAt(schedule, MatchupLine(week)), kMatchupLineLength);
}

bool NoGames(std::string_view matchup_line) {
  return FitLine(matchup_line, kMatchupLineLength) == std::string(kMatchupLineLength, '0');
}

int GameRowAt(std::string_view matchup_line, int y) {
  const int slot = WeekBoardRowAt(y);
  if (slot == 0 || MatchupGroup(matchup_line, slot) == "0000") return 0;
  return slot;
}

void DrawTeamPairList(std::string_view matchup_line, std::span<const std::string> team_table) {
  const Matchups matchups = ParseMatchups(matchup_line);
  for (int slot = 1; slot <= kGameSlots; ++slot) {
    if (MatchupGroup(matchup_line, slot) == "0000") continue;
    const Matchup& game = matchups[static_cast<std::size_t>(slot - 1)];
    const int top = kWeekBoardRowHeight * (slot - 1);
    SetFillStyle(SolidFill, Colour::LightGrey);
    Bar(0, top, 284, top + kWeekBoardRowHeight);
    DrawIcon("teams.lib", 0, top, game.home);
    DrawIcon("teams.lib", 140, top, game.visitor);

    SetSmallText(7, 6, 5, 4);
    const TeamNameRows home = SplitTeamName(TeamName(team_table, game.home));
    const TeamNameRows visitor = SplitTeamName(TeamName(team_table, game.visitor));
    SetColor(Colour::Blue);
    OutTextXY(45, top + 2, home.first);
    OutTextXY(45, top + 17, home.second);
    SetColor(Colour::LightBlue);
    OutTextXY(185, top + 2, visitor.first);
    OutTextXY(185, top + 17, visitor.second);

    SetColor(Colour::White);
    Line(0, top + 31, 284, top + 31);
  }
}

void TakeClick(int& x, int& y) {
  int buttons = 0;
  ShowPointer();
  WaitClick(x, y, buttons);
  HidePointer();
}

void WaitHiddenClick() {
  int x = 0, y = 0, buttons = 0;
  WaitClick(x, y, buttons);
}

void ShowNotice(std::string_view title, std::string_view icon, std::string_view message) {
  std::string answer;
  MessageBox(answer, 200, 200, "general.lib", title, icon, message, BoxInput::Notice);
}
