// The analysis screens (graphic comparison, past match-ups, power ratings,
// team progress) run in the real program on installations made here, with
// pixels of their shots checked.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "seasondb/seasondb.h"
#include "shell/installation.h"
#include "shell/screen_check.h"
#include "shell/script_steps.h"

namespace fs = std::filesystem;

namespace {

// Analyze, then its column's rows.
constexpr const char* kComparison = "click 280 20\nclick 280 60\n";
constexpr const char* kPastHistory = "click 280 20\nclick 280 100\n";
constexpr const char* kPowerRatings = "click 280 20\nclick 280 140\n";
constexpr const char* kTeamProgress = "click 280 20\nclick 280 180\n";
// Week selector buttons and EXIT.
constexpr const char* kWeek1 = "click 220 60\n";
constexpr const char* kWeek8 = "click 321 60\n";

using F = StatField;

// A record of week `week` with the given fields, the rest zeros.
std::string Record(int week, std::initializer_list<std::pair<F, int>> fields) {
  StatRecord record;
  record[F::Week] = week;
  for (const auto& [field, value] : fields) record[field] = value;
  return JoinStatRecord(record);
}

class AnalysisViews : public ::testing::Test {
 protected:
  void SetUp() override { shots_ = install_.Dir() / "shots"; }
  RgbImage Shot(const std::string& name) const {
    return ReadPng((shots_ / (name + ".png")).string());
  }
  RunResult Run(const std::string& script) {
    return RunGzr(install_, script, shots_, "2001-10-20");
  }
  // Week 8, game 1: team 1 at home against team 2; game 2: 3 against 4.
  void SetWeek8Games() const {
    install_.SetLine("data/schedule.dat", 8, "01020304" + std::string(52, '0'));
  }
  void SetStats(int team, int week, const std::string& record) const {
    install_.SetLine("data/01_stat.dat", StatLine(kClassicLeague, team, week), record);
  }

