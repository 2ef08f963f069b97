#pragma once
// The season simulator behind `gzr-setup --demo`: a league of 30 or 32 clubs
// of different strengths, their schedules, games, lines, statistics, past
// seasons and a small pool. Every draw comes from one seeded generator of
// our own, in a fixed order, so a seed always gives the same files on every
// machine and library. Integer arithmetic only, for the same reason.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "seasondb/league.h"
#include "seasondb/schedule_file.h"

// --- Random numbers -----------------------------------------------------------

// SplitMix64: small, fast and well mixed; its sequence is fixed by the seed.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  int Below(int n);                // 0 .. n - 1
  int Between(int low, int high);  // low .. high, both included
  bool Chance(int percent);        // true percent times in 100

 private:
  std::uint64_t state_ = 0;
};

// Fisher-Yates with our own generator: std::shuffle's use of a generator
// differs between standard libraries.
template <typename T>
void Shuffle(std::vector<T>& items, Rng& rng) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
    const int j = rng.Below(i + 1);
    std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
  }
}

// --- The league ---------------------------------------------------------------

// The classic demo season: 17 weeks, every club every week, no play-offs.
inline constexpr int kSeasonWeeks = 17;
inline constexpr int kDivisionSize = 6;  // five divisions of six clubs
inline constexpr int kDivisionCount = kClassicLeague.teams / kDivisionSize;
inline constexpr int kHistorySeasons = 27;  // past seasons of the demo history
inline constexpr int kDemoWeeksPlayed = 8;  // scores and statistics entered
inline constexpr int kDemoWeeksLined = 9;   // sides and totals entered

// The modern league: two conferences of four divisions of four clubs; 17
// regular weeks before 2021, 18 from then on, every club idle in one of
// them; then four play-off rounds of 14 clubs (12 before 2020).
inline constexpr int kModernDivisionSize = 4;
inline constexpr int kModernDivisionCount = kModernLeague.teams / kModernDivisionSize;
inline constexpr int kConferenceDivisions = 4;
inline constexpr int kPlayoffRounds = 4;

// Club n's division (0 .. 4): clubs 1-6 form the first, 7-12 the second...
constexpr int DivisionOf(int team) {
  return (team - 1) / kDivisionSize;
}
// Club n's division in the modern league (0 .. 7), and its conference (0, 1).
constexpr int ModernDivisionOf(int team) {
  return (team - 1) / kModernDivisionSize;
}
constexpr int ConferenceOf(int team) {
  return ModernDivisionOf(team) / kConferenceDivisions;
}

// The shape of a season of the league in `season_year`.
struct SeasonShape {
  League league = kClassicLeague;
  int regular_weeks = kSeasonWeeks;
  int playoff_rounds = 0;
  int playoff_seeds = 0;  // clubs of a conference in the play-offs
  int Weeks() const { return regular_weeks + playoff_rounds; }
};
SeasonShape SeasonShapeOf(const League& league, int season_year);

// The weeks of the demo season with scores and statistics, and with lines:
// half the regular season, and the week after.
int DemoWeeksPlayed(const SeasonShape& shape);
int DemoWeeksLined(const SeasonShape& shape);

struct TeamRating {
  int offense_tenths = 0;  // points a game above an average attack, in tenths
  int defense_tenths = 0;  // points a game kept below an average defence
  int pass_percent = 60;   // share of plays and touchdowns through the air
};
using LeagueRatings = std::vector<TeamRating>;  // club n at n - 1

LeagueRatings InitialRatings(int teams, Rng& rng);
// Clubs keep part of their strength from one season to the next.
LeagueRatings NextSeasonRatings(const LeagueRatings& ratings, Rng& rng);

// --- Schedules ----------------------------------------------------------------

// The league's S slots of a week; a slot without a game is an empty Matchup.
using WeekMatchups = std::vector<Matchup>;
using SeasonSchedule = std::vector<WeekMatchups>;  // week w at w - 1

// The classic season: seventeen weeks of 15 games, every club once a week:
// each division plays two rounds among itself (home and away), the other
// seven weeks cross divisions without a pair meeting twice.
SeasonSchedule MakeSeasonSchedule(Rng& rng);

// The modern regular season of `regular_weeks` (17 or 18) weeks of up to 16
// games. Every club plays every week but one: each division is idle in one
// of eight weeks from week 5 on, in which the others play 14 games. A
// division plays two rounds among itself (home and away); the other games
// cross divisions without a pair meeting twice.
SeasonSchedule MakeModernSchedule(int regular_weeks, Rng& rng);

