// gzr-data backtest over two made-up modern seasons (2023 without team
// statistics, 2024 with them; tools/league_season.py 2023 2024 --stats-from
// 2024), with a week of 2024 whose lines are taken out and a game made a
// push: its table against the same season built by gzr-data's commands in
// an installation of the test's and graded week by week as the computer's
// results screen grades it (GradeWeek of the stored picks).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "exchange/csv.h"
#include "exchange/exchange.h"
#include "exchange/franchises.h"
#include "exchange_test_support.h"
#include "seasondb/seasondb.h"

namespace {

// Relative paths, so the tests have to be started in the folder that contains tests/.
constexpr const char* kGames = "tests/fixtures/exchange/games-2024-modern.csv";
constexpr const char* kStats = "tests/fixtures/exchange/team-stats-2024-modern.csv";
// EditedGames empties the lines of this week, and the first test expects it to add no win or loss
// against the spread.
constexpr int kWeekWithoutLines = 7;

// Read in binary so that line ends stay as they are. A file that cannot be opened gives an empty
// string, not a failure.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Fields are joined as they are, without quoting, so this suits only rows whose fields hold no
// comma, quote or line break.
std::string JoinCsv(const CsvFile& csv) {
  std::string text;
  for (const CsvRow& row : csv.rows) {
    for (std::size_t i = 0; i < row.fields.size(); ++i) text += (i ? "," : "") + row.fields[i];
    text += "\n";
  }
  return text;
}

// The season's computer picks as the picks screen stores them and the
// results screen grades them, week 2 to the last, in the installation
// WorkDir points at.
GradeCounts GradedOnTheResultsScreen(const League& league) {
  // EXPECT is used throughout because ASSERT cannot return from a function with a result. A week
  // that fails is left out of the sum, and the test is already marked as failed.
  GradeCounts counts;
  for (int week = 2; week <= league.weeks; ++week) {
    const auto picks = MakeComputerPicks(league, week);
    EXPECT_TRUE(picks.ok()) << week;
    if (!picks) continue;
    // The picks have to be stored before GradeWeek is called, since it grades what is stored and
    // not the picks in memory.
    EXPECT_TRUE(StoreComputerPicks(league, week, picks.value().picks_line).ok());
    const auto graded = GradeWeek(league, week, GradeView::Season);
    EXPECT_TRUE(graded.ok()) << week;
    if (graded) counts.Add(graded.value().counts);
  }
  return counts;
}

// 2024 filled by the commands a user runs, then graded.
GradeCounts Reference(const DataFolder& folder, const std::string& games,
                      const std::string& stats) {
  // The order matters to the reader as the order of a user's work: teams, earlier seasons, the
  // season's games, then its statistics. The work folder stays set after the loop, and the grading
  // below depends on that.
  for (auto arguments : {std::vector<std::string_view>{"teams", games},
                         std::vector<std::string_view>{"import", "--history", games},
                         std::vector<std::string_view>{"import", games},
                         std::vector<std::string_view>{"import-stats", stats}}) {
    std::ostringstream out;
    std::ostringstream err;
    SetWorkDir(folder.Path(""));
    EXPECT_EQ(RunData(arguments, out, err), kDataOk) << arguments[0] << ": " << err.str();
  }
  return GradedOnTheResultsScreen(kModernLeague);
}

// One line of the printed table: results against the spread first, over/under results second. If
// no line matched, found is false and every count is 0.
struct Row {
  bool found = false;
  int won = 0, lost = 0, tied = 0, ou_won = 0, ou_lost = 0, ou_tied = 0;
  std::string text;
};

// The table's row that starts with `head` ("2024", "total", "   160").
Row RowOf(const std::string& table, const std::string& head) {
  std::istringstream lines(table);
  for (std::string line; std::getline(lines, line);) {
    // The blank after the head keeps it from matching a longer word or number.
    if (!line.starts_with(head + " ")) continue;
    Row row;
    row.found = true;
    row.text = line;
    std::istringstream fields(line.substr(head.size()));
    int skip = 0;
    // A season row has its clubs before the results and a factor row its number of picks; the
    // total row starts with the results at once.
    if (head != "total") fields >> skip;  // clubs, or picks of a factor row
    fields >> row.won >> row.lost >> row.tied;
    const std::size_t bar = line.find('|');
    std::istringstream totals(line.substr(bar + 1));
    // Only factor rows, whose head starts with blanks, carry a second number of picks after the
    // bar. For "   160" it is skipped here, while "2024" and "total" go straight to the results.
    if (head.find_first_not_of(' ') != std::string::npos && head[0] == ' ') totals >> skip;
    totals >> row.ou_won >> row.ou_lost >> row.ou_tied;
    return row;
  }
  return {};
}

// Gives each test a temporary folder of its own through TMPDIR, so that a scratch folder the
// backtest fails to remove can be found there.
class Backtest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The path is worked out before TMPDIR is changed. mkdtemp writes the final name over the X's,
    // so it needs this string's own buffer, and tmp_ is set only afterwards.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "gzr-backtest-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    tmp_ = pattern;
    ::setenv("TMPDIR", tmp_.c_str(), 1);
    // The reference's predictions short of statistics, counted, not printed.
    previous_hook_ = SetMissingStatsHook([](const MissingStatsReport&) {});
  }
  void TearDown() override {
    ::unsetenv("TMPDIR");
    // Puts back the hook that SetUp replaced, so that the silent one does not stay in force for
    // later tests.
    SetMissingStatsHook(previous_hook_);
    // With an error code, remove_all reports a failure there instead of throwing out of TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(tmp_, ignored);
  }
  // A scratch folder of the backtest's (the test's own folders are there too).
  bool ScratchLeftBehind() const {
    // Looks only at the direct entries of tmp_. The name of tmp_ itself begins the same way but is
    // not among them.
    for (const auto& entry : std::filesystem::directory_iterator(tmp_)) {
      if (entry.path().filename().string().starts_with("gzr-backtest-")) return true;
    }
    return false;
  }

  std::filesystem::path tmp_;
  MissingStatsHook previous_hook_;
};

