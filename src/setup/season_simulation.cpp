// A whole season: schedule, games and lines, play-offs, and its schedule
// file and history block.

#include <algorithm>

#include "seasondb/history_file.h"
#include "setup/demo_internal.h"

namespace {

// Plays week w (from 0) of the schedule: the line on every game, then the
// game itself.
void PlayWeek(SimulatedSeason& season, std::size_t w, const LeagueRatings& ratings, Rng& rng) {
  // The reference stays valid because nothing in this function grows the schedule; PlayPlayoffs
  // appends its week before calling here.
  const WeekMatchups& week = season.schedule[w];
  // Both tables get one entry per slot, so the same slot index finds the matchup, its line and its
  // result. Slots skipped below keep their default entries, which later readers can index without
  // a bounds check of their own.
  season.lines[w].assign(week.size(), GameLine{});
  season.results[w].assign(week.size(), GameResult{});
  for (std::size_t slot = 0; slot < week.size(); ++slot) {
    const Matchup& game = week[slot];
    if (game.Empty()) continue;
    const TeamRating& home = ratings[static_cast<std::size_t>(game.home - 1)];
    const TeamRating& visitor = ratings[static_cast<std::size_t>(game.visitor - 1)];
    // The line draws from the generator before the game does. Swapping the two calls would change
    // every later draw, and with it the season a given seed produces.
    season.lines[w][slot] = MakeGameLine(home, visitor, rng);
    season.results[w][slot] = SimulateGame(home, visitor, rng);
  }
}

// One club's regular-season record. It travels from the standings through the seeding into the
// bracket, where a club's position in the vector, not a field here, is its seed.
struct Standing {
  int team = 0;
  int wins = 0;
  int margin = 0;  // points scored less points given up
};

// Better record first: more wins, then the larger margin, then the lower
// club number.
bool Ahead(const Standing& a, const Standing& b) {
  // Club numbers differ, so two clubs never compare equal and std::sort has exactly one possible
  // result, although it is not stable. With 11 wins each, a margin of 40 goes ahead of 25.
  if (a.wins != b.wins) return a.wins > b.wins;
  if (a.margin != b.margin) return a.margin > b.margin;
  return a.team < b.team;
}

// Adds up the weeks below regular_weeks only, so play-off games never count. Entry i belongs to
// club i + 1, and the result is in club order, not sorted.
std::vector<Standing> RegularSeasonStandings(const SimulatedSeason& season) {
  std::vector<Standing> standings(static_cast<std::size_t>(season.shape.league.teams));
  for (std::size_t i = 0; i < standings.size(); ++i) standings[i].team = static_cast<int>(i) + 1;
  for (std::size_t w = 0; w < static_cast<std::size_t>(season.shape.regular_weeks); ++w) {
    for (std::size_t slot = 0; slot < season.schedule[w].size(); ++slot) {
      const Matchup& game = season.schedule[w][slot];
      if (game.Empty()) continue;
      const GameResult& result = season.results[w][slot];
      Standing& home = standings[static_cast<std::size_t>(game.home - 1)];
      Standing& visitor = standings[static_cast<std::size_t>(game.visitor - 1)];
      // A 24-17 home win adds 7 to the home club's margin and takes 7 from the visitor's, so the
      // margins of the whole league sum to zero.
      home.margin += result.home.points - result.visitor.points;
      visitor.margin += result.visitor.points - result.home.points;
      (result.home.points > result.visitor.points ? home : visitor).wins += 1;
    }
  }
  return standings;
}

// The conference's play-off clubs in seed order: the division winners by
// record, then the best of the rest.
std::vector<Standing> ConferenceSeeds(const std::vector<Standing>& standings, int conference,
                                      int seeds) {
  // Conference c owns the consecutive division numbers from c * kConferenceDivisions up to the
  // next conference's first. Divisions come from ModernDivisionOf, so this seeding fits the modern
  // league only.
  std::vector<Standing> winners, others;
  for (int division = conference * kConferenceDivisions;
       division < (conference + 1) * kConferenceDivisions; ++division) {
    std::vector<Standing> clubs;
    for (const Standing& s : standings) {
      if (ModernDivisionOf(s.team) == division) clubs.push_back(s);
    }
    std::sort(clubs.begin(), clubs.end(), Ahead);
    // Every division must have at least one club, or front() has nothing to return. After the sort
    // the first club is the winner and the rest compete for the remaining places.
    winners.push_back(clubs.front());
    others.insert(others.end(), clubs.begin() + 1, clubs.end());
  }
  std::sort(winners.begin(), winners.end(), Ahead);
  std::sort(others.begin(), others.end(), Ahead);
  // Division winners stay ahead of the others even with a worse record. Seven seeds and four
  // winners leave places for three more clubs; seeds must not be below the number of winners, nor
  // ask for more clubs than remain.
  winners.insert(winners.end(), others.begin(),
                 others.begin() + (seeds - static_cast<int>(winners.size())));
  return winners;
}

// A round of a conference's bracket: the best seed without a game waits,
// the others meet best against worst, the better seed at home.
std::vector<Matchup> BracketRound(const std::vector<Standing>& alive, int byes) {
  // Expects the clubs in seed order, best first, and an even number left after the byes. Seven
  // clubs with one bye give 2 against 7, 3 against 6 and 4 against 5; four clubs without a bye
  // give 1 against 4 and 2 against 3.
  std::vector<Matchup> games;
  const std::size_t playing = alive.size() - static_cast<std::size_t>(byes);
  for (std::size_t k = 0; k < playing / 2; ++k) {
    games.push_back(
        {alive[static_cast<std::size_t>(byes) + k].team, alive[alive.size() - 1 - k].team});
  }
  return games;
}

// Appends one week per round to the season. The standings are taken once, before the first round,
// so play-off results change neither the seeds nor who is at home in the final.
void PlayPlayoffs(SimulatedSeason& season, const LeagueRatings& ratings, Rng& rng) {
  const std::vector<Standing> standings = RegularSeasonStandings(season);
  std::array<std::vector<Standing>, 2> alive = {
      ConferenceSeeds(standings, 0, season.shape.playoff_seeds),
      ConferenceSeeds(standings, 1, season.shape.playoff_seeds)};
  // The number of rounds must fit the number of seeds, because the last round takes the front club
  // of each conference. Seven seeds shrink to 4, 2 and 1, so the final is round 4.
  for (int round = 1; round <= season.shape.playoff_rounds; ++round) {
    WeekMatchups week;
    if (round < season.shape.playoff_rounds) {
      // Fourteen clubs: the top seed waits out the first round (twelve: the
      // top two); then four, then two remain in each conference.
      const int byes = round == 1 ? 8 - season.shape.playoff_seeds : 0;
      for (const std::vector<Standing>& conference : alive) {
        const std::vector<Matchup> games = BracketRound(conference, byes);
        week.insert(week.end(), games.begin(), games.end());
      }
    } else {
      // The final: the champion of the better record at home.
      const bool first_ahead = Ahead(alive[0].front(), alive[1].front());
      week.push_back(first_ahead ? Matchup{alive[0].front().team, alive[1].front().team}
                                 : Matchup{alive[1].front().team, alive[0].front().team});
    }
    // The real games are counted before the week is padded to the league's slots, so the search
    // for losers below does not read the padding.
    const std::size_t games = week.size();
    week.resize(static_cast<std::size_t>(season.shape.league.slots));
    // The three tables grow together, so w indexes all of them. This has to happen before
    // PlayWeek, which reads schedule[w] and assigns to lines[w] and results[w].
    season.schedule.push_back(week);
    season.lines.emplace_back();
    season.results.emplace_back();
    const std::size_t w = season.schedule.size() - 1;
    PlayWeek(season, w, ratings, rng);
    // The losers leave; the winners keep their seeds.
    for (std::vector<Standing>& conference : alive) {
      // A club with a bye is in no game and so stays. Erasing keeps the order, so the next round
      // pairs by the seeds still left: if 7, 3 and 4 win, 1 meets 7 and 3 meets 4.
      std::erase_if(conference, [&](const Standing& club) {
        for (std::size_t slot = 0; slot < games; ++slot) {
          const Matchup& game = season.schedule[w][slot];
          const GameResult& result = season.results[w][slot];
          const int loser = result.home.points > result.visitor.points ? game.visitor : game.home;
          if (loser == club.team) return true;
        }
        return false;
      });
    }
  }
}

}  // namespace

