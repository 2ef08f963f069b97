// The "Adjust Formula" screen: for one week, which optional predictions the
// computer picks screen shows (last season's statistics, past match-ups,
// adjustments), and for the whole system the ATS and O/U strength factors.
// Nothing is written until DONE, which writes both files.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "adjust/adjust.h"
#include "adjust/adjust_internal.h"
#include "seasondb/seasondb.h"
#include "toolkit/hit_rect.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_selector.h"

namespace {

// --- Layout ----------------------------------------------------------------------

constexpr int kCheckBoxX = 4;
constexpr int kCheckBoxOff = ImageNumber(Symbol::CheckBoxOff);
constexpr int kCheckBoxOn = ImageNumber(Symbol::CheckBoxOn);
constexpr int kCurrentStatsBoxY = 30, kLastSeasonBoxY = 70, kHistoryBoxY = 130,
              kAdjustmentsBoxY = 185;

// The texts in black on the dark grey screen.
constexpr std::array<Label, 29> kBlackTexts = {{
    {40, 38, "USE CURRENT STATS"},
    {200, 38, "This section of the formula is NOT adjustable"},
    {40, 78, "USE"},
    {100, 78, "WEEKS FROM"},
    {40, 93, "LAST SEASONS STATS"},
    {200, 78, "To view a score prediction that includes stats from last season,"},
    {200, 93, "click on the Number of weeks box.  To toggle this option OFF,"},
    {200, 108, "(if it has been selected) click on the check box."},
    {40, 138, "USE"},
    {100, 138, "YEARS FROM"},
    {40, 153, "PREVIOUS MATCHUPS"},
    {200, 138, "To view a score prediction that includes stats from past matches,"},
    {200, 153, "click on the Number of years box.  To toggle this option OFF,"},
    {200, 168, "(if it has been selected) click on the check box."},
    {40, 192, "USE ADJUSTMENTS MADE"},
    {40, 207, "TO INJURIES/WEATHER"},
    {200, 192, "Click on check box to toggle this selection ON / OFF"},
    {50, 310, "ADJUST ATS STRENGTH"},
    {50, 325, "FACTOR"},
    {200, 310, "This value is used by the computer when making SIDES picks."},
    {200, 325, "DEFAULT value is 160.  Lowering this value will increase the"},
    {200, 340, "number of SIDES picks made by the computer, increasing this "},
    {200, 355, "value will decrease the number of picks. Click on box to change."},
    {50, 375, "ADJUST OU STRENGTH"},
    {50, 390, "FACTOR"},
    {200, 375, "This value is used by the computer when making TOTALS picks."},
    {200, 390, "DEFAULT value is 160.  Lowering this value will increase the"},
    {200, 405, "number of TOTALS picks made by the computer, increasing this "},
    {200, 420, "value will decrease the number of picks. Click on box to change."},
}};

constexpr std::array<Label, 4> kBlueTexts = {{
    {70, 235, "Use of the ABOVE options will allow you to view a PREDICTED SCORE in the"},
    {70, 250, "in the Computer Picks section of the main program.  They DO NOT affect the"},
    {70, 265, "picks made by the computer.  Use of the FOLLOWING options will CHANGE the"},
    {70, 280, "picks made by the computer and thereby the RESULTS of the computer picks"},
}};

// A light grey box with a number in it.
struct ValueBox {
  // Height stands before width here, the order in which DrawValueBox hands them to RaisedPanel:
  // kWeeksBox is 15 high and 20 wide.
  int x, y, height, width;
  int text_x, text_y;
  // The width ZeroPad fills with zeros: 5 weeks show as "05", a factor of 90 as "090".
  int digits;
};
constexpr ValueBox kWeeksBox = {70, 78, 15, 20, 74, 78, 2};
constexpr ValueBox kSeasonsBox = {70, 138, 15, 20, 74, 138, 2};
constexpr ValueBox kAtsBox = {10, 310, 15, 30, 14, 310, 3};
constexpr ValueBox kOuBox = {10, 375, 15, 30, 14, 375, 3};
constexpr int kDoneX = 10, kDoneY = 450, kDoneHeight = 15, kDoneWidth = 40;

enum class FormulaHit {
  Done,
  LastSeasonCheck,
  WeeksBox,
  HistoryCheck,
  SeasonsBox,
  AdjustmentsCheck,
  AtsBox,
  OuBox
};
// Ties a rectangle of the screen to what a click in it means. The rectangles are written out by
// hand, not derived from the boxes above, so a box that moves needs its area moved too.
struct HitArea {
  FormulaHit hit;
  Rect rect;
};
// Left, top, right, bottom. The value boxes' areas start a pixel outside their panels: kWeeksBox
// begins at (70, 78), its area at (69, 77). No two areas overlap, so their order does not matter.
// The current statistics box has no area, because that part of the formula cannot be changed.
constexpr std::array<HitArea, 8> kHitAreas = {{
    {FormulaHit::Done, {10, 450, 50, 466}},
    {FormulaHit::LastSeasonCheck, {11, 77, 29, 95}},
    {FormulaHit::WeeksBox, {69, 77, 91, 95}},
    {FormulaHit::HistoryCheck, {11, 137, 29, 155}},
    {FormulaHit::SeasonsBox, {69, 137, 91, 154}},
    {FormulaHit::AdjustmentsCheck, {11, 192, 29, 208}},
    {FormulaHit::AtsBox, {9, 309, 41, 326}},
    {FormulaHit::OuBox, {9, 374, 41, 392}},
}};

constexpr int kPromptX = 200, kPromptY = 200;
// The upper limit in AskWeeks. The question there spells out 21 in its text, so the two have to
// change together.
constexpr int kMaxWeeks = 21;

// --- State -----------------------------------------------------------------------

struct FormulaState {
  int week = 0;
  // In EditFormula each of the two checks moves with its number: switching the check off sets the
  // number to 0, switching it on asks for a new one.
  bool last_season = false;
  int weeks = 0;  // W: weeks of last season's statistics
  bool history = false;
  int seasons = 0;  // Y: past seasons to search
  bool adjustments = false;
  StrengthFactors factors;
};

// Fills the state from two places: the formula belongs to the week's schedule entry, while the
// strength factors come from the team table and are shared by all weeks.
FormulaState ReadFormulaState(int week) {
  const ScheduleWeek schedule = OrStop(ReadScheduleWeek(OrStop(ReadLeague()), week));
  const PredictionFormula& formula = schedule.formula;
  return {.week = week,
          .last_season = formula.last_season,
          .weeks = formula.last_season_weeks,
          .history = formula.history,
          .seasons = formula.history_seasons,
          .adjustments = formula.adjusted,
          .factors = ReadStrengthFactors(OrStop(ReadTeamTable()))};
}

// The stored form always predicts from the season to date.
std::string FormulaText(const FormulaState& state) {
  // FormulaState does not carry the window mode, so '1' is stored whatever mode the week's line
  // had when it was read.
  return JoinFormula({.window_mode = '1',
                      .last_season = state.last_season,
                      .last_season_weeks = state.weeks,
                      .history = state.history,
                      .history_seasons = state.seasons,
                      .adjusted = state.adjustments});
}

// --- Drawing -------------------------------------------------------------------------

void SetScreenText() {
  // The character size is given as ratios: 7/6 of the font's width and 5/4 of its height.
  SetTextStyle(SmallFont, HorizDir, UserCharSize);
  SetUserCharSize(7, 6, 5, 4);
  SetTextJustify(LeftText, TopText);
}

void DrawCheckBox(int y, bool on) {
  DrawIcon(kGeneralLibrary, kCheckBoxX, y, on ? kCheckBoxOn : kCheckBoxOff);
}

// Sets font and colour itself, since it also runs right after a message box, when other text
// settings may be in force. The panel is painted first and so covers the old number.
void DrawValueBox(const ValueBox& box, int value) {
  RaisedPanel(box.x, box.y, box.height, box.width, Colour::LightGrey);
  SetScreenText();
  SetColor(Colour::Black);
  OutTextXY(box.text_x, box.text_y, ZeroPad(value, box.digits));
}

// Paints the whole screen once, background first. Later changes repaint only the check box or
// value box concerned.
void DrawFormulaScreen(const FormulaState& state) {
  SetFillStyle(SolidFill, Colour::DarkGrey);
  Bar(0, 0, 639, 479);

  SetTextStyle(TriplexFont, HorizDir, UserCharSize);
  SetUserCharSize(2, 2, 2, 2);
  SetTextJustify(CenterText, TopText);
  SetColor(Colour::Red);
  OutTextXY(319, 0, "Adjust Formula - Week " + std::to_string(state.week));

  // The heading left the triplex font and centred text behind; the labels' coordinates are left
  // edges, so the small left-aligned text must be set again first.
  SetScreenText();
  SetColor(Colour::Black);
  DrawLabels(kBlackTexts);
  SetColor(Colour::Blue);
  DrawLabels(kBlueTexts);

  // Drawn as on without looking at the state, which has no field for it: the season to date is
  // always part of the prediction.
  DrawCheckBox(kCurrentStatsBoxY, true);
  DrawCheckBox(kLastSeasonBoxY, state.last_season);
  DrawCheckBox(kHistoryBoxY, state.history);
  DrawCheckBox(kAdjustmentsBoxY, state.adjustments);

  DrawValueBox(kWeeksBox, state.weeks);
  DrawValueBox(kSeasonsBox, state.seasons);
  DrawValueBox(kAtsBox, state.factors.ats);
  DrawValueBox(kOuBox, state.factors.ou);

  RaisedPanel(kDoneX, kDoneY, kDoneHeight, kDoneWidth, Colour::LightGrey);
  SetScreenText();
  SetColor(Colour::Black);
  OutTextXY(16, 450, "DONE");
}

// --- Questions ---------------------------------------------------------------------

std::string Ask(std::string_view title, std::string_view message) {
  std::string answer;
  MessageBox(answer, kPromptX, kPromptY, kTeamsLibrary, title, "", message, BoxInput::Prompt);
  return answer;
}

void AskWeeks(FormulaState& state) {
  const std::string answer = Ask("CHANGE # WEEKS FROM LAST YEAR",
                                 "Please enter a value from 1 to 21.  This is how many "
                                 "weeks you want to use from the last seasons stats.");
  int weeks = 0;
  // Anything that is no number counts as 0 and is then raised to 1, so an empty answer gives 1
  // week and does not keep the earlier value. An answer of 30 becomes 21.
  if (!AnswerNumber(answer, weeks)) weeks = 0;
  state.weeks = std::clamp(weeks, 1, kMaxWeeks);
  DrawValueBox(kWeeksBox, state.weeks);
}

void AskSeasons(FormulaState& state) {
  // The file is counted afresh for each question, and the same count serves as the limit in the
  // text and in the check below.
  const int stored = HistorySeasonCount(OrStop(ReadHistory()));
  const std::string answer = Ask("CHANGE # YEARS FROM PAST MATCHES",
                                 "Please enter a value from 1 to " + std::to_string(stored) +
                                     ".  This is how many "
                                     "years you want to use from past match ups.");
  int seasons = 0;
  // With 8 seasons stored, "12" gives 8 and an empty answer gives 1. std::clamp would not do here:
  // with nothing stored its upper bound 0 would lie below its lower bound 1, which it does not
  // allow.
  if (!AnswerNumber(answer, seasons)) seasons = 0;
  // Raised to 1 first, then lowered to what the file holds: 0 when it holds
  // no season at all.
  state.seasons = std::min(std::max(seasons, 1), stored);
  DrawValueBox(kSeasonsBox, state.seasons);
}

// An empty answer keeps the factor; any other is read as a number (one that
// is no number reads as 0) and brought into 50..250.
void AskFactor(int& factor, const ValueBox& box, std::string_view title,
               std::string_view message_start, std::string_view name) {
  // The factor is a reference into the state, so the text quotes the value before the change. The
  // name picks the spacing before "Please" as well as filling the sentence.
  const std::string answer =
      Ask(title, std::string(message_start) + std::to_string(factor) +
                     std::string(name == "ATS" ? ".Please " : ".  Please ") +
                     "enter a value from 50 to 250.  This will be the NEW " + std::string(name) +
                     " strength factor.  After adjusting this value, "
                     " you may want to view the computer picks for this "
                     "week again.");
  // Only a truly empty answer skips this. "300" becomes 250, "20" becomes 50, and letters read as
  // 0 and so also become 50.
  if (!answer.empty()) {
    int value = 0;
    if (!AnswerNumber(answer, value)) value = 0;
    factor = std::clamp(value, kStrengthFactorMin, kStrengthFactorMax);
  }
  DrawValueBox(box, factor);
}

// --- Clicks ------------------------------------------------------------------------------

// Until DONE.
void EditFormula(FormulaState& state) {
  // Changes the state in place, one click per pass, and writes no file. A click outside every area
  // is ignored, and a break below leaves only the switch, so DONE is the one way out.
  for (;;) {
    int x = 0, y = 0;
    TakeClick(x, y);

    const auto area = std::find_if(kHitAreas.begin(), kHitAreas.end(),
                                   [&](const HitArea& a) { return StrictlyInside(a.rect, x, y); });
    if (area == kHitAreas.end()) continue;
    switch (area->hit) {
      case FormulaHit::Done:
        return;
      case FormulaHit::LastSeasonCheck:
        // A click on a check that is on only switches it off: the weeks go to 0 and no question is
        // asked.
        if (state.last_season) {
          state.last_season = false;
          state.weeks = 0;
          DrawCheckBox(kLastSeasonBoxY, false);
          DrawValueBox(kWeeksBox, state.weeks);
          break;
        }
        // A check that was off acts like a click on the number box, because switching the option
        // on needs a number of weeks.
        [[fallthrough]];
      case FormulaHit::WeeksBox:
        // Reached from the number box too, so changing the number also switches on an option that
        // was off.
        state.last_season = true;
        DrawCheckBox(kLastSeasonBoxY, true);
        AskWeeks(state);
        break;
      case FormulaHit::HistoryCheck:
        // Works as the last season's check does, with the number of past seasons in place of the
        // weeks.
        if (state.history) {
          state.history = false;
          state.seasons = 0;
          DrawCheckBox(kHistoryBoxY, false);
          DrawValueBox(kSeasonsBox, state.seasons);
          break;
        }
        [[fallthrough]];
      case FormulaHit::SeasonsBox:
        state.history = true;
        DrawCheckBox(kHistoryBoxY, true);
        AskSeasons(state);
        break;
      case FormulaHit::AdjustmentsCheck:
        // This option has no number to go with it, so a plain toggle is enough.
        state.adjustments = !state.adjustments;
        DrawCheckBox(kAdjustmentsBoxY, state.adjustments);
        break;
      case FormulaHit::AtsBox:
        AskFactor(state.factors.ats, kAtsBox, "CHANGING ATS STRENGTH FACTOR",
                  "The current ATS strength factor is ", "ATS");
        break;
      case FormulaHit::OuBox:
        AskFactor(state.factors.ou, kOuBox, "CHANGING OU STRENGTH FACTOR",
                  "The current OU strength factor is ", "OU");
        break;
    }
  }
}

}  // namespace

// --- Screen ------------------------------------------------------------------------------

void AdjustFormula() {
  // After DONE the week selector comes back, so several weeks can be set in one visit; only the
  // selector's exit ends the procedure.
  for (;;) {
    const int week = WeekSelector("Adjust Formula");
    // Cleared before the exit test, so the selector is also wiped off the screen when the
    // procedure returns.
    ClearViewPort();
    if (week == kWeekSelectorExit) return;

    // Read anew for each week, so strength factors saved with one week already show when the next
    // is opened.
    FormulaState state = ReadFormulaState(week);
    DrawFormulaScreen(state);
    EditFormula(state);
    ClearViewPort();
    // DONE writes both files, changed or not.
    const League league = OrStop(ReadLeague());
    // The formula goes to this week alone, whereas the factors written after it apply to every
    // week.
    OrStop(WriteWeekFormula(league, week, FormulaText(state)));
    OrStop(WriteStrengthFactors(league, state.factors));
  }
}
