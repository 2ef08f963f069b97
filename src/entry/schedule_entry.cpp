// Schedule entry: a week's matchups built by clicking teams on the team
// board, home team first, then the visiting team. Teams already placed in
// the week leave the board. The games stay in memory until Save writes the
// week's matchup line; Cancel writes nothing.

#include <array>
#include <string>
#include <vector>

#include "entry/entry.h"
#include "entry/team_board.h"
#include "seasondb/seasondb.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_selector.h"

namespace {

// --- Layout ----------------------------------------------------------------------

// A chosen team's tile is blacked out over (x0, y0)-(x0 + 132, y0 + bottom),
// the tile's own rows.
struct ChosenTile {
  int right = 0;
  int bottom = 0;
};
constexpr LeagueLayouts<ChosenTile> kChosenTiles = {
    .classic = {.right = 132, .bottom = 31},
    .modern = {.right = 132, .bottom = 29},
};
static_assert(kChosenTiles.classic.bottom + 1 == kTeamBoards.classic.pitch &&
              kChosenTiles.modern.bottom + 1 == kTeamBoards.modern.pitch);

// The prompt: "Select the HOME team ..." with HOME or AWAY in the word area.
struct PromptText {
  int x;
  int y;
  int colour;
  const char* text;
};
constexpr std::array<PromptText, 4> kPrompt = {{
    {320, 330, Colour::White, "Select the"},
    {397, 330, Colour::LightBlue, "HOME"},
    {435, 330, Colour::White, "team or click on any of the"},
    {320, 350, Colour::White, "buttons below."},
}};
constexpr int kWordLeft = 397, kWordTop = 330, kWordRight = 434, kWordBottom = 350;

constexpr const char* kNoVisitorMessage =
    "You have NOT selected a visiting team.  You cannot save "
    "the schedule at this time.  Press any key or click "
    "either mouse button to continue.";

constexpr const char* kEmptySlot = "0000";

// --- State -------------------------------------------------------------------------

struct WeekScreen {
  League league;
  int week = 0;
  std::vector<std::string> team_table;
  std::array<bool, kMaxTeams + 1> used{};          // by TeamNumber; [0] unused
  std::array<std::string, kMaxGameSlots> slots{};  // the league's first S are the week's
};

enum class Phase { Home, Visiting };
enum class Outcome { Continue, Save, Cancel };

// --- Drawing and acting ------------------------------------------------------------

void SetPromptText() {
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 3);
  SetTextJustify(LeftText, TopText);
}

void DrawPrompt() {
  SetPromptText();
  for (const PromptText& part : kPrompt) {
    SetColor(part.colour);
    OutTextXY(part.x, part.y, part.text);
  }
}

void ClearWordArea() {
  SetFillStyle(SolidFill, Colour::Black);
  Bar(kWordLeft, kWordTop, kWordRight, kWordBottom);
}

void ShowAwayWord() {
  ClearWordArea();
  SetPromptText();
  SetColor(Colour::LightBlue);
  OutTextXY(kWordLeft, kWordTop, "AWAY");
}

// Every team back on the board and an empty week (in memory only).
void ResetWeek(WeekScreen& screen) {
  DrawAllTeams(screen.league, screen.team_table);
  screen.used.fill(false);
  screen.slots.fill(kEmptySlot);
}

// Takes team n off the board for the rest of the week.
void UseTeam(WeekScreen& screen, int team) {
  screen.used[static_cast<std::size_t>(team)] = true;
  const ChosenTile& chosen = kChosenTiles.For(screen.league);
  BlackOutTile(screen.league, team, chosen.right, chosen.bottom);
}

// The team a click chose, when it is still on the board; 0 otherwise.
int FreeTeamAt(const WeekScreen& screen, int x, int y) {
  const int team = TeamAtBoardClick(screen.league, x, y);
  if (team == 0 || screen.used[static_cast<std::size_t>(team)]) return 0;
  return team;
}

