// The demo's football pool: a few members and their picks.

#include <array>
#include <string_view>

#include "seasondb/member_files.h"
#include "seasondb/pick_file.h"
#include "seasondb/text_file.h"
#include "setup/demo_internal.h"
#include "setup/setup_internal.h"

namespace {

// Stored as the add screen stores names: lower case, a blank between first
// and last name. Their pick file names differ from one another.
constexpr std::array<std::string_view, 4> kMembers = {
    "dana whitfield",
    "lee ortega",
    "sam kowalski",
    "robin ashcroft",
};

// The last member has not made next week's picks yet.
constexpr int kMembersWithNextWeekPicks = 3;

std::string PickField(int ats_team, int totals_pick) {
  return ZeroPad(ats_team, 2) + ZeroPad(totals_pick, 1);
}

std::string WeekPicks(const SimulatedSeason& season, int week, Rng& rng) {
  const auto w = static_cast<std::size_t>(week - 1);
  std::string line;
  for (std::size_t slot = 0; slot < season.schedule[w].size(); ++slot) {
    const Matchup& game = season.schedule[w][slot];
    const GameLine& game_line = season.lines[w][slot];
    if (game.Empty()) {
      line += PickField(0, 0);  // no game in the slot: nothing to pick
      continue;
    }
    const bool picks_side = rng.Chance(90);
    const bool takes_home = rng.Chance(50);
    const bool picks_total = rng.Chance(75);
    const bool takes_over = rng.Chance(50);
    const int ats = picks_side ? (takes_home ? game.home : game.visitor) : 0;
    // A total that is off cannot be picked.
    const int totals = picks_total && game_line.total_tenths != 0 ? (takes_over ? 1 : 2) : 0;
    line += PickField(ats, totals);
  }
  return line;
}

}  // namespace

DemoPool MakeDemoPool(const SimulatedSeason& season, Rng& rng) {
  DemoPool pool;
  pool.member_list = EmptyMemberList();
  for (std::size_t m = 0; m < kMembers.size(); ++m) {
    MemberFile member;
    member.name = std::string(kMembers[m]);
    member.file_name = MemberFileName(member.name);
    member.lines = EmptyPickFile(season.shape.league);
    const int last_week = static_cast<int>(m) < kMembersWithNextWeekPicks
                              ? DemoWeeksLined(season.shape)
                              : DemoWeeksPlayed(season.shape);
    for (int week = 1; week <= last_week; ++week) {
      member.lines[static_cast<std::size_t>(week - 1)] = WeekPicks(season, week, rng);
    }
    pool.member_list.push_back(member.name);
    pool.members.push_back(std::move(member));
  }
  return pool;
}