// The fixture's games with week 7 of 2024 without lines and, when given,
// game `push_game` (its home team's abbreviation in week `push_week`) made
// a push of the spread.
std::string EditedGames(int push_week = 0, const std::string& push_home = "") {
  // With the default arguments no row matches week 0, so only the lines of week 7 are taken out.
  // The rows of 2023 pass through unchanged.
  CsvFile csv = ParseCsv(ReadText(kGames));
  const CsvHeader header(csv.rows.at(0));
  const int season = header.Find("season");
  const int week = header.Find("week");
  const int spread = header.Find("spread_line");
  const int total = header.Find("total_line");
  const int home = header.Find("home_team");
  const int home_score = header.Find("home_score");
  const int away_score = header.Find("away_score");
  for (std::size_t r = 1; r < csv.rows.size(); ++r) {
    std::vector<std::string>& f = csv.rows[r].fields;
    if (f[season] != "2024") continue;
    if (f[week] == std::to_string(kWeekWithoutLines)) {
      f[spread].clear();
      f[total].clear();
    }
    if (f[week] == std::to_string(push_week) && f[home] == push_home) {
      // spread_line is the home team's edge: the home score is the
      // visitor's plus the line.
      const int line = std::stoi(f[spread]);
      // Keeps both scores at 17 or more. A line of 3 gives visitor 17, home 20; a line of -3 gives
      // visitor 20, home 17. The line must be a whole number, as stoi drops a fraction and throws
      // on an empty field.
      const int visitor = 17 + std::max(0, -line);
      f[away_score] = std::to_string(visitor);
      f[home_score] = std::to_string(visitor + line);
    }
  }
  return JoinCsv(csv);
}

