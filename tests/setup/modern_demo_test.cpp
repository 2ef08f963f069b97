// The demo season of the modern league: 32 clubs, weeks of up to 16 games
// with byes, play-off rounds in the past seasons, and files of the modern
// sizes that agree with one another.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "seasondb/league_files.h"
#include "seasondb/member_files.h"
#include "seasondb/paths.h"
#include "seasondb/schedule_file.h"
#include "seasondb/stat_file.h"
#include "seasondb/team_table.h"
#include "seasondb/text_file.h"
#include "setup/setup.h"
#include "setup_test_support.h"

namespace {

// Clubs are numbered 1 to 32, so arrays indexed by club have kTeams + 1 entries and leave entry 0
// unused. A club number of 0 in a matchup marks an empty slot.
constexpr int kTeams = 32;
// Sixteen games use up all 32 clubs. At four digits a game, that gives the 64-character matchup
// and score lines.
constexpr int kSlots = 16;

// Also holds scores: FourDigitGroups returns this type for both kinds of line, so home and visitor
// are club numbers from a matchup line and points from a score line.
struct Game {
  int home = 0;
  int visitor = 0;
};
struct Points {
  int home = 0;
  int visitor = 0;
};

// The groups of a line of S four-digit groups (matchups or scores).
std::vector<Game> FourDigitGroups(const std::string& line) {
  std::vector<Game> groups;
  // The bound leaves out a tail shorter than four characters, and an empty line gives no groups.
  // Callers that need 16 groups have to check the count themselves.
  for (std::size_t i = 0; i + 4 <= line.size(); i += 4) {
    // "0312" becomes {3, 12}. std::stoi reads decimal here in spite of a leading zero, and throws
    // if a pair does not start with a number.
    groups.push_back({std::stoi(line.substr(i, 2)), std::stoi(line.substr(i + 2, 2))});
  }
  return groups;
}

// Divisions are blocks of four consecutive club numbers: 1 to 4 give 0, 5 to 8 give 1, 29 to 32
// give 7. The club must be at least 1, since 0 would also come out as division 0.
int DivisionOf(int team) {
  return (team - 1) / 4;
}

// A modern demo installation of `year`, made by the command.
class ModernDemo {
 public:
  // Runs the whole setup, but only records the result code and the printed text. A constructor
  // cannot use the ASSERT macros, so each test asserts rc_ before it reads a file.
  explicit ModernDemo(int year, std::string_view seed = "5") : year_(year) {
    // The arguments are string views, so the folder name and the year need named strings that live
    // until RunSetup returns. A view of a temporary would dangle.
    const std::string text = folder_.path().string();
    const std::string year_text = std::to_string(year);
    const std::array<std::string_view, 8> arguments = {text,     "--demo",  "--teams", "32",
                                                       "--year", year_text, "--seed",  seed};
    testing::internal::CaptureStdout();
    rc_ = RunSetup(arguments, 2024, 6);
    out_ = testing::internal::GetCapturedStdout();
  }
  std::vector<std::string> Lines(const std::string& relative) const {
    return ReadCrLfLines(folder_.Sub(relative));
  }
  // Two digits of the year name the file: 2026 gives data/26_stat.dat.
  std::string StatName(int year) const { return "data/" + ZeroPad(year % 100, 2) + "_stat.dat"; }
  const ScratchFolder& folder() const { return folder_; }
  int year_ = 0;
  int rc_ = -1;
  std::string out_;