SimulatedSeason SimulateSeason(const SeasonShape& shape, const LeagueRatings& ratings, Rng& rng) {
  SimulatedSeason season;
  season.shape = shape;
  season.schedule = shape.league == kClassicLeague ? MakeSeasonSchedule(rng)
                                                   : MakeModernSchedule(shape.regular_weeks, rng);
  // The outer tables need their full size first, since PlayWeek fills entry w but does not add it.
  season.lines.resize(season.schedule.size());
  season.results.resize(season.schedule.size());
  for (std::size_t w = 0; w < season.schedule.size(); ++w) PlayWeek(season, w, ratings, rng);
  if (shape.playoff_rounds > 0) PlayPlayoffs(season, ratings, rng);
  return season;
}

std::string DemoFormula(int week) {
  // Weeks 1 to 5 are topped up from last season to six in all: week 1 takes 5 weeks, week 5 takes
  // 1. From week 6 on last season is switched off.
  const bool early = week < 6;
  return JoinFormula({.window_mode = '1',
                      .last_season = early,
                      .last_season_weeks = early ? 6 - week : 0,
                      .history = true,
                      .history_seasons = 10,  // the last ten seasons of history
                      .adjusted = true});
}

// Each limit cuts off its own kind of line, so a half-played season can list matchups for weeks
// that have no scores yet. Lines past a limit stay as EmptySchedule made them.
std::vector<std::string> SeasonScheduleLines(const SimulatedSeason& season, int matchup_weeks,
                                             int scored_weeks, int lined_weeks, int formula_weeks) {
  const League& league = season.shape.league;
  std::vector<std::string> lines = EmptySchedule(league);
  const auto set = [&lines](int line, std::string text) {
    lines[static_cast<std::size_t>(line - 1)] = std::move(text);
  };
  for (int week = 1; week <= static_cast<int>(season.schedule.size()); ++week) {
    const auto w = static_cast<std::size_t>(week - 1);
    // Fresh arrays for every week keep a short week from inheriting entries of the week before in
    // its unused slots.
    Matchups matchups{};
    SidesLineGroups sides{};
    Totals totals{};
    Scores scores{};
    for (std::size_t slot = 0; slot < season.schedule[w].size(); ++slot) {
      matchups[slot] = season.schedule[w][slot];
      sides[slot] = season.lines[w][slot].sides;
      totals[slot] = season.lines[w][slot].total_tenths;
      scores[slot] = {season.results[w][slot].home.points, season.results[w][slot].visitor.points};
    }
    if (week <= matchup_weeks) set(MatchupLine(week), JoinMatchups(league, matchups));
    if (week <= lined_weeks) {
      set(SidesLine(week), JoinSides(league, sides));
      set(TotalsLine(week), JoinTotals(league, totals));
    }
    if (week <= scored_weeks) set(ScoresLine(week), JoinScores(league, scores));
  }
  // Formulas do not depend on the games, so this loop runs to its own limit and not to the length
  // of the schedule.
  for (int week = 1; week <= formula_weeks; ++week)
    set(FormulaLine(league, week), DemoFormula(week));
  return lines;
}

// Passes the same week count for all four limits, so the history gets matchups, lines, scores and
// formulas for the same weeks.
std::vector<std::string> SeasonHistoryBlock(const SimulatedSeason& season) {
  const int weeks = season.shape.Weeks();
  return HistoryBlockFromSchedule(season.shape.league,
                                  SeasonScheduleLines(season, weeks, weeks, weeks, weeks));
}
