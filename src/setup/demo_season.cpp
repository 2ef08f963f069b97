// The demo season: 27 past seasons into the history, the last of them also
// as the previous season's statistics, then the current season half played.

#include "seasondb/history_file.h"
#include "setup/demo_internal.h"

DemoSeason MakeDemoSeason(std::uint64_t seed) {
  Rng rng(seed);
  DemoSeason demo;
  LeagueRatings ratings = InitialRatings(rng);
  for (int past = 1; past <= kHistorySeasons; ++past) {
    const SimulatedSeason season = SimulateSeason(ratings, rng);
    const std::vector<std::string> schedule =
        SeasonScheduleLines(season, kSeasonWeeks, kSeasonWeeks, kSeasonWeeks);
    const std::vector<std::string> block = HistoryBlockFromSchedule(kClassicLeague, schedule);
    demo.history.insert(demo.history.end(), block.begin(), block.end());
    if (past == kHistorySeasons) demo.previous_stats = SeasonStatLines(season, kSeasonWeeks);
    ratings = NextSeasonRatings(ratings, rng);
  }
  const SimulatedSeason current = SimulateSeason(ratings, rng);
  demo.schedule = SeasonScheduleLines(current, kDemoWeeksPlayed, kDemoWeeksLined, kSeasonWeeks);
  demo.current_stats = SeasonStatLines(current, kDemoWeeksPlayed);
  demo.pool = MakeDemoPool(current, rng);
  return demo;
}