void OpenWeek(WeekScreen& screen) {
  ClearViewPort();
  const std::vector<std::string> schedule = OrStop(ReadSchedule());
  const League& league = screen.league;
  const std::string line =
      FitLine(LineAt(schedule, MatchupLine(screen.week)), league.MatchupLineLength());
  screen.used.fill(false);
  for (int k = 0; k < 2 * league.slots; ++k) {
    const int team = FieldNumber(line, 2 * k + 1, 2);
    if (team >= 1 && team <= league.teams) screen.used[static_cast<std::size_t>(team)] = true;
  }
  for (int slot = 1; slot <= league.slots; ++slot) {
    screen.slots[static_cast<std::size_t>(slot - 1)] = FieldText(line, MatchupPosition(slot), 4);
  }

  for (int team = 1; team <= league.teams; ++team) {
    if (!screen.used[static_cast<std::size_t>(team)]) {
      DrawTeamTile(screen.league, screen.team_table, team);
    }
  }
  DrawBoardFrame("Schedule Entry", screen.week, "This will NOT change the current weeks schedule.",
                 "Use SAVE to write changes to the schedule file.");
}

// One game: the home team, then the visiting team. Stores it in the first
// empty slot, or ends the week screen on Save or Cancel.
Outcome EnterGame(WeekScreen& screen) {
  FlushKeyboard();
  DrawPrompt();

  int home = 0;
  while (home == 0) {
    int x = 0, y = 0;
    TakeClick(x, y);
    switch (BoardButtonAt(x, y)) {
      case BoardButton::Reset:
        ResetWeek(screen);
        continue;
      case BoardButton::Save:
        return Outcome::Save;
      case BoardButton::Cancel:
        return Outcome::Cancel;
      case BoardButton::None:
        break;
    }
    home = FreeTeamAt(screen, x, y);
  }
  UseTeam(screen, home);
  ShowAwayWord();

  int visitor = 0;
  while (visitor == 0) {
    int x = 0, y = 0;
    TakeClick(x, y);
    switch (BoardButtonAt(x, y)) {
      case BoardButton::Reset:
        // The half-entered game goes with the rest of the week.
        ClearWordArea();
        ResetWeek(screen);
        return Outcome::Continue;
      case BoardButton::Save: {
        ShowNotice({.x = 350, .title = "ERROR", .icon = IconText(Symbol::Warning)},
                   kNoVisitorMessage);
        continue;
      }
      case BoardButton::Cancel:
        return Outcome::Cancel;
      case BoardButton::None:
        break;
    }
    visitor = FreeTeamAt(screen, x, y);
  }
  UseTeam(screen, visitor);
  ClearWordArea();

  for (int slot = 1; slot <= screen.league.slots; ++slot) {
    std::string& group = screen.slots[static_cast<std::size_t>(slot - 1)];
    if (group == kEmptySlot) {
      group = WeekText(home) + WeekText(visitor);
      break;
    }
  }
  return Outcome::Continue;
}

void RunScheduleWeek(int week) {
  WeekScreen screen;
  screen.week = week;
  screen.team_table = OrStop(ReadTeamTable());
  screen.league = InstallationLeague();
  OpenWeek(screen);

  Outcome outcome = Outcome::Continue;
  while (outcome == Outcome::Continue) outcome = EnterGame(screen);

  if (outcome == Outcome::Save) {
    std::string line;
    for (int slot = 1; slot <= screen.league.slots; ++slot) {
      line += screen.slots[static_cast<std::size_t>(slot - 1)];
    }
    OrStop(WriteWeekMatchups(screen.league, week, line));
  }
  ClearViewPort();
}

}  // namespace

// --- Screen ------------------------------------------------------------------------------

void ScheduleEntry() {
  for (;;) {
    const int week = WeekSelector("Schedule Entry");
    ClearViewPort();
    if (week == kWeekSelectorExit) return;
    RunScheduleWeek(week);
  }
}