// The abbreviation the games file gives the club named `name` in 2024.
std::string IdOf(const std::string& name) {
  // A franchise can have several abbreviations. The one wanted is the first that stands in the
  // games file as a whole field, hence the commas around it. An empty result means none was found,
  // and the caller checks for that.
  for (const Franchise& franchise : Franchises()) {
    const std::optional<ClubEra> era = EraOf(franchise, 2024);
    if (!era || era->name != name) continue;
    for (std::string_view id : franchise.ids) {
      if (ReadText(kGames).find(",2024,REG,1,") != std::string::npos &&
          ReadText(kGames).find("," + std::string(id) + ",") != std::string::npos) {
        return std::string(id);
      }
    }
  }
  return "";
}

// The arguments are views, so the strings behind them must live until the call returns. The table
// is the return value; the exit code and the error text come back through the parameters.
std::string RunBacktestCommand(std::initializer_list<std::string_view> arguments, int& code,
                               std::string* err_text = nullptr) {
  std::ostringstream out;
  std::ostringstream err;
  code = RunData(std::vector<std::string_view>(arguments), out, err);
  if (err_text) *err_text = err.str();
  return out.str();
}

// Works in two passes. A first installation is built only to find a game that can be made a push;
// then the edited games go through the backtest and, separately, through the commands, and the two
// results are compared.
TEST_F(Backtest,
       TheTableIsWhatTheResultsScreenGradesWithASeasonWithoutStatisticsAWeekWithoutLinesAndAPush) {
  // A game the computer picks against a whole-point line, found in the
  // season as a user would build it.
  std::string push_id;
  int push_week = 0;
  {
    // The probe has a folder and a scope of its own, so nothing it builds reaches the installation
    // compared later.
    DataFolder probe(2024, kModernLeague);
    const GradeCounts before = Reference(probe, probe.Write("games.csv", EditedGames()), kStats);
    ASSERT_GT(before.ats_wins + before.ats_losses, 0);
    const std::vector<std::string> table = probe.DataLines(kTeamTableName);
    // The condition on push_week ends the search at the first game found; the break inside leaves
    // only the loop over games.
    for (int week = 6; week <= 18 && push_week == 0; ++week) {
      const auto picks = MakeComputerPicks(kModernLeague, week);
      ASSERT_TRUE(picks.ok());
      for (const ComputerGamePick& game : picks.value().games) {
        const int spread = game.game.sides.SpreadTenths();
        // Lines are in tenths: 30 is three points and can be hit exactly, 35 is three and a half
        // and cannot. Games without a spread pick or with a zero line are passed over, which also
        // rules out week 7.
        if (game.field.substr(0, 2) == "00" || spread == 0 || spread % 10 != 0) continue;
        push_week = week;
        push_id = IdOf(TeamName(table, game.game.matchup.home));
        break;
      }
    }
  }
  ASSERT_NE(push_week, 0) << "no spread pick on a whole-point line";
  ASSERT_FALSE(push_id.empty());

  // A fresh installation, still without the season's games when the backtest runs in its folder.
  DataFolder folder(2024, kModernLeague);
  const std::string games = folder.Write("games.csv", EditedGames(push_week, push_id));
  const std::string chart = folder.Path("chart.svg");
  // The backtest runs in the installation's folder and must leave it alone.
  std::vector<std::string> files_before;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path("data")))
    files_before.push_back(entry.path().string() + "\n" + ReadText(entry.path().string()));
  int code = -1;
  std::string err;
  SetWorkDir(folder.Path(""));
  const std::string table =
      RunBacktestCommand({"backtest", "--seasons", "2023-2024", "--factors", "100-200", "--step",
                          "20", "--chart", chart, games, kStats},
                         code, &err);
  EXPECT_EQ(code, kDataOk) << err << table;
  // The backtest must leave the work folder as it found it. Path("") ends in a separator, which is
  // cut off for the comparison.
  EXPECT_EQ(WorkDir(), folder.Path("").substr(0, folder.Path("").size() - 1));
  // Path and content are kept together, so a file added, removed, renamed or rewritten makes the
  // lists differ.
  std::vector<std::string> files_after;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path("data")))
    files_after.push_back(entry.path().string() + "\n" + ReadText(entry.path().string()));
  EXPECT_EQ(files_after, files_before) << "the backtest touched the installation of the folder";
  EXPECT_FALSE(ScratchLeftBehind());

  // The same season through the commands, picked and graded week by week.
  const GradeCounts expected = Reference(folder, games, kStats);
  const Row season = RowOf(table, "2024");
  ASSERT_TRUE(season.found) << table;
  EXPECT_EQ(season.won, expected.ats_wins) << season.text;
  EXPECT_EQ(season.lost, expected.ats_losses) << season.text;
  EXPECT_EQ(season.tied, expected.ats_ties) << season.text;
  EXPECT_EQ(season.ou_won, expected.ou_wins) << season.text;
  EXPECT_EQ(season.ou_lost, expected.ou_losses) << season.text;
  EXPECT_EQ(season.ou_tied, expected.ou_ties) << season.text;
  // At least one and not exactly one, since other games of the season may end on their line as
  // well.
  EXPECT_GE(season.tied, 1) << "the pushed game is a tie: " << season.text;
  EXPECT_NE(season.text.find("1 week without lines"), std::string::npos) << season.text;
  EXPECT_NE(season.text.find("none of 2023"), std::string::npos) << season.text;
  // Reads the picks that Reference has just stored in this folder, as the work folder still points
  // there.
  const auto week_without_lines = GradeWeek(kModernLeague, kWeekWithoutLines);
  ASSERT_TRUE(week_without_lines.ok());
  EXPECT_EQ(
      week_without_lines.value().counts.ats_wins + week_without_lines.value().counts.ats_losses, 0);

  // 2023 has no statistics, so its row must be there, add nothing and give the reason.
  const Row empty = RowOf(table, "2023");
  ASSERT_TRUE(empty.found) << table;
  EXPECT_EQ(empty.won + empty.lost + empty.tied + empty.ou_won + empty.ou_lost, 0) << empty.text;
  EXPECT_NE(empty.text.find("no statistics of 2023"), std::string::npos) << empty.text;
  // With nothing from 2023, the total has to equal the row of 2024.
  const Row total = RowOf(table, "total");
  EXPECT_EQ(total.won, season.won);
  EXPECT_EQ(total.ou_lost, season.ou_lost);

  // The sweep: the installation's factor (160) gives the table's total, and
  // a higher factor never picks more.
  const Row at_160 = RowOf(table, "   160");
  ASSERT_TRUE(at_160.found) << table;
  EXPECT_EQ(at_160.won, total.won);
  EXPECT_EQ(at_160.lost, total.lost);
  EXPECT_EQ(at_160.tied, total.tied);
  EXPECT_EQ(at_160.ou_won, total.ou_won);
  EXPECT_EQ(at_160.ou_tied, total.ou_tied);
  // A start far above any number of picks, so the first factor always passes the comparison.
  int previous_picks = 1 << 30;
  // The same range and step as on the command line: 100, 120 and so on to 200, six rows in all.
  for (int factor = 100; factor <= 200; factor += 20) {
    char head[16];
    // Factors are printed six wide, so 160 gives the head "   160" with the leading blanks by
    // which RowOf knows a factor row.
    std::snprintf(head, sizeof head, "%6d", factor);
    const Row row = RowOf(table, head);
    ASSERT_TRUE(row.found) << factor << "\n" << table;
    const int picks = row.won + row.lost + row.tied;
    EXPECT_LE(picks, previous_picks) << row.text;
    previous_picks = picks;
  }

  // The chart is checked by a few pieces of its text: a complete document, the season without
  // picks, and 180, one of the factors swept.
  const std::string svg = ReadText(chart);
  EXPECT_TRUE(svg.starts_with("<?xml")) << svg.substr(0, 80);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  EXPECT_NE(svg.find("52.38%"), std::string::npos);
  EXPECT_NE(svg.find(">2023</text>"), std::string::npos);
  EXPECT_NE(svg.find("no picks"), std::string::npos);
  EXPECT_NE(svg.find(">180</text>"), std::string::npos);
}

