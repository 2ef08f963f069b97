/*
 * Checks the score predictions from the rounding of one number up to PredictGame reading a whole
 * installation. The result is a string of five four-digit groups, home then visitor: computer,
 * last season, history and adjusted come first, and the fifth stays zero in these tests.
 * SampleScore works out the expected computer score by hand from the SampleStats figures, apart
 * from the engine. The history tests pass text straight to AverageHistory, while the PredictGame
 * tests change the fixture's data, write it and then predict.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/engine.h"
#include "engine/engine_internal.h"
#include "engine/past_meetings.h"
#include "engine_test_support.h"

namespace {

// The computer's unrounded score of a SampleStats team of `games` games
// against an opponent of defensive rank 15, before the 0.8.
double SampleScore(int games) {
  // A double, so that the quotients below are not cut to whole numbers.
  const double g = games;
  // 20 completions less 1 interception, at 12.5 yards each, are 237.5 yards; at one touchdown per
  // 125 yards that is 1.9 touchdowns, or 13.3 points.
  const double passing =
      ((20 * g / g - g / g) * (250.0 * g / (20 * g))) / (250.0 * g / (2 * g)) * 7;
  // 30 attempts less 1 fumble, at 4 yards each, are 116 yards; at one touchdown per 120 yards that
  // gives 6.77 points.
  const double rushing = ((30 * g / g - g / g) * (120.0 * g / (30 * g))) / (120.0 * g / g) * 7;
  const double kicking = 2 * g / g * 3;
  // Points not explained by touchdowns or kicks. For 7 games this is (168 - 84 - 42 - 6) / 7 =
  // 36/7, so the result depends on the number of games although the averages do not.
  const double other = (24 * g - 6 * 2 * g - 6 * g - kicking) / g;
  return other + passing + rushing + kicking;
}

}  // namespace

// A score has two digits in the result string, so it is held between 0 and 99: 99.5 would round to
// 100 and is written 99. Negative scores and NaN become 00.
TEST(RoundScore, HalvesAwayFromZeroWithinTwoDigits) {
  const struct {
    double score;
    const char* text;
  } cases[] = {{7.5, "08"}, {6.5, "07"},  {7.49, "07"}, {-0.4, "00"},  {-3.0, "00"},
               {0.0, "00"}, {98.5, "99"}, {99.5, "99"}, {140.0, "99"}, {NAN, "00"}};
  for (const auto& c : cases) EXPECT_EQ(ScoreText(c.score), c.text) << c.score;
}

TEST(PredictionPair, ZerosAreAPredictionNotMade) {
  // The groups read 2117, 0000, 1409, 0000, 0000. A group of zeros counts as no prediction, and so
  // does one beyond the end of a short string.
  const std::string r = "21170000140900000000";
  EXPECT_EQ(PredictionPair(r, Prediction::Computer)->home, 21);
  EXPECT_EQ(PredictionPair(r, Prediction::Computer)->visitor, 17);
  EXPECT_FALSE(PredictionPair(r, Prediction::LastSeason));
  EXPECT_EQ(PredictionPair(r, Prediction::History)->visitor, 9);
  EXPECT_EQ(PredictionText(r, Prediction::History), "1409");
  EXPECT_FALSE(PredictionPair("21", Prediction::Adjusted));
}

TEST(ApplyAdjustments, EachItemMovesTheScoreAsEncoded) {
  const std::string zeros(52, '0');
  // Positions count from 1, as in the record's layout, and the record keeps its 52 characters.
  auto with = [&](int position, const std::string& text) {
    std::string record = zeros;
    record.replace(static_cast<std::size_t>(position - 1), text.size(), text);
    return record;
  };
  // The items are encoded in different ways. For a coach the first digit is the direction, 0 up
  // and 1 down, and any other has no effect. For a quarterback, values above 50 lower by the
  // excess: 70 takes 20 % off. Home field, trend and weather are points in tenths, and the trend's
  // first digit picks the side that gains.
  const struct {
    const char* name;
    std::string record;
    double home;
    double visitor;
  } cases[] = {
      {"nothing", zeros, 20.0, 10.0},
      {"head coach up 5 %", with(1, "05"), 21.0, 10.0},
      {"head coach down 5 %", with(1, "15"), 19.0, 10.0},
      {"head coach odd direction", with(1, "25"), 20.0, 10.0},
      {"visiting secondary down 9 %", with(43, "19"), 20.0, 9.1},
      {"quarterback 05 raises 5 %", with(9, "05"), 21.0, 10.0},
      {"quarterback 55 lowers 5 %", with(9, "55"), 19.0, 10.0},
      {"quarterback 20 raises 20 %", with(9, "20"), 24.0, 10.0},
      {"quarterback 70 lowers 20 %", with(9, "70"), 16.0, 10.0},
      {"morale 15 raises, its limit", with(7, "15"), 23.0, 10.0},
      {"running backs 60 lowers 10 %", with(13, "60"), 18.0, 10.0},
      {"visiting quarterback 10", with(31, "10"), 20.0, 11.0},
      {"field condition 2 adds 2", with(45, "2"), 22.0, 12.0},
      {"field condition 5 takes 2", with(45, "5"), 18.0, 8.0},
      {"home field 2.5", with(46, "25"), 22.5, 10.0},
      {"trend 1.5 to the visitor", with(48, "015"), 20.0, 11.5},
      {"trend 1.5 to the home team", with(48, "115"), 21.5, 10.0},
      {"weather 1.0 off both", with(51, "10"), 19.0, 9.0},
      // Percent items apply to the score as the items before left it.
      {"coach then quarterback", with(1, "05").replace(8, 2, "10"), 20.0 * 1.05 * 1.10, 10.0},
  };
  for (const auto& c : cases) {
    // ApplyAdjustments changes both scores in place, so every case starts again from 20 and 10.
    double pa = 20.0;
    double pb = 10.0;
    ApplyAdjustments(ParseAdjustment(c.record), pa, pb);
    // Percentages multiply in floating point, so results are compared within a small tolerance.
    EXPECT_NEAR(pa, c.home, 1e-9) << c.name;
    EXPECT_NEAR(pb, c.visitor, 1e-9) << c.name;
  }
}

// --- History ------------------------------------------------------------------

class HistoryTest : public ::testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so history added in one is not seen by
  // another.
  TestInstallation install;
};

TEST_F(HistoryTest, EveryMeetingAddsItsScoreAndUnplayedOnesDoNot) {
  install.AddHistorySeason({{.week = 3, .slot = 2, .home = 4, .visitor = 9, .score = "2010"},
                            {.week = 12, .slot = 7, .home = 4, .visitor = 9, .score = "3017"}});
  install.AddHistorySeason({{.week = 5, .slot = 3, .home = 4, .visitor = 9, .score = "1000"},
                            {.week = 6, .slot = 1, .home = 9, .visitor = 4, .score = "4545"},
                            {.week = 9, .slot = 1, .home = 4, .visitor = 9, .score = "0000"}});
  const std::optional<HistoryAverage> average =
      AverageHistory(kClassicLeague, JoinLines(install.history), 5, 4, 9);
  // The three games counted are 20-10, 30-17 and 10-0, giving 60 and 27 points. A zero on one side
  // is still a score; only 0-0 is left out.
  ASSERT_TRUE(average);
  EXPECT_EQ(average->meetings, 3) << "reversed and unscored meetings do not count";
  EXPECT_DOUBLE_EQ(average->home, 60.0 / 3);
  EXPECT_DOUBLE_EQ(average->visitor, 27.0 / 3);
  EXPECT_FALSE(AverageHistory(kClassicLeague, JoinLines(install.history), 5, 4, 10));
}

TEST_F(HistoryTest, SeasonsAreCountedBackFromTheLastBlock) {
  install.AddHistorySeason({{.week = 1, .slot = 1, .home = 1, .visitor = 2, .score = "4000"}});
  install.AddHistorySeason({{.week = 1, .slot = 1, .home = 1, .visitor = 2, .score = "2010"}});
  install.AddHistorySeason({{.week = 1, .slot = 1, .home = 1, .visitor = 2, .score = "1020"}});
  // One season back reaches only the block added last. Two give (10 + 20) / 2 = 15, and asking for
  // more than the text holds is no error.
  EXPECT_DOUBLE_EQ(AverageHistory(kClassicLeague, JoinLines(install.history), 1, 1, 2)->home, 10.0);
  EXPECT_DOUBLE_EQ(AverageHistory(kClassicLeague, JoinLines(install.history), 2, 1, 2)->home, 15.0);
  EXPECT_EQ(AverageHistory(kClassicLeague, JoinLines(install.history), 10, 1, 2)->meetings, 3)
      << "more than stored: all";
  EXPECT_FALSE(AverageHistory(kClassicLeague, {}, 5, 1, 2));
}

// The text is walked from its end: every line ending the readers accept,
// a last line without its end, and stray lines before the first whole
// block (which belong to no season) give the same seasons.
TEST_F(HistoryTest, SeasonsAreFoundFromTheEndOfTheText) {
  // The games sit at the edges of the layout: the last slot in the older season and the last week
  // in the newer, where a wrong line count would miss them.
  install.AddHistorySeason({{.week = 2, .slot = 15, .home = 1, .visitor = 2, .score = "3010"}});
  install.AddHistorySeason({{.week = 25, .slot = 1, .home = 1, .visitor = 2, .score = "1020"}});
  std::string lf;
  std::string cr;
  for (const std::string& line : install.history) lf += line + "\n";
  for (const std::string& line : install.history) cr += line + "\r";
  const std::string crlf = JoinLines(install.history);
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"CR LF", crlf},
      {"LF", lf},
      {"bare CR", cr},
      {"no final line end", lf.substr(0, lf.size() - 1)},
      {"stray lines first", "1234\r\n0102\r\n" + crlf},
  };
  for (const auto& c : cases) {
    // One season must give the newer game alone, 10 points. Three seasons, more than there are,
    // give both: (30 + 10) / 2 = 20.
    const std::optional<HistoryAverage> last = AverageHistory(kClassicLeague, c.text, 1, 1, 2);
    ASSERT_TRUE(last) << c.name;
    EXPECT_DOUBLE_EQ(last->home, 10.0) << c.name;
    const std::optional<HistoryAverage> both = AverageHistory(kClassicLeague, c.text, 3, 1, 2);
    ASSERT_TRUE(both) << c.name;
    EXPECT_EQ(both->meetings, 2) << c.name;
    EXPECT_DOUBLE_EQ(both->home, 20.0) << c.name;
  }
  // A season cut short at the start of the file is no season.
  const std::string cut = crlf.substr(crlf.find("\r\n") + 2);
  EXPECT_EQ(AverageHistory(kClassicLeague, cut, 2, 1, 2)->meetings, 1);
}

// The prediction and the past match-ups (screen and printout) read one
// damaged file alike: lines before the first whole block are in no season,
// and a matchup group cut short by its line's end reads "0" where it ends.
TEST_F(HistoryTest, PredictionAndPastMeetingsFindTheSameMeetings) {
  install.AddHistorySeason({{.week = 4, .slot = 1, .home = 1, .visitor = 10, .score = "0707"}});
  install.AddHistorySeason({{.week = 1, .slot = 1, .home = 1, .visitor = 10, .score = "2010"},
                            {.week = 2, .slot = 3, .home = 1, .visitor = 10, .score = "3014"}});
  std::vector<std::string> lines = install.history;
  lines.erase(lines.begin(), lines.begin() + 30);  // the first season loses its start
  // Slot 3 starts at character 8, so a length of 11 leaves it "011". Read with a 0 at the end it
  // is still 1 against 10.
  lines[45 + 1].resize(11);                        // week 2's matchups end in "011"
  const std::string text = JoinLines(lines);
  const std::optional<HistoryAverage> predicted = AverageHistory(kClassicLeague, text, 2, 1, 10);
  const PastMeetings past = FindPastMeetings(kClassicLeague, SplitLines(text), 2001, 2, 1, 10);
  ASSERT_TRUE(predicted);
  EXPECT_EQ(predicted->meetings, 2);
  // The games 20-10 and 30-14 average 25 and 12; the sums 50 and 24 below show that the other
  // search used the same two games.
  EXPECT_DOUBLE_EQ(predicted->home, 25.0);
  ASSERT_EQ(past.meetings.size(), 2u);
  EXPECT_EQ(past.meetings[1].week, 2);
  EXPECT_EQ(past.home_sum, 50);
  EXPECT_EQ(past.visitor_sum, 24);
  EXPECT_DOUBLE_EQ(predicted->visitor, 12.0);
}

// --- PredictGame ---------------------------------------------------------------

class PredictGameTest : public ::testing::Test {
 protected:
  TestInstallation install;

  // Fills the data but does not write it, so each test can still change it; a test has to call
  // Write() before it predicts.
  void SetUp() override {
    // Records are season totals up to their week, so week 7 holds 7 games. Both teams have the
    // same figures and are predicted alike.
    for (int week = 1; week <= 9; ++week) {
      for (int team : {1, 2})
        install.SetStats(install.current_stats, week, team, SampleStats(week, week));
    }
    for (int week = 1; week <= 17; ++week) {
      for (int team : {1, 2})
        install.SetStats(install.previous_stats, week, team, SampleStats(week, week));
    }
    install.AddHistorySeason({{.week = 4, .slot = 1, .home = 1, .visitor = 2, .score = "2714"},
                              {.week = 9, .slot = 2, .home = 1, .visitor = 2, .score = "2010"}});
    // The adjustment tests need this game: adjustments are stored by week and slot, and this is
    // where teams 1 and 2 are found.
    install.SetGame(8, 3, 1, 2, "030000", "410");
  }

  std::string Predict(int week, const std::string& formula) {
    Result<PredictionString> result =
        PredictGame(kClassicLeague, week, 1, 2, ParseFormula(formula));
    EXPECT_TRUE(result.ok());
    // A failed result becomes an empty string, so value() is not called on an error and the
    // caller's comparison fails as well.
    return result.ok() ? result.value() : std::string();
  }
};

TEST_F(PredictGameTest, ComputerAndHistoryInWeekEight) {
  install.Write();
  // Week 7's season to date, 7 games: 36/7 + 13.3 + 6.77 + 6 = 31.21, x 0.8 = 24.97.
  EXPECT_EQ(ScoreText(SampleScore(7) * 8 / 10), "25");
  // History: (27 + 20) / 2 = 23.5 and (14 + 10) / 2 = 12.
  EXPECT_EQ(Predict(8, "100011000"),
            "2525"
            "0000"
            "2412"
            "0000"
            "0000");
  EXPECT_TRUE(install.notices.empty());
}

TEST_F(PredictGameTest, WeekOneUsesOnlyLastSeasonAndHistory) {
  install.Write();
  // Last season's weeks 13 to 17 ("00" weeks is 5), not scaled by 0.8:
  // 4.8 + 13.3 + 6.77 + 6 = 30.87.
  EXPECT_EQ(ScoreText(SampleScore(5)), "31");
  // No earlier week of this season exists in week 1, so the computer group stays zero and the
  // last-season group is filled.
  EXPECT_EQ(Predict(1, "000000010"),
            "0000"
            "3131"
            "0000"
            "0000"
            "0000");
}

TEST_F(PredictGameTest, NoAdjustmentsRepeatTheComputerScores) {
  install.Write();
  const std::string r = Predict(8, "100000010");
  // Characters 12 to 15 are the adjusted group. The game's record is all zeros, so nothing is
  // added or taken off.
  EXPECT_EQ(r.substr(12, 4), r.substr(0, 4));
  EXPECT_EQ(r.substr(16), "0000");
}

TEST_F(PredictGameTest, AdjustmentsActOnTheUnroundedComputerScores) {
  // String offsets count from 0 here: 8 is position 9 of the record, the home quarterback, and 44
  // is position 45, the field.
  std::string record(52, '0');
  record.replace(8, 2, "20");  // home quarterback +20 %
  record.replace(44, 1, "5");  // field: both -2
  install.SetAdjustment(8, 3, record);
  install.Write();
  const double pa = SampleScore(7) * 8 / 10;
  const std::string r = Predict(8, "100000010");
  // From 24.97 the home score becomes 24.97 x 1.2 - 2 = 27.96, written 28, and the visitor's
  // 22.97, written 23. The percentage comes before the field's points.
  EXPECT_EQ(r.substr(12, 4), ScoreText(pa * 1.2 - 2) + ScoreText(pa - 2));
  // A game not in the week's schedule gets no adjusted prediction.
  EXPECT_EQ(PredictGame(kClassicLeague, 7, 1, 2, ParseFormula("100000010")).value().substr(12, 4),
            "0000");
}

TEST_F(PredictGameTest, MissingHomeStatisticsEndThePrediction) {
  // A prediction for week 8 rests on the record of week 7, so emptying that one is enough.
  install.SetStats(install.current_stats, 7, 1, StatRecord{});
  install.Write();
  // The whole string is given up, history included, although the past meetings are on file.
  EXPECT_EQ(Predict(8, "110011010"), std::string(kNoPrediction));
  ASSERT_EQ(install.notices.size(), 1u);
  EXPECT_EQ(install.notices[0].team, 1);
  EXPECT_EQ(install.notices[0].week, 7);
}

TEST_F(PredictGameTest, MissingLastSeasonKeepsTheComputerScores) {
  // Clears every week the fixture filled for the visitor, while the home team keeps its last
  // season.
  for (int week = 1; week <= 21; ++week)
    install.SetStats(install.previous_stats, week, 2, StatRecord{});
  install.Write();
  // Week 3 uses the two games up to week 2: 3 + 13.3 + 6.77 + 6 = 29.07, x 0.8 = 23.25. The groups
  // after the computer scores stay zero, history among them.
  EXPECT_EQ(Predict(3, "110511000"),
            "2323"
            "0000"
            "0000"
            "0000"
            "0000");
  ASSERT_EQ(install.notices.size(), 1u);
  EXPECT_EQ(install.notices[0].team, 2);
}

TEST_F(PredictGameTest, MissingLastSeasonFileIsMissingStatisticsNotAStop) {
  install.write_previous_stats = false;
  install.Write();
  // Season 2001 makes "00" the previous season's file; the check ensures that the prediction
  // really runs without it.
  ASSERT_FALSE(std::filesystem::exists(install.DataFile("00_stat.dat")));
  const Result<PredictionString> result =
      PredictGame(kClassicLeague, 3, 1, 2, ParseFormula("110511000"));
  ASSERT_TRUE(result.ok());
  // The 16 characters after the computer group are the other four groups. One notice is given, not
  // one for each team.
  EXPECT_EQ(result.value().substr(4), "0000000000000000");
  EXPECT_EQ(install.notices.size(), 1u);
}

TEST_F(PredictGameTest, MissingCurrentStatisticsFileIsAFileError) {
  install.Write();
  // Last season's file may be absent, but this season's may not: the call fails and the error
  // carries the full path of the file.
  std::filesystem::remove(install.DataFile("01_stat.dat"));
  const Result<PredictionString> result =
      PredictGame(kClassicLeague, 8, 1, 2, ParseFormula("100000000"));
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().path, install.DataFile("01_stat.dat"));
}

TEST_F(PredictGameTest, FieldWidthsComeFromTheTeamTableAtEveryCall) {
  install.Write();
  // A first prediction with the normal widths, so that widths kept from this call would show up in
  // the second one.
  EXPECT_EQ(Predict(8, "100000000").substr(0, 4), "2525");
  // A table whose last prompt says 3 digits reads the defensive pass rank
  // as "15" and one character past the line's end: 150, which multiplies
  // the passing points by 7.5. (7.5 x 13.3 + 36/7 + 6.77 + 6) x 0.8 = 94.1.
  install.team_table[24] = "Statistic 25 3";
  install.Write();
  EXPECT_EQ(Predict(8, "100000000").substr(0, 4), "9494");
}
