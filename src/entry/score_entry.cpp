// Score entry: a week's games as bars, the favourite's name in red so the
// user can check the line, and the current scores beside the names. A click
// on a bar asks for the home and then the visiting score; only a complete
// pair is kept. Changes stay in memory until Save writes the scores line.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "entry/entry.h"
#include "entry/week_entry_internal.h"
#include "seasondb/seasondb.h"
#include "toolkit/league_layout.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"
#include "toolkit/week_selector.h"

namespace {

// --- Layout ----------------------------------------------------------------------

// The game bars, one a slot: the classic league's 15 bars 32 pixels high
// and the modern league's 16 bars 30 high both fill the screen's height, so
// the help, the buttons and every x below stay where they are. A logo stands
// one pixel below its bar's top and shows as many rows as fit above the
// bar's foot.
struct BarRows {
  int row_height = 0;  // slot s's bar starts at y = row_height (s - 1) and is as high
  int logo_rows = 0;
  int box_height = 0;  // a typed score's box
};
constexpr LeagueLayouts<BarRows> kBars = {
    .classic = {.row_height = 32, .logo_rows = 32, .box_height = 31},
    .modern = {.row_height = 30, .logo_rows = 29, .box_height = 29},
};
static_assert(kBars.classic.row_height * kClassicLeague.slots == 480 &&
                  kBars.modern.row_height * kModernLeague.slots == 480,
              "the bars fill the screen's height");
static_assert(kBars.modern.logo_rows + 1 == kBars.modern.row_height,
              "a modern logo ends above the bar's foot");
constexpr int kBarWidth = 364;
constexpr int kClickRight = 380;  // bars are clicked left of x = 380

struct TeamColumn {
  int logo_x;
  int name_x;
  int score_box_left;  // the score's box, between two white rules
  int score_x;
  const char* title;  // of the box that asks for the score
};
constexpr TeamColumn kHomeColumn = {
    .logo_x = 0, .name_x = 40, .score_box_left = 140, .score_x = 152, .title = "HOME Team Score"};
constexpr TeamColumn kVisitorColumn = {.logo_x = 185,
                                       .name_x = 225,
                                       .score_box_left = 325,
                                       .score_x = 337,
                                       .title = "VISITING Team Score"};
constexpr std::array<int, 3> kWhiteRules = {140, 180, 325};
constexpr int kScoreDy = 5, kScorePanelWidth = 39;

constexpr std::array<HelpLine, 13> kHelpLines = {{
    {80, "Teams are shown HOME team first "},
    {95, "followed by the VISITING team"},
    {120, "Favorites are shown in RED.  If both"},
    {135, "teams are shown in blue then either"},
    {150, "the SIDES have not been entered or"},
    {165, "the game is OFF or a PICKEM"},
    {190, "To enter the SCORES, click either mouse"},
    {205, "button anywhere on the bar that shows"},
    {220, "the game you wish to enter scores for."},
    {360, "Clicking on the CANCEL button will"},
    {375, "exit this section without saving the"},
    {390, "changes made.  SAVE will write the"},
    {405, "changes to the schedule file"},
}};

constexpr std::string_view kScoreForm = "a score is one or two digits (7 or 21).";

// --- State -----------------------------------------------------------------------

struct ScoreWeek {
  League league;
  int week = 0;
  int games = 0;  // clicks count above the foot of the bar of slot `games`
  Matchups matchups{};
  std::array<std::string, kMaxGameSlots> sides{};   // 6 digits, for the name colours only
  std::array<std::string, kMaxGameSlots> scores{};  // 4 digits: home points, visiting points
  std::vector<std::string> team_table;
};

const BarRows& Bars(const ScoreWeek& state) {
  return kBars.For(state.league);
}

int RowTop(const ScoreWeek& state, int slot) {
  return Bars(state).row_height * (slot - 1);
}

// --- Drawing ---------------------------------------------------------------------

void DrawTeam(const ScoreWeek& state, int slot, const TeamColumn& column, int team,
              bool favourite) {
  const int top = RowTop(state, slot);
  DrawIcon(kTeamsLibrary, column.logo_x, top + 1, team, Bars(state).logo_rows);
  GraphicsStateSaver saver;
  SetNameText();
  SetColor(favourite ? Colour::Red : Colour::Blue);
  // The name ends before the score's box, two pixels clear of it.
  const TeamNameRows rows =
      FitTeamNameRows(TeamName(state.team_table, team), column.score_box_left - column.name_x - 2);
  OutTextXY(column.name_x, top + 1, rows.first);
  OutTextXY(column.name_x, top + 14, rows.second);
}

// A score in its own box over the bar: what was typed, or what is kept.
void DrawScoreBox(const ScoreWeek& state, int slot, const TeamColumn& column,
                  const std::string& score) {
  GraphicsStateSaver saver;
  const int top = RowTop(state, slot);
  RaisedPanel(column.score_box_left, top, Bars(state).box_height, kScorePanelWidth,
              Colour::LightGrey);
  SetValueText();
  SetColor(Colour::Black);
  OutTextXY(column.score_x, top + kScoreDy, score);
}

void DrawGameBar(const ScoreWeek& state, int slot) {
  const Matchup& game = state.matchups[slot - 1];
  const std::string& sides = state.sides[slot - 1];
  const std::string& score = state.scores[slot - 1];
  const int top = RowTop(state, slot);
  RaisedPanel(0, top, Bars(state).row_height, kBarWidth, Colour::LightGrey);
  DrawTeam(state, slot, kHomeColumn, game.home, sides.substr(0, 3) != "000");
  DrawTeam(state, slot, kVisitorColumn, game.visitor, sides.substr(3, 3) != "000");

  GraphicsStateSaver saver;
  SetValueText();
  SetColor(Colour::Black);
  OutTextXY(kHomeColumn.score_x, top + kScoreDy, score.substr(0, 2));
  OutTextXY(kVisitorColumn.score_x, top + kScoreDy, score.substr(2, 2));
}

void DrawWeekScreen(const ScoreWeek& state) {
  ClearViewPort();
  for (int slot = 1; slot <= state.league.slots; ++slot) {
    if (!state.matchups[slot - 1].Empty()) DrawGameBar(state, slot);
  }
  GraphicsStateSaver saver;
  SetColor(Colour::White);
  for (const int x : kWhiteRules) Line(x, 0, x, Bars(state).row_height * state.games);

  DrawEntryHeading("Scores for", state.week);
  DrawHelpLines(kHelpLines);
  DrawSaveCancel();
}

// --- Clicks ----------------------------------------------------------------------

// Asks for one team's score and shows an accepted answer in its box. Returns
// the two stored digits; nothing for an empty or a refused answer.
std::optional<std::string> AskScore(const ScoreWeek& state, int slot, const TeamColumn& column,
                                    int team) {
  std::string answer;
  MessageBox(answer, 200, 180, kMenuLibrary, column.title, IconText(MenuPicture::Enter),
             "Please enter the score for the " + TeamName(state.team_table, team) + " .",
             BoxInput::Prompt);
  if (answer.empty()) return std::nullopt;
  std::optional<std::string> score = ScoreFromAnswer(answer);
  if (!score) {
    ShowAnswerRefused(answer, kScoreForm);
    return std::nullopt;
  }
  DrawScoreBox(state, slot, column, *score);
  return score;
}

void OnGameClicked(ScoreWeek& state, int slot) {
  const Matchup& game = state.matchups[slot - 1];
  std::string& group = state.scores[slot - 1];
  // Both teams are always asked, in turn; an empty or refused answer for
  // either leaves the stored pair as it is.
  const std::optional<std::string> home = AskScore(state, slot, kHomeColumn, game.home);
  const std::optional<std::string> visitor = AskScore(state, slot, kVisitorColumn, game.visitor);
  if (home && visitor) {
    group = *home + *visitor;
    return;
  }
  // Only a pair is stored: show again what is kept for both teams.
  DrawScoreBox(state, slot, kHomeColumn, group.substr(0, 2));
  DrawScoreBox(state, slot, kVisitorColumn, group.substr(2, 2));
}

ScoreWeek ReadScoreWeek(const League& league, int week, const std::vector<std::string>& schedule) {
  ScoreWeek state;
  state.league = league;
  state.week = week;
  const std::string_view matchup_line = LineAt(schedule, MatchupLine(week));
  state.matchups = ParseMatchups(league, matchup_line);
  state.games = EntryGameCount(league, matchup_line);
  for (int slot = 1; slot <= league.slots; ++slot) {
    state.sides[slot - 1] = SidesGroup(LineAt(schedule, SidesLine(week)), slot);
    state.scores[slot - 1] = ScoresGroup(LineAt(schedule, ScoresLine(week)), slot);
  }
  return state;
}

void RunScoreWeek(int week) {
  const std::vector<std::string> schedule = OrStop(ReadSchedule());
  if (!EntryWeekHasGames(LineAt(schedule, MatchupLine(week)))) return;
  ScoreWeek state = ReadScoreWeek(InstallationLeague(), week, schedule);
  state.team_table = OrStop(ReadTeamTable());
  DrawWeekScreen(state);

  for (;;) {
    int x = 0, y = 0;
    TakeClick(x, y);

    const SaveCancelHit button = SaveCancelAt(x, y);
    if (button == SaveCancelHit::Cancel) return;
    if (button == SaveCancelHit::Save) {
      std::string scores_line;
      for (int slot = 1; slot <= state.league.slots; ++slot) scores_line += state.scores[slot - 1];
      OrStop(WriteWeekScores(state.league, week, scores_line));
      return;
    }

    const int row_height = Bars(state).row_height;
    if (x >= kClickRight || y < 0 || y >= row_height * state.games) continue;
    const int slot = y / row_height + 1;
    // A row left empty between games has no bar to click.
    if (state.matchups[slot - 1].Empty()) continue;
    OnGameClicked(state, slot);
  }
}

}  // namespace

void ScoreEntry() {
  for (;;) {
    const int week = WeekSelector("Score Entry");
    ClearViewPort();
    if (week == kWeekSelectorExit) return;
    RunScoreWeek(week);
    ClearViewPort();
  }
}
