/*
 * Checks how picks are graded against the spread and the total, from a single pick up to a week
 * read from disk. PickGrade is tried on a table of pick strings, GradePicksLine on a schedule
 * built in memory, and GradeWeek and GradeGame on files written by TestInstallation. The last
 * tests cover the percentage and the texts made from grades and counts. Two views run through the
 * tests: they part where a picked team plays in neither seat, which is a loss for the season and
 * no grade in the week.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>

#include "engine/engine.h"
#include "engine_test_support.h"

namespace {

// Turns a grade into a word so that a failed comparison prints readable text. The final return
// serves values outside the enumerators.
const char* Name(Grade grade) {
  switch (grade) {
    case Grade::None:
      return "none";
    case Grade::Win:
      return "win";
    case Grade::Loss:
      return "loss";
    case Grade::Tie:
      return "tie";
  }
  return "?";
}

// The teams are fixed at 7 at home and 9 visiting, so a pick starting "07" takes the home team and
// "09" the visitor. Spreads and totals are in tenths, 35 being 3.5, and the points stand on the
// favourite's side.
GameLine Line(int home_spread, int visiting_spread, int total) {
  return GameLine{.matchup = {.home = 7, .visitor = 9},
                  .sides = {.home_tenths = home_spread, .visitor_tenths = visiting_spread},
                  .total_tenths = total};
}

}  // namespace

// A pick is two digits of team, 00 for none, and one of total: 1 over, 2 under, 0 none. With the
// home team giving 3.5, 24-20 becomes 20.5 to 20, so "070" wins; giving 3, 20-17 becomes 17 to 17,
// a tie. A 0-0 score means not yet played, but 0-3 is graded.
TEST(PickGrade, AgainstTheSpreadAndTheTotal) {
  const struct {
    const char* name;
    const char* pick;
    GameLine game;
    Score score;
    Grade ats;
    Grade ou;
  } cases[] = {
      {"home favourite by 3.5 covers 24-20",
       "070",
       Line(35, 0, 0),
       {24, 20},
       Grade::Win,
       Grade::None},
      {"visitor pick against it", "090", Line(35, 0, 0), {24, 20}, Grade::Loss, Grade::None},
      {"visitor favourite by 7 loses 21-14",
       "070",
       Line(0, 70, 0),
       {21, 14},
       Grade::Win,
       Grade::None},
      {"home favourite by 3 wins 20-17", "090", Line(30, 0, 0), {20, 17}, Grade::Tie, Grade::None},
      {"pick'em 17-14", "070", Line(0, 0, 0), {17, 14}, Grade::Win, Grade::None},
      {"total 41 at 24-17", "001", Line(30, 0, 410), {24, 17}, Grade::None, Grade::Tie},
      {"over 41 at 24-20", "001", Line(30, 0, 410), {24, 20}, Grade::None, Grade::Win},
      {"under 41 at 24-20", "072", Line(30, 0, 410), {24, 20}, Grade::Win, Grade::Loss},
      {"under 41 at 20-17", "002", Line(30, 0, 410), {20, 17}, Grade::None, Grade::Win},
      {"no pick", "000", Line(30, 0, 410), {20, 17}, Grade::None, Grade::None},
      {"unscored game", "071", Line(30, 0, 410), {0, 0}, Grade::None, Grade::None},
      {"a shutout is scored", "091", Line(30, 0, 410), {0, 3}, Grade::Win, Grade::Loss},
      {"over on a game without a total", "071", Line(30, 0, 0), {24, 20}, Grade::Win, Grade::None},
      {"under without a total", "002", Line(30, 0, 0), {0, 3}, Grade::None, Grade::None},
      // A team part that is no number is no pick, as the sheets show it.
      {"team part no number", "x71", Line(30, 0, 410), {24, 20}, Grade::None, Grade::Win},
      {"team part blank", " 7 ", Line(30, 0, 410), {24, 20}, Grade::None, Grade::None},
  };
  for (const auto& c : cases) {
    // Every team part here is 7, 9 or no pick, so both views must give the same grades.
    for (GradeView view : {GradeView::Week, GradeView::Season}) {
      const PickGrades grades = PickGrade(c.pick, c.game, c.score, view);
      // One side is made a std::string so that the texts are compared, not the pointers.
      EXPECT_EQ(Name(grades.ats), std::string(Name(c.ats))) << c.name;
      EXPECT_EQ(Name(grades.ou), std::string(Name(c.ou))) << c.name;
    }
  }
}

// Team 12 is not in the game of 7 and 9. The over on 41 loses in both views, as 20-17 makes only
// 37 points.
TEST(PickGrade, TeamInNeitherSeatLosesInTheSeasonOnly) {
  const PickGrades week = PickGrade("121", Line(30, 0, 410), {20, 17}, GradeView::Week);
  const PickGrades season = PickGrade("121", Line(30, 0, 410), {20, 17}, GradeView::Season);
  EXPECT_EQ(week.ats, Grade::None);
  EXPECT_EQ(season.ats, Grade::Loss);
  EXPECT_EQ(week.ou, Grade::Loss) << "its totals pick is graded as usual";
  EXPECT_EQ(season.ou, Grade::Loss);
}

TEST(GradePicksLine, CountsDecidedPicksAndMarksUnscoredOnes) {
  std::vector<std::string> schedule = EmptySchedule(kClassicLeague);
  // The line functions count from 1, hence the - 1 for the vector. Three games fill 12 characters
  // and 48 zeros make up the 60 of fifteen slots; a slot of zeros holds no game.
  schedule[MatchupLine(5) - 1] = "070901020304" + std::string(48, '0');
  schedule[SidesLine(5) - 1] =
      "035000"
      "000070"
      "030000" +
      std::string(72, '0');
  schedule[TotalsLine(5) - 1] =
      "410"
      "000"
      "380" +
      std::string(36, '0');
  schedule[ScoresLine(5) - 1] =
      "2420"
      "2114"
      "0000" +
      std::string(48, '0');
  const ScheduleWeek week = ParseScheduleWeek(kClassicLeague, schedule, 5);

  // Slot 1: home pick, over; slot 2: visitor pick, over on a game without a
  // total; slot 3 unscored, under; slot 4 is an empty slot with a stray pick.
  const std::string picks =
      "071"
      "021"
      "002"
      "051" +
      std::string(33, '0');
  // Slot 1 covers 3.5 at 24-20 and its 44 points go over 41. In slot 2 the visitor, favoured by 7,
  // loses 21-14, so its pick loses.
  const WeekGrades grades = GradePicksLine(week, picks, GradeView::Season);
  EXPECT_EQ(grades.games[0].ats, Grade::Win);
  EXPECT_EQ(grades.games[0].ou, Grade::Win);
  EXPECT_EQ(grades.games[1].ats, Grade::Loss);
  EXPECT_EQ(grades.games[2].ou, Grade::None) << "an unscored game is not graded";
  EXPECT_EQ(grades.games[1].ou, Grade::None) << "no total, no action";
  EXPECT_EQ(grades.games[3].ats, Grade::None) << "an empty slot is no game";
  EXPECT_EQ(grades.games[3].ou, Grade::None) << "an empty slot is no game";
  EXPECT_EQ(grades.counts.ats_wins, 1);
  EXPECT_EQ(grades.counts.ats_losses, 1);
  EXPECT_EQ(grades.counts.ou_wins, 1);
  EXPECT_EQ(grades.counts.ou_losses + grades.counts.ou_ties + grades.counts.ats_ties, 0);
  // Slot 3 carries a totals pick but has no score yet, which is enough to mark the week.
  EXPECT_TRUE(grades.incomplete);

  // With slot 3 left unpicked, its missing score no longer matters.
  const std::string no_pick_on_unscored =
      "071"
      "020" +
      std::string(39, '0');
  EXPECT_FALSE(GradePicksLine(week, no_pick_on_unscored, GradeView::Season).incomplete);
}

TEST(GradeWeek, ReadsTheScheduleAndTheComputerPicks) {
  TestInstallation install;
  install.SetGame(6, 1, 7, 9, "035000", "410", "2420");
  install.SetGame(6, 2, 12, 13, "000000", "000", "1714");
  // Index 5 is week 6. The first pick wins both ways; team 11 is not in the game of 12 and 13 and
  // so loses in the season view.
  install.computer_picks[5] =
      "071"
      "110" +
      std::string(39, '0');  // team 11 plays neither seat
  install.Write();

  // Called without a view, GradeWeek counts as the season does, while GradeGame below grades as
  // the week view does.
  Result<WeekGrades> season = GradeWeek(kClassicLeague, 6);
  ASSERT_TRUE(season.ok());
  EXPECT_EQ(season.value().counts.ats_wins, 1);
  EXPECT_EQ(season.value().counts.ats_losses, 1);
  EXPECT_EQ(season.value().counts.ou_wins, 1);
  EXPECT_FALSE(season.value().incomplete);

  Result<PickGrades> first = GradeGame(kClassicLeague, 6, 1);
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(first.value().ats, Grade::Win);
  EXPECT_EQ(first.value().ou, Grade::Win);
  EXPECT_EQ(GradeGame(kClassicLeague, 6, 2).value().ats, Grade::None)
      << "the week view shows no grade";
  EXPECT_EQ(GradeWeek(kClassicLeague, 6, GradeView::Week).value().counts.ats_losses, 0);

  // The schedule and the picks read alike whatever ends their lines: bare
  // CR, or CR, LF and CR LF mixed.
  for (const char* name : {"schedule.dat", "com_pick.dat"}) {
    const std::string path = install.DataFile(name);
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string crlf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const bool mixed : {false, true}) {
      std::string text;
      int line = 0;
      // Each step goes to the character after the next CR LF. The loop ends because the last line
      // also has its CR LF, which brings the position to the size exactly.
      for (std::size_t at = 0; at < crlf.size(); at = crlf.find("\r\n", at) + 2) {
        text += crlf.substr(at, crlf.find("\r\n", at) - at);
        // The counter moves before it is used, so mixed endings run LF, CR LF, CR and repeat. No
        // line is empty, so a bare CR is never followed directly by an LF.
        text += !mixed ? "\r" : std::array{"\r", "\n", "\r\n"}[++line % 3];
      }
      // The temporary stream closes at the end of this statement, so the text is on disk before
      // the grading reads it.
      std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
      const WeekGrades again = GradeWeek(kClassicLeague, 6).value();
      EXPECT_EQ(again.counts.ats_wins, 1) << name << (mixed ? " mixed" : " bare CR");
      EXPECT_EQ(again.counts.ats_losses, 1) << name << (mixed ? " mixed" : " bare CR");
      EXPECT_EQ(again.counts.ou_wins, 1) << name << (mixed ? " mixed" : " bare CR");
    }
    // Puts the CR LF text back, so the next file is tested with the other one unchanged.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << crlf;
  }
}

// Digits past the first decimal are dropped: 2 of 3 is 66.66..., shown 66.6 where rounding would
// give 66.7. The whole part has at least two digits, and no decided picks give no text instead of
// a division by zero.
TEST(WinPercentage, CutToOneDecimal) {
  const struct {
    int wins;
    int losses;
    PercentageOf of;
    std::optional<std::string> text;
  } cases[] = {
      {7, 3, PercentageOf::Spread, "70.0% Wins against the Spread"},
      {2, 1, PercentageOf::Spread, "66.6% Wins against the Spread"},
      {5, 0, PercentageOf::Spread, "100.0% Wins against the Spread"},
      {0, 4, PercentageOf::Spread, "00.0% Wins against the Spread"},
      {1, 19, PercentageOf::Totals, "05.0% Wins against the Totals"},
      {10, 10, PercentageOf::Totals, "50.0% Wins against the Totals"},
      {0, 0, PercentageOf::Totals, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WinPercentage(c.wins, c.losses, c.of), c.text) << c.wins << "-" << c.losses;
  }
}

namespace {

TEST(GradeTexts, AsTheResultsScreensWriteThem) {
  EXPECT_STREQ(GradeText(Grade::Win), "WIN");
  EXPECT_STREQ(GradeText(Grade::Loss), "LOSE");
  EXPECT_STREQ(GradeText(Grade::Tie), "TIE");
  EXPECT_STREQ(GradeText(Grade::None), "");
  // The counts are written as wins, losses, ties, and ties alone still give a text.
  const GradeCounts counts{
      .ats_wins = 10, .ats_losses = 10, .ats_ties = 1, .ou_wins = 0, .ou_losses = 0, .ou_ties = 3};
  EXPECT_EQ(AtsCountsText(counts), "10 - 10 - 1");
  EXPECT_EQ(OuCountsText(counts), "0 - 0 - 3");
}

}  // namespace
