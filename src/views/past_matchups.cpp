// The past match-ups: a week's game chosen from its list, then every earlier
// meeting of the two teams with the same team at home, in as many past
// seasons as the user asks for, with the average scores.
//
// Index
//   --- Layout ---
//   --- Game list ---
//   --- Meetings ---
//   --- Screen ---       PastMatchUps

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/past_meetings.h"
#include "seasondb/seasondb.h"
#include "toolkit/hit_rect.h"
#include "toolkit/league_layout.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"
#include "toolkit/week_selector.h"
#include "views/analysis_internal.h"
#include "views/views.h"

namespace {

// --- Layout ------------------------------------------------------------------------

// The DONE button: a panel 130 wide and 32 high at (400, 450).
constexpr Rect kDone = {400, 450, 530, 482};
constexpr Label kDoneCaption = {440, 452, "DONE"};
// Clicks left of this pick a game of the list.
constexpr int kListRight = 290;

// The game list's titles and instructions, right of the list.
constexpr Label kListTitle = {290, 0, "View Past Match-ups"};
constexpr int kWeekTitleX = 300, kWeekTitleY = 30;
constexpr std::array<Label, 2> kListHints = {{
    {290, 100, "Use the MOUSE to pick the game you wish to research."},
    {290, 120, "Click on the DONE button to exit this week."},
}};

// The meetings' header: its title, then the home team, "hosting" and the
// visiting team along one line; each name ends before the next text begins.
constexpr Label kMeetingsTitle = {0, 0, "Past Matchups -"};
constexpr int kTeamsY = 4, kHomeNameX = 200, kVisitorNameX = 400;
constexpr Label kHosting = {340, kTeamsY, "hosting"};
constexpr int kHomeNameWidth = kHosting.x - kHomeNameX - 4;
constexpr int kVisitorNameWidth = 639 - kVisitorNameX;

// The four columns of meetings, 160 apart, each with its headings.
constexpr int kColumnWidth = 160;
constexpr int kColumns = 4;
constexpr int kMeetingsPerColumn = 20;
constexpr int kFirstMeetingY = 60, kMeetingPitch = 15;
constexpr std::array<Label, 5> kColumnHeads = {{
    {0, 30, "YEAR"},
    {35, 30, "WK"},
    {55, 30, "HM"},
    {75, 30, "VS"},
    {95, 30, "SPRD"},
}};
// Offsets within a column of a meeting's texts.
constexpr int kWeekX = 35, kHomeX = 55, kVisitorX = 75, kSpreadX = 95, kRuleWidth = 140;
constexpr int kRuleBelow = 17;

// The three averages along one line under the columns.
constexpr int kAveragesY = 370, kHomeAverageX = 0, kVisitorAverageX = 210, kTotalAverageX = 440;

constexpr std::array<Label, 3> kSpreadNotes = {{
    {100, 400, "If an ATS spread was available, the FAVORED team is shown in RED."},
    {100, 415, "If both teams are shown in blue then either the game was a PICKEM"},
    {100, 430, "or there was no spread listed in the database."},
}};
constexpr Label kMeetingsHint = {170, 465, "Click either MOUSE BUTTON to continue."};

// --- Game list ---------------------------------------------------------------------

void DrawGameList(int week, std::string_view matchup_line,
                  std::span<const std::string> team_table) {
  DrawTeamPairList(InstallationLeague(), matchup_line, team_table);

  RaisedPanel(kDone.left, kDone.top, kDone.bottom - kDone.top, kDone.right - kDone.left,
              Colour::LightGrey);
  SetTriplexText();
  SetColor(Colour::Black);
  OutTextXY(kDoneCaption.x, kDoneCaption.y, kDoneCaption.text);

  SetTriplexText(2, 2, 2, 2);
  SetColor(Colour::LightBlue);
  OutTextXY(kListTitle.x, kListTitle.y, kListTitle.text);
  SetColor(Colour::LightGreen);
  OutTextXY(kWeekTitleX, kWeekTitleY, "Games for Week " + std::to_string(week));

  SetSmallText(7, 6, 5, 4);
  SetColor(Colour::Yellow);
  DrawLabels(kListHints);
}

// --- Meetings ------------------------------------------------------------------------

void DrawMeetingsHeader(const Matchup& game, std::span<const std::string> team_table) {
  SetTriplexText();
  SetColor(Colour::LightBlue);
  OutTextXY(kMeetingsTitle.x, kMeetingsTitle.y, kMeetingsTitle.text);
  SetSmallText(7, 6, 5, 4);
  SetColor(Colour::LightCyan);
  OutTextXY(kHomeNameX, kTeamsY, FitWidth(TeamName(team_table, game.home), kHomeNameWidth));
  SetColor(Colour::Blue);
  OutTextXY(kHosting.x, kHosting.y, kHosting.text);
  SetColor(Colour::Cyan);
  OutTextXY(kVisitorNameX, kTeamsY,
            FitWidth(TeamName(team_table, game.visitor), kVisitorNameWidth));

  SetColor(Colour::Yellow);
  for (int column = 0; column < kColumns; ++column) {
    for (const Label& head : kColumnHeads) {
      OutTextXY(kColumnWidth * column + head.x, head.y, head.text);
    }
  }
}

// How many past seasons to search, asked until the answer is a whole number
// from 1 to the seasons the file holds.
int AskSearchYears(int seasons) {
  return AskUntilValid(
      {.title = "Search Game History"}, SearchYearsQuestion(seasons),
      [seasons](std::string_view answer) { return ParseSearchYears(answer, seasons); });
}

void DrawMeeting(const PastMeeting& meeting, int index) {
  const int x = kColumnWidth * (index / kMeetingsPerColumn);
  const int y = kFirstMeetingY + kMeetingPitch * (index % kMeetingsPerColumn);
  SetSmallText(7, 6, 5, 4);
  SetColor(Colour::White);
  OutTextXY(x, y, std::to_string(meeting.season));
  OutTextXY(x + kWeekX, y, ZeroPad(meeting.week, 2));
  SetColor(meeting.home_favoured ? Colour::LightRed : Colour::LightBlue);
  OutTextXY(x + kHomeX, y, FieldText(meeting.score_group, 1, 2));
  SetColor(meeting.visitor_favoured ? Colour::LightRed : Colour::LightBlue);
  OutTextXY(x + kVisitorX, y, FieldText(meeting.score_group, 3, 2));
  SetColor(Colour::LightGreen);
  OutTextXY(x + kSpreadX, y, MeetingSpreadText(meeting));
  SetColor(Colour::DarkGrey);
  Line(x, y + kRuleBelow, x + kRuleWidth, y + kRuleBelow);
}

void DrawAverages(const PastMeetings& found) {
  SetSmallText(7, 6, 5, 4);
  SetColor(Colour::LightCyan);
  OutTextXY(kHomeAverageX, kAveragesY,
            "Home Team average score - " + AverageText(found.home_average));
  SetColor(Colour::Cyan);
  OutTextXY(kVisitorAverageX, kAveragesY,
            "Visiting Team average score - " + AverageText(found.visitor_average));
  SetColor(Colour::LightGreen);
  OutTextXY(kTotalAverageX, kAveragesY, "Average Total score is - " + AverageTotalText(found));

  SetColor(Colour::Yellow);
  DrawLabels(kSpreadNotes);
}

void ShowMeetings(const Matchup& game) {
  ClearViewPort();
  const std::vector<std::string> team_table = OrStop(ReadTeamTable());
  DrawMeetingsHeader(game, team_table);

  const std::vector<std::string> history = OrStop(ReadHistory());
  const int seasons = SearchableSeasons(history);
  if (seasons == 0) {
    ShowNotice({.title = "Search Game History"},
               "There are no past seasons in the current history database.  Press any KEY or "
               "click either MOUSE BUTTON to continue.");
    return;
  }
  const int years = AskSearchYears(seasons);
  const int season_year = FieldNumber(SeasonYear(team_table), 1, 4);
  const PastMeetings found = FindPastMeetings(OrStop(LeagueOfTeamTable(team_table)), history,
                                              season_year, years, game.home, game.visitor);
  // Four columns of twenty fill the screen; further meetings still count in
  // the averages.
  const int shown =
      std::min<int>(static_cast<int>(found.meetings.size()), kColumns * kMeetingsPerColumn);
  for (int i = 0; i < shown; ++i) DrawMeeting(found.meetings[static_cast<std::size_t>(i)], i);
  DrawAverages(found);

  SetColor(Colour::LightRed);
  OutTextXY(kMeetingsHint.x, kMeetingsHint.y, kMeetingsHint.text);
  WaitHiddenClick();
}

}  // namespace

// --- Screen -----------------------------------------------------------------------------

void PastMatchUps() {
  for (;;) {
    ClearViewPort();
    const int week = WeekSelector("Past Results");
    ClearViewPort();
    if (week == kWeekSelectorExit) return;

    // The league is the installation's for good: read once for the screen.
    const League league = InstallationLeague();
    for (;;) {
      const std::string matchup_line = ReadMatchupLine(week);
      if (!GameListWeekHasGames(matchup_line, week)) {
        ClearViewPort();
        return;
      }
      const std::vector<std::string> team_table = OrStop(ReadTeamTable());
      DrawGameList(week, matchup_line, team_table);
      const int slot = TakeGameClick(league, matchup_line, kDone, kListRight);
      ClearViewPort();
      if (slot == 0) break;
      ShowMeetings(ParseMatchups(league, matchup_line)[static_cast<std::size_t>(slot - 1)]);
      ClearViewPort();
    }
  }
}
