#pragma once
// The handicapping engine: from a season's statistics to predicted scores,
// the computer's picks and the grades of picks.
//
// Index
//   Statistics      window modes, LoadMatchupStats, TeamPoints
//   Missing stats   the notice text and the hook the shell fills
//   Prediction      PredictionString, PredictionFormula, adjustments, PredictGame
//   Computer picks  ComputerFormula, DecidePick, MakeComputerPicks, StoreComputerPicks
//   Grading         PickGrade, GradePicksLine, GradeGame, GradeWeek, WinPercentage
//
// The engine reads the season files afresh at every call and keeps nothing
// between calls. Functions that read files return seasondb's Result: a
// screen answers a FileError with StopOnFileError (or OrStop). The one
// failure the engine answers itself is missing statistics, reported through
// the hook below and then treated as "no prediction".
//
// Records and lines are seasondb's: StatRecord (stat_file.h), the widths of
// the team table (StatWidths in team_table.h), ScheduleWeek, Matchup, Sides,
// Score and PredictionFormula (schedule_file.h).

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "seasondb/seasondb.h"

// --- Statistics ------------------------------------------------------------------

// Widths of fields 2 to 26 of a statistics line (index k - 1 for statistic
// k), as the team table's prompt digits give them.
using StatFieldWidths = std::array<int, kStatPromptCount>;

// Per-game expected points of one team, the rushing and passing points
// already scaled by the opponent's defensive ranks.
struct PointComponents {
  double passing = 0.0;
  double rushing = 0.0;
  double kicking = 0.0;
  double other = 0.0;

  // other + passing + rushing + kicking, added in that order.
  double Score() const { return other + passing + rushing + kicking; }
};

// The opponent-rank scaling over a league of N teams: a rank r below 11
// takes (11 - r) x 5 % off (rank 1: 50 %), a rank r past N - 10 adds
// (r - (N - 10)) x 5 % (the last rank: 50 %), the ranks between leave the
// points alone.
double ScaleByRank(const League& league, double points, int rank);

// The four components of team X against opponent Y, the rushing points
// scaled by Y's defensive run rank and the passing points by its defensive
// pass rank. A component whose divisor is 0 (games, completions, rushing
// attempts, touchdowns) is 0.
PointComponents TeamPoints(const League& league, const StatRecord& x, const StatRecord& y);

// The longest window a mode letter names, in either league.
inline constexpr int kMaxWindowWeeks = 21;

// Span of weeks read for a prediction of week a: "1" is the season to date
// through week a - 1; "A" to "U" are the n = 1 to 21 weeks a - n to a - 1.
// Any other character (a new season's formula holds "0") reads as "1".
int WindowWeeks(char mode);
// The mode of n weeks: "A" for 1 up to "U" for 21 (more is 21; 0 is "1").
char WindowModeForWeeks(int n);

// The home and visiting record slots of one game.
struct MatchupStats {
  StatRecord home;
  StatRecord visitor;
};

// Fills the slots for a prediction of week `week` from the lines of one
// statistics file (an empty span stands for a missing file).
// - A windowed record is the end line less the start line for the running
//   totals; its four ranks are the end line's.
// - A window that reaches back to week 1 or before takes the team's last n
//   entered weeks of the file instead (the season to date of its last
//   entered week when fewer are entered).
// A team whose record is missing is reported through ReportMissingStats
// (named from the team table lines `team_table`) and its slot's field 1 is
// 0; when the home team is missing the visitor is not loaded and keeps what
// `slots` held.
void LoadMatchupStats(const League& league, char mode, int week, int home_team, int visiting_team,
                      std::span<const std::string> stat_lines, const StatFieldWidths& widths,
                      std::span<const std::string> team_table, MatchupStats& slots);
// The same over a statistics file read as one text, walking only to the
// lines it needs.
void LoadMatchupStats(const League& league, char mode, int week, int home_team, int visiting_team,
                      LineIndex& stat_lines, const StatFieldWidths& widths,
                      std::span<const std::string_view> team_table, MatchupStats& slots);

// --- Missing statistics ----------------------------------------------------------

// The text of the missing-statistics notice for a team whose name line is
// `team_name` and week `week`.
std::string MissingStatsMessage(std::string_view team_name, int week);

