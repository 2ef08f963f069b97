// The demo season: a believable half-played season whose files agree with
// one another, the same for the same seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "seasondb/history_file.h"
#include "seasondb/schedule_file.h"
#include "seasondb/stat_file.h"
#include "seasondb/text_file.h"
#include "setup/demo_internal.h"
#include "setup/setup.h"
#include "setup/setup_internal.h"
#include "setup_test_support.h"

namespace {

// Runs the setup with --demo into scratch folders and reads what it wrote back through the
// seasondb parsers, so that the files are checked against one another and not against stored
// copies. The DemoInstallation tests share one installation, made once for the suite and only read
// afterwards, so they do not depend on their order. Two checkers take spans of lines: one serves
// the matchups of the schedule and of each history season, the other the statistics of the current
// and the previous season. The remaining tests make their own folders or call the game simulator
// and the file name rule directly.
constexpr int kYear = 2023;

class DemoInstallation : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the folder has to live in a static member:
  // each test gets its own fixture object.
  static void SetUpTestSuite() {
    folder_ = new ScratchFolder;
    const std::string text = folder_->path().string();
    // The arguments are views, so text has to stay alive until RunSetup returns. The fixed seed
    // gives the looser checks below, such as at least one pick'em game, the same outcome in every
    // run.
    const std::array<std::string_view, 6> arguments = {text,   "--demo", "--year",
                                                       "2023", "--seed", "7"};
    ASSERT_EQ(RunSetup(arguments, 2024, 6), kSetupOk);
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  static std::vector<std::string> Lines(const std::string& relative) {
    return ReadCrLfLines(folder_->Sub(relative));
  }
  static ScratchFolder* folder_;
};
ScratchFolder* DemoInstallation::folder_ = nullptr;

// Every club once in each of weeks 1..17, nobody in later weeks.
void ExpectFullWeeks(std::span<const std::string> matchup_lines, const std::string& what) {
  // A fatal assertion returns from this helper only; the calling test goes on. Each message
  // therefore carries what, to tell which season failed.
  ASSERT_EQ(matchup_lines.size(), 25u) << what;
  for (int week = 1; week <= 25; ++week) {
    const std::string& line = matchup_lines[static_cast<std::size_t>(week - 1)];
    ASSERT_EQ(line.size(), 60u) << what << " week " << week;
    ASSERT_TRUE(IsDigits(line)) << what << " week " << week;
    if (week > kSeasonWeeks) {
      EXPECT_EQ(line, std::string(60, '0')) << what << " week " << week;
      continue;
    }
    // Indexed by club number from 1 to 30, which leaves element 0 unused.
    std::array<int, kTeamCount + 1> seen{};
    for (const Matchup& game : ParseMatchups(kClassicLeague, line)) {
      // Has to be fatal and come before the counting: a club number outside 1..30 would index past
      // seen.
      ASSERT_TRUE(game.home >= 1 && game.home <= 30 && game.visitor >= 1 && game.visitor <= 30)
          << what << " week " << week << ": " << line;
      ++seen[static_cast<std::size_t>(game.home)];
      ++seen[static_cast<std::size_t>(game.visitor)];
    }
    // The 15 games of a week have 30 places for 30 clubs, so a club entered twice also leaves
    // another one out, and both are reported.
    for (int team = 1; team <= kTeamCount; ++team) {
      EXPECT_EQ(seen[static_cast<std::size_t>(team)], 1)
          << what << " week " << week << " team " << team;
    }
  }
}

// The schedule holds four groups of 25 weekly lines (matchups, sides, totals, scores), then 375
// lines of 52 zeros and 25 formula lines, 500 in all. The line functions count from 1, hence the -
// 1 at each index.
TEST_F(DemoInstallation, ScheduleHasAFullSeasonWithLinesAndScoresSoFar) {
  const std::vector<std::string> schedule = Lines("data/schedule.dat");
  ASSERT_EQ(schedule.size(), 500u);
  ExpectFullWeeks(std::span(schedule).first(25), "schedule");
  int pickems = 0, totals_off = 0;
  for (int week = 1; week <= 25; ++week) {
    const std::string& sides = schedule[static_cast<std::size_t>(SidesLine(week) - 1)];
    const std::string& totals = schedule[static_cast<std::size_t>(TotalsLine(week) - 1)];
    const std::string& scores = schedule[static_cast<std::size_t>(ScoresLine(week) - 1)];
    ASSERT_EQ(sides.size(), 90u);
    ASSERT_EQ(totals.size(), 45u);
    ASSERT_EQ(scores.size(), 60u);
    ASSERT_TRUE(IsDigits(sides) && IsDigits(totals) && IsDigits(scores)) << "week " << week;
    if (week > kDemoWeeksLined) {
      EXPECT_EQ(sides, std::string(90, '0')) << week;
      EXPECT_EQ(totals, std::string(45, '0')) << week;
    }
    // Spreads are in tenths of a point and stand on one side only. A spread of 3.5 is 35 on one
    // side and 0 on the other; 37 would fail the half-point check, and 250 is the limit of 25
    // points.
    for (const Sides& group : ParseSides(kClassicLeague, sides)) {
      EXPECT_TRUE(group.home_tenths == 0 || group.visitor_tenths == 0) << "week " << week;
      EXPECT_EQ(group.SpreadTenths() % 5, 0) << "half points only, week " << week;
      EXPECT_LE(group.SpreadTenths(), 250) << "week " << week;
      // Zero on both sides means a pick'em only in a week that has lines. Without the week test,
      // the zero-filled later weeks would add 15 each and break the upper bound below.
      if (week <= kDemoWeeksLined && group.SpreadTenths() == 0) ++pickems;
    }
    // A total of 0 is one that is off. The others lie between 30.0 and 60.0 points in steps of a
    // half, so 425 passes and 423 does not.
    for (int total : ParseTotals(kClassicLeague, totals)) {
      if (week <= kDemoWeeksLined && total == 0) ++totals_off;
      if (total != 0) {
        EXPECT_TRUE(total >= 300 && total <= 600 && total % 5 == 0) << total;
      }
    }
    // Played weeks have a score in every slot and no ties; in later weeks no slot may count as
    // entered.
    for (const Score& score : ParseScores(kClassicLeague, scores)) {
      if (week <= kDemoWeeksPlayed) {
        EXPECT_TRUE(score.Entered()) << "week " << week;
        EXPECT_NE(score.home, score.visitor) << "week " << week;
        EXPECT_LE(std::max(score.home, score.visitor), 47) << "week " << week;
      } else {
        EXPECT_FALSE(score.Entered()) << "week " << week;
      }
    }
  }
  EXPECT_GE(pickems, 1) << "a few pick'em games";
  EXPECT_LE(pickems, 30);
  EXPECT_GE(totals_off, 1) << "some totals off";
  EXPECT_LE(totals_off, 30);

  // Counted from 1 like the line functions: the lines between the scores and the formulas stay
  // zero-filled in a demo season.
  for (int line = 101; line <= 475; ++line) {
    EXPECT_EQ(schedule[static_cast<std::size_t>(line - 1)], std::string(52, '0')) << line;
  }
}

TEST_F(DemoInstallation, FormulaOfEveryWeekFollowsTheFormulaRules) {
  const std::vector<std::string> schedule = Lines("data/schedule.dat");
  ASSERT_EQ(schedule.size(), 500u);
  for (int week = 1; week <= 25; ++week) {
    const std::string& formula =
        schedule[static_cast<std::size_t>(FormulaLine(kClassicLeague, week) - 1)];
    ASSERT_EQ(formula.size(), 9u) << week;
    if (week > kSeasonWeeks) {
      EXPECT_EQ(formula, "000000000") << week;
      continue;
    }
    EXPECT_EQ(formula[0], '1') << week;
    // FieldNumber counts positions from 1 while formula[] counts from 0, so position 3 with width
    // 2 reads formula[2] and formula[3]. In "110411010" that is "04", or 4 weeks, and position 6
    // below reads "10", or 10 seasons.
    const int last_weeks = FieldNumber(formula, 3, 2);
    // The second digit switches the last-weeks part on. When it is 0 the week count must be 0 too,
    // as in "100011010".
    if (formula[1] == '1') {
      EXPECT_TRUE(last_weeks >= 1 && last_weeks <= 21) << formula;
    } else {
      EXPECT_EQ(formula[1], '0') << formula;
      EXPECT_EQ(last_weeks, 0) << formula;
    }
    ASSERT_EQ(formula[4], '1') << formula;
    const int seasons = FieldNumber(formula, 6, 2);
    EXPECT_TRUE(seasons >= 1 && seasons <= kHistorySeasons) << formula;
    EXPECT_TRUE(formula[7] == '0' || formula[7] == '1') << formula;
    EXPECT_EQ(formula[8], '0') << formula;
  }
  // Pins two complete formulas, one with the last-weeks part on and one with it off, since the
  // loop above checks only ranges.
  EXPECT_EQ(DemoFormula(2), "110411010");
  EXPECT_EQ(DemoFormula(6), "100011010");
}

// The statistics of a season against its schedule: season-to-date sums of
// the scores, totals that never shrink, ranks that order the yards.
void ExpectStatisticsMatchScores(std::span<const std::string> stats,
                                 std::span<const std::string> matchups,
                                 std::span<const std::string> scores, int weeks_played,
                                 const std::string& what) {
  // One line for each of 30 clubs in each of 21 weeks. The matchup and score spans hold week 1 at
  // index 0 and need at least weeks_played lines.
  ASSERT_EQ(stats.size(), 630u) << what;
  for (std::size_t i = 0; i < stats.size(); ++i) {
    ASSERT_EQ(stats[i].size(), 68u) << what << " line " << i + 1;
    ASSERT_TRUE(IsDigits(stats[i])) << what << " line " << i + 1;
  }
  // Declared outside the week loop because the records are season-to-date: a club scoring 20 in
  // week 1 and 17 in week 2 must show 37 in its week 2 record.
  std::array<int, kTeamCount + 1> points_for{}, points_against{};
  for (int week = 1; week <= 21; ++week) {
    // A week not yet played has zero records, not a copy of the last totals.
    if (week > weeks_played) {
      for (int team = 1; team <= kTeamCount; ++team) {
        EXPECT_EQ(stats[static_cast<std::size_t>(StatLine(kClassicLeague, team, week) - 1)],
                  std::string(68, '0'))
            << what << " week " << week << " team " << team;
      }
      continue;
    }
    const Matchups games =
        ParseMatchups(kClassicLeague, matchups[static_cast<std::size_t>(week - 1)]);
    const Scores week_scores =
        ParseScores(kClassicLeague, scores[static_cast<std::size_t>(week - 1)]);
    // A game and its score share the slot number. The week's points are added before the records
    // are compared, because the record of a week already includes that week's game.
    for (std::size_t slot = 0; slot < games.size(); ++slot) {
      points_for[static_cast<std::size_t>(games[slot].home)] += week_scores[slot].home;
      points_against[static_cast<std::size_t>(games[slot].home)] += week_scores[slot].visitor;
      points_for[static_cast<std::size_t>(games[slot].visitor)] += week_scores[slot].visitor;
      points_against[static_cast<std::size_t>(games[slot].visitor)] += week_scores[slot].home;
    }
    std::array<std::array<int, kTeamCount + 1>, 4> rank_seen{};
    long attempts = 0, attempts_allowed = 0, intercepted = 0, interceptions_taken = 0;
    long league_passing_yards = 0, league_rushing_yards = 0;
    std::vector<StatRecord> records(kTeamCount + 1);
    for (int team = 1; team <= kTeamCount; ++team) {
      const StatRecord r = SplitStatRecord(
          stats[static_cast<std::size_t>(StatLine(kClassicLeague, team, week) - 1)]);
      records[static_cast<std::size_t>(team)] = r;
      const std::string where =
          what + " week " + std::to_string(week) + " team " + std::to_string(team);
      EXPECT_EQ(r[StatField::Week], week) << where;
      // Every club plays in every played week, so the number of games equals the week number.
      EXPECT_EQ(r[StatField::Games], week) << where;
      EXPECT_EQ(r[StatField::PointsScored], points_for[static_cast<std::size_t>(team)]) << where;
      EXPECT_EQ(r[StatField::PointsAllowed], points_against[static_cast<std::size_t>(team)])
          << where;
      EXPECT_LE(r[StatField::PassCompletions], r[StatField::PassAttempts]) << where;
      EXPECT_LE(r[StatField::PassCompletionsAllowed], r[StatField::PassAttemptsAllowed]) << where;
      // Per-game limits scaled to the season so far: after week 3 a club has between 45 and 141
      // attempts.
      EXPECT_TRUE(r[StatField::PassAttempts] >= 15 * week &&
                  r[StatField::PassAttempts] <= 47 * week)
          << where;
      league_passing_yards += r[StatField::PassingYards];
      league_rushing_yards += r[StatField::RushingYards];
      // Bounds the score by how it was made: a touchdown brings 6 or 7 points and a field goal 3.
      // With three touchdowns and two field goals the points must lie between 24 and 27, which
      // leaves no room for points from any other source.
      EXPECT_GE(r[StatField::PointsScored], 6 * r[StatField::PassingTouchdowns] +
                                                6 * r[StatField::RushingTouchdowns] +
                                                3 * r[StatField::FieldGoals])
          << where;
      EXPECT_LE(r[StatField::PointsScored], 7 * r[StatField::PassingTouchdowns] +
                                                7 * r[StatField::RushingTouchdowns] +
                                                3 * r[StatField::FieldGoals])
          << where;
      // League sums for the balance checks after this loop: an attempt or interception of one club
      // is also counted on its opponent's side, so both sums must be equal although the figures of
      // a single club differ.
      attempts += r[StatField::PassAttempts];
      attempts_allowed += r[StatField::PassAttemptsAllowed];
      intercepted += r[StatField::InterceptionsThrown];
      interceptions_taken += r[StatField::InterceptionsTaken];
      if (week > 1) {
        const StatRecord before = SplitStatRecord(
            stats[static_cast<std::size_t>(StatLine(kClassicLeague, team, week - 1) - 1)]);
        // Fields are numbered from 1 but stored from 0. The loop stops at 22 because the ranks in
        // fields 23 to 26 may fall from one week to the next.
        for (int field = 2; field <= 22; ++field) {
          EXPECT_GE(r.fields[static_cast<std::size_t>(field - 1)],
                    before.fields[static_cast<std::size_t>(field - 1)])
              << where << " field " << field;
        }
      }
      for (int k = 0; k < 4; ++k) {
        const int rank = r.fields[static_cast<std::size_t>(22 + k)];
        // Fatal because the rank is used as an index into rank_seen on the next line.
        ASSERT_TRUE(rank >= 1 && rank <= 30) << where << " rank field " << 23 + k;
        ++rank_seen[static_cast<std::size_t>(k)][static_cast<std::size_t>(rank)];
      }
    }
    EXPECT_EQ(attempts, attempts_allowed) << what << " week " << week;
    // Believable figures for a club's game, on the league's average.
    const long club_games = static_cast<long>(kTeamCount) * week;
    EXPECT_TRUE(attempts >= 25 * club_games && attempts <= 38 * club_games)
        << what << " week " << week;
    EXPECT_TRUE(league_passing_yards >= 190 * club_games &&
                league_passing_yards <= 280 * club_games)
        << what << " week " << week;
    EXPECT_TRUE(league_rushing_yards >= 90 * club_games && league_rushing_yards <= 150 * club_games)
        << what << " week " << week;
    EXPECT_EQ(intercepted, interceptions_taken) << what << " week " << week;
    // Ranks are never shared: each of the four rank fields uses every number from 1 to 30 once,
    // even when clubs have equal yards.
    for (int k = 0; k < 4; ++k) {
      for (int rank = 1; rank <= 30; ++rank) {
        EXPECT_EQ(rank_seen[static_cast<std::size_t>(k)][static_cast<std::size_t>(rank)], 1)
            << what << " week " << week << " rank field " << 23 + k << " rank " << rank;
      }
    }
    // Rank 1 is the most yards gained and the fewest given up.
    struct RankRule {
      StatField rank;
      StatField yards;
      bool most_first;
    };
    for (const RankRule rule :
         {RankRule{StatField::OffensiveRunRank, StatField::RushingYards, true},
          RankRule{StatField::OffensivePassRank, StatField::PassingYards, true},
          RankRule{StatField::DefensiveRunRank, StatField::RushingYardsAllowed, false},
          RankRule{StatField::DefensivePassRank, StatField::PassingYardsAllowed, false}}) {
      for (int a = 1; a <= kTeamCount; ++a) {
        for (int b = 1; b <= kTeamCount; ++b) {
          const StatRecord& ra = records[static_cast<std::size_t>(a)];
          const StatRecord& rb = records[static_cast<std::size_t>(b)];
          // Every ordered pair is visited, so skipping this one loses nothing; it comes up again
          // with a and b exchanged. Equal yards pass in either order, which leaves the breaking of
          // ties open.
          if (ra[rule.rank] >= rb[rule.rank]) continue;
          // a ranks ahead of b.
          if (rule.most_first) {
            EXPECT_GE(ra[rule.yards], rb[rule.yards]) << what << " week " << week;
          } else {
            EXPECT_LE(ra[rule.yards], rb[rule.yards]) << what << " week " << week;
          }
        }
      }
    }
  }
}

TEST_F(DemoInstallation, CurrentStatisticsAgreeWithTheScores) {
  const std::vector<std::string> schedule = Lines("data/schedule.dat");
  ASSERT_EQ(schedule.size(), 500u);
  ExpectStatisticsMatchScores(Lines("data/23_stat.dat"), std::span(schedule).first(25),
                              std::span(schedule).subspan(75, 25), kDemoWeeksPlayed, "23_stat");
}

TEST_F(DemoInstallation, HistoryHoldsTwentySevenSeasonsEndingWithLastSeason) {
  const std::vector<std::string> history = Lines("data/history.dat");
  // A season block is 75 lines: 25 of matchups, 25 of scores and 25 of sides.
  ASSERT_EQ(history.size(), 27u * 75);
  EXPECT_EQ(HistorySeasonCount(history), kHistorySeasons);
  std::map<std::pair<int, int>, int> seasons_met;  // unordered pair -> seasons
  for (int block = 1; block <= kHistorySeasons; ++block) {
    // HistoryLine counts lines from 1, so one is taken off for the index. Within a block the
    // scores start 25 lines after the matchups and the sides 50 after.
    const auto first = static_cast<std::size_t>(HistoryLine(history.size(), block, 1) - 1);
    const std::span<const std::string> matchups = std::span(history).subspan(first, 25);
    const std::string what = "history block " + std::to_string(block);
    ExpectFullWeeks(matchups, what);
    // A set for each season, so rivals who meet twice in it still add only one to seasons_met.
    std::set<std::pair<int, int>> pairs;
    for (int week = 1; week <= 25; ++week) {
      const Scores scores =
          ParseScores(kClassicLeague, history[first + 25 + static_cast<std::size_t>(week - 1)]);
      const SidesLineGroups sides =
          ParseSides(kClassicLeague, history[first + 50 + static_cast<std::size_t>(week - 1)]);
      int entered_scores = 0, entered_sides = 0;
      for (std::size_t slot = 0; slot < kGameSlots; ++slot) {
        entered_scores += scores[slot].Entered() ? 1 : 0;
        entered_sides += sides[slot].SpreadTenths() != 0 ? 1 : 0;
      }
      EXPECT_EQ(entered_scores, week <= kSeasonWeeks ? 15 : 0) << what << " week " << week;
      if (week <= kSeasonWeeks) {
        // Only a lower bound, unlike the scores: a pick'em has a spread of 0 and cannot be told
        // from a missing one here.
        EXPECT_GE(entered_sides, 7) << what << " week " << week;
      }
      if (week > kSeasonWeeks) {
        EXPECT_EQ(entered_sides, 0) << what << " week " << week;
      }
      // The zero-filled weeks must be kept out: they would add the pair 0 and 0 in every season,
      // and it would be counted among the pairs that always meet.
      if (week <= kSeasonWeeks) {
        for (const Matchup& game :
             ParseMatchups(kClassicLeague, matchups[static_cast<std::size_t>(week - 1)])) {
          pairs.insert({std::min(game.home, game.visitor), std::max(game.home, game.visitor)});
        }
      }
    }
    for (const auto& pair : pairs) ++seasons_met[pair];
  }
  // Clubs of a division meet every season; the rest now and then.
  int every_season = 0;
  for (const auto& [pair, seasons] : seasons_met) {
    if (seasons == kHistorySeasons) ++every_season;
  }
  // A division of n clubs has n * (n - 1) / 2 pairs, 10 for five clubs. The count is exact, so no
  // pair from different divisions may meet in all of the seasons.
  EXPECT_EQ(every_season, kDivisionCount * kDivisionSize * (kDivisionSize - 1) / 2);
  EXPECT_GT(seasons_met.size(), 300u) << "clubs of different divisions meet too";
  EXPECT_EQ(FindPairInSeason(kClassicLeague, history, kHistorySeasons, 1, 2).size() +
                FindPairInSeason(kClassicLeague, history, kHistorySeasons, 2, 1).size(),
            2u)
      << "division rivals meet home and away";
}

TEST_F(DemoInstallation, PreviousSeasonStatisticsAreTheLastHistorySeason) {
  const std::vector<std::string> history = Lines("data/history.dat");
  ASSERT_EQ(history.size(), 27u * 75);
  const std::size_t last =
      static_cast<std::size_t>(HistoryLine(history.size(), kHistorySeasons, 1) - 1);
  // The newest block is a complete season, so records are expected up to kSeasonWeeks and zeros
  // from there to week 21.
  ExpectStatisticsMatchScores(Lines("data/22_stat.dat"), std::span(history).subspan(last, 25),
                              std::span(history).subspan(last + 25, 25), kSeasonWeeks, "22_stat");
}

TEST_F(DemoInstallation, PoolMembersHavePicksOnTheirWeeksGames) {
  const std::vector<std::string> members = Lines("data/users.dat");
  // The first line is a heading, so this allows three to five members, and the loop below starts
  // at index 1.
  ASSERT_GE(members.size(), 4u);
  ASSERT_LE(members.size(), 6u);
  EXPECT_EQ(members[0], "Pool Members");
  const std::vector<std::string> schedule = Lines("data/schedule.dat");
  ASSERT_EQ(schedule.size(), 500u);
  std::set<std::string> file_names;
  for (std::size_t m = 1; m < members.size(); ++m) {
    const std::string& name = members[m];
    EXPECT_NE(name.find(' '), std::string::npos) << name;
    EXPECT_TRUE(std::none_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        << name;
    const std::string file_name = MemberFileName(name);
    EXPECT_EQ(file_name.find(' '), std::string::npos) << name;
    file_names.insert(file_name);
    const std::vector<std::string> picks = Lines("data/" + file_name);
    ASSERT_EQ(picks.size(), 25u) << file_name;
    int picked = 0;
    for (int week = 1; week <= 25; ++week) {
      const std::string& line = picks[static_cast<std::size_t>(week - 1)];
      ASSERT_EQ(line.size(), 45u) << file_name << " week " << week;
      ASSERT_TRUE(IsDigits(line)) << file_name << " week " << week;
      if (week > kDemoWeeksLined) {
        EXPECT_EQ(line, std::string(45, '0')) << file_name << " week " << week;
        continue;
      }
      const Matchups games =
          ParseMatchups(kClassicLeague, schedule[static_cast<std::size_t>(week - 1)]);
      const Totals totals =
          ParseTotals(kClassicLeague, schedule[static_cast<std::size_t>(TotalsLine(week) - 1)]);
      for (int slot = 1; slot <= kGameSlots; ++slot) {
        // Each slot takes three digits, two for the club picked and one for the over/under. Slot 4
        // has its club at positions 10 and 11 and its over/under at 12. A club of 0 is no pick.
        const int team = FieldNumber(line, 3 * slot - 2, 2);
        const int over_under = FieldNumber(line, 3 * slot, 1);
        const Matchup& game = games[static_cast<std::size_t>(slot - 1)];
        EXPECT_TRUE(team == 0 || team == game.home || team == game.visitor)
            << file_name << " week " << week << " slot " << slot;
        EXPECT_LE(over_under, 2);
        // A game whose total is off offers nothing to pick over or under.
        if (totals[static_cast<std::size_t>(slot - 1)] == 0) {
          EXPECT_EQ(over_under, 0);
        }
        picked += team != 0 ? 1 : 0;
      }
    }
    EXPECT_GE(picked, 8 * 10) << file_name;
  }
  // The set drops duplicates, so two members whose names shorten to the same file name would make
  // it smaller than the member list.
  EXPECT_EQ(file_names.size(), members.size() - 1) << "each member has a file of their own";
  EXPECT_EQ(Lines("data/com_pick.dat"), std::vector<std::string>(25, std::string(45, '0')));
}

TEST(DemoSeed, SameSeedGivesByteIdenticalFilesAndAnotherSeedDiffers) {
  ScratchFolder first, second, third;
  const auto make = [](const ScratchFolder& folder, std::string_view seed) {
    // Keeps the path alive for the view in arguments until RunSetup has returned.
    const std::string text = folder.path().string();
    const std::array<std::string_view, 6> arguments = {text, "--demo", "--seed",
                                                       seed, "--year", "2023"};
    return RunSetup(arguments, 2024, 6);
  };
  ASSERT_EQ(make(first, "99"), kSetupOk);
  ASSERT_EQ(make(second, "99"), kSetupOk);
  ASSERT_EQ(make(third, "100"), kSetupOk);
  std::size_t compared = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(first.path())) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = std::filesystem::relative(entry.path(), first.path()).string();
    // Files are paired by their path relative to the installation, as the two folders have
    // different names.
    EXPECT_EQ(ReadBytes(entry.path().string()), ReadBytes(second.Sub(relative))) << relative;
    ++compared;
  }
  // Keeps the test from passing on an empty or nearly empty folder, where the loop would compare
  // next to nothing.
  EXPECT_GE(compared, 15u);
  for (const char* seeded :
       {"data/schedule.dat", "data/23_stat.dat", "data/22_stat.dat", "data/history.dat"}) {
    EXPECT_NE(ReadBytes(first.Sub(seeded)), ReadBytes(third.Sub(seeded))) << seeded;
  }
  // The pictures and the team table do not depend on the seed.
  EXPECT_EQ(ReadBytes(first.Sub("teams.lib")), ReadBytes(third.Sub("teams.lib")));
  EXPECT_EQ(ReadBytes(first.Sub("data/football.dat")), ReadBytes(third.Sub("data/football.dat")));
}

