// The engine over both leagues: the same test bodies for the classic league
// (30 teams, 15 games a week) and the modern one (32, 16). Each puts a game
// in the league's last slot between its last two teams, where a size taken
// from the wrong league would miss it.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "engine/comparison.h"
#include "engine/engine_internal.h"
#include "engine/past_meetings.h"
#include "engine_test_support.h"

void PrintTo(const League& league, std::ostream* out) {
  *out << league.teams << " teams";
}

namespace {

class LeagueEngine : public ::testing::TestWithParam<League> {
 protected:
  const League league = GetParam();
  const int n = league.teams;
  const int s = league.slots;
};

std::string LeagueName(const ::testing::TestParamInfo<League>& info) {
  return info.param == kClassicLeague ? "Classic" : "Modern";
}

INSTANTIATE_TEST_SUITE_P(BothLeagues, LeagueEngine,
                         ::testing::Values(kClassicLeague, kModernLeague), LeagueName);

TEST_P(LeagueEngine, OpponentRanksScaleFromBothEndsOfTheLeague) {
  // Rank: percent added (negative: taken off).
  const struct {
    int rank;
    int percent;
  } cases[] = {{1, -50}, {10, -5}, {11, 0}, {n - 10, 0}, {n - 9, 5}, {n - 1, 45}, {n, 50}, {20, 0}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ScaleByRank(league, 20.0, c.rank), 20.0 * (100 + c.percent) / 100)
        << "rank " << c.rank;
  }
  // Ranks 21 and 22 add 5 and 10 % among 30 teams and nothing among 32.
  EXPECT_DOUBLE_EQ(ScaleByRank(league, 20.0, 22), n == 30 ? 22.0 : 20.0);
}

// A week 8 with a game in every slot (teams 2g - 1 at home against 2g),
// statistics of every team for weeks 1 to 7, lines and scores.
void FillWeek(TestInstallation& install) {
  const League& league = install.league;
  for (int g = 1; g <= league.slots; ++g) {
    install.SetGame(8, g, 2 * g - 1, 2 * g, "000030", "300", "2410");
  }
  for (int week = 1; week <= 7; ++week) {
    for (int team = 1; team <= league.teams; ++team) {
      install.SetStats(install.current_stats, week, team, SampleStats(week, week));
    }
  }
}

TEST_P(LeagueEngine, AWeekOfPicksCoversEverySlotOfTheLeague) {
  TestInstallation install(2001, league);
  FillWeek(install);
  install.AddHistorySeason({{.week = 3, .slot = s, .home = n - 1, .visitor = n, .score = "3507"}});
  install.Write();

  const Result<ComputerWeekPicks> picks = MakeComputerPicks(league, 8);
  ASSERT_TRUE(picks.ok());
  ASSERT_EQ(picks.value().games.size(), static_cast<std::size_t>(s));
  EXPECT_TRUE(install.notices.empty());
  EXPECT_EQ(picks.value().picks_line.size(), static_cast<std::size_t>(3 * s));
  const ComputerGamePick& first = picks.value().games.front();
  const ComputerGamePick& last = picks.value().games.back();
  EXPECT_EQ(last.slot, s);
  EXPECT_EQ(last.game.matchup, (Matchup{.home = n - 1, .visitor = n}));
  // Every team has the same figures: every game is predicted alike, but for
  // the past meeting of the last two teams.
  EXPECT_NE(first.computer, std::string(kNoPrediction));
  EXPECT_EQ(PredictionText(last.computer, Prediction::Computer),
            PredictionText(first.computer, Prediction::Computer));
  EXPECT_EQ(PredictionText(last.computer, Prediction::History), "3507");
  EXPECT_EQ(PredictionText(first.computer, Prediction::History), "0000");
  EXPECT_EQ(PicksGroup(picks.value().picks_line, s), last.field);

  ASSERT_TRUE(StoreComputerPicks(league, 8, picks.value().picks_line).value());
  EXPECT_FALSE(StoreComputerPicks(league, 8, picks.value().picks_line + "000").value());
  const std::vector<std::string> stored = SplitLines(ReadBytes(install.DataFile("com_pick.dat")));
  ASSERT_EQ(stored.size(), 25u);
  for (const std::string& line : stored) EXPECT_EQ(line.size(), static_cast<std::size_t>(3 * s));
  EXPECT_EQ(stored[7], picks.value().picks_line);
}