// What the engine hands to the hook: the week and team, the team's name
// line and the whole message text.
struct MissingStatsReport {
  int week = 0;
  int team = 0;
  std::string team_name;
  std::string message;
};

// The shell installs a hook that shows the "DATA ERROR" message box at
// (200, 180) with the message; tests install one that records the calls.
// Without a hook the message goes to standard error. Returns the hook that
// was installed before.
using MissingStatsHook = std::function<void(const MissingStatsReport&)>;
MissingStatsHook SetMissingStatsHook(MissingStatsHook hook);

// Reports team `team` (its name line `team_name`) through the hook.
void ReportMissingStats(int week, int team, std::string_view team_name);

// --- Prediction ----------------------------------------------------------------

// 20 characters: four pairs of two-digit scores (home, then visitor) and
// four unused zeros. A pair "0000" is a prediction not made.
using PredictionString = std::string;
inline constexpr std::string_view kNoPrediction = "00000000000000000000";

enum class Prediction { Computer = 0, LastSeason = 1, History = 2, Adjusted = 3 };

struct PredictedScore {
  int home = 0;
  int visitor = 0;
};

// The four characters of one prediction ("0000" where the string is short).
std::string PredictionText(std::string_view prediction, Prediction which);
// Its scores, when it was made (not "0000").
std::optional<PredictedScore> PredictionPair(std::string_view prediction, Prediction which);

// A score rounded to the nearest whole number, halves away from zero, and
// kept within 0..99 so that it always fills exactly two characters.
int RoundScore(double score);
// RoundScore as two digits.
std::string ScoreText(double score);

// The personnel items of one team's part of an adjustment record, in record
// order: item k (1..11) is characters 2k - 1 and 2k of the part.
// - DirectionDigit: "0" + n raises the score by n %, "1" + n lowers it by
//   n %; any other direction leaves it;
// - TwoDigits: n up to the limit raises it by n %, 50 + n lowers it by n %.
// `limit` is the largest percentage either way the adjustment screen offers.
enum class ItemKind { DirectionDigit, TwoDigits };
struct PersonnelItem {
  std::string_view key;  // the item's name in the record layout
  ItemKind kind = ItemKind::DirectionDigit;
  int limit = 0;
};
inline constexpr int kPersonnelItems = 11;
inline constexpr std::array<PersonnelItem, kPersonnelItems> kPersonnelItemTable = {{
    {"head_coach", ItemKind::DirectionDigit, 5},
    {"off_coord", ItemKind::DirectionDigit, 5},
    {"def_coord", ItemKind::DirectionDigit, 5},
    {"moral", ItemKind::TwoDigits, 15},
    {"qb", ItemKind::TwoDigits, 20},
    {"ol", ItemKind::TwoDigits, 15},
    {"rb", ItemKind::TwoDigits, 10},
    {"re", ItemKind::TwoDigits, 10},
    {"dl", ItemKind::DirectionDigit, 5},
    {"lb", ItemKind::DirectionDigit, 5},
    {"se", ItemKind::DirectionDigit, 5},
}};

// Applies an adjustment record to the home score pa and the visiting score
// pb: the eleven home items in record order, the eleven visiting items, then
// field condition (0..3 adds that many points to both, 4..9 takes d - 3
// away), home field (tenths to pa), team trend (tenths to the team it names)
// and weather (tenths off both).
void ApplyAdjustments(const AdjustmentRecord& record, double& pa, double& pb);

struct HistoryAverage {
  double home = 0.0;
  double visitor = 0.0;
  int meetings = 0;
};

// Average score of the past meetings with `home_team` at home against
// `visiting_team` in the last `seasons` seasons of the history file (all
// of them when it holds fewer). Every meeting adds its score; one whose
// stored score is "0000" is no meeting. Nothing when none is found.
// `history` is the history file's text; its seasons are found from its end,
// block by block of 75 lines, and only the last `seasons` are looked at
// (lines before the first whole block, if any, belong to no season).
std::optional<HistoryAverage> AverageHistory(const League& league, std::string_view history,
                                             int seasons, int home_team, int visiting_team);

