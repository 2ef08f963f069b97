// The printed member picks: every pool member's picks of a week as a sheet
// the pool keeper marks by hand, two members side by side in blocks of 22
// lines, with the lines and totals as text and a blank to tick each result.

#include <string>
#include <vector>

#include "reports/report_pdf.h"
#include "reports/reports.h"
#include "reports/reports_internal.h"
#include "seasondb/member_files.h"
#include "seasondb/seasondb.h"
#include "toolkit/league_layout.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"
#include "toolkit/week_selector.h"

namespace {

// --- Layout ----------------------------------------------------------------------

constexpr int kTitleWidth = 39;  // line 1 up to its bar
// A side part is 30 characters: 20 for the team, a blank, the sign, 4 for the spread and 4 for the
// tick blank and bars. A totals part adds 10, which gives the 40 of the title line with its bar.
constexpr int kTeamColumn = 20;
// The two headings are equally wide and differ only in where LINE stands, one column further right
// on the right-hand sheet.
constexpr std::string_view kLeftHeading = "Picks ATS            LINE  W||Pick OU W|";
constexpr std::string_view kRightHeading = "Picks ATS             LINE W||Pick OU W|";
// Each L falls in the same column as the W above it and the tick blank of the rows below, columns
// 28 and 39.
constexpr std::string_view kLossHeading = "                           L||        L|";
constexpr std::string_view kRule = "---------------------------------------|";
constexpr std::string_view kNoSidePick = "--------------------        ||";
constexpr std::string_view kNoTotalsPick = "--       |";

// A member's part: the title, two heading lines and a rule, one row a game
// slot from line 5, a closing rule, then empty lines to its 22. The classic
// league's 15 slots take lines 5 to 19 and the rule line 20, leaving two
// empty lines; the modern league's 16 take lines 5 to 20 and the rule line
// 21, leaving one. Either way three blocks of two members fill a 66-line
// page.
struct PartRows {
  int slots;
  int closing_rule;  // index of the closing rule's line
};
constexpr int kFirstSlotRow = 4;  // index of line 5
constexpr LeagueLayouts<PartRows> kPartRows = {
    .classic = {.slots = 15, .closing_rule = 19},
    .modern = {.slots = 16, .closing_rule = 20},
};
static_assert(kPartRows.classic.slots == kClassicLeague.slots &&
              kPartRows.modern.slots == kModernLeague.slots);
static_assert(kFirstSlotRow + kPartRows.classic.slots == kPartRows.classic.closing_rule &&
              kFirstSlotRow + kPartRows.modern.slots == kPartRows.modern.closing_rule);
static_assert(kPartRows.modern.closing_rule < kMemberPartLines - 1,
              "an empty line parts one block from the next");
static_assert(3 * kMemberPartLines == kSheetLines, "three blocks fill a page");

std::string Tenths(int tenths) {
  return TenthsDisplay(ZeroPad(tenths, 3));
}

// The ATS half of a slot's row: the picked team, the sign and the
// favourite's spread, and the blank to tick.
std::string SidePart(int picked, const GameLine& game, std::span<const std::string> team_table) {
  // Without a side pick the dashes take the same 30 characters, so the totals half stays in its
  // column.
  if (picked == 0) return std::string(kNoSidePick);
  // A picked team that is neither of the two playing counts as 0 here, and so gets a plus sign.
  const int own_tenths = picked == game.matchup.home      ? game.sides.home_tenths
                         : picked == game.matchup.visitor ? game.sides.visitor_tenths
                                                          : 0;
  // The number printed is the favourite's spread whichever team was picked; only the sign tells
  // them apart. With home at 35 and visitor at 0, a home pick reads "-03.5" and a visitor pick
  // "+03.5". When both are 0 the sign is a plus.
  const std::string sign = own_tenths != 0 ? "-" : "+";
  return FitColumn(TeamName(team_table, picked), kTeamColumn) + " " + sign +
         Tenths(game.sides.SpreadTenths()) + " _||";
}

std::string TotalsPart(char totals_pick, const GameLine& game) {
  // The same codes as in the computer's pick: 1 is the over, 2 the under. Any other character
  // gives the dashes, also 10 wide.
  if (totals_pick == '1') return "OV " + Tenths(game.total_tenths) + " _|";
  if (totals_pick == '2') return "UN " + Tenths(game.total_tenths) + " _|";
  return std::string(kNoTotalsPick);
}

std::string SlotRow(std::string_view field, const GameLine& game,
                    std::span<const std::string> team_table) {
  // The game is tested as well as the pick, so a pick stored for a slot without a game is not
  // printed.
  if (field == kNoPick || game.matchup.Empty())
    return std::string(kNoSidePick) + std::string(kNoTotalsPick);
  // FieldNumber counts characters from 1 and the index from 0, so field[2] is the third character,
  // right after the two-digit team number. "081" gives team 8 and '1'.
  return SidePart(FieldNumber(field, 1, 2), game, team_table) + TotalsPart(field[2], game);
}

void ShowEmptyPool() {
  ShowNotice({.title = "ERROR", .icon = IconText(Symbol::Warning)},
             "There are no members entered in the football pool.  Press any KEY or click either "
             "mouse BUTTON to continue.");
}

}  // namespace