TEST_P(LeagueEngine, GradingCountsTheLastSlot) {
  TestInstallation install(2001, league);
  FillWeek(install);
  // Only the last slot picked: its home team (24-10, getting 3) and the over
  // (34 points on a total of 30).
  install.computer_picks[7] =
      std::string(static_cast<std::size_t>(3 * s - 3), '0') + ZeroPad(n - 1, 2) + "1";
  install.Write();

  const WeekGrades grades = GradeWeek(league, 8).value();
  EXPECT_EQ(grades.games.size(), static_cast<std::size_t>(s));
  EXPECT_EQ(grades.counts.ats_wins, 1);
  EXPECT_EQ(grades.counts.ou_wins, 1);
  EXPECT_EQ(grades.counts.ats_losses + grades.counts.ou_losses, 0);
  EXPECT_EQ(GradeGame(league, 8, s).value().ats, Grade::Win);
  EXPECT_EQ(GradeGame(league, 8, s + 1).value().ats, Grade::None) << "no such slot";
}

TEST_P(LeagueEngine, TheLastTeamsArePredictedAndNoneBeyond) {
  TestInstallation install(2001, league);
  FillWeek(install);
  install.Write();
  const PredictionFormula season_to_date = ParseFormula("100000000");
  const PredictionString last = OrStop(PredictGame(league, 8, n - 1, n, season_to_date));
  EXPECT_EQ(last, OrStop(PredictGame(league, 8, 1, 2, season_to_date)));
  EXPECT_NE(last, std::string(kNoPrediction));
  EXPECT_EQ(OrStop(PredictGame(league, 8, n, n + 1, season_to_date)), std::string(kNoPrediction));
  EXPECT_TRUE(install.notices.empty());

  // The last team's record of the last week is line W x N of the file.
  const StatFieldWidths widths = StatWidths(install.team_table);
  install.SetStats(install.current_stats, league.weeks, n, SampleStats(league.weeks, 3));
  EXPECT_EQ(WeekRecord(league, install.current_stats, league.weeks, n, widths)[StatField::Games],
            3);
  EXPECT_EQ(LastEnteredWeek(league, install.current_stats, n, widths), league.weeks);
}

TEST_P(LeagueEngine, PastMeetingsAreFoundInTheLastSlot) {
  TestInstallation install(2001, league);
  install.AddHistorySeason({{.week = 2, .slot = s, .home = n, .visitor = 1, .score = "2114"}});
  install.AddHistorySeason({{.week = 5, .slot = s, .home = n, .visitor = 1, .score = "1710"}});
  const std::string text = JoinLines(install.history);
  const std::optional<HistoryAverage> average = AverageHistory(league, text, 5, n, 1);
  ASSERT_TRUE(average.has_value());
  EXPECT_EQ(average->meetings, 2);
  EXPECT_DOUBLE_EQ(average->home, 19.0);
  const PastMeetings past = FindPastMeetings(league, install.history, 2001, 5, n, 1);
  ASSERT_EQ(past.meetings.size(), 2u);
  EXPECT_EQ(past.meetings[0].season, 1999);
  EXPECT_EQ(past.meetings[1].week, 5);
  EXPECT_FALSE(AverageHistory(league, text, 5, n + 1, 1).has_value());
}

TEST_P(LeagueEngine, RankBarsSpanTheLeague) {
  StatRecord team = SampleStats(8, 7);
  team[StatField::DefensivePassRank] = n;
  const ComparisonHalf half = CompareHalf(league, team, team);
  const auto& row = half[static_cast<std::size_t>(ComparisonRow::DefensivePassRank)];
  EXPECT_EQ(row.first.BarLength(150), 150) << "the last rank fills the bar";
  EXPECT_EQ(half[static_cast<std::size_t>(ComparisonRow::OffensiveRunRank)].first.BarLength(150),
            static_cast<int>(std::lround(150.0 * 15 / n)));
}

}  // namespace
