/*
 * Checks the computer's weekly picks from the formula it predicts with, through the decision on
 * one game, to the line stored for the week. The decision tests pass their values in directly. The
 * fixture instead fills an installation in memory with statistics, games, a formula and a
 * threshold; a test may change these and must then call Write() before the engine reads the files.
 * The last test compares a week predicted together with the same games predicted one at a time.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/engine.h"
#include "engine_test_support.h"

namespace {

// Spreads and total are in tenths of a point, so 70 is a 7-point favourite and 410 a total of
// 41.0. The favoured side carries the spread and the other side has 0.
GameLine Game(int home, int visitor, int home_spread, int visiting_spread, int total) {
  return GameLine{.matchup = {.home = home, .visitor = visitor},
                  .sides = {.home_tenths = home_spread, .visitor_tenths = visiting_spread},
                  .total_tenths = total};
}

// A prediction string from its four pairs.
std::string R(const char* computer, const char* last, const char* history) {
  // Each pair is two digits for the home team and two for the visitor, "0000" meaning a prediction
  // not made. The two closing pairs stay zero, as the cases vary the first three.
  return std::string(computer) + last + history +
         "0000"
         "0000";
}

}  // namespace

// The fourth digit counts down as 6 - week, from 5 in week 1 to 1 in week 5. From week 6 on it is
// 0, and so is the second digit.
TEST(ComputerFormula, AddsLastSeasonBeforeWeekSix) {
  EXPECT_EQ(JoinFormula(ComputerFormula(1)), "110511000");
  EXPECT_EQ(JoinFormula(ComputerFormula(2)), "110411000");
  EXPECT_EQ(JoinFormula(ComputerFormula(3)), "110311000");
  EXPECT_EQ(JoinFormula(ComputerFormula(5)), "110111000");
  EXPECT_EQ(JoinFormula(ComputerFormula(6)), "100011000");
  EXPECT_EQ(JoinFormula(ComputerFormula(21)), "100011000");
}

// Each prediction made adds its margin against the spread to one sum and its points against the
// total to another; a pick needs a sum strictly beyond the threshold. With 30-21 and 30-20, no
// spread and a total of 41.0, the side sum is 9 + 10 = 19 and the total sum 10 + 9 = 19, both
// above 16.
TEST(DecidePick, SumsAgainstTheThresholds) {
  // Thresholds are in tenths too: 160 means 16.0 points.
  const StrengthFactors standard{.ats = 160, .ou = 160};
  const struct {
    const char* name;
    int week;
    std::string prediction;
    GameLine game;
    StrengthFactors factors;
    // Two digits for the team picked against the spread, 00 for none, then 1 for the over, 2 for
    // the under or 0 for neither.
    const char* field;
  } cases[] = {
      // Three predictions of 6 - 0.5: 16.5 is above 16.
      {"16.5 picks the home team", 3, R("2014", "2014", "2014"), Game(7, 9, 5, 0, 0), standard,
       "070"},
      {"exactly 16 is no pick", 8, R("1910", "0000", "1910"), Game(7, 9, 10, 0, 0), standard,
       "000"},
      {"17 picks", 8, R("2010", "0000", "1910"), Game(7, 9, 10, 0, 0), standard, "070"},
      {"home favourite by 7 not covering", 8, R("2420", "0000", "2117"), Game(7, 9, 70, 0, 0),
       standard, "000"},
      {"visitor favourite by 3.5, factor 120",
       8,
       R("1724", "0000", "1327"),
       Game(7, 9, 0, 35, 0),
       {.ats = 120, .ou = 160},
       "090"},
      {"visitor favourite by 3.5, factor 160", 8, R("1724", "0000", "1327"), Game(7, 9, 0, 35, 0),
       standard, "000"},
      {"totals off: only a side", 8, R("4010", "0000", "4010"), Game(7, 9, 70, 0, 0), standard,
       "070"},
      {"team 5 with the over", 8, R("3021", "0000", "3020"), Game(5, 9, 0, 0, 410), standard,
       "051"},
      {"no side and the under", 8, R("2017", "0000", "2017"), Game(5, 9, 30, 0, 500), standard,
       "002"},
      {"a prediction not made is left out", 8, R("2420", "0000", "0000"), Game(5, 9, 30, 0, 450),
       standard, "000"},
      {"no prediction made: no pick", 8, std::string(kNoPrediction), Game(5, 9, 30, 0, 450),
       standard, "000"},
      {"last season is not used from week 6", 6, R("2017", "4000", "2017"), Game(5, 9, 0, 0, 100),
       standard, "001"},
      {"last season is used in week 5", 5, R("2017", "4000", "2017"), Game(5, 9, 0, 0, 100),
       standard, "051"},
      {"week 1 is never picked", 1, R("0000", "4000", "4000"), Game(5, 9, 0, 0, 100), standard,
       "000"},
      {"no line and no total", 8, R("4000", "0000", "4000"), Game(5, 9, 0, 0, 0), standard, "000"},
  };
  // Two cases are easy to misread. Counting the "0000" pair of the prediction not made would add
  // -45 to the total sum and pick the under. A spread of 0 still allows a side if the game has a
  // total, but with neither a spread nor a total even a 40-0 prediction gives "000".
  for (const auto& c : cases) {
    EXPECT_EQ(DecidePick(c.week, c.prediction, c.game, c.factors), c.field) << c.name;
  }
}

// --- A week of picks ---------------------------------------------------------------

class ComputerPicksTest : public ::testing::Test {
 protected:
  TestInstallation install;

  void SetUp() override {
    // Team 5 is left out on purpose, so that its game in slot 5 cannot be predicted.
    for (int team : {1, 2, 3, 4, 6}) {
      // Statistics stop at week 7, the last week before the one predicted in most tests.
      for (int week = 1; week <= 7; ++week) {
        install.SetStats(install.current_stats, week, team, SampleStats(week, week));
      }
      for (int week = 1; week <= 17; ++week) {
        install.SetStats(install.previous_stats, week, team, SampleStats(week, week));
      }
    }
    install.team_table[55] = "050";                // ATS factor: threshold 5.0
    install.SetGame(8, 1, 1, 2, "000070", "300");  // visitor favourite by 7, total 30.0
    install.SetGame(8, 2, 3, 4);                   // pick'em, no total
    // Slots 3 and 4 stay empty, so a game's slot differs from its index in the list of picks.
    install.SetGame(8, 5, 5, 6, "030000", "450");  // team 5 has no statistics
    install.SetFormula(8, "100000010");
  }
};

TEST_F(ComputerPicksTest, PredictsAndDecidesEveryGameOfTheWeek) {
  install.Write();
  Result<ComputerWeekPicks> result = MakeComputerPicks(kClassicLeague, 8);
  ASSERT_TRUE(result.ok());
  const ComputerWeekPicks& picks = result.value();
  EXPECT_EQ(JoinFormula(picks.formula), "100000010");
  // The "050" of the team table, in tenths. At the usual 16.0 the 7 points of the first game would
  // give no side.
  EXPECT_EQ(picks.factors.ats, 50);
  ASSERT_EQ(picks.games.size(), 3u);
  EXPECT_EQ(picks.games[0].slot, 1);
  EXPECT_EQ(picks.games[1].slot, 2);
  EXPECT_EQ(picks.games[2].slot, 5);

  // Equal teams predicted 25-25 with no past meetings: 0 + 7 against the
  // spread is above 5.0, and 50 - 30 over the total above 16.0.
  EXPECT_EQ(picks.games[0].computer, "25250000000000000000");
  ASSERT_TRUE(picks.games[0].week_formula);
  EXPECT_EQ(*picks.games[0].week_formula, "25250000000025250000");
  EXPECT_EQ(picks.games[0].field, "011");
  EXPECT_EQ(picks.games[1].field, "000") << "no line and no total";

  EXPECT_EQ(picks.games[2].computer, std::string(kNoPrediction));
  EXPECT_FALSE(picks.games[2].week_formula) << "R2 is not made when R1 is 20 zeros";
  EXPECT_EQ(picks.games[2].field, "000");
  ASSERT_EQ(install.notices.size(), 1u) << "one notice, for the computer's prediction only";
  EXPECT_EQ(install.notices[0].team, 5);

  // Three characters for each of 15 slots, empty ones included: "011" for slot 1 and 42 zeros for
  // the other 14.
  EXPECT_EQ(picks.picks_line, "011" + std::string(42, '0'));
}

TEST_F(ComputerPicksTest, WeekOneIsPredictedButNotPicked) {
  install.SetGame(1, 1, 1, 2, "000070", "300");
  install.Write();
  Result<ComputerWeekPicks> result = MakeComputerPicks(kClassicLeague, 1);
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result.value().games.size(), 1u);
  // There are no earlier weeks this season, so the computer's pair is 0000, while last season's
  // statistics still give 31-31.
  EXPECT_EQ(result.value().games[0].computer.substr(0, 8), "00003131");
  EXPECT_EQ(result.value().picks_line, std::string(45, '0'));
}

// An empty week is a success with a full line of zeros, not an error.
TEST_F(ComputerPicksTest, AWeekWithoutGamesHasNoPicks) {
  install.Write();
  Result<ComputerWeekPicks> result = MakeComputerPicks(kClassicLeague, 9);
  ASSERT_TRUE(result.ok());
  EXPECT_TRUE(result.value().games.empty());
  EXPECT_EQ(result.value().picks_line, std::string(45, '0'));
}

TEST_F(ComputerPicksTest, StoringAWeekLeavesTheOtherLinesByteForByte) {
  install.Write();
  const std::string path = install.DataFile("com_pick.dat");
  const std::string before = ReadBytes(path);
  const std::string line = "011000000000000000000000000000000000000000052";
  Result<bool> stored = StoreComputerPicks(kClassicLeague, 4, line);
  ASSERT_TRUE(stored.ok());
  EXPECT_TRUE(stored.value());

  std::string expected;
  // The file's 25 lines must all survive, including those past the last week that can be stored.
  for (int week = 1; week <= 25; ++week) {
    expected +=
        (week == 4 ? line : install.computer_picks[static_cast<std::size_t>(week - 1)]) + "\r\n";
  }
  EXPECT_EQ(ReadBytes(path), expected);
  // Guards against a test that passes because the new line equals the old one.
  EXPECT_NE(before, expected);
  EXPECT_FALSE(std::filesystem::exists(install.root() / "temp.dat"))
      << "the temporary file is gone";
}

// A refusal is a successful result holding false, unlike the file error in the next test. Weeks 0
// and 22 lie just outside the range, and the last line is 44 characters long instead of 45.
TEST_F(ComputerPicksTest, StoringRefusesAWeekOrLineOutOfShape) {
  install.Write();
  const std::string path = install.DataFile("com_pick.dat");
  const std::string before = ReadBytes(path);
  const std::string line(45, '1');
  EXPECT_FALSE(StoreComputerPicks(kClassicLeague, 0, line).value());
  EXPECT_FALSE(StoreComputerPicks(kClassicLeague, 22, line).value());
  EXPECT_FALSE(StoreComputerPicks(kClassicLeague, 4, line.substr(1)).value());
  EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(ComputerPicksTest, MissingPicksFileIsAFileError) {
  install.Write();
  std::filesystem::remove(install.DataFile("com_pick.dat"));
  const Result<bool> stored = StoreComputerPicks(kClassicLeague, 4, std::string(45, '0'));
  ASSERT_FALSE(stored.ok());
  // A failed store must not leave a newly created picks file behind.
  EXPECT_FALSE(std::filesystem::exists(install.DataFile("com_pick.dat")));
}

// One week's predictions share their reads: the week formula's count of past
// seasons, fewer or more than the computer's ten, and past meetings in short
// or damaged lines give every game what a prediction of its own gives.
TEST_F(ComputerPicksTest, SharedReadsPredictAsEachGameAlone) {
  // 14 seasons are more than the computer's ten. Teams 1 and 2 meet twice a season, once with the
  // home side swapped. For teams 3 and 4 every third season has the score "0000", and seasons such
  // as 1 or 2 give three characters, "171", instead of four.
  for (int season = 0; season < 14; ++season) {
    install.AddHistorySeason({{.week = 3, .slot = 2, .home = 1, .visitor = 2, .score = "2010"},
                              {.week = 9,
                               .slot = 15,
                               .home = 3,
                               .visitor = 4,
                               .score = season % 3 == 0 ? "0000" : "17" + std::to_string(season)},
                              {.week = 12, .slot = 1, .home = 2, .visitor = 1, .score = "3117"}});
  }
  // The last season's week 3 matchups cut short in slot 2, and one group that is
  // no pair of teams.
  const std::size_t last = install.history.size() - kHistoryBlockLines;
  // Six characters hold slot 1 and half of slot 2, which cuts off this season's first meeting of
  // teams 1 and 2; the next line spoils their week 12 meeting.
  install.history[last + 2].resize(6);
  install.history[last + 11].replace(0, 4, "01x2");
  for (const std::string formula : {"100103010", "100115010", "100000010"}) {
    install.SetFormula(8, formula);
    install.Write();
    Result<ComputerWeekPicks> result = MakeComputerPicks(kClassicLeague, 8);
    ASSERT_TRUE(result.ok()) << formula;
    for (const ComputerGamePick& game : result.value().games) {
      const Matchup teams = game.game.matchup;
      EXPECT_EQ(
          game.computer,
          PredictGame(kClassicLeague, 8, teams.home, teams.visitor, ComputerFormula(8)).value())
          << formula << " slot " << game.slot;
      // The game of team 5 has no week formula prediction to compare.
      if (game.week_formula) {
        EXPECT_EQ(*game.week_formula,
                  PredictGame(kClassicLeague, 8, teams.home, teams.visitor, result.value().formula)
                      .value())
            << formula << " slot " << game.slot;
      }
    }
    // Shows that past meetings did count; otherwise the comparisons above could agree on empty
    // history pairs.
    EXPECT_NE(PredictionText(result.value().games[0].computer, Prediction::History), "0000");
  }
}
