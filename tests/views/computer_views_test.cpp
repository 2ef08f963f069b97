// The computer picks and computer results screens, run in the real program
// on installations made here.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "seasondb/seasondb.h"
#include "shell/installation.h"
#include "shell/screen_check.h"
#include "shell/script_steps.h"
#include "toolkit/toolkit_internal.h"
#include "toolkit/week_board.h"
#include "views/views_internal.h"

namespace fs = std::filesystem;

namespace {

// Pads to two digits, so 5 becomes "05", because the data lines built below are read by character
// position. Values must lie between 0 and 99: a third digit would shift each field after it.
std::string Two(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// Ends every line with CR LF, the last one included, so the result can be compared with the bytes
// of a whole file, line endings and all.
std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Shared ground for the screen tests. Each test gets a fresh fixture object and so its own
// install_: it edits the data files first, then plays a mouse and key script with Run, and last
// reads the named screenshots back with Shot and checks single pixels and texts at fixed
// positions.
class ComputerViews : public ::testing::Test {
 protected:
  void SetUp() override { shots_ = install_.Dir() / "shots"; }
  // Works only after a Run whose script held "shot" with the same name, since that run is what
  // puts the PNG into shots_.
  RgbImage Shot(const std::string& name) const {
    return ReadPng((shots_ / (name + ".png")).string());
  }
  RunResult Run(const std::string& script) {
    // The date is fixed so that the screens do not depend on the day the tests run; the picks test
    // expects "2000" in a column heading, the year before this one.
    return RunGzr(install_, script, shots_, "2001-10-20");
  }

  Installation install_;
  fs::path shots_;
};

// --- Computer picks ------------------------------------------------------------------

// Week 8 with 15 games, statistics of weeks 1 to 7 for every team, low
// strength factors so that the computer picks, and a week formula that
// shows the history and adjusted columns.
void MakePicksSeason(const Installation& install) {
  install.SetLine("data/football.dat", 56, "050");
  install.SetLine("data/football.dat", 57, "050");
  // The file is read first and only its first 210 records are replaced, so whatever stands after
  // week 7 is kept.
  std::vector<std::string> stats = install.ReadLines("data/01_stat.dat");
  for (int week = 1; week <= 7; ++week) {
    for (int team = 1; team <= 30; ++team) {
      stats[static_cast<std::size_t>((week - 1) * 30 + team - 1)] = TestStatLine(team, week);
    }
  }
  install.WriteLines("data/01_stat.dat", stats);

  std::string matchups, sides, totals;
  for (int g = 1; g <= 15; ++g) {
    // Game g puts team 2g - 1 at home against team 2g, so game 3 is "0506" and the 15 games use
    // each of the 30 teams once.
    matchups += Two(2 * g - 1) + Two(2 * g);
    // A game takes six characters, three for a home favourite's spread and three for a visiting
    // favourite's, in tenths of a point. Game 1 gives "015000", home by 1.5, and game 7 gives
    // "035000". The remainder by 4 keeps the number within two digits.
    if (g % 3 == 1) sides += "0" + Two(10 * (g % 4) + 5) + "000";  // home favourite
    if (g % 3 == 2) sides += "000" + std::string("065");           // visiting favourite
    if (g % 3 == 0) sides += "000000";                             // pick'em
    // Runs from 385 to 455, so each total fills exactly three characters, here 38.5 to 45.5
    // points.
    totals += std::to_string(380 + 5 * g);
  }
  install.SetLine("data/schedule.dat", 8, matchups);
  install.SetLine("data/schedule.dat", 25 + 8, sides);
  install.SetLine("data/schedule.dat", 50 + 8, totals);
  // Characters 6 and 7 of this formula are "10", which the picks test expects to see as the
  // heading "10 yrs".
  install.SetLine("data/schedule.dat", 475 + 8, "100011010");

  std::vector<std::string> picks;
  // Each line is 45 characters, three for each of 15 games, and starts with its own week number.
  // No two lines are alike, so picks stored under the wrong week would show up in the byte
  // comparison.
  for (int week = 1; week <= 25; ++week) picks.push_back(Two(week) + "1" + std::string(42, '0'));
  // Week 8 starts as all nines, so old content left in place cannot pass for the picks the program
  // should store.
  picks[7] = std::string(45, '9');
  install.WriteLines("data/com_pick.dat", picks);
}

// The engine, called directly on the same files, supplies the expected picks; the program then
// runs on them, and both its screen and its stored line are held against that answer. The expected
// values are therefore not written out here, only the layout is.
TEST_F(ComputerViews, PicksOfWeek8AreDrawnAndStoredOnLeavingTheWeek) {
  MakePicksSeason(install_);
  const std::vector<std::string> before = install_.ReadLines("data/com_pick.dat");

  // What the engine decides for week 8 on these files.
  SetWorkDir(install_.Dir().string());
  // The fixture gives every team a record for weeks 1 to 7, so a report here means the fixture is
  // incomplete and the expected picks are no sound basis for comparison.
  SetMissingStatsHook([](const MissingStatsReport& report) {
    ADD_FAILURE() << "unexpected missing statistics: " << report.message;
  });
  const Result<ComputerWeekPicks> expected = MakeComputerPicks(kClassicLeague, 8);
  ASSERT_TRUE(expected.ok());
  const ComputerWeekPicks& picks = expected.value();
  ASSERT_EQ(picks.games.size(), 15u);
  ASSERT_NE(picks.picks_line, std::string(45, '0')) << "the fixture must give some picks";

  const RunResult run = Run(std::string(kPastTitle) +
                            "click 200 20\nclick 200 60\nshot selector\n"
                            "click 320 61\nshot picks\n"
                            "click 320 240\nshot selector_again\n"
                            "click 300 215\n" +
                            kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  // Line 8 holds the engine's picks; every other line is byte for byte as it was.
  std::vector<std::string> after_expected = before;
  after_expected[7] = picks.picks_line;
  EXPECT_EQ(install_.ReadBytes("data/com_pick.dat"), JoinCrLf(after_expected));

  // The selector: week 8 complete (black), week 1 without games (light grey).
  const RgbImage selector = Shot("selector");
  ASSERT_EQ(selector.width, 640);
  EXPECT_EQ(ColourAt(selector, 280, 66), 0) << "week 8 button";
  EXPECT_TRUE(TextAt(selector, 296, 51, "WEEK 08", 15, TextStyle::Tall));
  EXPECT_EQ(ColourAt(selector, 180, 66), 7) << "week 1 button";
  EXPECT_TRUE(TextAt(selector, 195, 51, "WEEK 01", 0, TextStyle::Tall));
  EXPECT_EQ(ColourAt(selector, 175, 228), 9) << "EXIT bar";
  EXPECT_TRUE(TextAt(selector, 170, 250, "To select a WEEK for Computer Picks, position", 14,
                     TextStyle::Tall));
  EXPECT_TRUE(TextAt(selector, 225, 351, "SOME games have been entered for this week", 15,
                     TextStyle::Tall));
  EXPECT_EQ(ColourAt(selector, 125, 355), 8) << "legend SOME panel";

  // The week: one row every 30 pixels, R1 in the Current Stats column, R2's
  // history and adjusted columns, the totals picks.
  const RgbImage shot = Shot("picks");
  EXPECT_TRUE(TextAt(shot, 5, 0, "WEEK 8 -- Press either mouse button", 12, TextStyle::Standard));
  EXPECT_TRUE(TextAt(shot, 440, 0, "10 yrs", 14, TextStyle::Standard)) << "formula chars 6-7";
  EXPECT_TRUE(TextAt(shot, 380, 15, "2000", 14, TextStyle::Standard)) << "SeasonYear - 1";
  for (const ComputerGamePick& game : picks.games) {
    // Rows are placed by slot, not by position in the vector: slot 1 starts at y 30, below the
    // headings, and slot 15 at y 450.
    const int y = 30 * game.slot;
    // The text holds two scores of two characters each, drawn apart at x 325 and x 353, so they
    // are checked separately.
    const std::string r1 = PredictionText(game.computer, Prediction::Computer);
    EXPECT_TRUE(TextAt(shot, 325, y + 7, r1.substr(0, 2), 0, TextStyle::Standard)) << game.slot;
    EXPECT_TRUE(TextAt(shot, 353, y + 7, r1.substr(2, 2), 0, TextStyle::Standard)) << game.slot;
    // The optional is read just below, so an empty one has to stop the test here.
    ASSERT_TRUE(game.week_formula.has_value()) << game.slot;
    const std::string adjusted = PredictionText(*game.week_formula, Prediction::Adjusted);
    EXPECT_TRUE(TextAt(shot, 505, y + 7, adjusted.substr(0, 2), 0, TextStyle::Standard))
        << game.slot;
    EXPECT_EQ(ColourAt(shot, 390, y + 15), 0) << "no last-season column, slot " << game.slot;
    EXPECT_EQ(ColourAt(shot, 200, y + 29), 8) << "row rule, slot " << game.slot;

    // True only when the home side carries a spread. Slot 1 is then expected in red (4), while
    // slot 2, with a visiting favourite, and slot 3, a pick'em, have the home name in blue (1).
    const bool home_favourite = game.game.sides.home_tenths != 0;
    const TeamNameRows home = SplitTeamName(TestTeamName(game.game.matchup.home));
    EXPECT_TRUE(TextAt(shot, 40, y + 7, home.second, home_favourite ? 4 : 1, TextStyle::Standard))
        << "home nickname, slot " << game.slot;
    // The third character of a game's field is the totals pick: '1' is over, '2' is under, and
    // with anything else the cell must stay black.
    const char totals = game.field[2];
    if (totals == '1' || totals == '2') {
      EXPECT_TRUE(TextAt(shot, 622, y + 7, totals == '1' ? "OV" : "UN", 0, TextStyle::Standard))
          << "totals pick, slot " << game.slot;
    } else {
      EXPECT_EQ(ColourAt(shot, 630, y + 15), 0) << "no totals pick, slot " << game.slot;
    }
  }
  EXPECT_EQ(ColourAt(Shot("selector_again"), 280, 66), 0) << "back to the selector";
}

TEST_F(ComputerViews, MissingStatisticsShowTheDataErrorBox) {
  MakePicksSeason(install_);
  // Team 1 (home in slot 1) has no week 7 record.
  install_.SetLine("data/01_stat.dat", 6 * 30 + 1, std::string(68, '0'));
  const RunResult run = Run(std::string(kPastTitle) +
                            "click 200 20\nclick 200 60\nclick 320 61\n"
                            "shot data_error\nkey Enter\nwait 1\nshot picks\n"
                            "click 320 240\nclick 300 215\n" +
                            kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  const RgbImage box = Shot("data_error");
  EXPECT_EQ(ColourAt(box, 203, 190), 1) << "title bar at (200, 180)";
  EXPECT_TRUE(TextAt(box, 208, 182, "DATA ERROR", 15, TextStyle::Standard));
  // The game is still drawn, its computer scores 00.
  EXPECT_TRUE(TextAt(Shot("picks"), 325, 37, "00", 0, TextStyle::Standard));
}

TEST_F(ComputerViews, RowsAreDrawnAsTheGamesAreDecidedWithTheNoticeOverThem) {
  MakePicksSeason(install_);
  // Team 5 (home in slot 3) has no week 7 record.
  install_.SetLine("data/01_stat.dat", 6 * 30 + 5, std::string(68, '0'));
  const RunResult run = Run(std::string(kPastTitle) +
                            "click 200 20\nclick 200 60\nclick 320 61\n"
                            "shot data_error\nkey Enter\nwait 1\nclick 320 240\nclick 300 215\n" +
                            kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  // The shot is taken while the box is still open, so it shows how far drawing had come when slot
  // 3 was being decided: rows 1 and 2 present, row 4 still black. Row 3 itself is not checked.
  const RgbImage box = Shot("data_error");
  EXPECT_TRUE(TextAt(box, 208, 182, "DATA ERROR", 15, TextStyle::Standard));
  for (const int slot : {1, 2}) {
    EXPECT_EQ(ColourAt(box, 100, 30 * slot + 3), 7) << "row " << slot << " is drawn";
    // Takes the last word of the home team's name. If a name had no space, rfind would give npos,
    // and adding 1 wraps to 0, so the whole name would be used.
    EXPECT_TRUE(TextAt(box, 40, 30 * slot + 7,
                       TestTeamName(2 * slot - 1).substr(TestTeamName(2 * slot - 1).rfind(' ') + 1),
                       slot == 1 ? 4 : 1, TextStyle::Standard))
        << "nickname of row " << slot;
  }
  EXPECT_EQ(ColourAt(box, 100, 30 * 4 + 3), 0) << "row 4 is not drawn yet";
}

TEST_F(ComputerViews, AWeekWithoutGamesEndsTheScreenWithItsNotice) {
  // The installation is used as made, with no games added. The notice ends the whole screen, so
  // the script has no click to leave the selector and goes straight on to the menu.
  const RunResult run =
      Run(std::string(kPastTitle) +
          "click 200 20\nclick 200 60\nclick 200 61\nshot notice\nkey Enter\nwait 1\n"
          "move 200 20\nshot menu\n" +
          kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_TRUE(TextAt(Shot("notice"), 208, 202, "ERROR", 15, TextStyle::Standard));
  EXPECT_TRUE(TextAt(Shot("menu"), 205, 11, "View", 0, TextStyle::MenuBar)) << "back at the menu";
  EXPECT_EQ(install_.ReadLines("data/com_pick.dat")[0], std::string(45, '0')) << "nothing stored";
}

// --- Computer results -------------------------------------------------------------------

// Weeks 2 to 4 with known grades:
//   week 2: ATS win, loss, tie; O/U win, win, tie
//   week 3: ATS loss; O/U loss; a pick on an unscored game (incomplete)
//   week 4: one game, no pick
void MakeResultsSeason(const Installation& install) {
  // Writes one week into its five lines, filling the unused game slots with zeros up to 15 games:
  // 4 characters each for matchups and scores, 6 for spreads, 3 for totals and picks. The
  // arguments must not be longer than those widths, or the unsigned subtraction wraps and the
  // string constructor throws.
  auto week = [&](int w, const std::string& matchups, const std::string& sides,
                  const std::string& totals, const std::string& scores, const std::string& picks) {
    install.SetLine("data/schedule.dat", w, matchups + std::string(60 - matchups.size(), '0'));
    install.SetLine("data/schedule.dat", 25 + w, sides + std::string(90 - sides.size(), '0'));
    install.SetLine("data/schedule.dat", 50 + w, totals + std::string(45 - totals.size(), '0'));
    install.SetLine("data/schedule.dat", 75 + w, scores + std::string(60 - scores.size(), '0'));
    install.SetLine("data/com_pick.dat", w, picks + std::string(45 - picks.size(), '0'));
  };
  // A pick is a two-digit team and a totals digit. Game 1: team 1 gives 3.5 and wins 24-20, so the
  // pick wins, and 44 points beat the 41.0 taken over. Game 2: team 4 gives 7 but loses 21-14,
  // while 35 points stay under 38.0. Game 3: team 5 gives 3 and wins 20-17, a tie, as are 37
  // points against 37.0.
  week(2, "010203040506", "035000000070030000", "410380370", "242021142017", "011042051");
  // Team 7 gets 3 points but loses 10-21, and 31 points fall short of the over at 45.0, so both
  // picks lose. The second game has a pick and the score 0000, which counts as not yet played.
  week(3, "07080910", "000030040000", "450400", "10210000", "071092");
  week(4, "1112", "000000", "000", "1413", "000");
}

TEST_F(ComputerViews, ResultsSeasonAndWeekViewsOfAKnownSeason) {
  MakeResultsSeason(install_);
  // In the choice box x 320 is Year, x 230 is Week and x 410 is Done. The second click at (320,
  // 240) comes while the season board is up and only leads back to the choice box, which is also
  // where the week board returns to.
  const RunResult run = Run(std::string(kPastTitle) +
                            "click 200 20\nclick 200 100\nshot choice\n"
                            "click 320 240\nshot season\nclick 320 240\n"
                            "click 230 240\nclick 200 80\nshot week2\nclick 320 240\n"
                            "click 410 240\n" +
                            kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  const RgbImage choice = Shot("choice");
  EXPECT_EQ(ColourAt(choice, 205, 210), 7) << "choice box";
  EXPECT_EQ(ColourAt(choice, 255, 252), 8) << "dark grey button";
  EXPECT_TRUE(TextAt(choice, 398, 235, "DONE", 1, TextStyle::Standard));

  const RgbImage season = Shot("season");
  ASSERT_EQ(season.width, 640);
  // The counts run wins, losses, ties against the spread, then the same three for the totals.
  struct Row {
    int week;
    int colour;
    std::array<const char*, 6> counts;
  } const rows[] = {
      {2, 15, {"1", "1", "1", "2", "0", "1"}},
      {3, 12, {"0", "1", "0", "0", "1", "0"}},  // a pick on an unscored game
      {4, 15, {"0", "0", "0", "0", "0", "0"}},
      {21, 15, {"0", "0", "0", "0", "0", "0"}},
  };
  const int kCountX[] = {100, 200, 300, 400, 500, 600};
  for (const Row& row : rows) {
    // Week 1 is at y 80 and rows are 15 pixels apart, so week 21 falls at 380, just above the
    // season sums at 400.
    const int y = 15 * (row.week - 1) + 80;
    EXPECT_TRUE(TextAt(season, 20, y, Two(row.week), row.colour, TextStyle::Standard))
        << "week " << row.week;
    for (int i = 0; i < 6; ++i) {
      EXPECT_TRUE(TextAt(season, kCountX[i], y, row.counts[i], row.colour, TextStyle::Standard))
          << "week " << row.week << " count " << i;
    }
  }
  EXPECT_TRUE(TextAt(season, 100, 80, "No Picks for WEEK 1", 15, TextStyle::Standard));
  // Sums of the weeks above: spread losses are 1 from week 2 and 1 from week 3. The unscored game
  // of week 3 adds nothing.
  const char* season_counts[] = {"1", "2", "1", "2", "1", "1"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(TextAt(season, kCountX[i], 400, season_counts[i], 9, TextStyle::Standard))
        << "season count " << i;
  }
  // Ties are left out of the percentage: 1 win in 3 decided picks is 33.3, and 2 in 3 is 66.6. The
  // last digit is cut off, not rounded, or the second would read 66.7.
  EXPECT_TRUE(TextAt(season, 100, 420, "33.3% Wins against the Spread", 10, TextStyle::Standard));
  EXPECT_TRUE(TextAt(season, 400, 420, "66.6% Wins against the Totals", 10, TextStyle::Standard));
  EXPECT_TRUE(TextAt(season, 150, 0, "Results for the Year", 9, TextStyle::TriplexFull));

  const RgbImage week2 = Shot("week2");
  const char* ats[] = {"WIN", "LOSE", "TIE"};
  const char* ou[] = {"WIN", "WIN", "TIE"};
  const char* totals_pick[] = {"OV", "UN", "OV"};
  for (int g = 1; g <= 3; ++g) {
    // This board has no heading row: slot 1 starts at y 0 and rows are 32 pixels high, unlike the
    // 30 of the picks screen.
    const int y = 32 * (g - 1);
    EXPECT_TRUE(TextAt(week2, 440, y + 7, ats[g - 1], 14, TextStyle::Standard)) << "slot " << g;
    EXPECT_TRUE(TextAt(week2, 505, y + 7, ou[g - 1], 14, TextStyle::Standard)) << "slot " << g;
    EXPECT_TRUE(TextAt(week2, 480, y + 7, totals_pick[g - 1], 0, TextStyle::Standard))
        << "slot " << g;
    EXPECT_EQ(ColourAt(week2, 540, y + 10), 15) << "white rule at x 540, slot " << g;
  }
  EXPECT_EQ(ColourAt(week2, 100, 32 * 3 + 10), 0) << "no fourth row";
  // The week's record as wins, losses and ties, against the spread here and for the totals below.
  EXPECT_TRUE(TextAt(week2, 543, 410, "1 - 1 - 1", 10, TextStyle::TriplexHalf));
  EXPECT_TRUE(TextAt(week2, 543, 460, "2 - 0 - 1", 2, TextStyle::TriplexHalf));
  // The visiting favourite of slot 2 is named in red.
  EXPECT_TRUE(
      TextAt(week2, 225, 32 + 17, SplitTeamName(TestTeamName(4)).second, 4, TextStyle::Standard));
}

// "Washington Football" would run over the score beside it: the name's
// first row is cut at a word, and its last word stays on the second row.
TEST_F(ComputerViews, ALongNameOnTheResultsBoardIsCutAtAWordBeforeTheScore) {
  MakeResultsSeason(install_);
  install_.SetLine("data/football.dat", 25 + 1, "Washington Football Team");
  const RunResult run = Run(std::string(kPastTitle) +
                            "click 200 20\nclick 200 100\nclick 230 240\nclick 200 80\n"
                            "shot week2\nclick 320 240\nclick 410 240\n" +
                            kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  const RgbImage week2 = Shot("week2");
  // Slot 1: team 1 at home and favoured, so named in red.
  EXPECT_TRUE(TextAt(week2, 45, 2, "Washington", 4, TextStyle::Standard));
  EXPECT_TRUE(TextAt(week2, 45, 17, "Team", 4, TextStyle::Standard));
  // The name is drawn in red, so any red pixel to the right of "Washington" would be a remnant of
  // the next word. The rows stop at 16 because the second row of the name starts at y 17.
  int past = 0;
  for (int y = 2; y < 17; ++y) {
    for (int x = 104; x < 140; ++x) past += ColourAt(week2, x, y) == 4 ? 1 : 0;
  }
  EXPECT_EQ(past, 0) << "nothing of \"Football\" between the name and the score";
}

TEST_F(ComputerViews, ResultsOfWeek1AndOfAWeekWithoutGamesSayWhy) {
  MakeResultsSeason(install_);
  // Week 1 has no games either: its two notices, then the screen ends. Week
  // 5 without games: its notice, and the screen ends as well.
  const RunResult run = Run(std::string(kPastTitle) +
                            "click 200 20\nclick 200 100\nclick 230 240\nclick 200 61\n"
                            "shot no_picks\nkey Enter\nwait 1\nshot no_games\nkey Enter\nwait 1\n"
                            "click 200 20\nclick 200 100\nclick 230 240\nclick 200 153\n"
                            "shot week5\nkey Enter\nwait 1\nmove 200 20\nshot menu\n" +
                            kExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  // The expected line breaks come from the same kind of layout call with the full message, so only
  // the first line's position is fixed here.
  const MessageLayout no_picks =
      LayoutMessageBox("ERROR", "5",
                       "There are no picks made for WEEK# 1.  Press any KEY or click either Mouse "
                       "BUTTON to continue.");
  EXPECT_TRUE(TextAt(Shot("no_picks"), 243, 218, no_picks.lines[0], 0, TextStyle::Standard));
  const MessageLayout no_games = LayoutMessageBox(
      "ERROR", "5",
      "There are no games entered for week 5.  Press any KEY or click either mouse BUTTON to "
      "continue.");
  // The break falls before the week number, so this first line would read the same for week 1. The
  // number is on the second line, 14 pixels lower at y 232, which is why the week 1 shot is
  // checked there.
  EXPECT_EQ(no_games.lines[0], "There are no games entered for ");
  EXPECT_TRUE(TextAt(Shot("week5"), 243, 218, no_games.lines[0], 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(Shot("week5"), 243, 232, no_games.lines[1], 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(Shot("no_games"), 243, 232, "week 1.  Press any KEY or click ", 0,
                     TextStyle::Standard));
  EXPECT_TRUE(TextAt(Shot("menu"), 205, 11, "View", 0, TextStyle::MenuBar)) << "back at the menu";
}

// Needs no installation, as it only asks which button a point belongs to. The outline itself does
// not answer: x 200 and 260 give None while 201 and 259 give Week, and likewise y 225 and 257 are
// outside. The point at x 270 lies in the gap between two buttons.
TEST(ResultsChoice, ButtonsAnswerInsideTheirOutline) {
  struct Case {
    int x, y;
    ResultsChoice choice;
  } const cases[] = {
      {201, 226, ResultsChoice::Week}, {259, 256, ResultsChoice::Week},
      {200, 240, ResultsChoice::None}, {260, 240, ResultsChoice::None},
      {291, 240, ResultsChoice::Year}, {349, 240, ResultsChoice::Year},
      {381, 240, ResultsChoice::Done}, {439, 240, ResultsChoice::Done},
      {410, 225, ResultsChoice::None}, {410, 257, ResultsChoice::None},
      {270, 240, ResultsChoice::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResultsChoiceAt(c.x, c.y), c.choice) << "(" << c.x << ", " << c.y << ")";
  }
}

}  // namespace
