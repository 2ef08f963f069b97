// The demo season: 27 past seasons into the history, the last of them also
// as the previous season's statistics, then the current season half played.

#include "seasondb/history_file.h"
#include "setup/demo_internal.h"

DemoSeason MakeDemoSeason(const League& league, int season_year, std::uint64_t seed) {
  Rng rng(seed);
  DemoSeason demo;
  LeagueRatings ratings = InitialRatings(league.teams, rng);
  for (int past = 1; past <= kHistorySeasons; ++past) {
    const int year = season_year - kHistorySeasons - 1 + past;
    const SimulatedSeason season = SimulateSeason(SeasonShapeOf(league, year), ratings, rng);
    const std::vector<std::string> block = SeasonHistoryBlock(season);
    demo.history.insert(demo.history.end(), block.begin(), block.end());
    if (past == kHistorySeasons)
      demo.previous_stats = SeasonStatLines(season, season.shape.Weeks());
    ratings = NextSeasonRatings(ratings, rng);
  }
  // The current season half played; its play-off clubs are not known yet.
  const SimulatedSeason current = SimulateSeason(SeasonShapeOf(league, season_year), ratings, rng);
  const int regular_weeks = current.shape.regular_weeks;
  demo.schedule = SeasonScheduleLines(current, regular_weeks, DemoWeeksPlayed(current.shape),
                                      DemoWeeksLined(current.shape), regular_weeks);
  demo.current_stats = SeasonStatLines(current, DemoWeeksPlayed(current.shape));
  demo.pool = MakeDemoPool(current, rng);
  return demo;
}