// --- Games ------------------------------------------------------------------

// One club's figures in one game.
struct TeamGame {
  int pass_attempts = 0;
  int pass_completions = 0;
  int passing_yards = 0;
  int passing_touchdowns = 0;
  int interceptions = 0;
  int rushing_attempts = 0;
  int rushing_yards = 0;
  int rushing_touchdowns = 0;
  int fumbles = 0;
  int field_goals = 0;
  int points = 0;
};
struct GameResult {
  TeamGame home;
  TeamGame visitor;
};

// Per game, at most 47 passes, 47 runs, 450 passing and 400 rushing yards,
// 5 touchdowns, 4 field goals and 4 turnovers of each kind, hence at most 47
// points: 21 weeks of season totals always fit their statistics fields.
inline constexpr int kMaxPlays = 47;
inline constexpr int kMaxPassingYards = 450;
inline constexpr int kMaxRushingYards = 400;
inline constexpr int kMaxTouchdowns = 5;
inline constexpr int kMaxFieldGoals = 4;
inline constexpr int kMaxTurnovers = 4;

// The game's figures; never 0-0 and never a tie.
GameResult SimulateGame(const TeamRating& home, const TeamRating& visitor, Rng& rng);

// The points an average day brings a club against that opponent, in tenths.
int ExpectedPointsTenths(const TeamRating& attack, const TeamRating& defence, bool at_home);

struct GameLine {
  Sides sides{};
  int total_tenths = 0;  // 0: the total is off
};
// The sides and total a bookmaker would hang on the game: a spread in half
// points from the clubs' strengths (under one point is a pick'em), and now
// and then no total.
GameLine MakeGameLine(const TeamRating& home, const TeamRating& visitor, Rng& rng);

// --- A season ---------------------------------------------------------------

struct SimulatedSeason {
  SeasonShape shape;
  SeasonSchedule schedule;                       // shape.Weeks() weeks of S slots
  std::vector<std::vector<GameResult>> results;  // as the schedule
  std::vector<std::vector<GameLine>> lines;      // as the schedule
};
// The regular season and then, in the modern league, its play-offs: the
// division winners and the best other clubs of each conference, seeded by
// record, the better seed at home, the final between the two conference
// champions.
SimulatedSeason SimulateSeason(const SeasonShape& shape, const LeagueRatings& ratings, Rng& rng);

// schedule.dat of the season: the matchups of its weeks, the scores of weeks
// 1..scored_weeks, sides and totals of weeks 1..lined_weeks and the formula
// of weeks 1..formula_weeks; everything else the empty form. `matchup_weeks`
// leaves out the play-off rounds of a season still being played.
std::vector<std::string> SeasonScheduleLines(const SimulatedSeason& season, int matchup_weeks,
                                             int scored_weeks, int lined_weeks, int formula_weeks);

// The week's prediction formula as the demo sets it: early in the season the
// previous season's statistics of the last 6 - w weeks help; always the
// history of the last ten seasons and the week's adjustments.
std::string DemoFormula(int week);

// The statistics file with the season-to-date records and ranks of weeks
// 1..weeks_played, every club in every week (an idle club keeps its
// figures); later weeks unentered.
std::vector<std::string> SeasonStatLines(const SimulatedSeason& season, int weeks_played);

// The 75 lines the season leaves in the history file.
std::vector<std::string> SeasonHistoryBlock(const SimulatedSeason& season);

// --- The pool -----------------------------------------------------------------

struct MemberFile {
  std::string name;  // as users.dat lists it
  std::string file_name;
  std::vector<std::string> lines;  // 25 week lines of S PickFields
};
struct DemoPool {
  std::vector<std::string> member_list;  // users.dat
  std::vector<MemberFile> members;
};
// A few members with picks for the weeks that have lines.
DemoPool MakeDemoPool(const SimulatedSeason& season, Rng& rng);

// --- The whole demo -------------------------------------------------------------

struct DemoSeason {
  std::vector<std::string> schedule;        // schedule.dat
  std::vector<std::string> current_stats;   // SeasonCode + "_stat.dat"
  std::vector<std::string> previous_stats;  // the file of SeasonYear - 1
  std::vector<std::string> history;         // 27 seasons, the last SeasonYear - 1
  DemoPool pool;
};
// The classic demo is the same for every year; the modern one follows the
// year's season lengths and play-off format, the past seasons theirs.
DemoSeason MakeDemoSeason(const League& league, int season_year, std::uint64_t seed);
