/*
 * Turns one season's game rows into running totals and ranks for each team and week. SeasonToDate
 * first indexes the rows by week and team, then pairs each row with its opponent's and with the
 * final score, and GameFigures makes the game's 21 figures from them. The accepted games are then
 * added week by week, and Ranks orders the teams on the totals so far. A row that fails a check is
 * reported in the refusals and adds nothing to the totals.
 */
#include "exchange/team_stats.h"

#include <algorithm>
#include <numeric>

namespace {

// Totals kept for statistics 1 to 21, at index k - 1.
using Totals = std::array<long, 21>;

// Indexes into TeamGameRow::figures, so the order must stay that of kTeamStatsFigures.
enum Figure {
  kCompletions,
  kAttempts,
  kPassingYards,
  kPassingTds,
  kInterceptions,
  kSackFumbles,
  kCarries,
  kRushingYards,
  kRushingTds,
  kRushingFumbles,
  kReceivingFumbles,
  kDefInterceptions,
  kFieldGoals
};

// The first number too large for a field of `width` digits: 3 gives 1000, so 999 still fits.
long Limit(int width) {
  long limit = 1;
  for (int i = 0; i < width; ++i) limit *= 10;
  return limit;
}

// What a game adds to the team's statistics 1 to 21.
Totals GameFigures(const TeamGameRow& own, const TeamGameRow& their, const GamePoints& points) {
  const auto& f = own.figures;
  const auto& o = their.figures;
  // The leading 1 counts the game itself, and its sum is the number of games Ranks divides by. The
  // order is that of the statistics, not of the file: attempts come before completions here.
  return {1,
          f[kAttempts],
          f[kCompletions],
          f[kPassingYards],
          f[kPassingTds],
          f[kInterceptions],
          o[kAttempts],
          o[kCompletions],
          o[kPassingYards],
          o[kPassingTds],
          f[kDefInterceptions],
          f[kCarries],
          f[kRushingYards],
          f[kRushingTds],
          o[kCarries],
          o[kRushingYards],
          o[kRushingTds],
          f[kRushingFumbles] + f[kReceivingFumbles] + f[kSackFumbles],
          f[kFieldGoals],
          points.scored,
          points.allowed};
}

// Ranks 1 to N of one figure a game (yards / games); `most_first` for the
// offence. Teams without a game come after those with one; equal figures
// go to the lower team number.
std::vector<int> Ranks(const std::vector<Totals>& totals, int statistic, bool most_first) {
  const int teams = static_cast<int>(totals.size());
  std::vector<int> order(static_cast<std::size_t>(teams));
  std::iota(order.begin(), order.end(), 0);
  auto before = [&](int a, int b) {
    const long ga = totals[a][0];
    const long gb = totals[b][0];
    // Must come before the products: a team with no games would make both of them 0 and seem equal
    // to every other team, which would spoil the sort order.
    if ((ga > 0) != (gb > 0)) return ga > 0;
    if (ga == 0) return a < b;
    // figure_a / ga against figure_b / gb without rounding.
    const long left = totals[a][statistic - 1] * gb;
    // Cross products compare the averages in whole numbers. 250 yards in 2 games against 360 in 3
    // gives 250 * 3 = 750 and 360 * 2 = 720, so the first team leads on offence (125 a game
    // against 120).
    const long right = totals[b][statistic - 1] * ga;
    if (left != right) return most_first ? left > right : left < right;
    return a < b;
  };
  std::stable_sort(order.begin(), order.end(), before);
  std::vector<int> ranks(static_cast<std::size_t>(teams));
  // Turns the order around, from the team at each place to the place of each team: order[0] = 4
  // gives team 5 rank 1.
  for (int place = 0; place < teams; ++place) ranks[order[place]] = place + 1;
  return ranks;
}

}  // namespace

bool IsTeamStatsHeader(const CsvHeader& header) {
  return header.Find("opponent_team") >= 0 && header.Find("season_type") >= 0;
}

