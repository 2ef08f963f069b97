// The member picks view: for a chosen week, one member's picks on the pick
// board, or every member's side picks at once as initials beside the teams.

#include <array>
#include <string>
#include <vector>

#include "pool/pool.h"
#include "pool/pool_internal.h"
#include "seasondb/member_files.h"
#include "seasondb/seasondb.h"
#include "toolkit/league_layout.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"
#include "toolkit/week_selector.h"

namespace {

// The list beside the board has room for 30 names: its title, the names
// from y 30 on, 10 apart and cut at the screen's right edge, and the hint.
constexpr std::size_t kListedMembers = 30;
// Names are counted from 1, so kNamesY lies one pitch above the first of them: name 1 is drawn at
// 20 + 10 = 30 and name 30 at 320, well above the hint at 460.
constexpr int kListX = 420, kListTitleY = 0, kNamesY = 20, kNamePitch = 10, kListHintY = 460;
constexpr int kListWidth = 639 - kListX;

// Initials are written in rows of the team's cell: from the column after
// the logo to the cell's right edge, then one line lower from the start.
struct InitialsColumn {
  int start_x;
  // The last x at which initials may start, not where they must end. A home cell takes nine to a
  // row, at x 40, 58 and so on to 184; the next would be 202, past 199, so it wraps.
  int limit_x;
};
constexpr InitialsColumn kHomeInitials = {40, 199};
constexpr InitialsColumn kVisitorInitials = {240, 399};
constexpr int kInitialsStep = 18;

// The lines of initials in a game's row, in each league: the first line's
// place below the row's top and the pitch of the lines. The modern row of
// 30 pixels holds its three lines above the white rule at its foot, as the
// classic row of 32 holds them.
struct InitialsLines {
  int first_dy;
  int line_step;
};
constexpr LeagueLayouts<InitialsLines> kInitialsLines = {
    .classic = {.first_dy = 0, .line_step = 10},
    .modern = {.first_dy = -1, .line_step = 9},
};

struct InitialsPen {
  int x = 0;
  int line_offset = 0;
};

void WriteInitials(const League& league, InitialsPen& pen, const InitialsColumn& column, int slot,
                   const std::string& initials) {
  const InitialsLines& lines = kInitialsLines.For(league);
  OutTextXY(pen.x, BoardRowsOf(league).Top(slot) + lines.first_dy + pen.line_offset, initials);
  pen.x += kInitialsStep;
  if (pen.x > column.limit_x) {
    pen.x = column.start_x;
    pen.line_offset += lines.line_step;
  }
}

// LeaveView is the answer for an empty pool and ends the whole view; ChoiceBox goes back to the
// buttons for the same week.
enum class AfterAll { ChoiceBox, LeaveView };

AfterAll ShowAllMembers(int week) {
  const League league = InstallationLeague();
  DrawWeekLogos(league, OrStop(ReadScheduleWeek(league, week)));
  SetTextStyle(TriplexFont, HorizDir, 1);
  SetTextJustify(LeftText, TopText);
  SetColor(Colour::LightBlue);
  OutTextXY(kListX, kListTitleY, "Pool Members");

  std::vector<std::string> names = OrStop(ReadMemberNames());
  if (names.empty()) {
    ShowEmptyPoolNotice();
    return AfterAll::LeaveView;
  }
  if (names.size() > kListedMembers) names.resize(kListedMembers);

  SetPoolText();
  SetColor(Colour::Yellow);
  for (std::size_t k = 1; k <= names.size(); ++k) {
    OutTextXY(kListX, kNamesY + kNamePitch * static_cast<int>(k),
              FitWidth(names[k - 1], kListWidth));
  }
  SetColor(Colour::LightRed);
  OutTextXY(kListX, kListHintY, "Click mouse button when done");

  const ScheduleWeek games = OrStop(ReadScheduleWeek(league, week));
  std::array<InitialsPen, kMaxGameSlots> home_pens{}, visitor_pens{};
  for (std::size_t g = 0; g < home_pens.size(); ++g) {
    home_pens[g].x = kHomeInitials.start_x;
    visitor_pens[g].x = kVisitorInitials.start_x;
  }
  SetColor(Colour::Black);
  for (const std::string& name : names) {
    const std::string initials = MemberInitials(name);
    const std::string picks = OrStop(ReadWeekPicks(games.league, name, week));
    for (int slot = 1; slot <= league.slots; ++slot) {
      const auto g = static_cast<std::size_t>(slot - 1);
      const int team = ParsePick(PicksGroup(picks, slot)).team;
      if (team == 0) continue;
      if (team == games.matchups[g].home) {
        WriteInitials(league, home_pens[g], kHomeInitials, slot, initials);
      } else if (team == games.matchups[g].visitor) {
        WriteInitials(league, visitor_pens[g], kVisitorInitials, slot, initials);
      }
    }
  }

  int x = 0, y = 0, buttons = 0;
  WaitClick(x, y, buttons);
  ClearViewPort();
  return AfterAll::ChoiceBox;
}

void ShowOneMember(int week) {
  ClearViewPort();
  const int member = MemberChooser("Select Member or DONE");
  if (member == kChooserDone) return;
  const std::string name = OrStop(ReadMemberName(member));
  ClearViewPort();
  PickBoard(name, week, BoardMode::View);
}

constexpr ChoiceLabels kPicksLabels = {.first_top = "View One",
                                       .first_bottom = " Member",
                                       .second_top = "View All",
                                       .second_bottom = "Members"};

}  // namespace

// The outer loop takes a week, and the inner one brings back its choice box until DONE, which
// leads to the week selector again. The view ends on the selector's exit, a week without games or
// an empty pool.
void ShowMemberPicks() {
  for (;;) {
    ClearViewPort();
    const int week = WeekSelector("View User Picks");
    ClearViewPort();
    if (week == kWeekSelectorExit) return;
    if (!WeekHasGames(week)) return;

    bool week_done = false;
    while (!week_done) {
      switch (TakeViewChoice("View members picks for Week " + std::to_string(week), kPicksLabels)) {
        case ViewChoice::First:
          ShowOneMember(week);
          break;
        case ViewChoice::Second:
          // ShowAllMembers draws without clearing first, unlike ShowOneMember, so the choice box
          // has to be wiped here.
          ClearViewPort();
          if (ShowAllMembers(week) == AfterAll::LeaveView) return;
          break;
        case ViewChoice::Done:
        case ViewChoice::None:
          week_done = true;
          break;
      }
    }
  }
}
