// The statistics file of a simulated season: season-to-date records and
// the league's ranks after every week played.

#include <algorithm>
#include <array>
#include <numeric>

#include "seasondb/stat_file.h"
#include "setup/demo_internal.h"

namespace {

using Records = std::vector<StatRecord>;  // club n at n - 1

// Called twice a game with the sides swapped, so what one club gains is what the other allows. 120
// rushing yards by the home club go into its RushingYards and into the visitor's
// RushingYardsAllowed.
void AddGame(StatRecord& record, const TeamGame& own, const TeamGame& opponent) {
  record[StatField::Games] += 1;
  record[StatField::PassAttempts] += own.pass_attempts;
  record[StatField::PassCompletions] += own.pass_completions;
  record[StatField::PassingYards] += own.passing_yards;
  record[StatField::PassingTouchdowns] += own.passing_touchdowns;
  // The interceptions in a TeamGame are those its own passer threw; the opponent's count is
  // therefore what this club's defence took.
  record[StatField::InterceptionsThrown] += own.interceptions;
  record[StatField::PassAttemptsAllowed] += opponent.pass_attempts;
  record[StatField::PassCompletionsAllowed] += opponent.pass_completions;
  record[StatField::PassingYardsAllowed] += opponent.passing_yards;
  record[StatField::PassingTouchdownsAllowed] += opponent.passing_touchdowns;
  record[StatField::InterceptionsTaken] += opponent.interceptions;
  record[StatField::RushingAttempts] += own.rushing_attempts;
  record[StatField::RushingYards] += own.rushing_yards;
  record[StatField::RushingTouchdowns] += own.rushing_touchdowns;
  record[StatField::RushingAttemptsAllowed] += opponent.rushing_attempts;
  record[StatField::RushingYardsAllowed] += opponent.rushing_yards;
  record[StatField::RushingTouchdownsAllowed] += opponent.rushing_touchdowns;
  record[StatField::Fumbles] += own.fumbles;
  record[StatField::FieldGoals] += own.field_goals;
  record[StatField::PointsScored] += own.points;
  record[StatField::PointsAllowed] += opponent.points;
}

// Which end of the scale earns rank 1: More for yards gained, Fewer for yards allowed.
enum class Better { More, Fewer };

// Ranks 1 to N by yards a game; equal figures go to the lower club number.
void Rank(Records& records, StatField yards, Better better, StatField rank) {
  // Sorts indices rather than the records, which must stay at club number less one for the caller.
  std::vector<int> order(records.size());
  std::iota(order.begin(), order.end(), 0);
  // Cross-multiplying compares the averages exactly, without rounding. 300 yards in 2 games
  // against 400 in 3 compares 900 with 800, so the first club has the higher average although its
  // total is lower.
  const auto per_game_less = [&](int a, int b) {
    // a's yards / a's games < b's yards / b's games, without division.
    const long left = static_cast<long>(records[a][yards]) * records[b][StatField::Games];
    const long right = static_cast<long>(records[b][yards]) * records[a][StatField::Games];
    return left < right;
  };
  // Swapping the arguments turns the order round for More. The indices start in ascending order
  // and the sort is stable, which is what settles equal figures by club number.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return better == Better::More ? per_game_less(b, a) : per_game_less(a, b);
  });
  for (int place = 0; place < static_cast<int>(order.size()); ++place) {
    records[static_cast<std::size_t>(order[static_cast<std::size_t>(place)])][rank] = place + 1;
  }
}

}  // namespace

// Carries one running total per club through the weeks and writes a snapshot after each. Weeks
// past weeks_played or past the end of the schedule keep the lines of the empty file.
std::vector<std::string> SeasonStatLines(const SimulatedSeason& season, int weeks_played) {
  const League& league = season.shape.league;
  std::vector<std::string> lines = EmptyStatFile(league);
  Records totals(static_cast<std::size_t>(league.teams));
  for (int week = 1; week <= weeks_played && week <= static_cast<int>(season.schedule.size());
       ++week) {
    const auto w = static_cast<std::size_t>(week - 1);
    for (std::size_t slot = 0; slot < season.schedule[w].size(); ++slot) {
      const Matchup& game = season.schedule[w][slot];
      if (game.Empty()) continue;
      const GameResult& result = season.results[w][slot];
      AddGame(totals[static_cast<std::size_t>(game.home - 1)], result.home, result.visitor);
      AddGame(totals[static_cast<std::size_t>(game.visitor - 1)], result.visitor, result.home);
    }
    // The week number and ranks go into a copy, so the totals carried into the next week hold
    // nothing but sums of games.
    Records week_records = totals;
    for (StatRecord& record : week_records) record[StatField::Week] = week;
    Rank(week_records, StatField::RushingYards, Better::More, StatField::OffensiveRunRank);
    Rank(week_records, StatField::PassingYards, Better::More, StatField::OffensivePassRank);
    Rank(week_records, StatField::RushingYardsAllowed, Better::Fewer, StatField::DefensiveRunRank);
    Rank(week_records, StatField::PassingYardsAllowed, Better::Fewer, StatField::DefensivePassRank);
    for (int team = 1; team <= league.teams; ++team) {
      // Every club gets a line for the week, even one without a game in it: its sums stay as they
      // were, while its week number and ranks are new.
      lines[static_cast<std::size_t>(StatLine(league, team, week) - 1)] =
          JoinStatRecord(week_records[static_cast<std::size_t>(team - 1)]);
    }
  }
  return lines;
}