  Installation install_;
  fs::path shots_;
};

// --- Graphic comparison ------------------------------------------------------------

TEST_F(AnalysisViews, ComparisonDrawsFiguresAndBarsOfBothHalves) {
  SetWeek8Games();
  SetStats(1, 8,
           Record(8, {{F::Games, 7},
                      {F::PassAttempts, 300},
                      {F::RushingAttempts, 200},
                      {F::PassCompletions, 18},
                      {F::PassingYards, 205},
                      {F::OffensiveRunRank, 12},
                      {F::PointsScored, 175}}));
  // The visitor has figures but no game yet: its per-game figures divide by 0.
  SetStats(2, 8,
           Record(8, {{F::Games, 0},
                      {F::PassAttempts, 50},
                      {F::RushingAttempts, 50},
                      {F::InterceptionsThrown, 3},
                      {F::PointsAllowed, 40}}));
  const RunResult run =
      Run(std::string(kPastTitle) + kComparison + kWeek8 + "shot board\n" +
          "click 100 470\nclick 480 415\n" +  // an empty row, the outline
          "click 100 10\nshot game\nclick 5 5\n" + "click 530 415\n" + kSelectorExit + kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  const RgbImage board = Shot("board");
  EXPECT_TRUE(TextAt(board, 420, 60, "Use the MOUSE to select a game", 14, TextStyle::Standard));
  EXPECT_EQ(ColourAt(board, 495, 425), 7) << "DONE button";

  const RgbImage game = Shot("game");
  // Passes and runs 300 : 200 give a blue bar of 90 and a light blue one of 60.
  EXPECT_EQ(ColourAt(game, 236, 48), 1);
  EXPECT_EQ(ColourAt(game, 244, 48), 9);
  EXPECT_EQ(ColourAt(game, 298, 48), 9);
  EXPECT_EQ(ColourAt(game, 303, 48), 0);
  EXPECT_TRUE(TextAt(game, 152, 35, "60.0%", 15, TextStyle::Standard));
  EXPECT_TRUE(TextAt(game, 242, 35, "40.0%", 15, TextStyle::Standard));
  // 205 yards on 18 completions: 11.3 and a green bar of 43.
  EXPECT_TRUE(TextAt(game, 152, 105, "11.3", 0, TextStyle::Standard));
  EXPECT_EQ(ColourAt(game, 191, 118), 2);
  EXPECT_EQ(ColourAt(game, 196, 118), 0);
  // Run rank 12: the text and a dark grey bar of 60.
  EXPECT_TRUE(TextAt(game, 152, 270, "12", 15, TextStyle::Standard));
  EXPECT_EQ(ColourAt(game, 207, 282), 8);
  EXPECT_EQ(ColourAt(game, 213, 282), 0);
  // Points 175 in 7 games: 25.0 and a cyan bar of 75.
  EXPECT_TRUE(TextAt(game, 152, 235, "25.0", 15, TextStyle::Standard));
  EXPECT_EQ(ColourAt(game, 222, 240), 3);
  // The visitor's interceptions per game divide by 0: "0" and no bar.
  EXPECT_TRUE(TextAt(game, 472, 175, "0", 15, TextStyle::Standard));
  EXPECT_EQ(ColourAt(game, 490, 185), 0);
  EXPECT_EQ(ColourAt(game, 471, 185), 0);
  // Points allowed by the opponent in the left half are per the visitor's own games.
  EXPECT_TRUE(TextAt(game, 152, 250, "0", 15, TextStyle::Standard));
  // Labels, the names and the closing line.
  EXPECT_TRUE(TextAt(game, 2, 50, "Allowed by oppenent", 3, TextStyle::Standard));
  EXPECT_TRUE(TextAt(game, 322, 330, "Defensive Pass Rank", 3, TextStyle::Standard));
  EXPECT_TRUE(
      TextAt(game, 200, 400, "Click either MOUSE button when done", 12, TextStyle::Standard));
  EXPECT_EQ(ColourAt(game, 320, 200), 8) << "the dotted middle line";
}

TEST_F(AnalysisViews, ComparisonNoticesReturnToTheMenu) {
  SetWeek8Games();
  SetStats(1, 8, Record(8, {{F::Games, 7}, {F::PassAttempts, 300}}));
  // Week 1: the notice, then the main menu as it was before the screen.
  RunResult run = Run(std::string(kPastTitle) + "shot menu\n" + kComparison + kWeek1 +
                      "shot week1\nkey Enter\nshot after_week1\n" + kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  const RgbImage menu = Shot("menu");
  EXPECT_NE(Shot("week1").rgb, menu.rgb) << "the week-1 notice is shown";
  EXPECT_EQ(Shot("after_week1").rgb, menu.rgb) << "back in the main menu";

  // Game 2 has no statistics at all: the notice, then the menu.
  run = Run(std::string(kPastTitle) + "shot menu\n" + kComparison + kWeek8 +
            "click 100 40\nshot missing\nkey Enter\nshot after_missing\n" + kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_NE(Shot("missing").rgb, Shot("menu").rgb) << "the missing-statistics notice";
  EXPECT_EQ(Shot("after_missing").rgb, Shot("menu").rgb) << "back in the main menu";
}

// --- Past match-ups --------------------------------------------------------------------

// Three past seasons (1998 to 2000) with meetings of team 1 at home against
// team 2, one of them at the other venue and one never scored.
void MakeHistory(const Installation& install) {
  std::vector<std::string> history;
  const auto block =
      [&](const std::vector<std::tuple<int, std::string, std::string, std::string>>& games) {
        std::vector<std::string> lines(75);
        for (int w = 1; w <= 25; ++w) {
          lines[static_cast<std::size_t>(w - 1)] = std::string(60, '0');
          lines[static_cast<std::size_t>(24 + w)] = std::string(60, '0');
          lines[static_cast<std::size_t>(49 + w)] = std::string(90, '0');
        }
        for (const auto& [week, matchup, score, sides] : games) {
          lines[static_cast<std::size_t>(week - 1)].replace(0, 4, matchup);
          lines[static_cast<std::size_t>(24 + week)].replace(0, 4, score);
          lines[static_cast<std::size_t>(49 + week)].replace(0, 6, sides);
        }
        history.insert(history.end(), lines.begin(), lines.end());
      };
  block({{3, "0102", "2410", "035000"}});
  block({{5, "0201", "3003", "000000"}, {6, "0102", "0000", "000000"}});
  block({{7, "0102", "1721", "000065"}, {9, "0102", "3124", "000000"}});
  install.WriteLines("data/history.dat", history);
}

TEST_F(AnalysisViews, PastMatchupsListMeetingsOfTheLastYearsAsked) {
  SetWeek8Games();
  MakeHistory(install_);
  // 0 and 4 years are asked again; 3 searches every season.
  const RunResult run = Run(std::string(kPastTitle) + kPastHistory + kWeek8 + "shot list\n" +
                            "click 100 10\nshot prompt\ntype 0\nkey Enter\ntype 4\nkey Enter\n" +
                            "type 3\nkey Enter\nshot meetings\nclick 5 5\n" + "click 465 465\n" +
                            kSelectorExit + kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  EXPECT_TRUE(TextAt(Shot("list"), 290, 100, "Use the MOUSE to pick the game you wish to research.",
                     14, TextStyle::Standard));
  const RgbImage meetings = Shot("meetings");
  // 1998 week 3: home favoured by 3.5, its score in light red.
  EXPECT_TRUE(TextAt(meetings, 0, 60, "1998", 15, TextStyle::Standard));
  EXPECT_TRUE(TextAt(meetings, 35, 60, "03", 15, TextStyle::Standard));
  EXPECT_TRUE(TextAt(meetings, 55, 60, "24", 12, TextStyle::Standard));
  EXPECT_TRUE(TextAt(meetings, 75, 60, "10", 9, TextStyle::Standard));
  EXPECT_TRUE(TextAt(meetings, 95, 60, "03.5", 10, TextStyle::Standard));
  EXPECT_EQ(ColourAt(meetings, 70, 77), 8) << "rule under the first meeting";
  // The other venue and the unscored game are passed over: 2000 comes next.
  EXPECT_TRUE(TextAt(meetings, 0, 75, "2000", 15, TextStyle::Standard));
  EXPECT_TRUE(TextAt(meetings, 55, 75, "17", 9, TextStyle::Standard));
  EXPECT_TRUE(TextAt(meetings, 75, 75, "21", 12, TextStyle::Standard));
  EXPECT_TRUE(TextAt(meetings, 95, 75, "06.5", 10, TextStyle::Standard));
  EXPECT_TRUE(TextAt(meetings, 0, 90, "2000", 15, TextStyle::Standard));
  EXPECT_TRUE(TextAt(meetings, 55, 90, "31", 9, TextStyle::Standard));
  EXPECT_FALSE(TextAt(meetings, 0, 105, "2000", 15, TextStyle::Standard));
  // Home 24, 17, 31 average 24; visiting 10, 21, 24 average 18.33, shown 18.
  EXPECT_TRUE(TextAt(meetings, 0, 370, "Home Team average score - 24", 11, TextStyle::Standard));
  EXPECT_TRUE(
      TextAt(meetings, 210, 370, "Visiting Team average score - 18", 3, TextStyle::Standard));
  EXPECT_TRUE(TextAt(meetings, 440, 370, "Average Total score is - 42", 10, TextStyle::Standard));
  EXPECT_TRUE(TextAt(meetings, 170, 465, "Click either MOUSE BUTTON to continue.", 12,
                     TextStyle::Standard));
}

// Pixels other than black in a rectangle of a shot (corners inclusive).
int LitPixels(const RgbImage& shot, int colour, int x1, int y1, int x2, int y2) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) count += ColourAt(shot, x, y) == colour ? 1 : 0;
  }
  return count;
}

TEST_F(AnalysisViews, LongNamesAndWholeSharesStayInTheirPlaces) {
  SetWeek8Games();
  MakeHistory(install_);
  const std::string long_home = "Port Ellis Harbour Harpooners";
  const std::string long_visitor = "Copper Canyon Desert Scorpions of the West";
  install_.SetLine("data/football.dat", 26, long_home);
  install_.SetLine("data/football.dat", 27, long_visitor);
  // Every play of the home team a pass: a share of exactly 1, its rest 0.
  SetStats(1, 8, Record(8, {{F::Games, 7}, {F::PassAttempts, 300}}));
  SetStats(2, 8, Record(8, {{F::Games, 7}, {F::PassAttempts, 250}}));
  const RunResult run = Run(std::string(kPastTitle) + kPastHistory + kWeek8 + "click 100 10\n" +
                            "type 3\nkey Enter\nshot meetings\nclick 5 5\nclick 465 465\n" +
                            kSelectorExit + kComparison + kWeek8 + "click 100 10\nshot game\n" +
                            "click 5 5\nclick 530 415\n" + kSelectorExit + kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  const RgbImage meetings = Shot("meetings");
  EXPECT_GT(LitPixels(meetings, 11, 200, 0, 335, 30), 0) << "the home name is there";
  EXPECT_EQ(LitPixels(meetings, 11, 336, 0, 639, 30), 0) << "and ends before \"hosting\"";
  EXPECT_TRUE(TextAt(meetings, 340, 4, "hosting", 1, TextStyle::Standard));
  EXPECT_GT(LitPixels(meetings, 3, 400, 0, 639, 30), 0) << "the visiting name, cut at the edge";

  const RgbImage game = Shot("game");
  EXPECT_TRUE(TextAt(game, 152, 35, "100.0%", 15, TextStyle::Standard));
  EXPECT_TRUE(TextAt(game, 472, 35, "100.0%", 15, TextStyle::Standard));
  // The rest's "00.0%" ends inside the bar's slot, left of the middle line
  // and of the screen's edge.
  for (const int slot_end : {300, 620}) {
    EXPECT_GT(LitPixels(game, 15, slot_end - 40, 35, slot_end, 50), 0) << slot_end;
    EXPECT_EQ(LitPixels(game, 15, slot_end + 1, 35, slot_end + 19, 50), 0) << slot_end;
  }
  EXPECT_TRUE(TextAt(game, 322, 35, "Passes/Runs per game", 3, TextStyle::Standard))
      << "the right half's label is not covered";
}

TEST_F(AnalysisViews, PastMatchupsOfOneYearAndWithoutMeetings) {
  SetWeek8Games();
  MakeHistory(install_);
  // One year: 2000 only. Game 2 (3 against 4) never met: dashes.
  const RunResult run = Run(std::string(kPastTitle) + kPastHistory + kWeek8 +
                            "click 100 10\ntype 1\nkey Enter\nshot one_year\nclick 5 5\n" +
                            "click 100 40\ntype 3\nkey Enter\nshot none\nclick 5 5\n" +
                            "click 465 465\n" + kSelectorExit + kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  const RgbImage one_year = Shot("one_year");
  EXPECT_TRUE(TextAt(one_year, 0, 60, "2000", 15, TextStyle::Standard));
  EXPECT_TRUE(TextAt(one_year, 0, 370, "Home Team average score - 24", 11, TextStyle::Standard));
  const RgbImage none = Shot("none");
  EXPECT_TRUE(TextAt(none, 0, 370, "Home Team average score - --", 11, TextStyle::Standard));
  EXPECT_TRUE(TextAt(none, 440, 370, "Average Total score is - --", 10, TextStyle::Standard));
}

TEST_F(AnalysisViews, PastMatchupsWithoutHistorySayKnownAndReturn) {
  SetWeek8Games();
  // An empty history file: a notice instead of the question, then the list.
  const RunResult run = Run(std::string(kPastTitle) + kPastHistory + kWeek8 +
                            "click 100 10\nshot notice\nkey Enter\nshot list_again\n" +
                            "click 465 465\n" + kSelectorExit + kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_TRUE(TextAt(Shot("list_again"), 290, 100,
                     "Use the MOUSE to pick the game you wish to research.", 14,
                     TextStyle::Standard));
}

// --- Power ratings -----------------------------------------------------------------------

TEST_F(AnalysisViews, PowerRatingsDrawBothTeamsBars) {
  SetWeek8Games();
  SetStats(1, 8,
           Record(8, {{F::PassAttempts, 300},
                      {F::PassCompletions, 180},
                      {F::FieldGoals, 12},
                      {F::Fumbles, 10},
                      {F::InterceptionsThrown, 12}}));
  // No interceptions thrown: the TD/INT ratio has no bar.
  SetStats(2, 8,
           Record(8, {{F::PassAttempts, 120}, {F::PassingYards, 960}, {F::PassingTouchdowns, 5}}));
  const RunResult run = Run(std::string(kPowerRatings).insert(0, kPastTitle) + kWeek8 +
                            "shot list\nclick 600 10\nshot ratings\nclick 5 5\n" +
                            "click 465 465\n" + kSelectorExit + kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(ColourAt(Shot("list"), 465, 470), 7) << "DONE button";

  const RgbImage ratings = Shot("ratings");
  // Completions 180 of 300: 270 pixels, to x 420.
  EXPECT_EQ(ColourAt(ratings, 419, 98), 12);
  EXPECT_EQ(ColourAt(ratings, 422, 98), 0);
  // Second team's pass production 960 / 120: 240 pixels, rows 117 to 122.
  EXPECT_EQ(ColourAt(ratings, 389, 119), 5);
  EXPECT_EQ(ColourAt(ratings, 392, 119), 0);
  // Kicking 12 field goals: 120; giveaways 10 + 12: 340.
  EXPECT_EQ(ColourAt(ratings, 269, 343), 12);
  EXPECT_EQ(ColourAt(ratings, 272, 343), 0);
  EXPECT_EQ(ColourAt(ratings, 489, 373), 12);
  // No interceptions thrown by the second team: no TD/INT bar.
  EXPECT_EQ(ColourAt(ratings, 152, 134), 0);
  EXPECT_TRUE(TextAt(ratings, 0, 95, "Pass Efficiency", 2, TextStyle::Standard));
  EXPECT_EQ(ColourAt(ratings, 150, 390), 7) << "solid grid origin";
}

TEST_F(AnalysisViews, PowerRatingsDoneBeatsTheLastRowAndMissingStatsNotice) {
  // A game in every slot: DONE sits over slot 15's row and wins.
  std::string matchups;
  for (int g = 1; g <= 15; ++g) {
    matchups +=
        (g < 10 ? "0" : "") + std::to_string(g) + (g + 15 < 10 ? "0" : "") + std::to_string(g + 15);
  }
  install_.SetLine("data/schedule.dat", 8, matchups);
  // Slot 3 (team 3) has no record: the notice, then the list again.
  const RunResult run =
      Run(std::string(kPastTitle) + kPowerRatings + kWeek8 + "click 465 465\nshot selector\n" +
          kWeek8 + "click 600 70\nshot notice\nkey Enter\nshot list\n" + "click 465 465\n" +
          kSelectorExit + kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_TRUE(TextAt(Shot("list"), 320, 45, "Select a game to view the POWER RATINGS for or", 9,
                     TextStyle::Standard));
}

// --- Team progress ------------------------------------------------------------------------

TEST_F(AnalysisViews, TeamProgressSkipsWeeksWithoutRecords) {
  // Club 16: weeks 1 to 4 and 6 entered, week 5 not.
  for (const int week : {1, 2, 3, 4, 6}) {
    SetStats(16, week,
             Record(week, {{F::PassAttempts, 300},
                           {F::PassCompletions, 180},
                           {F::RushingYards, 800},
                           {F::RushingAttempts, 200},
                           {F::PassCompletionsAllowed, 85},
                           {F::PassAttemptsAllowed, 100},
                           {F::RushingYardsAllowed, 800},
                           {F::RushingAttemptsAllowed, 200}}));
  }
  const RunResult run = Run(
      std::string(kPastTitle) + kTeamProgress + "shot clubs\n" +
      "click 400 100\nclick 200 10\nshot options\n" + "click 200 255\nshot offense\nclick 5 5\n" +
      "click 300 255\nshot defense\nclick 5 5\n" + "click 420 255\nclick 480 415\n" + kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  EXPECT_EQ(ColourAt(Shot("clubs"), 480, 415), 7) << "EXIT bar";
  EXPECT_EQ(ColourAt(Shot("options"), 200, 210), 7) << "option box";

  const RgbImage offense = Shot("offense");
  EXPECT_TRUE(TextAt(offense, 0, 30, "Pass Efficiency", 15, TextStyle::Standard));
  // Week 6 (y 95): 180 of 300 gives 60 pixels from x 40; week 5 (y 85) is empty.
  EXPECT_TRUE(TextAt(offense, 0, 95, "WK 06", 15, TextStyle::Standard));
  EXPECT_EQ(ColourAt(offense, 70, 102), 12);
  EXPECT_EQ(ColourAt(offense, 105, 102), 0);
  EXPECT_FALSE(TextAt(offense, 0, 85, "WK 05", 15, TextStyle::Standard));
  EXPECT_EQ(ColourAt(offense, 70, 92), 0);
  // Run production 4 yards a carry: 60 pixels in the lower row (week 1 at y 275).
  EXPECT_EQ(ColourAt(offense, 70, 282), 8);
  // No interceptions: the TD to INT chart has no bar.
  EXPECT_EQ(ColourAt(offense, 530, 62), 0);

  // 85 % allowed: a negative width, no bar; run production is drawn alike.
  const RgbImage defense = Shot("defense");
  EXPECT_EQ(ColourAt(defense, 42, 62), 0);
  EXPECT_EQ(ColourAt(defense, 70, 282), 8);
}

}  // namespace