// --- Report lines ------------------------------------------------------------------------

std::array<std::string, kMemberPartLines> MemberPicksPart(std::string_view name, int week,
                                                          SheetSide side,
                                                          const ScheduleWeek& schedule,
                                                          std::span<const std::string> team_table,
                                                          std::string_view picks_line) {
  std::array<std::string, kMemberPartLines> part;
  const std::string week_text = " -- Week " + std::to_string(week);
  const int name_room = kTitleWidth - static_cast<int>(week_text.size());
  part[0] = FitColumn(std::string(name.substr(0, static_cast<std::size_t>(name_room))) + week_text,
                      kTitleWidth) +
            "|";
  part[1] = side == SheetSide::Left ? kLeftHeading : kRightHeading;
  part[2] = kLossHeading;
  part[3] = kRule;
  const PartRows& rows = kPartRows.For(schedule.league);
  for (int slot = 1; slot <= rows.slots; ++slot) {
    const std::string field = PicksGroup(picks_line, slot);
    part[static_cast<std::size_t>(kFirstSlotRow + slot - 1)] =
        SlotRow(field, GameLineOf(schedule, slot), team_table);
  }
  part[static_cast<std::size_t>(rows.closing_rule)] = kRule;
  return part;  // the lines after the rule stay empty
}

std::vector<std::string> MemberPicksSheet(
    std::span<const std::array<std::string, kMemberPartLines>> parts) {
  std::vector<std::string> lines;
  // Takes the parts in pairs, so five members make three blocks, the last with its left half
  // alone.
  for (std::size_t first = 0; first < parts.size(); first += 2) {
    for (int line = 0; line < kMemberPartLines; ++line) {
      std::string text = parts[first][static_cast<std::size_t>(line)];
      // The halves are joined without padding. This works because each filled line of a part
      // already ends at its bar in column 40, and the unfilled lines are empty on both sides.
      if (first + 1 < parts.size()) text += parts[first + 1][static_cast<std::size_t>(line)];
      lines.push_back(std::move(text));
    }
  }
  return lines;
}

// --- Screen ------------------------------------------------------------------------------------

void PrintMemberPicks() {
  std::vector<std::string> members = OrStop(ReadMemberNames());
  if (members.size() > static_cast<std::size_t>(kMaxPrintedMembers)) {
    members.resize(static_cast<std::size_t>(kMaxPrintedMembers));
  }
  if (members.empty()) {
    ShowEmptyPool();
    return;
  }

  for (;;) {
    const int week = WeekSelector("Print User Picks");
    ClearViewPort();
    if (week == kWeekSelectorExit) return;
    if (!WeekHasGames(week)) return;

    const std::vector<std::string> team_table = OrStop(ReadTeamTable());
    const ScheduleWeek schedule = OrStop(ReadScheduleWeek(OrStop(ReadLeague()), week));
    std::vector<std::array<std::string, kMemberPartLines>> parts;
    for (std::size_t i = 0; i < members.size(); ++i) {
      const std::string picks = OrStop(ReadWeekPicks(schedule.league, members[i], week));
      parts.push_back(MemberPicksPart(members[i], week,
                                      i % 2 == 0 ? SheetSide::Left : SheetSide::Right, schedule,
                                      team_table, picks));
    }
    OrStop(WriteReportFile(kMemberPicksReportName, MemberPicksSheet(parts)));

    ClearViewPort();
    ShowReadyToPrint();
    PrintFile(kMemberPicksReportName, {.name = "member picks", .week = week}, DeleteAfter::Yes);
    ClearViewPort();
  }
}