// One season that fails must not end the run: the exit code says that something was passed over,
// and both seasons still have a row in the table.
TEST_F(Backtest, ASeasonItCannotImportIsPassedOverNamingTheLineOfTheUsersFile) {
  DataFolder folder(2024, kModernLeague);
  std::string text = ReadText(kGames);
  // The fixture ends in a newline, so a row added after n newlines is line n + 1 of the file.
  const int line = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  text +=
      "2024_03_ZZZ_KC,2024,REG,3,2024-09-22,Sunday,13:00,ZZZ,10,KC,20,Home,10,30,0,3,44,0,"
      "outdoors\n";
  const std::string games = folder.Write("games.csv", text);
  int code = -1;
  std::string err;
  const std::string table = RunBacktestCommand({"backtest", games, kStats}, code, &err);
  EXPECT_EQ(code, kDataPassedOver) << err;
  EXPECT_NE(err.find("season 2024: "), std::string::npos) << err;
  EXPECT_NE(err.find("line " + std::to_string(line) + ": \"ZZZ\""), std::string::npos) << err;
  EXPECT_NE(err.find(games), std::string::npos) << err;
  // The message has to name the user's own file and line, not a copy the backtest made for the
  // season.
  EXPECT_EQ(err.find("/2024/"), std::string::npos) << "a scratch path is told: " << err;
  EXPECT_NE(RowOf(table, "2024").text.find("not replayed"), std::string::npos) << table;
  EXPECT_NE(RowOf(table, "2023").text.find("no statistics of 2023"), std::string::npos) << table;
  EXPECT_FALSE(ScratchLeftBehind());
}