// The history file's season blocks from its end (last season first), its
// lines found as far back as they are asked for and kept, and the meetings
// of every pair summed over the last seasons once for each count of seasons
// asked: the predictions of one action walk the file once.
class HistoryBlocks {
 public:
  explicit HistoryBlocks(std::string_view history) : _lines(history) {}

  // The scores of every meeting of one pair (home team first).
  struct PairSums {
    int home = 0;
    int visitor = 0;
    int meetings = 0;
  };
  // The sums of the last `seasons` whole seasons, pair (h, v) at
  // h * (kMaxTeams + 1) + v.
  std::span<const PairSums> SumsOver(const League& league, int seasons);

 private:
  // Adds the meetings of whole block `back` to `sums`.
  void AddSeason(const League& league, int back, std::span<PairSums> sums) const;
  // Block `back` from the end (0: last season) is whole in the file.
  bool Whole(int back);
  // Lines of a whole block: the matchups and the scores of week w (1..25).
  std::string_view Matchups(int back, int week) const;
  std::string_view Scores(int back, int week) const;

  BackwardLines _lines;
  std::vector<std::string_view> _last_first;  // the file's lines from its last one back
  struct Summed {
    int seasons = 0;
    std::vector<PairSums> sums;
  };
  std::vector<Summed> _summed;
};
std::optional<HistoryAverage> AverageHistory(const League& league, HistoryBlocks& history,
                                             int seasons, int home_team, int visiting_team);

// What the predictions of one action of the user read (a week's picks, a
// report, one week of a backtest): each file is read the first time a
// prediction of the action needs it, in the order a lone prediction reads
// them, and kept for the rest of the action, so that no file is read twice
// and every prediction of the action sees the same files. The next action
// takes a new one and so reads afresh what another program wrote.
class PredictionReads {
 public:
  // The team table's lines.
  [[nodiscard]] Result<std::span<const std::string_view>> TeamTable();
  // The statistics widths of the team table (read first).
  const StatFieldWidths& Widths();
  // The statistics file of the table's season (`last_season`: of the
  // season before). A missing file of last season reads as an empty one.
  [[nodiscard]] Result<LineIndex*> Statistics(bool last_season);
  [[nodiscard]] Result<HistoryBlocks*> History();
  [[nodiscard]] Result<LineIndex*> Schedule();

 private:
  struct Kept {
    FileText text;
    LineIndex lines;
    bool read = false;
  };
  // Reads `kept` from the file that `path` names, unless it was read.
  template <typename Path>
  [[nodiscard]] Result<Kept*> Read(Kept& kept, const Path& path, bool may_be_missing);

  Kept _table;
  std::optional<StatFieldWidths> _widths;
  Kept _statistics;
  Kept _last_season;
  Kept _history;
  std::optional<HistoryBlocks> _history_blocks;
  Kept _schedule;
};

// Predicts one game of week `week` (1..W) in up to four ways, as the
// formula (seasondb's PredictionFormula) asks; its counts of 0 mean 5. Reads the
// team table, this and last season's statistics, the history file and the
// schedule, through `reads` when the prediction is one of an action's;
// writes nothing. Missing statistics (a missing file of last
// season among them) are reported through the hook and end the prediction
// with what it has so far. Weeks or teams out of range predict nothing.
[[nodiscard]] Result<PredictionString> PredictGame(const League& league, int week, int home_team,
                                                   int visiting_team,
                                                   const PredictionFormula& formula);
[[nodiscard]] Result<PredictionString> PredictGame(const League& league, PredictionReads& reads,
                                                   int week, int home_team, int visiting_team,
                                                   const PredictionFormula& formula);

// --- Computer picks ------------------------------------------------------------

// Three characters: the team picked against the spread ("00" none), then
// "0" no totals pick, "1" over, "2" under.
using PickField = std::string;
inline constexpr std::string_view kNoPick = "000";

// The formula the computer predicts week `week` with: "100011000" from week
// 6 on; before that it adds last season's statistics over 6 - week weeks.
PredictionFormula ComputerFormula(int week);

// One game's slot of the schedule: its teams, sides and total (tenths).
struct GameLine {
  Matchup matchup;
  Sides sides;
  int total_tenths = 0;
};
GameLine GameLineOf(const ScheduleWeek& week, int slot);

