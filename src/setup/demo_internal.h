#pragma once
// The season simulator behind `gzr-setup --demo`: a league of 30 clubs of
// different strengths, their schedules, games, lines, statistics, past
// seasons and a small pool. Every draw comes from one seeded generator of
// our own, in a fixed order, so a seed always gives the same files on every
// machine and library. Integer arithmetic only, for the same reason.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "seasondb/schedule_file.h"
#include "seasondb/team_table.h"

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

// --- The league ---------------------------------------------------------------

inline constexpr int kSeasonWeeks = 17;  // weeks of a regular season
inline constexpr int kDivisionSize = 6;  // five divisions of six clubs
inline constexpr int kDivisionCount = kTeamCount / kDivisionSize;
inline constexpr int kHistorySeasons = 27;  // past seasons of the demo history
inline constexpr int kDemoWeeksPlayed = 8;  // scores and statistics entered
inline constexpr int kDemoWeeksLined = 9;   // sides and totals entered

// Club n's division (0 .. 4): clubs 1-6 form the first, 7-12 the second...
constexpr int DivisionOf(int team) {
  return (team - 1) / kDivisionSize;
}

struct TeamRating {
  int offense_tenths = 0;  // points a game above an average attack, in tenths
  int defense_tenths = 0;  // points a game kept below an average defence
  int pass_percent = 60;   // share of plays and touchdowns through the air
};
using LeagueRatings = std::array<TeamRating, kTeamCount>;  // club n at n - 1

LeagueRatings InitialRatings(Rng& rng);
// Clubs keep part of their strength from one season to the next.
LeagueRatings NextSeasonRatings(const LeagueRatings& ratings, Rng& rng);

// --- Schedules ----------------------------------------------------------------

using WeekMatchups = std::array<Matchup, kGameSlots>;
using SeasonSchedule = std::array<WeekMatchups, kSeasonWeeks>;  // week w at w - 1

// Seventeen weeks of 15 games, every club once a week: each division plays
// two rounds among itself (home and away), the other seven weeks cross
// divisions without a pair meeting twice.
SeasonSchedule MakeSeasonSchedule(Rng& rng);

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
  SeasonSchedule schedule{};
  std::array<std::array<GameResult, kGameSlots>, kSeasonWeeks> results{};
  std::array<std::array<GameLine, kGameSlots>, kSeasonWeeks> lines{};
};
SimulatedSeason SimulateSeason(const LeagueRatings& ratings, Rng& rng);

// schedule.dat of the season: every week's matchups, the scores of weeks
// 1..scored_weeks, sides and totals of weeks 1..lined_weeks and the formula
// of weeks 1..formula_weeks; everything else the empty form.
std::vector<std::string> SeasonScheduleLines(const SimulatedSeason& season, int scored_weeks,
                                             int lined_weeks, int formula_weeks);

// The week's prediction formula as the demo sets it: early in the season the
// previous season's statistics of the last 6 - w weeks help; always the
// history of the last ten seasons and the week's adjustments.
std::string DemoFormula(int week);

// The statistics file with the season-to-date records and ranks of weeks
// 1..weeks_played; later weeks unentered.
std::vector<std::string> SeasonStatLines(const SimulatedSeason& season, int weeks_played);

// --- The pool -----------------------------------------------------------------

struct MemberFile {
  std::string name;  // as users.dat lists it
  std::string file_name;
  std::vector<std::string> lines;  // 25 week lines of 15 PickFields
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
DemoSeason MakeDemoSeason(std::uint64_t seed);
