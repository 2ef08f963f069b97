#include "toolkit/week_selector.h"

#include <array>
#include <cstdio>

#include "seasondb/schedule_file.h"
#include "seasondb/seasondb.h"
#include "seasondb/stat_file.h"
#include "toolkit/league_layout.h"
#include "toolkit/toolkit.h"

namespace {

// --- Layout --------------------------------------------------------------------

// Week buttons: row i (1..rows) at y = 23i + 27, week i + rows x (column - 1)
// in each column, and the EXIT bar below the last row. The classic league's
// 21 weeks are three columns of seven; the modern league's 22 are four
// columns of six, the 18 regular weeks in the first three and the four
// play-off rounds in the fourth, so the block stays as high as before and
// the texts below keep their places.
constexpr int kRowPitch = 23;
constexpr int kRowOrigin = 27;
constexpr int kButtonHeight = 20;
constexpr int kButtonWidth = 100;
constexpr int kBlockTop = 50;  // the top of row 1's hit band
// This point lies on the button of week 11, so a click without moving the pointer picks that week.
constexpr int kPointerStartX = 320, kPointerStartY = 140;

struct Column {
  int panel_x = 0;
  int label_x = 0;
};

struct SelectorLayout {
  int rows = 0;
  int column_count = 0;
  std::array<Column, 4> columns{};
  // The EXIT bar spans the block; the pointer stays inside the block and
  // the bar while the selector waits.
  int exit_top = 0;
  int block_left = 0;
  int block_right = 0;
  int instructions_y = 0;  // the first of the three instruction lines
  int legend_y = 0;        // the first legend panel
};

constexpr LeagueLayouts<SelectorLayout> kLayouts = {
    .classic = {.rows = 7,
                .column_count = 3,
                .columns = {{
                    {.panel_x = 170, .label_x = 195},  // weeks 1..7
                    {.panel_x = 271, .label_x = 296},  // weeks 8..14
                    {.panel_x = 372, .label_x = 397},  // weeks 15..21
                }},
                .exit_top = 212,
                .block_left = 170,
                .block_right = 472,
                .instructions_y = 250,
                .legend_y = 320},
    .modern = {.rows = 6,
               .column_count = 4,
               .columns = {{
                   {.panel_x = 119, .label_x = 144},  // weeks 1..6
                   {.panel_x = 220, .label_x = 245},  // weeks 7..12
                   {.panel_x = 321, .label_x = 346},  // weeks 13..18
                   {.panel_x = 422, .label_x = 447},  // weeks 19..22, the play-offs
               }},
               .exit_top = 189,
               .block_left = 119,
               .block_right = 522,
               .instructions_y = 227,
               .legend_y = 297},
};

constexpr bool FitsItsLeague(const SelectorLayout& layout, const League& league) {
  const Column& last = layout.columns[static_cast<std::size_t>(layout.column_count - 1)];
  return layout.rows * layout.column_count >= league.weeks &&
         layout.rows * (layout.column_count - 1) < league.weeks &&
         last.panel_x + kButtonWidth == layout.block_right &&
         layout.exit_top == kRowPitch * (layout.rows + 1) + kRowOrigin + 1 &&
         layout.exit_top + kButtonHeight + 18 == layout.instructions_y &&
         layout.instructions_y + 70 == layout.legend_y && layout.legend_y + 80 < 480 &&
         layout.block_left < kPointerStartX && kPointerStartX < layout.block_right;
}
static_assert(FitsItsLeague(kLayouts.classic, kClassicLeague));
static_assert(FitsItsLeague(kLayouts.modern, kModernLeague));

struct LegendRow {
  int drop;  // below the layout's first legend panel
  int fill;
  const char* schedule_text;
  const char* stats_text;
};
constexpr std::array<LegendRow, 3> kLegend = {{
    {0, Colour::Black, "ALL games have been entered for this week",
     "ALL stats have been entered for this week"},
    {30, Colour::DarkGrey, "SOME games have been entered for this week",
     "SOME stats have been entered for this week"},
    {60, Colour::LightGrey, "NO games have been entered for this week",
     "NO stats have been entered for this week"},
}};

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

// White shows only on the black button of a complete week; both greys take black text.
int LabelColour(WeekState state) {
  return state == WeekState::All ? Colour::White : Colour::Black;
}

void SetSelectorText() {
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 3);
  SetTextJustify(LeftText, TopText);
}

enum class Mode { Schedule, Stats };

using WeekStates = std::array<WeekState, kMaxWeeks>;