// The computer's decision for one game of week `week` from its prediction
// string R (made with ComputerFormula). Side and total values are summed
// over the predictions used that were made, and a sum must lie strictly
// beyond the strength factor / 10. Week 1 is never picked, nor a game
// without line and total or without any prediction.
PickField DecidePick(int week, std::string_view prediction, const GameLine& game,
                     const StrengthFactors& factors);

// One game of MakeComputerPicks as the picks screen draws it.
struct ComputerGamePick {
  int slot = 0;  // 1..S
  GameLine game;
  PredictionString computer;  // R1, made with ComputerFormula(week)
  // R2, made with the week's own formula; not made when R1 is 20 zeros.
  std::optional<PredictionString> week_formula;
  PickField field = PickField(kNoPick);
};

struct ComputerWeekPicks {
  int week = 0;
  PredictionFormula formula;  // the week's own formula
  StrengthFactors factors;
  std::vector<ComputerGamePick> games;  // the slots with a home team, in slot order
  std::string picks_line;               // 3 S characters; "000" in every slot not picked
};

// Predicts and decides every game of week `week` (1..W). Week 1 is
// predicted but not picked; a week outside 1..W has no games. `on_game`,
// when given, is called as soon as each game is decided, so that a screen
// can draw it before the next game's notices come.
using GameDecided = std::function<void(const ComputerWeekPicks&, const ComputerGamePick&)>;
[[nodiscard]] Result<ComputerWeekPicks> MakeComputerPicks(const League& league, int week,
                                                          const GameDecided& on_game = {});

// Replaces line `week` (1..W) of com_pick.dat with the 3 S-character
// `picks_line` through temp.dat in the working folder; every other line
// stays as it was. A week outside 1..W or a line of another length is
// refused (false) and nothing is written.
[[nodiscard]] Result<bool> StoreComputerPicks(const League& league, int week,
                                              std::string_view picks_line);

// --- Grading ---------------------------------------------------------------------

enum class Grade { None, Win, Loss, Tie };

struct PickGrades {
  Grade ats = Grade::None;
  Grade ou = Grade::None;
};

// The week view shows no grade for a side pick of a team that plays in
// neither seat of the game; the season counts take it as a loss.
enum class GradeView { Week, Season };

// Grades a PickField against a game and its final score. A game whose score
// is not entered ("0000") is not graded.
PickGrades PickGrade(std::string_view pick, const GameLine& game, const Score& score,
                     GradeView view);

struct GradeCounts {
  int ats_wins = 0;
  int ats_losses = 0;
  int ats_ties = 0;
  int ou_wins = 0;
  int ou_losses = 0;
  int ou_ties = 0;

  void Add(const PickGrades& grades);
  void Add(const GradeCounts& other);
};

struct WeekGrades {
  SlotArray<PickGrades> games{};  // slot g at index g - 1, the week's S slots
  GradeCounts counts;
  // Some slot holds a pick on a game whose score is not entered.
  bool incomplete = false;
};

// Grades a picks line against a week of the schedule (its league's S
// slots): the computer's picks and the pool members' alike. Empty slots are
// passed over.
WeekGrades GradePicksLine(const ScheduleWeek& week, std::string_view picks_line, GradeView view);

// The week view of the computer's pick of slot `slot` (1..S) of week `week`.
[[nodiscard]] Result<PickGrades> GradeGame(const League& league, int week, int slot);

// The computer's picks of week `week` graded and counted; by default with
// the season's rule for a team that plays in neither seat.
[[nodiscard]] Result<WeekGrades> GradeWeek(const League& league, int week,
                                           GradeView view = GradeView::Season);

enum class PercentageOf { Spread, Totals };

// "70.0% Wins against the Spread": wins / (wins + losses), ties left out,
// cut to one decimal with at least two digits before the point. Nothing
// when no pick was decided.
std::optional<std::string> WinPercentage(int wins, int losses, PercentageOf of);

// A grade as the results screens write it: "WIN", "LOSE", "TIE", or empty.
const char* GradeText(Grade grade);
// The ATS or the O/U counts as "wins - losses - ties".
std::string AtsCountsText(const GradeCounts& counts);
std::string OuCountsText(const GradeCounts& counts);