SeasonRecords SeasonToDate(const std::vector<TeamGameRow>& rows, int teams, const PointsOf& points,
                           const std::string& where_points) {
  SeasonRecords result;
  // Points into `rows`, and the first row of a team in a week keeps the place.
  std::map<std::pair<int, int>, const TeamGameRow*> by_team_week;
  for (const TeamGameRow& row : rows) {
    result.last_week = std::max(result.last_week, row.week);
    const auto [place, fresh] = by_team_week.emplace(std::pair{row.week, row.team}, &row);
    if (!fresh) {
      result.refusals.push_back("line " + std::to_string(row.line) +
                                ": a second row of the team in week " + std::to_string(row.week) +
                                " (the first on line " + std::to_string(place->second->line) + ")");
    }
  }
  // Each row's game, checked, by week in line order.
  std::map<int, std::vector<std::pair<const TeamGameRow*, Totals>>> games;
  for (const TeamGameRow& row : rows) {
    // Compares addresses, not contents: a second row of the same team and week was refused above
    // and is passed over here.
    if (by_team_week[{row.week, row.team}] != &row) continue;
    const std::string where = "line " + std::to_string(row.line) + ": ";
    const auto opponent = by_team_week.find({row.week, row.opponent});
    // Both rows must name each other. If team 3 names team 8 but team 8's row names team 5, the
    // row of team 3 is refused.
    if (opponent == by_team_week.end() || opponent->second->opponent != row.team) {
      result.refusals.push_back(where + "the opponent's row of this week " +
                                std::to_string(row.week) + " game is missing");
      continue;
    }
    const std::optional<GamePoints> score = points(row.week, row.team, row.opponent);
    if (!score) {
      result.refusals.push_back(where + "the game's final score is not in " + where_points +
                                " (week " + std::to_string(row.week) + ")");
      continue;
    }
    games[row.week].push_back({&row, GameFigures(row, *opponent->second, *score)});
  }

  std::vector<Totals> totals(static_cast<std::size_t>(teams), Totals{});
  for (int week = 1; week <= result.last_week; ++week) {
    // A week without accepted games gets an empty list, so its records are still written from the
    // totals carried over. Team numbers must run from 1 to `teams`, as they index the totals.
    for (const auto& [row, figures] : games[week]) {
      // Summed in a copy and stored only when all 21 figures fit, so a refused game leaves no part
      // of itself in the totals.
      Totals sum = totals[row->team - 1];
      std::string fault;
      for (int k = 1; k <= 21 && fault.empty(); ++k) {
        sum[k - 1] += figures[k - 1];
        // The widths are indexed by field number, with the week as field 0, whereas the totals
        // start at statistic 1; hence k here and k - 1 there.
        const int width = kStatFieldWidths[static_cast<std::size_t>(k)];
        // A total below zero is refused too, for example -3 rushing yards after the first game.
        if (sum[k - 1] < 0 || sum[k - 1] >= Limit(width)) {
          fault = "statistic " + std::to_string(k) + " comes to " + std::to_string(sum[k - 1]) +
                  " by week " + std::to_string(week) + ", which does not fit its " +
                  std::to_string(width) + " digits";
        }
      }
      if (!fault.empty()) {
        result.refusals.push_back("line " + std::to_string(row->line) + ": " + fault);
        continue;
      }
      totals[row->team - 1] = sum;
    }
    // The numbers are statistics: 13 and 4 are the team's own rushing and passing yards, 16 and 9
    // those of its opponents. The ranks are taken anew each week, since an idle team can move when
    // others play.
    const std::vector<int> run_offence = Ranks(totals, 13, true);
    const std::vector<int> pass_offence = Ranks(totals, 4, true);
    const std::vector<int> run_defence = Ranks(totals, 16, false);
    const std::vector<int> pass_defence = Ranks(totals, 9, false);
    std::vector<StatRecord> records(static_cast<std::size_t>(teams));
    for (int t = 0; t < teams; ++t) {
      StatRecord& record = records[t];
      record.fields[0] = week;
      for (int k = 1; k <= 21; ++k) {
        record.fields[static_cast<std::size_t>(k)] = static_cast<int>(totals[t][k - 1]);
      }
      record[StatField::OffensiveRunRank] = run_offence[t];
      record[StatField::OffensivePassRank] = pass_offence[t];
      record[StatField::DefensiveRunRank] = run_defence[t];
      record[StatField::DefensivePassRank] = pass_defence[t];
    }
    result.records.push_back(std::move(records));
  }
  return result;
}