// The codes separate three kinds of failure: arguments wrong in themselves, files that were read
// but do not fit, and a file that cannot be read.
TEST_F(Backtest, RefusesWhatItCannotReplay) {
  DataFolder folder(2024, kModernLeague);
  const std::string text_file = folder.Write("notes.csv", "a,b\n1,2\n");
  struct Case {
    const char* name;
    std::vector<std::string_view> arguments;
    int code;
    std::string_view says;
  };
  // The cases hold views, so text_file has to stay alive until the loop is done.
  const std::vector<Case> cases = {
      {"no file", {"backtest"}, kDataBadArguments, "needs the games file"},
      {"step without factors", {"backtest", "--step", "5", kGames}, kDataBadArguments, "--step"},
      {"factors past 999",
       {"backtest", "--factors", "50-1000", kGames},
       kDataBadArguments,
       "--factors"},
      {"chart of no SVG", {"backtest", "--chart", "c.png", kGames}, kDataBadArguments, "SVG"},
      {"statistics only", {"backtest", kStats}, kDataRefused, "no games file"},
      {"a file of neither layout", {"backtest", kGames, text_file}, kDataRefused, "notes.csv"},
      {"two games files", {"backtest", kGames, kGames}, kDataRefused, "a second games file"},
      {"seasons not in the file",
       {"backtest", "--seasons", "1990-1991", kGames},
       kDataRefused,
       "no game of the seasons 1990 to 1991"},
      {"a missing file", {"backtest", "no-such.csv"}, kDataFileError, "no-such.csv"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunData(c.arguments, out, err), c.code) << c.name << ": " << err.str();
    EXPECT_NE(err.str().find(c.says), std::string::npos) << c.name << ": " << err.str();
  }
  // One check after the loop covers all the cases, as they share the temporary folder.
  EXPECT_FALSE(ScratchLeftBehind());
}

}  // namespace
