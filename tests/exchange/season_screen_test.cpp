// A whole season of the scores-and-lines layout imported, then the real
// program run on it: the computer picks screen shows the week's games and
// lines as the file has them. A whole modern season of the games layout
// with its team statistics: the screen shows the predictions and picks
// that gzr-data export gives for the week.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "exchange/csv.h"
#include "exchange/exchange.h"
#include "exchange_test_support.h"
#include "seasondb/seasondb.h"
#include "shell/installation.h"
#include "shell/screen_check.h"

namespace {

constexpr const char* kFixture = "tests/fixtures/exchange/spreadspoke-1997-season.csv";

// Splits the fixture at plain commas, apart from the program's own parser. That holds as long as
// no field has a quoted comma. An empty field at the very end of a line is not added, so such a
// row comes out shorter.
std::vector<std::vector<std::string>> FixtureRows() {
  std::ifstream in(kFixture);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::stringstream fields_text(line);
    std::string field;
    while (std::getline(fields_text, field, ',')) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

// "-2.5" as the screen shows a spread: "02.5".
std::string Shown(const std::string& value) {
  char text[16];
  // Pads to four characters with one decimal: 7 becomes 07.0, 44 stays 44.0 and an empty field
  // becomes 00.0. The sign is dropped because the screen marks the favourite by colour.
  std::snprintf(text, sizeof text, "%04.1f", value.empty() ? 0.0 : std::abs(std::stod(value)));
  return text;
}

std::string Nickname(const std::string& name) {
  // Takes the last word, so Tampa Bay Buccaneers gives Buccaneers. A name without a space comes
  // back whole, since npos + 1 is 0.
  return name.substr(name.rfind(' ') + 1);
}

TEST(SeasonOnScreen, AnImportedSeasonShowsItsGamesAndLinesOnTheComputerPicksScreen) {
  Installation install(1997);
  // The import finds teams by name, so the table must hold the league's names before it runs.
  for (int n = 1; n <= kTeamCount; ++n) {
    install.SetLine("data/football.dat", TeamNameLine(n), kLeague[static_cast<std::size_t>(n) - 1]);
  }
  // RunData runs inside this process and is given no folder, so the working folder must be set
  // first. The program started later works on the same installation.
  SetWorkDir(install.Dir().string());
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string_view> arguments = {"import", kFixture};
  ASSERT_EQ(RunData(arguments, out, err), kDataOk) << err.str();
  EXPECT_NE(out.str().find("254 games of 21 weeks imported"), std::string::npos) << out.str();

  // Week 8; each missing-statistics notice is answered with Enter.
  std::string script =
      "click 320 240\nmove 320 240\nclick 320 240\nclick 200 20\nclick 200 60\nclick 320 61\n";
  // The notices are not counted: sixty presses are sent in any case, and the shot after them must
  // still find the picks screen.
  for (int i = 0; i < 60; ++i) script += "key Enter\nwait 1\n";
  script += "shot week8\n";
  const auto shots = install.Dir() / "shots";
  const RunResult run = RunGzr(install, script, shots, "1997-10-20");
  ASSERT_EQ(run.exit_code, 3) << run.stderr_text;
  const RgbImage shot = ReadPng((shots / "week8.png").string());
  ASSERT_EQ(shot.width, 640);
  EXPECT_TRUE(TextAt(shot, 5, 0, "WEEK 8 -- Press either mouse button", 12, TextStyle::Standard));

  // The week's rows in file order are its slots (the Monday game is last).
  int slot = 0;
  for (const std::vector<std::string>& row : FixtureRows()) {
    if (row[2] != "8") continue;
    // The slot is raised before use, so the first game's row starts at 30 and the thirteenth at
    // 390.
    const int y = 30 * ++slot;
    const std::string& home = row[4];
    const std::string& visitor = row[7];
    // The file gives the favourite as a short id and the teams by name, so the home name is turned
    // into its team number and then into its id. The favourite's nickname is expected in colour 4,
    // the other in colour 1.
    const bool home_favourite = row[8] == kIds[static_cast<std::size_t>(TeamOf(home)) - 1];
    EXPECT_TRUE(
        TextAt(shot, 40, y + 7, Nickname(home), home_favourite ? 4 : 1, TextStyle::Standard))
        << home;
    EXPECT_TRUE(
        TextAt(shot, 160, y + 7, Nickname(visitor), home_favourite ? 1 : 4, TextStyle::Standard))
        << visitor;
    EXPECT_TRUE(TextAt(shot, 245, y + 7, Shown(row[9]), 0, TextStyle::Standard)) << row[9];
    EXPECT_TRUE(TextAt(shot, 275, y + 7, Shown(row[10]), 0, TextStyle::Standard)) << row[10];
  }
  EXPECT_EQ(slot, 13);  // a week with byes
  // A fourteenth row would start at 420; the point checked, at 435, lies inside it and must be
  // black.
  EXPECT_EQ(ColourAt(shot, 60, 30 * 14 + 15), 0) << "no fourteenth game";
}

std::string TwoDigits(const std::string& value) {
  char text[8];
  // 7 becomes 07. std::stoi throws on an empty string, so a field that may be empty has to be
  // tested before it comes here.
  std::snprintf(text, sizeof text, "%02d", std::stoi(value));
  return text;
}

TEST(SeasonOnScreen, AModernSeasonAndItsStatisticsShowPredictionsAndPicksOfAWeek) {
  Installation install(2024, kModernLeague);
  ASSERT_TRUE(install.AddSetupPictures());
  SetWorkDir(install.Dir().string());
  const char* games = "tests/fixtures/exchange/games-2024-modern.csv";
  const char* stats = "tests/fixtures/exchange/team-stats-2024-modern.csv";
  const std::string exported = install.Path("week8.csv");
  // The order matters: teams must be named before games and statistics are matched to them, and
  // the export comes last so that it works from the same files the program will read.
  const std::vector<std::vector<std::string_view>> commands = {
      {"teams", games},
      {"import", "--history", games},
      {"import", "--show-history", "10", games},
      {"import-stats", stats},
      {"export", "--week", "8", exported}};
  for (const std::vector<std::string_view>& arguments : commands) {
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunData(arguments, out, err), kDataOk) << arguments[0] << ": " << err.str();
  }

  // Week 8 is the second of the selector's first column of six.
  const std::string script =
      "click 320 240\nmove 320 240\nclick 320 240\nclick 200 20\nclick 200 60\nclick 270 84\n"
      "shot week8\n";
  const auto shots = install.Dir() / "shots";
  const RunResult run = RunGzr(install, script, shots, "2024-10-20");
  ASSERT_EQ(run.exit_code, 3) << run.stderr_text;
  const RgbImage shot = ReadPng((shots / "week8.png").string());
  ASSERT_EQ(shot.width, 640);
  EXPECT_TRUE(TextAt(shot, 5, 0, "WEEK 8 -- Press either mouse button", 12, TextStyle::Standard));
  // Although 10 is passed to --show-history, the screen counts the seasons that are there.
  EXPECT_TRUE(TextAt(shot, 440, 0, "01 yrs", 14, TextStyle::Standard));  // 2023 alone

  std::ifstream in(exported);
  std::stringstream text;
  text << in.rdbuf();
  const CsvFile week = ParseCsv(text.str());
  const CsvHeader header(week.rows.at(0));
  auto field = [&](const CsvRow& row, std::string_view name) {
    return std::string(CsvField(row, header.Find(name)));
  };
  int side_picks = 0;
  int total_picks = 0;
  ASSERT_GT(week.rows.size(), 13u);
  for (std::size_t i = 1; i < week.rows.size(); ++i) {
    const CsvRow& row = week.rows[i];
    const int slot = std::stoi(field(row, "slot"));
    SCOPED_TRACE("slot " + std::to_string(slot));
    // Slot 1 starts at 30 and slot 16 at 450. The slot comes from the file and not from the loop,
    // so a gap in the slots would not shift the rows checked.
    const int y = 30 + 28 * (slot - 1);  // the modern rows, 28 high
    EXPECT_TRUE(
        TextAt(shot, 325, y + 6, TwoDigits(field(row, "computer_home")), 0, TextStyle::Standard));
    EXPECT_TRUE(TextAt(shot, 353, y + 6, TwoDigits(field(row, "computer_visitor")), 0,
                       TextStyle::Standard));
    // Past meetings may be lacking for a pair of teams; the field is then empty and the screen is
    // not checked there.
    if (!field(row, "history_home").empty()) {
      EXPECT_TRUE(
          TextAt(shot, 445, y + 6, TwoDigits(field(row, "history_home")), 0, TextStyle::Standard));
    }
    const std::string total = field(row, "ou_pick");
    if (!total.empty()) {
      ++total_picks;
      EXPECT_TRUE(TextAt(shot, 622, y + 6, total == "over" ? "OV" : "UN", 0, TextStyle::Standard));
    } else {
      EXPECT_EQ(ColourAt(shot, 630, y + 14), 0) << "no totals pick";
    }
    // The picked team's helmet, or the black column.
    const bool side = !field(row, "ats_pick").empty();
    side_picks += side ? 1 : 0;
    bool drawn = false;
    // Looks along one pixel row, from x 582 to 609, for anything not black, since a single point
    // could fall on a dark part of a helmet. This shows that a helmet is drawn, not whose it is.
    for (int x = 582; x < 610; ++x) drawn = drawn || ColourAt(shot, x, y + 12) != 0;
    EXPECT_EQ(drawn, side);
  }
  // Without this, a week with no picks at all would pass, with the loop checking nothing but black
  // columns.
  EXPECT_GT(side_picks + total_picks, 0);
}

}  // namespace