void DrawSelector(const League& league, Mode mode, std::string_view task_name,
                  const WeekStates& states) {
  const SelectorLayout& layout = kLayouts.For(league);
  SetSelectorText();
  for (int i = 1; i <= layout.rows; ++i) {
    for (int column = 0; column < layout.column_count; ++column) {
      const int week = i + layout.rows * column;
      if (week > league.weeks) continue;
      const WeekState state = states[static_cast<std::size_t>(week - 1)];
      const Column& place = layout.columns[static_cast<std::size_t>(column)];
      RaisedPanel(place.panel_x, kRowPitch * i + kRowOrigin, kButtonHeight, kButtonWidth,
                  ButtonFill(state));
      char label[16];
      std::snprintf(label, sizeof label, "WEEK %02d", week);
      SetColor(LabelColour(state));
      OutTextXY(place.label_x, kRowPitch * i + kRowOrigin + 1, label);
    }
  }

  // The EXIT bar, its text centred on the screen's middle.
  const int exit_width = layout.block_right - layout.block_left;
  RaisedPanel(layout.block_left, layout.exit_top, kButtonHeight, exit_width, Colour::LightBlue);
  SetColor(Colour::Black);
  SetTextJustify(CenterText, TopText);
  // A task named after a member may be long: its name is cut to fit the
  // bar and the hint line below.
  const std::string exit_text = mode == Mode::Schedule
                                    ? FitWidth("EXIT -- " + std::string(task_name), exit_width - 20)
                                    : "EXIT -- Enter Stats";
  OutTextXY(320, layout.exit_top + 1, exit_text);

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
  OutTextXY(170, layout.instructions_y, first_line);
  OutTextXY(170, layout.instructions_y + 20, "the mouse pointer over the desired WEEK or");
  OutTextXY(170, layout.instructions_y + 40, "EXIT and click either mouse button.");

  for (const LegendRow& row : kLegend) {
    RaisedPanel(120, layout.legend_y + row.drop, kButtonHeight, kButtonWidth, row.fill);
    SetColor(Colour::White);
    OutTextXY(225, layout.legend_y + row.drop + 1,
              mode == Mode::Schedule ? row.schedule_text : row.stats_text);
  }
}

int ChooseWeek(const League& league) {
  const SelectorLayout& layout = kLayouts.For(league);
  MouseWindow(layout.block_left, kBlockTop, layout.block_right, layout.exit_top + kButtonHeight);
  MouseMoveTo(kPointerStartX, kPointerStartY);
  int week = 0;
  // A click where no button stands (beside the last play-off round) chooses
  // nothing; the selector waits for the next one.
  while (week == 0) {
    int x = 0, y = 0;
    TakeClick(x, y);
    week = WeekFromClick(league, x, y);
  }
  MouseFullScreen();
  return week;
}

int RunSelector(const League& league, Mode mode, std::string_view task_name,
                const WeekStates& states) {
  const GraphicsState saved = GetGraphicsState();
  DrawSelector(league, mode, task_name, states);
  SetGraphicsState(saved);
  return ChooseWeek(league);
}

}  // namespace

// --- Week states -----------------------------------------------------------------

WeekState ScheduleWeekState(const League& league, std::string_view matchup_line) {
  const std::size_t length = static_cast<std::size_t>(4 * league.slots);
  std::string line(matchup_line.substr(0, std::min(matchup_line.size(), length)));
  line.resize(length, '0');
  // The tests run in this order and the last that holds wins, so a line of
  // zeros (which also contains "0000") ends as NO.
  WeekState state = WeekState::All;
  if (line.find("0000") != std::string::npos) state = WeekState::Some;
  if (line == std::string(length, '0')) state = WeekState::No;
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

int WeekFromClick(const League& league, int x, int y) {
  const SelectorLayout& layout = kLayouts.For(league);
  int row = (y - kBlockTop) / kRowPitch + 1;
  if (y < kBlockTop) row = 1;
  if (row > layout.rows) return kWeekSelectorExit;
  // A column runs from its panel's left edge to the next panel's.
  int column = 0;
  while (column + 1 < layout.column_count &&
         x >= layout.columns[static_cast<std::size_t>(column + 1)].panel_x) {
    ++column;
  }
  const int week = row + layout.rows * column;
  return week <= league.weeks ? week : 0;
}

// --- Entry points -------------------------------------------------------------------

int WeekSelector(std::string_view task_name) {
  const League league = InstallationLeague();
  WeekStates states{};
  const std::vector<std::string> schedule = OrStop(ReadSchedule());
  for (int week = 1; week <= league.weeks; ++week) {
    states[static_cast<std::size_t>(week - 1)] = ScheduleWeekState(league, LineAt(schedule, week));
  }
  return RunSelector(league, Mode::Schedule, task_name, states);
}

int StatsWeekSelector() {
  const League league = InstallationLeague();
  WeekStates states{};
  const std::vector<std::string> stat_lines = OrStop(ReadStatFile(OrStop(CurrentStatPath())));
  for (int week = 1; week <= league.weeks; ++week) {
    states[static_cast<std::size_t>(week - 1)] = StatsWeekState(league, stat_lines, week);
  }
  return RunSelector(league, Mode::Stats, "", states);
}