 private:
  ScratchFolder folder_;
};

// The play-off rounds start in the week after this number, so they fall in weeks 18 to 21 before
// 2021 and in weeks 19 to 22 from then on.
int RegularWeeks(int year) {
  return year >= 2021 ? 18 : 17;
}

// The regular season's weeks: up to 16 games, no club twice in a week, the
// games first and the empty slots after them; every club idle in exactly
// one week, from week 5 on, with its whole division; no pair of clubs more
// than twice, clubs of a division twice, home and away.
void ExpectRegularSeason(std::span<const std::string> matchup_lines, int regular_weeks,
                         const std::string& what) {
  // idle_week keeps the latest idle week of each club. It identifies the bye only together with
  // the check that idle_weeks is exactly 1; a club that was never idle leaves 0 and fails the
  // lower bound too.
  std::array<int, kTeams + 1> idle_weeks{}, idle_week{};
  std::map<std::pair<int, int>, int> meetings;  // (home, visitor) -> games
  for (int week = 1; week <= regular_weeks; ++week) {
    const std::vector<Game> games = FourDigitGroups(matchup_lines[week - 1]);
    // A failed ASSERT leaves only this helper, and the calling test goes on with its next
    // statement.
    ASSERT_EQ(games.size(), static_cast<std::size_t>(kSlots)) << what << " week " << week;
    std::array<int, kTeams + 1> seen{};
    bool empty_seen = false;
    int played = 0;
    for (const Game& game : games) {
      // Only a slot with both numbers 0 counts as empty. A half-filled pair such as 0 and 5 goes
      // on to the range check and fails there.
      if (game.home == 0 && game.visitor == 0) {
        empty_seen = true;
        continue;
      }
      EXPECT_FALSE(empty_seen) << what << " week " << week << ": a game after an empty slot";
      // Has to come before the counting, because the club numbers index seen: a number above 32
      // would write past the array.
      ASSERT_TRUE(game.home >= 1 && game.home <= kTeams && game.visitor >= 1 &&
                  game.visitor <= kTeams && game.home != game.visitor)
          << what << " week " << week;
      ++seen[game.home];
      ++seen[game.visitor];
      // The key is ordered, so a against b at home and away are two entries. The division check
      // below depends on that.
      ++meetings[{game.home, game.visitor}];
      ++played;
    }
    // Sixteen games mean that no club is idle. With one division of four idle, 28 clubs remain and
    // play 14 games.
    EXPECT_TRUE(played == 16 || played == 14) << what << " week " << week << ": " << played;
    std::set<int> idle_divisions;
    for (int team = 1; team <= kTeams; ++team) {
      EXPECT_LE(seen[team], 1) << what << " week " << week << " team " << team;
      if (seen[team] == 0) {
        ++idle_weeks[team];
        idle_week[team] = week;
        idle_divisions.insert(DivisionOf(team));
      }
    }
    // In a week of 14 games with no club twice, four clubs are idle. If they all come from one
    // division, that division is idle as a whole.
    EXPECT_LE(idle_divisions.size(), 1u) << what << " week " << week;
  }
  for (int team = 1; team <= kTeams; ++team) {
    EXPECT_EQ(idle_weeks[team], 1) << what << " team " << team;
    EXPECT_GE(idle_week[team], 5) << what << " team " << team;
    // The last bye is at least three weeks before the end of the regular season: week 14 of 17, or
    // week 15 of 18.
    EXPECT_LE(idle_week[team], regular_weeks - 3) << what << " team " << team;
  }
  for (int a = 1; a <= kTeams; ++a) {
    for (int b = a + 1; b <= kTeams; ++b) {
      // operator[] adds a zero entry for a pair that never met, so a missing meeting reads as 0
      // games.
      const int ab = meetings[{a, b}], ba = meetings[{b, a}];
      // Three rivals, home and away, make six games. In an 18-week season with one bye a club
      // plays 17, so the other 11 are against 11 different clubs outside its division.
      if (DivisionOf(a) == DivisionOf(b)) {
        EXPECT_TRUE(ab == 1 && ba == 1) << what << " division rivals " << a << " and " << b;
      } else {
        EXPECT_LE(ab + ba, 1) << what << " clubs " << a << " and " << b;
      }
    }
  }
}

// The statistics of a season against its matchups and scores: the season
// to date of every club in every week played, idle clubs keeping their
// figures; ranks 1 to 32 that order the yards a game.
void ExpectStatisticsMatchScores(std::span<const std::string> stats,
                                 std::span<const std::string> matchup_lines,
                                 std::span<const std::string> score_lines, int weeks_played,
                                 const std::string& what) {
  // 704 lines are 22 weeks of 32 clubs, enough for 18 regular weeks and four play-off rounds. The
  // size is asserted first because record_line indexes without a check of its own.
  ASSERT_EQ(stats.size(), 704u) << what;
  for (std::size_t i = 0; i < stats.size(); ++i) {
    ASSERT_EQ(stats[i].size(), 68u) << what << " line " << i + 1;
    ASSERT_TRUE(IsDigits(stats[i])) << what << " line " << i + 1;
  }
  // Declared outside the week loop because the records are totals to date: each week adds to what
  // the weeks before left.
  std::array<int, kTeams + 1> games{}, points_for{}, points_against{};
  for (int week = 1; week <= 22; ++week) {
    // Weeks follow one another, each with its clubs in number order. Week 1 club 1 is line index
    // 0, week 2 club 1 is index 32, and week 22 club 32 is index 703.
    const auto record_line = [&](int team) { return stats[(week - 1) * kTeams + team - 1]; };
    // A week not yet played still has its 32 lines, all zeros. The loop goes on to week 22, so
    // figures written too early are found.
    if (week > weeks_played) {
      for (int team = 1; team <= kTeams; ++team) {
        EXPECT_EQ(record_line(team), std::string(68, '0')) << what << " week " << week;
      }
      continue;
    }
    const std::vector<Game> matchups = FourDigitGroups(matchup_lines[week - 1]);
    const std::vector<Game> scores = FourDigitGroups(score_lines[week - 1]);
    // Scores are read by the matchup's slot number, so both lines must have the same number of
    // groups.
    ASSERT_EQ(scores.size(), matchups.size());
    for (std::size_t slot = 0; slot < matchups.size(); ++slot) {
      const Game& game = matchups[slot];
      // Empty slots add nothing. A club on its bye appears in no slot, so its totals stay as they
      // were and its record is expected to repeat them.
      if (game.home == 0) continue;
      ++games[game.home];
      ++games[game.visitor];
      points_for[game.home] += scores[slot].home;
      // The visitor's points are the home club's points allowed, and the other way round. A score
      // of 2417 adds 24 for and 17 against to the home club, 17 for and 24 against to the visitor.
      points_against[game.home] += scores[slot].visitor;
      points_for[game.visitor] += scores[slot].visitor;
      points_against[game.visitor] += scores[slot].home;
    }
    std::vector<StatRecord> records(kTeams + 1);
    std::array<std::set<int>, 4> ranks;
    for (int team = 1; team <= kTeams; ++team) {
      const StatRecord r = SplitStatRecord(record_line(team));
      records[team] = r;
      const std::string where =
          what + " week " + std::to_string(week) + " team " + std::to_string(team);
      // The week number moves on even for an idle club, while its games and points stand still.
      EXPECT_EQ(r[StatField::Week], week) << where;
      EXPECT_EQ(r[StatField::Games], games[team]) << where;
      EXPECT_EQ(r[StatField::PointsScored], points_for[team]) << where;
      EXPECT_EQ(r[StatField::PointsAllowed], points_against[team]) << where;
      EXPECT_LE(r[StatField::PassCompletions], r[StatField::PassAttempts]) << where;
      // The four ranks are fields 22 to 25 counted from 0; the failure message below counts them
      // from 1.
      for (int k = 0; k < 4; ++k) ranks[k].insert(r.fields[22 + k]);
    }
    for (int k = 0; k < 4; ++k) {
      // 32 different values with lowest 1 and highest 32 can only be the numbers 1 to 32 once
      // each, so ties in rank are ruled out.
      EXPECT_EQ(ranks[k].size(), 32u) << what << " week " << week << " rank field " << 23 + k;
      EXPECT_EQ(*ranks[k].begin(), 1) << what << " week " << week;
      EXPECT_EQ(*ranks[k].rbegin(), 32) << what << " week " << week;
    }
    // Ahead in rank: at least as many yards a game gained (fewer given up).
    struct RankRule {
      StatField rank;
      StatField yards;
      // True for the offensive ranks, where more yards a game rank higher; false for the defensive
      // ranks, where fewer yards allowed do.
      bool most_first;
    };
    for (const RankRule rule :
         {RankRule{StatField::OffensiveRunRank, StatField::RushingYards, true},
          RankRule{StatField::OffensivePassRank, StatField::PassingYards, true},
          RankRule{StatField::DefensiveRunRank, StatField::RushingYardsAllowed, false},
          RankRule{StatField::DefensivePassRank, StatField::PassingYardsAllowed, false}}) {
      for (int a = 1; a <= kTeams; ++a) {
        for (int b = 1; b <= kTeams; ++b) {
          const StatRecord& ra = records[a];
          const StatRecord& rb = records[b];
          // A lower number is the better rank. This passes over a club against itself and the
          // pairs where b is ahead; those are checked when the loops reach them the other way
          // round.
          if (ra[rule.rank] >= rb[rule.rank]) continue;
          // Compares yards a game without dividing, since byes leave clubs with different numbers
          // of games. 300 yards in 3 games against 360 in 4 gives 300 x 4 = 1200 and 360 x 3 =
          // 1080, so the first club is ahead despite the smaller total.
          const long a_per_b = static_cast<long>(ra[rule.yards]) * rb[StatField::Games];
          const long b_per_a = static_cast<long>(rb[rule.yards]) * ra[StatField::Games];
          if (rule.most_first) {
            // Equality passes, because two clubs with the same average may be ranked in either
            // order.
            EXPECT_GE(a_per_b, b_per_a) << what << " week " << week;
          } else {
            EXPECT_LE(a_per_b, b_per_a) << what << " week " << week;
          }
        }
      }
    }
  }
}

TEST(ModernDemo, EveryFileHasTheModernSizes) {
  const ModernDemo demo(2026);
  ASSERT_EQ(demo.rc_, kSetupOk);
  EXPECT_EQ(demo.out_,
            "gzr-setup: demo installation of the 2026 season, the modern league of 32 teams, "
            "written to " +
                demo.folder().path().string() + "\n");
  const std::vector<std::string> table = demo.Lines("data/football.dat");
  ASSERT_EQ(table.size(), 60u);
  EXPECT_EQ(table[59], "2026");

  const std::vector<std::string> schedule = demo.Lines("data/schedule.dat");
  ASSERT_EQ(schedule.size(), 525u);
  for (std::size_t line = 1; line <= schedule.size(); ++line) {
    // Blocks of 25 weekly lines: matchups (16 x 4), sides (16 x 6), totals (16 x 3) and scores (16
    // x 4). Then come 400 lines of 52 digits and 25 formulas of 9. The conditions are tried in
    // order, so each needs only its upper end.
    const std::size_t length = line <= 25    ? 64
                               : line <= 50  ? 96
                               : line <= 75  ? 48
                               : line <= 100 ? 64
                               : line <= 500 ? 52
                                             : 9;
    EXPECT_EQ(schedule[line - 1].size(), length) << "schedule line " << line;
    EXPECT_TRUE(IsDigits(schedule[line - 1])) << "schedule line " << line;
  }
  for (const std::string stat_file : {"data/26_stat.dat", "data/25_stat.dat"}) {
    const std::vector<std::string> stats = demo.Lines(stat_file);
    EXPECT_EQ(stats.size(), 704u) << stat_file;
    for (const std::string& line : stats) EXPECT_EQ(line.size(), 68u) << stat_file;
  }
  // The demo leaves this file without picks: 25 weeks of 16 three-digit groups, all zero.
  EXPECT_EQ(demo.Lines("data/com_pick.dat"), std::vector<std::string>(25, std::string(48, '0')));

  // Past seasons of 75 lines: matchups and scores of 16 groups, sides too.
  const std::vector<std::string> history = demo.Lines("data/history.dat");
  ASSERT_EQ(history.size(), 27u * 75);
  for (std::size_t i = 0; i < history.size(); ++i) {
    // Within a season's 75 lines the matchups and scores come first and the sides last, unlike
    // schedule.dat, where the sides follow the matchups.
    EXPECT_EQ(history[i].size(), i % 75 < 50 ? 64u : 96u) << "history line " << i + 1;
  }

  const std::vector<std::string> members = demo.Lines("data/users.dat");
  ASSERT_EQ(members.size(), 5u);
  EXPECT_EQ(members[0], "Pool Members");
  for (std::size_t m = 1; m < members.size(); ++m) {
    const std::vector<std::string> picks = demo.Lines("data/" + MemberFileName(members[m]));
    ASSERT_EQ(picks.size(), 25u) << members[m];
    for (const std::string& line : picks) EXPECT_EQ(line.size(), 48u) << members[m];
  }
  // 32 logos of 32 lines each.
  EXPECT_EQ(demo.Lines("teams.lib").size(), 32u * 32);
  // The doubled backslashes are C++ escapes; the fourth line of the file has single ones.
  EXPECT_EQ(demo.Lines("gzr.cfg")[3], "\\data\\26_stat.dat");
}

// The season in progress follows its year: 17 regular weeks before 2021,
// 18 from then on, half of them played; play-off clubs are not known yet.
TEST(ModernDemo, CurrentSeasonIsHalfPlayedWithByes) {
  struct Case {
    int year;
    int played;
  };
  // One year on each side of the change in length: half of 17 weeks is rounded down to 8, half of
  // 18 is 9.
  for (const Case c : {Case{2020, 8}, Case{2026, 9}}) {
    const ModernDemo demo(c.year);
    ASSERT_EQ(demo.rc_, kSetupOk);
    const std::string what = std::to_string(c.year);
    const int regular = RegularWeeks(c.year);
    const std::vector<std::string> schedule = demo.Lines("data/schedule.dat");
    ASSERT_EQ(schedule.size(), 525u);
    ExpectRegularSeason(std::span(schedule).first(25), regular, what);
    for (int week = regular + 1; week <= 25; ++week) {
      EXPECT_EQ(schedule[week - 1], std::string(64, '0')) << what << " week " << week;
    }
    for (int week = 1; week <= 25; ++week) {
      const std::vector<Game> games = FourDigitGroups(schedule[week - 1]);
      const std::vector<Game> scores = FourDigitGroups(schedule[75 + week - 1]);
      const std::string& sides = schedule[25 + week - 1];
      const std::string& totals = schedule[50 + week - 1];
      for (std::size_t slot = 0; slot < games.size(); ++slot) {
        const bool game = games[slot].home != 0;
        // A score of 0 to 0 cannot be told from no score, so every played game must have points.
        // The comparison below works both ways: played games have scores, and empty slots and
        // later weeks have none.
        const bool scored = scores[slot].home != 0 || scores[slot].visitor != 0;
        EXPECT_EQ(scored, game && week <= c.played) << what << " week " << week;
        if (scored) {
          EXPECT_NE(scores[slot].home, scores[slot].visitor) << what << " week " << week;
        }
        const std::string side = sides.substr(6 * slot, 6);
        // The week after the last one played may already have its sides and totals; everything
        // later must be zero. For 2026, with 9 weeks played, that means from week 11 on.
        if (!game || week > c.played + 1) {
          EXPECT_EQ(side, "000000") << what << " week " << week;
          EXPECT_EQ(totals.substr(3 * slot, 3), "000") << what << " week " << week;
        }
        // A slot's six digits are two halves of three, and at most one of them may be other than
        // zero.
        EXPECT_TRUE(side.substr(0, 3) == "000" || side.substr(3) == "000") << side;
      }
      // Weeks with games have their formula, the others none.
      const std::string& formula = schedule[500 + week - 1];
      // Compares two conditions, so a missing formula in the regular season fails just as a
      // formula after it does.
      EXPECT_EQ(formula == "000000000", week > regular) << what << " week " << week;
    }
    ExpectStatisticsMatchScores(demo.Lines(demo.StatName(c.year)), std::span(schedule).first(25),
                                std::span(schedule).subspan(75, 25), c.played,
                                what + " statistics");
  }
}

// Past seasons hold the regular season and its four play-off rounds: 12
// clubs before 2020, 14 from then on; every round's clubs are the winners of
// the round before and the seeds that waited.
TEST(ModernDemo, PastSeasonsEndWithTheirPlayoffs) {
  const ModernDemo demo(2026);
  ASSERT_EQ(demo.rc_, kSetupOk);
  const std::vector<std::string> history = demo.Lines("data/history.dat");
  ASSERT_EQ(history.size(), 27u * 75);
  for (int block = 1; block <= 27; ++block) {
    // Seasons are stored oldest first, so block 1 is 1999 and block 27 is 2025.
    const int year = 2026 - 27 - 1 + block;  // 1999 .. 2025
    const std::string what = "season " + std::to_string(year);
    const std::span<const std::string> lines = std::span(history).subspan((block - 1) * 75, 75);
    const int regular = RegularWeeks(year);
    ExpectRegularSeason(lines.first(25), regular, what);
    // With 14 clubs, 12 play six games and two wait; with 12 clubs, eight play four games and four
    // wait. Either way eight clubs are left for round two. The change comes in 2020, a year before
    // the regular season grows to 18 weeks.
    const std::vector<int> round_games =
        year >= 2020 ? std::vector<int>{6, 4, 2, 1} : std::vector<int>{4, 4, 2, 1};
    std::set<int> previous_winners;
    std::set<int> first_round_clubs;
    for (int round = 1; round <= 4; ++round) {
      const int week = regular + round;
      const std::vector<Game> games = FourDigitGroups(lines[week - 1]);
      const std::vector<Game> scores = FourDigitGroups(lines[25 + week - 1]);
      std::set<int> clubs, winners;
      for (std::size_t slot = 0; slot < games.size(); ++slot) {
        const Game& game = games[slot];
        if (slot >= static_cast<std::size_t>(round_games[round - 1])) {
          EXPECT_EQ(game.home, 0) << what << " round " << round << " slot " << slot + 1;
          continue;
        }
        ASSERT_NE(game.home, 0) << what << " round " << round << " slot " << slot + 1;
        // The winner is found by comparing the points, and a tie would wrongly count as a win for
        // the visitor, so it must stop the test first.
        ASSERT_NE(scores[slot].home, scores[slot].visitor) << what << " round " << round;
        clubs.insert(game.home);
        clubs.insert(game.visitor);
        winners.insert(scores[slot].home > scores[slot].visitor ? game.home : game.visitor);
        // Clubs of one conference meet until the final.
        if (round < 4) {
          // Clubs 1 to 16 give 0 and clubs 17 to 32 give 1.
          EXPECT_EQ((game.home - 1) / 16, (game.visitor - 1) / 16) << what << " round " << round;
        } else {
          EXPECT_NE((game.home - 1) / 16, (game.visitor - 1) / 16) << what << " final";
        }
      }
      // The set drops duplicates, so the full count shows that no club plays twice in a round.
      EXPECT_EQ(clubs.size(), 2u * round_games[round - 1]) << what << " round " << round;
      if (round == 1) first_round_clubs = clubs;
      if (round == 2) {
        // The winners of the first round and the seeds that waited it out.
        for (int club : previous_winners) EXPECT_TRUE(clubs.contains(club)) << what;
        for (int club : clubs) {
          if (!previous_winners.contains(club)) {
            // A club that did not win in round one may appear in round two only if it had not
            // played, which keeps out the first-round losers.
            EXPECT_FALSE(first_round_clubs.contains(club)) << what << " club " << club;
          }
        }
        // Eight clubs less six winners leave two that waited; eight less four leave four.
        EXPECT_EQ(clubs.size() - previous_winners.size(), year >= 2020 ? 2u : 4u) << what;
      }
      if (round > 2) EXPECT_EQ(clubs, previous_winners) << what << " round " << round;
      // Has to follow the checks above, which still need the winners of the round before.
      previous_winners = winners;
    }
    for (int week = regular + 5; week <= 25; ++week) {
      EXPECT_EQ(lines[week - 1], std::string(64, '0')) << what << " week " << week;
    }
  }
  // The previous season's statistics are the last past season's, play-offs
  // included.
  const std::span<const std::string> last = std::span(history).subspan(26 * 75, 75);
  // All 22 weeks are played here, 18 regular and four play-off weeks, so no week is expected to be
  // zero. Clubs out of the play-offs keep their figures as idle clubs do.
  ExpectStatisticsMatchScores(demo.Lines("data/25_stat.dat"), last.first(25), last.subspan(25, 25),
                              RegularWeeks(2025) + 4, "25_stat");
}

TEST(ModernDemo, PoolMembersPickOnlyGamesThatAreThere) {
  const ModernDemo demo(2026);
  ASSERT_EQ(demo.rc_, kSetupOk);
  const std::vector<std::string> schedule = demo.Lines("data/schedule.dat");
  const std::vector<std::string> members = demo.Lines("data/users.dat");
  ASSERT_EQ(members.size(), 5u);
  int weeks_with_picks_total = 0;
  for (std::size_t m = 1; m < members.size(); ++m) {
    const std::vector<std::string> picks = demo.Lines("data/" + MemberFileName(members[m]));
    ASSERT_EQ(picks.size(), 25u);
    for (int week = 1; week <= 25; ++week) {
      const std::string& line = picks[week - 1];
      ASSERT_EQ(line.size(), 48u);
      ASSERT_TRUE(IsDigits(line)) << members[m] << " week " << week;
      if (line != std::string(48, '0')) ++weeks_with_picks_total;
      // Picks may reach one week beyond the nine played, the same week that may already have sides
      // and totals.
      EXPECT_TRUE(week <= 10 || line == std::string(48, '0')) << members[m] << " week " << week;
      const std::vector<Game> games = FourDigitGroups(schedule[week - 1]);
      for (std::size_t slot = 0; slot < games.size(); ++slot) {
        // Each slot has three digits: two for the picked club and one for the over or under. "071"
        // is club 7 with choice 1, and "000" is no pick. An empty slot has clubs 0 and 0, so only
        // 0 passes there.
        const int team = std::stoi(line.substr(3 * slot, 2));
        const char over_under = line[3 * slot + 2];
        // Without a total there is nothing to go over or under, so the third digit must then be 0.
        const bool total_off = schedule[50 + week - 1].substr(3 * slot, 3) == "000";
        EXPECT_TRUE(team == 0 || team == games[slot].home || team == games[slot].visitor)
            << members[m] << " week " << week << " slot " << slot + 1;
        EXPECT_TRUE(over_under == '0' || (!total_off && (over_under == '1' || over_under == '2')))
            << members[m] << " week " << week << " slot " << slot + 1;
      }
    }
  }
  // Three members picked weeks 1 to 10, the fourth weeks 1 to 9.
  EXPECT_EQ(weeks_with_picks_total, 3 * 10 + 9);
}

// The season database reads what the installer wrote, in either league:
// the league of the team table, files of its sizes, weeks with their games
// and the weeks whose statistics are in.
TEST(ModernDemo, SeasonDatabaseReadsEveryKindOfInstallation) {
  struct Case {
    const char* name;
    std::vector<std::string_view> options;
    League league;
    int stats_in;    // weeks whose statistics are all in
    int games_week;  // a week and its number of games
    int games;
  };
  // Week 2 of the modern demo comes before any bye, so it has all 16 games. The empty
  // installations expect no games and no statistics at all.
  const std::vector<Case> cases = {
      {"classic, empty", {}, kClassicLeague, 0, 1, 0},
      {"classic demo", {"--demo"}, kClassicLeague, 8, 3, 15},
      {"modern, empty", {"--teams", "32"}, kModernLeague, 0, 1, 0},
      {"modern demo", {"--demo", "--teams", "32"}, kModernLeague, 9, 2, 16},
  };
  const std::string previous = WorkDir();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const std::string text = folder.path().string();
    std::vector<std::string_view> arguments = {text, "--year", "2026"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    ASSERT_EQ(RunSetup(arguments, 2024, 6), kSetupOk);
    // The readers below get no folder, so the work directory must point to this installation
    // before the first of them is called.
    SetWorkDir(text);
    const Result<League> league = ReadLeague();
    ASSERT_TRUE(league.ok());
    EXPECT_EQ(league.value(), c.league);
    EXPECT_TRUE(CheckLeagueFiles(c.league).ok());
    const Result<ScheduleWeek> week = ReadScheduleWeek(c.league, c.games_week);
    ASSERT_TRUE(week.ok());
    int games = 0;
    // Slots count from 1 and the matchups array from 0. The limit comes from the league, so the
    // classic one is not read beyond its own slots.
    for (int slot = 1; slot <= c.league.slots; ++slot)
      games += week.value().matchups[slot - 1].Empty() ? 0 : 1;
    EXPECT_EQ(games, c.games);
    const Result<std::string> stat_path = CurrentStatPath();
    ASSERT_TRUE(stat_path.ok());
    const Result<std::vector<std::string>> stats = ReadStatFile(stat_path.value());
    ASSERT_TRUE(stats.ok());
    for (int w = 1; w <= c.league.weeks; ++w) {
      const WeekStats state = WeekStatsState(c.league, WeekStateSum(c.league, stats.value(), w), w);
      // Every week must be entirely in or entirely out, with no week in between.
      EXPECT_EQ(state, w <= c.stats_in ? WeekStats::All : WeekStats::None) << "week " << w;
    }
  }
  // Puts back the directory found at the start, so that tests run later in the same process do not
  // look in the last scratch folder.
  SetWorkDir(previous);
}

TEST(ModernDemo, SameSeedGivesTheSameFiles) {
  const ModernDemo first(2026, "11"), second(2026, "11"), other(2026, "12");
  ASSERT_EQ(first.rc_, kSetupOk);
  ASSERT_EQ(second.rc_, kSetupOk);
  ASSERT_EQ(other.rc_, kSetupOk);
  for (const char* file : {"data/schedule.dat", "data/26_stat.dat", "data/25_stat.dat",
                           "data/history.dat", "data/ana_whit.dat"}) {
    EXPECT_EQ(ReadBytes(first.folder().Sub(file)), ReadBytes(second.folder().Sub(file))) << file;
    // A different seed must change each of these files; without this check, a setup that ignored
    // the seed would pass.
    EXPECT_NE(ReadBytes(first.folder().Sub(file)), ReadBytes(other.folder().Sub(file))) << file;
  }
}

}  // namespace
