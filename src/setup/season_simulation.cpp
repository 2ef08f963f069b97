// A whole season: schedule, games and lines, and its schedule file.

#include "seasondb/text_file.h"
#include "setup/demo_internal.h"

SimulatedSeason SimulateSeason(const LeagueRatings& ratings, Rng& rng) {
  SimulatedSeason season;
  season.schedule = MakeSeasonSchedule(rng);
  for (std::size_t w = 0; w < season.schedule.size(); ++w) {
    for (std::size_t slot = 0; slot < kGameSlots; ++slot) {
      const Matchup& game = season.schedule[w][slot];
      const TeamRating& home = ratings[static_cast<std::size_t>(game.home - 1)];
      const TeamRating& visitor = ratings[static_cast<std::size_t>(game.visitor - 1)];
      season.lines[w][slot] = MakeGameLine(home, visitor, rng);
      season.results[w][slot] = SimulateGame(home, visitor, rng);
    }
  }
  return season;
}

std::string DemoFormula(int week) {
  const bool early = week < 6;
  return JoinFormula({.window_mode = '1',
                      .last_season = early,
                      .last_season_weeks = early ? 6 - week : 0,
                      .history = true,
                      .history_seasons = 10,  // the last ten seasons of history
                      .adjusted = true});
}

std::vector<std::string> SeasonScheduleLines(const SimulatedSeason& season, int scored_weeks,
                                             int lined_weeks, int formula_weeks) {
  std::vector<std::string> lines = EmptySchedule(kClassicLeague);
  for (int week = 1; week <= kSeasonWeeks; ++week) {
    const auto w = static_cast<std::size_t>(week - 1);
    Matchups matchups{};
    SidesLineGroups sides{};
    Totals totals{};
    Scores scores{};
    for (std::size_t slot = 0; slot < kGameSlots; ++slot) {
      matchups[slot] = season.schedule[w][slot];
      sides[slot] = season.lines[w][slot].sides;
      totals[slot] = season.lines[w][slot].total_tenths;
      scores[slot] = {season.results[w][slot].home.points, season.results[w][slot].visitor.points};
    }
    lines[static_cast<std::size_t>(MatchupLine(week) - 1)] = JoinMatchups(kClassicLeague, matchups);
    if (week <= lined_weeks) {
      lines[static_cast<std::size_t>(SidesLine(week) - 1)] = JoinSides(kClassicLeague, sides);
      lines[static_cast<std::size_t>(TotalsLine(week) - 1)] = JoinTotals(kClassicLeague, totals);
    }
    if (week <= scored_weeks) {
      lines[static_cast<std::size_t>(ScoresLine(week) - 1)] = JoinScores(kClassicLeague, scores);
    }
    if (week <= formula_weeks) {
      lines[static_cast<std::size_t>(FormulaLine(kClassicLeague, week) - 1)] = DemoFormula(week);
    }
  }
  return lines;
}