TEST(DemoGames, EvenLopsidedGamesKeepEveryFigureInsideItsField) {
  // The strongest attack against the weakest defence, many times: every
  // figure stays under its per-game limit, and 21 weeks of those limits fit
  // the statistics fields.
  const TeamRating strong{.offense_tenths = 70, .defense_tenths = 70, .pass_percent = 72};
  const TeamRating weak{.offense_tenths = -70, .defense_tenths = -70, .pass_percent = 48};
  // A fixed seed, so a game that fails turns up again under the same number in the next run.
  Rng rng(12345);
  for (int game = 0; game < 4000; ++game) {
    // The strong club changes between home and visitor, so that both sides of the simulation are
    // driven to their extremes.
    const bool strong_home = game % 2 == 0;
    const GameResult result =
        SimulateGame(strong_home ? strong : weak, strong_home ? weak : strong, rng);
    for (const TeamGame& side : {result.home, result.visitor}) {
      ASSERT_LE(side.pass_attempts, kMaxPlays);
      ASSERT_LE(side.pass_completions, side.pass_attempts);
      ASSERT_LE(side.passing_yards, kMaxPassingYards);
      ASSERT_LE(side.rushing_attempts, kMaxPlays);
      ASSERT_LE(side.rushing_yards, kMaxRushingYards);
      ASSERT_LE(side.passing_touchdowns + side.rushing_touchdowns, kMaxTouchdowns);
      ASSERT_LE(side.field_goals, kMaxFieldGoals);
      ASSERT_LE(side.interceptions, kMaxTurnovers);
      ASSERT_LE(side.fumbles, kMaxTurnovers);
      ASSERT_LE(side.points, 47);
      ASSERT_GE(side.points, 0);
    }
    // The simulator itself must not give a tie, which the schedule test relies on for its played
    // weeks.
    ASSERT_NE(result.home.points, result.visitor.points) << "game " << game;
  }
  constexpr int kWeeks = 21;
  // Checked at compile time, so raising a limit too far stops the build. Three digits allow at
  // most 47 a game (21 * 47 = 987), four digits 476 and two digits 4.
  static_assert(kWeeks * kMaxPlays <= 999);
  static_assert(kWeeks * kMaxPassingYards <= 9999);
  static_assert(kWeeks * kMaxRushingYards <= 9999);
  static_assert(kWeeks * kMaxTouchdowns <= 999);
  static_assert(kWeeks * kMaxFieldGoals <= 99);
  static_assert(kWeeks * kMaxTurnovers <= 99);
  static_assert(kWeeks * 47 <= 999);
}

TEST(MemberFileNames, FollowTheNameRule) {
  struct Case {
    const char* name;
    const char* file;
  };
  // The expected names take the last three letters of the first word and the first four of the
  // second, joined by an underscore. Short words are filled with x, the first on its left and the
  // second on its right, so "al li" gives "xal_lixx". An empty first word becomes "xxx", which
  // keeps the part before the extension at eight characters.
  for (const Case& c : {Case{"john smith", "ohn_smit.dat"}, Case{"al li", "xal_lixx.dat"},
                        Case{"j smith", "xxj_smit.dat"}, Case{"john s", "ohn_sxxx.dat"},
                        Case{" smith", "xxx_smit.dat"}}) {
    EXPECT_EQ(MemberFileName(c.name), c.file) << c.name;
  }
}

}  // namespace
