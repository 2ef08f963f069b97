#include "toolkit/week_selector.h"

#include <array>
#include <cstdio>

#include "seasondb/schedule_file.h"
#include "seasondb/seasondb.h"
#include "seasondb/stat_file.h"
#include "toolkit/toolkit.h"

namespace {

// --- Layout --------------------------------------------------------------------

// Week buttons: row i (1..7) at y = 23i + 27; week i, i + 7, i + 14 by column.
constexpr int kRowPitch = 23;
constexpr int kRowOrigin = 27;
constexpr int kButtonHeight = 20;
constexpr int kButtonWidth = 100;
constexpr int kRows = 7;

struct Column {
  int panel_x;
  int label_x;
};
constexpr std::array<Column, 3> kColumns = {{
    {.panel_x = 170, .label_x = 195},  // weeks 1..7
    {.panel_x = 271, .label_x = 296},  // weeks 8..14
    {.panel_x = 372, .label_x = 397},  // weeks 15..21
}};

// The pointer stays inside the buttons' block while the selector waits.
constexpr int kConfineLeft = 170, kConfineTop = 50, kConfineRight = 472, kConfineBottom = 232;
constexpr int kPointerStartX = 320, kPointerStartY = 140;

struct LegendRow {
  int panel_y;
  int fill;
  const char* schedule_text;
  const char* stats_text;
};
constexpr std::array<LegendRow, 3> kLegend = {{
    {320, Colour::Black, "ALL games have been entered for this week",
     "ALL stats have been entered for this week"},
    {350, Colour::DarkGrey, "SOME games have been entered for this week",
     "SOME stats have been entered for this week"},
    {380, Colour::LightGrey, "NO games have been entered for this week",
     "NO stats have been entered for this week"},
}};

static_assert(kColumns[2].panel_x + kButtonWidth == kConfineRight,
              "the block ends at the pointer limit");
static_assert(212 + kButtonHeight == kConfineBottom, "the EXIT bar ends at the pointer limit");

int ButtonFill(WeekState state) {
  switch (state) {
    case WeekState::All:
      return Colour::Black;
    case WeekState::Some:
      return Colour::DarkGrey;
    case WeekState::No:
      break;
  }
  return Colour::LightGrey;
}

int LabelColour(WeekState state) {
  return state == WeekState::All ? Colour::White : Colour::Black;
}

void SetSelectorText() {
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 3);
  SetTextJustify(LeftText, TopText);
}

enum class Mode { Schedule, Stats };

void DrawSelector(Mode mode, std::string_view task_name, const std::array<WeekState, 21>& states) {
  SetSelectorText();
  for (int i = 1; i <= kRows; ++i) {
    for (int column = 0; column < 3; ++column) {
      const int week = i + 7 * column;
      const WeekState state = states[week - 1];
      RaisedPanel(kColumns[column].panel_x, kRowPitch * i + kRowOrigin, kButtonHeight, kButtonWidth,
                  ButtonFill(state));
      char label[16];
      std::snprintf(label, sizeof label, "WEEK %02d", week);
      SetColor(LabelColour(state));
      OutTextXY(kColumns[column].label_x, kRowPitch * i + kRowOrigin + 1, label);
    }
  }

  // The EXIT bar, its text centred on the screen's middle.
  RaisedPanel(170, 212, kButtonHeight, 302, Colour::LightBlue);
  SetColor(Colour::Black);
  SetTextJustify(CenterText, TopText);
  // A task named after a member may be long: its name is cut to fit the
  // bar and the hint line below.
  const std::string exit_text = mode == Mode::Schedule
                                    ? FitWidth("EXIT -- " + std::string(task_name), 302 - 20)
                                    : "EXIT -- Enter Stats";
  OutTextXY(320, 213, exit_text);

  SetTextStyle(TriplexFont, HorizDir, 1);
  SetUserCharSize(2, 2, 2, 2);
  SetColor(Colour::LightCyan);
  OutTextXY(320, 0, "Please select a WEEK or EXIT");

  SetSelectorText();
  SetColor(Colour::Yellow);
  const int task_room = 639 - 170 - TextWidth("To select a WEEK for , position");
  const std::string first_line =
      mode == Mode::Schedule
          ? "To select a WEEK for " + FitWidth(task_name, task_room) + ", position"
          : "To select a WEEK for STATS entry, position";
  OutTextXY(170, 250, first_line);
  OutTextXY(170, 270, "the mouse pointer over the desired WEEK or");
  OutTextXY(170, 290, "EXIT and click either mouse button.");

  for (const LegendRow& row : kLegend) {
    RaisedPanel(120, row.panel_y, kButtonHeight, kButtonWidth, row.fill);
    SetColor(Colour::White);
    OutTextXY(225, row.panel_y + 1, mode == Mode::Schedule ? row.schedule_text : row.stats_text);
  }
}

int ChooseWeek() {
  MouseWindow(kConfineLeft, kConfineTop, kConfineRight, kConfineBottom);
  MouseMoveTo(kPointerStartX, kPointerStartY);
  int x = 0, y = 0;
  TakeClick(x, y);
  MouseFullScreen();
  return WeekFromClick(x, y);
}

int RunSelector(Mode mode, std::string_view task_name, const std::array<WeekState, 21>& states) {
  const GraphicsState saved = GetGraphicsState();
  DrawSelector(mode, task_name, states);
  SetGraphicsState(saved);
  return ChooseWeek();
}

}  // namespace

// --- Week states -----------------------------------------------------------------

WeekState ScheduleWeekState(std::string_view matchup_line) {
  std::string line(matchup_line.substr(0, std::min<std::size_t>(matchup_line.size(), 60)));
  line.resize(60, '0');
  // The tests run in this order and the last that holds wins, so a line of
  // zeros (which also contains "0000") ends as NO.
  WeekState state = WeekState::All;
  if (line.find("0000") != std::string::npos) state = WeekState::Some;
  if (line == std::string(60, '0')) state = WeekState::No;
  return state;
}

WeekState StatsWeekState(const League& league, std::span<const std::string> stat_lines, int week) {
  switch (WeekStatsState(league, WeekStateSum(league, stat_lines, week), week)) {
    case WeekStats::All:
      return WeekState::All;
    case WeekStats::Some:
      return WeekState::Some;
    case WeekStats::None:
      break;
  }
  return WeekState::No;
}

int WeekFromClick(int x, int y) {
  int row = (y - kConfineTop) / kRowPitch + 1;
  if (y < kConfineTop) row = 1;
  if (row >= 8) return kWeekSelectorExit;
  if (x > 270 && x < 372) return row + 7;
  if (x > 371) return row + 14;
  return row;
}

// --- Entry points -------------------------------------------------------------------

int WeekSelector(std::string_view task_name) {
  std::array<WeekState, 21> states{};
  const std::vector<std::string> schedule = OrStop(ReadSchedule());
  for (int week = 1; week <= kSelectableWeeks; ++week) {
    states[week - 1] = ScheduleWeekState(LineAt(schedule, week));
  }
  return RunSelector(Mode::Schedule, task_name, states);
}

int StatsWeekSelector() {
  std::array<WeekState, 21> states{};
  const League league = OrStop(ReadLeague());
  const std::vector<std::string> stat_lines = OrStop(ReadStatFile(OrStop(CurrentStatPath())));
  for (int week = 1; week <= kSelectableWeeks; ++week) {
    states[week - 1] = StatsWeekState(league, stat_lines, week);
  }
  return RunSelector(Mode::Stats, "", states);
}
