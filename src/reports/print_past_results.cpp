// The printed past results: the past meetings of one game's two teams, with
// the same team at home, and their average scores, as a text report. The
// week and game are chosen as on the past match-ups screen; nothing of the
// meetings is drawn.

#include <optional>
#include <string>
#include <vector>

#include "engine/past_meetings.h"
#include "reports/reports.h"
#include "reports/reports_internal.h"
#include "seasondb/seasondb.h"
#include "toolkit/hit_rect.h"
#include "toolkit/league_layout.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"
#include "toolkit/week_selector.h"

namespace {

// --- Layout ----------------------------------------------------------------------

constexpr int kFavouredColumn = 22;
// The 30 are 22 for the name, 2 blanks, 4 for the spread and 2 more blanks, so a line without a
// favourite has its scores in the same columns as the others.
constexpr int kNoFavouriteBlanks = 30;  // the name column, its two blanks and no spread

// The game list: one band per game slot left of x 284; DONE below right.
constexpr int kListClickRight = 290;
// This one rectangle both places the drawn panel and is handed to TakeGameClick, so the button and
// its click area move together. The DONE label has coordinates of its own in DrawGameList.
constexpr Rect kDone = {.left = 400, .top = 450, .right = 530, .bottom = 482};

void SetSmallText() {
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 4);
  SetTextJustify(LeftText, TopText);
}

// One ratio serves both directions. A mult of 0 leaves out the scaling call, as for the DONE
// label.
void SetTriplexText(int mult, int div) {
  SetTextStyle(TriplexFont, HorizDir, 1);
  if (mult != 0) SetUserCharSize(mult, div, mult, div);
  SetTextJustify(LeftText, TopText);
}

std::string ReadMatchupLine(int week) {
  const std::vector<std::string> schedule = OrStop(ReadSchedule());
  return FitLine(LineAt(schedule, MatchupLine(week)), OrStop(ReadLeague()).MatchupLineLength());
}

// --- Game list -----------------------------------------------------------------------

void DrawGameList(int week, std::string_view matchup_line,
                  std::span<const std::string> team_table) {
  DrawTeamPairList(InstallationLeague(), matchup_line, team_table);

  RaisedPanel(kDone.left, kDone.top, kDone.bottom - kDone.top, kDone.right - kDone.left,
              Colour::LightGrey);
  SetTriplexText(0, 1);
  SetColor(Colour::Black);
  OutTextXY(440, 452, "DONE");

  SetTriplexText(2, 2);
  SetColor(Colour::LightBlue);
  OutTextXY(290, 0, "Print Past Match-ups");
  SetColor(Colour::LightGreen);
  OutTextXY(300, 30, "Games for Week " + std::to_string(week));

  SetSmallText();
  SetColor(Colour::Yellow);
  OutTextXY(290, 100, "Use the MOUSE to pick the game you wish to research.");
  OutTextXY(290, 120, "Click on the DONE button to exit this week.");
}

// --- Report --------------------------------------------------------------------------

int AskSearchYears(int seasons) {
  // The same season count goes into the question and into the check of the answer, so the limit
  // the user reads is the one applied.
  return AskUntilValid(
      {.title = "Search Game History"}, SearchYearsQuestion(seasons),
      [seasons](std::string_view answer) { return ParseSearchYears(answer, seasons); });
}

// The report of one game, or nothing when the history holds no past season
// (the user is told so).
std::optional<std::vector<std::string>> MakeReport(const Matchup& game) {
  const std::vector<std::string> team_table = OrStop(ReadTeamTable());
  const std::string home_name = TeamName(team_table, game.home);
  const std::string visitor_name = TeamName(team_table, game.visitor);
  std::vector<std::string> lines;
  for (const std::string& line : PastResultsHeading(home_name, visitor_name)) lines.push_back(line);

  const std::vector<std::string> history = OrStop(ReadHistory());
  const int seasons = SearchableSeasons(history);
  if (seasons == 0) {
    ShowNotice({.title = "Search Game History"},
               "There are no past seasons in the current history database.  Press any KEY or "
               "click either MOUSE BUTTON to continue.");
    return std::nullopt;
  }
  const int years = AskSearchYears(seasons);
  const int season_year = FieldNumber(SeasonYear(team_table), 1, 4);
  const PastMeetings found = FindPastMeetings(OrStop(LeagueOfTeamTable(team_table)), history,
                                              season_year, years, game.home, game.visitor);
  for (const PastMeeting& meeting : found.meetings) {
    lines.push_back(PastMeetingLine(meeting, home_name, visitor_name));
  }
  for (const std::string& line : PastResultsAverages(found)) lines.push_back(line);
  return lines;
}

}  // namespace

// --- Report lines --------------------------------------------------------------------------

std::array<std::string, 2> PastResultsHeading(std::string_view home_name,
                                              std::string_view visitor_name) {
  return {"Past matchups - " + std::string(home_name) + "   hosting   " + std::string(visitor_name),
          "YEAR  WK  FAVORED                 SPRD  HM  VS"};
}

std::string PastMeetingLine(const PastMeeting& meeting, std::string_view home_name,
                            std::string_view visitor_name) {
  // The year in 4 digits, the week in 2 and two blanks after each fill the first 10 columns, so
  // the favoured team starts under FAVORED. Week 3 of 1990 gives "1990  03  ".
  std::string line = ZeroPad(meeting.season, 4) + "  " + ZeroPad(meeting.week, 2) + "  ";
  // The home team is tested first, so a meeting with both marks set names the home team only.
  if (meeting.home_favoured) {
    line += PadRight(home_name, kFavouredColumn) + "  ";
  } else if (meeting.visitor_favoured) {
    line += PadRight(visitor_name, kFavouredColumn) + "  ";
  } else {
    line += std::string(kNoFavouriteBlanks, ' ');
  }
  // One spread only, the favourite's, so the scores stay in their columns
  // also when a damaged field has both halves set.
  const std::string spread = MeetingSpreadText(meeting);
  if (!spread.empty()) line += spread + "  ";
  // The group holds the home score in characters 1 and 2 and the visitor's in 3 and 4: "2417"
  // prints as "24  17" under HM and VS.
  line += FieldText(meeting.score_group, 1, 2) + "  " + FieldText(meeting.score_group, 3, 2);
  return line;
}

std::array<std::string, 3> PastResultsAverages(const PastMeetings& found) {
  // The empty first entry sets a blank line between the meetings and the averages.
  return {"",
          "Home Team average score - " + AverageText(found.home_average) + " .. " +
              "Visiting Team average score - " + AverageText(found.visitor_average),
          "Average Total score is - " + AverageTotalText(found)};
}

// --- Screen ----------------------------------------------------------------------------------

void PrintPastResults() {
  for (;;) {
    ClearViewPort();
    const int week = WeekSelector("Print Past Results");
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
      DrawGameList(week, matchup_line, OrStop(ReadTeamTable()));
      const int slot = TakeGameClick(league, matchup_line, kDone, kListClickRight);
      ClearViewPort();
      if (slot == 0) break;

      const Matchup game = ParseMatchups(league, matchup_line)[static_cast<std::size_t>(slot - 1)];
      const std::optional<std::vector<std::string>> report = MakeReport(game);
      ClearViewPort();
      if (!report) continue;
      OrStop(WriteReportFile(kPastResultsReportName, *report));
      ShowReadyToPrint();
      PrintFile(kPastResultsReportName, {.name = "past results", .week = week}, DeleteAfter::Yes);
      ClearViewPort();
    }
  }
}
