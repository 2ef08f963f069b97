// The printed member picks: every pool member's picks of a week as a sheet
// the pool keeper marks by hand, two members side by side in blocks of 22
// lines, with the lines and totals as text and a blank to tick each result.

#include <string>
#include <vector>

#include "reports/reports.h"
#include "reports/reports_internal.h"
#include "seasondb/member_files.h"
#include "seasondb/seasondb.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"
#include "toolkit/week_selector.h"

namespace {

// --- Layout ----------------------------------------------------------------------

constexpr int kTitleWidth = 39;  // line 1 up to its bar
constexpr int kTeamColumn = 20;
constexpr std::string_view kLeftHeading = "Picks ATS            LINE  W||Pick OU W|";
constexpr std::string_view kRightHeading = "Picks ATS             LINE W||Pick OU W|";
constexpr std::string_view kLossHeading = "                           L||        L|";
constexpr std::string_view kRule = "---------------------------------------|";
constexpr std::string_view kNoSidePick = "--------------------        ||";
constexpr std::string_view kNoTotalsPick = "--       |";

// Rows 5 to 19 hold the game slots 1 to 15.
constexpr int kFirstSlotRow = 4;  // index of line 5
static_assert(kFirstSlotRow + kGameSlots == 19);

std::string Tenths(int tenths) {
  return TenthsDisplay(ZeroPad(tenths, 3));
}

// The ATS half of a slot's row: the picked team, the sign and the
// favourite's spread, and the blank to tick.
std::string SidePart(int picked, const GameLine& game, std::span<const std::string> team_table) {
  if (picked == 0) return std::string(kNoSidePick);
  const int own_tenths = picked == game.matchup.home      ? game.sides.home_tenths
                         : picked == game.matchup.visitor ? game.sides.visitor_tenths
                                                          : 0;
  const std::string sign = own_tenths != 0 ? "-" : "+";
  return FitColumn(TeamName(team_table, picked), kTeamColumn) + " " + sign +
         Tenths(game.sides.SpreadTenths()) + " _||";
}

std::string TotalsPart(char totals_pick, const GameLine& game) {
  if (totals_pick == '1') return "OV " + Tenths(game.total_tenths) + " _|";
  if (totals_pick == '2') return "UN " + Tenths(game.total_tenths) + " _|";
  return std::string(kNoTotalsPick);
}

std::string SlotRow(std::string_view field, const GameLine& game,
                    std::span<const std::string> team_table) {
  if (field == kNoPick || game.matchup.Empty())
    return std::string(kNoSidePick) + std::string(kNoTotalsPick);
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
  for (int slot = 1; slot <= kGameSlots; ++slot) {
    const std::string field = PicksGroup(picks_line, slot);
    part[static_cast<std::size_t>(kFirstSlotRow + slot - 1)] =
        SlotRow(field, GameLineOf(schedule, slot), team_table);
  }
  part[19] = kRule;
  return part;  // lines 21 and 22 stay empty
}

std::vector<std::string> MemberPicksSheet(
    std::span<const std::array<std::string, kMemberPartLines>> parts) {
  std::vector<std::string> lines;
  for (std::size_t first = 0; first < parts.size(); first += 2) {
    for (int line = 0; line < kMemberPartLines; ++line) {
      std::string text = parts[first][static_cast<std::size_t>(line)];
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
