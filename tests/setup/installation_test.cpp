// The files of a new installation against their layouts.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "seasondb/stat_file.h"
#include "seasondb/team_table.h"
#include "setup/setup.h"
#include "setup_test_support.h"

namespace {

// Runs the setup command into scratch folders and reads the written files back, comparing line
// counts, line lengths and contents with the layouts expected for a 30-team and a 32-team league.
// The fixture makes one classic installation for the tests of exact contents, while the later
// tests make their own folders because they vary the options or what is there beforehand. The
// season file test stays in memory and compares the results of two builders. RunSetup takes the
// folder and options first, then a year and month that serve as today's date when no --year is
// given.
constexpr int kYear = 2031;

// An empty installation of kYear in a scratch folder, made by the command.
class NewInstallation : public ::testing::Test {
 protected:
  // The explicit --year wins over the 2024 and 6 passed as today's date, so the tests look for
  // 31_stat.dat and a year line of 2031. A failed ASSERT here keeps the test body from running on
  // a missing installation.
  void SetUp() override {
    const std::array<std::string_view, 3> arguments = {folder_text_, "--year", "2031"};
    ASSERT_EQ(RunSetup(arguments, 2024, 6), kSetupOk);
  }
  std::vector<std::string> Lines(const std::string& relative) const {
    return ReadCrLfLines(folder_.Sub(relative));
  }

  // Must be declared before folder_text_, whose initializer reads its path; members are
  // initialized in declaration order.
  ScratchFolder folder_;
  // Held as a member so that the string_view SetUp passes to RunSetup has a living string behind
  // it.
  std::string folder_text_ = folder_.path().string();
};

// The comparison with the whole expected list fixes the order of the entries as well as their
// names.
TEST_F(NewInstallation, ConfigListsEveryRequiredFileAndEachExists) {
  const std::vector<std::string> config = Lines("gzr.cfg");
  const std::vector<std::string> expected = {
      "GZR installation - required files",
      "\\data\\football.dat",
      "\\data\\schedule.dat",
      "\\data\\31_stat.dat",
      "\\data\\history.dat",
      "\\data\\com_pick.dat",
      "\\data\\users.dat",
      "\\teams.lib",
      "\\menu.lib",
      "\\general.lib",
      "\\main.scn",
  };
  EXPECT_EQ(config, expected);
  // Starts at 1 because entry 0 is the heading, not a path.
  for (std::size_t i = 1; i < config.size(); ++i) {
    std::string relative = config[i].substr(1);
    for (char& c : relative) {
      if (c == '\\') c = '/';
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(folder_.Sub(relative))) << config[i];
  }
}

TEST_F(NewInstallation, TeamTableMatchesTheStatisticsRecord) {
  const std::vector<std::string> table = Lines("data/football.dat");
  // 25 prompts, 30 names, two factors and the year make 58 lines. The check is fatal because the
  // fixed indexes below rely on it.
  ASSERT_EQ(table.size(), 58u);
  // The widths come from the prompt lines themselves, so a changed prompt can alter the field
  // width read from it and disagree with the statistics record.
  const std::array<int, kStatPromptCount> widths = StatWidths(table);
  for (int k = 1; k <= kStatPromptCount; ++k) {
    const std::string& line = table[static_cast<std::size_t>(k - 1)];
    EXPECT_GE(line.size(), 6u) << "prompt " << k << " needs words before its digit";
    // The two tables are offset by one: prompt k is at k - 1 in widths but at k in
    // kStatFieldWidths, whose entry 0 is not read here.
    EXPECT_EQ(widths[static_cast<std::size_t>(k - 1)],
              kStatFieldWidths[static_cast<std::size_t>(k)])
        << "prompt " << k << ": " << line;
  }
  for (int team = 1; team <= kTeamCount; ++team) {
    const std::string name = TeamName(table, team);
    EXPECT_NE(name.find(' '), std::string::npos) << "team " << team << " needs a blank: " << name;
    EXPECT_NE(name.size(), 4u) << "team " << team << " would be taken for a year";
    EXPECT_NE(name.back(), ' ') << "team " << team << " needs a nickname after its last blank";
    // Comparing with the lower-numbered teams only still covers each pair once: team 3 is checked
    // against 1 and 2, and team 1 against none.
    for (int other = 1; other < team; ++other) EXPECT_NE(name, TeamName(table, other));
  }
  EXPECT_EQ(table[55], "160");
  EXPECT_EQ(table[56], "160");
  EXPECT_EQ(table[57], "2031");
  // The bound i + 1 < size leaves out the last line, the year, which is itself four characters
  // long.
  for (std::size_t i = 0; i + 1 < table.size(); ++i) {
    EXPECT_NE(table[i].size(), 4u) << "only the year line is four characters, not line " << i + 1;
  }
}

TEST_F(NewInstallation, EmptySeasonFilesHaveTheirFreshForms) {
  const std::vector<std::string> schedule = Lines("data/schedule.dat");
  ASSERT_EQ(schedule.size(), 500u);
  for (std::size_t i = 0; i < schedule.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    const std::size_t length = line <= 25    ? 60
                               : line <= 50  ? 90
                               : line <= 75  ? 45
                               : line <= 100 ? 60
                               : line <= 475 ? 52
                                             : 9;
    EXPECT_EQ(schedule[i], std::string(length, '0')) << "schedule line " << line;
  }

  const std::vector<std::string> stats = Lines("data/31_stat.dat");
  ASSERT_EQ(stats.size(), 630u);
  for (std::size_t i = 0; i < stats.size(); ++i) {
    EXPECT_EQ(stats[i], std::string(68, '0')) << "statistics line " << i + 1;
  }

  const std::vector<std::string> picks = Lines("data/com_pick.dat");
  // One line for each of 25 weeks, with three characters for each of the 15 games.
  EXPECT_EQ(picks, std::vector<std::string>(25, std::string(45, '0')));
  EXPECT_EQ(Lines("data/users.dat"), std::vector<std::string>{"Pool Members"});
  // Read as bytes so that the file must have no content at all, not even a line end.
  EXPECT_TRUE(ReadBytes(folder_.Sub("data/history.dat")).empty());
  // No temporary file is left beside the data.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.path())) {
    EXPECT_NE(entry.path().extension(), ".new") << entry.path();
  }
}

// Every file of an empty installation of either league: its line count and
// the length of every line, as the league's layout gives them.
TEST(EmptyInstallationOfEachLeague, EveryFileHasTheLinesOfItsLeague) {
  // The expected sizes are written out for each league instead of being computed by the code under
  // test. A slot is one game of a week, so slots is half of teams.
  struct Case {
    const char* name;
    std::vector<std::string_view> options;
    std::size_t teams;
    std::size_t slots;
    std::size_t schedule_lines;
    // Given separately because it does not grow in step with the teams: 630 is 21 lines a team for
    // 30 teams, but 704 is 22 a team for 32.
    std::size_t stat_lines;
  };
  // The first case passes no --teams option and expects the same numbers as the second, which pins
  // the classic league as the default. The schedule counts are 100 + 25 * slots + 25, giving 500
  // for 15 slots and 525 for 16.
  const std::vector<Case> cases = {
      {"classic by default", {}, 30, 15, 500, 630},
      {"classic", {"--teams", "30"}, 30, 15, 500, 630},
      {"modern", {"--teams", "32"}, 32, 16, 525, 704},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const std::string text = folder.path().string();
    // The views point into text and into string literals, so text has to outlive the RunSetup
    // call.
    std::vector<std::string_view> arguments = {text, "--year", "2027"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    ASSERT_EQ(RunSetup(arguments, 2024, 6), kSetupOk);
    const auto lines = [&](const std::string& relative) {
      return ReadCrLfLines(folder.Sub(relative));
    };

    // The team table: 25 prompts, the names, the two factors, the year.
    const std::vector<std::string> table = lines("data/football.dat");
    ASSERT_EQ(table.size(), 28 + c.teams);
    // Names start at index 25, right after the prompts, and end before 25 + teams: indexes 25 to
    // 54 for 30 teams, 25 to 56 for 32.
    for (std::size_t i = 25; i < 25 + c.teams; ++i) {
      EXPECT_NE(table[i].find(' '), std::string::npos) << "line " << i + 1 << ": " << table[i];
      EXPECT_NE(table[i].size(), 4u) << "line " << i + 1;
      for (std::size_t j = 25; j < i; ++j) EXPECT_NE(table[i], table[j]) << "line " << i + 1;
    }
    EXPECT_EQ(table[25 + c.teams], "160");
    EXPECT_EQ(table[26 + c.teams], "160");
    EXPECT_EQ(table[27 + c.teams], "2027");

    // schedule.dat: five blocks of 25 week lines, then the adjustments of
    // 25 weeks of S games, then 25 formulas.
    const std::vector<std::string> schedule = lines("data/schedule.dat");
    ASSERT_EQ(schedule.size(), c.schedule_lines);
    // The last adjustment line, counted from 1: 100 + 25 * 15 = 475 in the classic league and 100
    // + 25 * 16 = 500 in the modern one.
    const std::size_t adjustments_end = 100 + 25 * c.slots;
    for (std::size_t line = 1; line <= schedule.size(); ++line) {
      const std::size_t length = line <= 25                ? 4 * c.slots
                                 : line <= 50              ? 6 * c.slots
                                 : line <= 75              ? 3 * c.slots
                                 : line <= 100             ? 4 * c.slots
                                 : line <= adjustments_end ? 52
                                                           : 9;
      EXPECT_EQ(schedule[line - 1], std::string(length, '0')) << "schedule line " << line;
    }
    EXPECT_EQ(lines("data/27_stat.dat"),
              std::vector<std::string>(c.stat_lines, std::string(68, '0')));
    EXPECT_EQ(lines("data/com_pick.dat"),
              std::vector<std::string>(25, std::string(3 * c.slots, '0')));
    EXPECT_EQ(lines("data/users.dat"), std::vector<std::string>{"Pool Members"});
    EXPECT_TRUE(ReadBytes(folder.Sub("data/history.dat")).empty());

    // One logo a club; the other libraries and the title do not depend on
    // the league.
    EXPECT_EQ(lines("teams.lib").size(), 32 * c.teams);
    EXPECT_EQ(lines("menu.lib").size(), 32u * 25);
    EXPECT_EQ(lines("general.lib").size(), 32u * 10);
    // The title picture is binary, so its size is counted in bytes: 118 + 153600 = 153718 for
    // either league.
    EXPECT_EQ(ReadBytes(folder.Sub("main.scn")).size(), 118u + 320 * 480);
    EXPECT_EQ(lines("gzr.cfg").size(), 11u);
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
      // The recursive walk also yields the data folder itself, which must not count as a file. The
      // exact total catches any stray file that the checks by name would miss.
      if (entry.is_regular_file()) ++entries;
    }
    EXPECT_EQ(entries, 11u) << "the ten files gzr.cfg lists and gzr.cfg itself";
  }
}

// Works in both directions: each season file must have an equal partner in the whole installation,
// and the counts must then agree, so a data file left out of the season build is noticed too.
TEST(SeasonFiles, AreTheTextFilesOfANewInstallationWithoutItsPictures) {
  for (const League& league : {kClassicLeague, kModernLeague}) {
    for (int year : {1997, 2001, 2024}) {
      const Installation whole = BuildInstallation(year, false, 1, league);
      const Installation season = BuildSeasonFiles(year, league);
      EXPECT_TRUE(season.binary_files.empty());
      for (const TextFile& file : season.text_files) {
        // Looked up by path, so the two builders need not list their files in the same order.
        const auto same = std::find_if(whole.text_files.begin(), whole.text_files.end(),
                                       [&](const TextFile& f) { return f.path == file.path; });
        // Fatal, because the next line dereferences the iterator.
        ASSERT_NE(same, whole.text_files.end()) << year << " " << file.path;
        EXPECT_EQ(same->lines, file.lines) << year << " " << file.path;
      }
      std::size_t data_files = 0;
      for (const TextFile& file : whole.text_files) {
        // The conditional operator binds more loosely than ||, so a file adds 1 when it lies under
        // data/ or is gzr.cfg, and 0 otherwise; the picture libraries are left out this way.
        data_files += file.path.starts_with("data/") || file.path == "gzr.cfg" ? 1 : 0;
      }
      EXPECT_EQ(season.text_files.size(), data_files) << year;
      EXPECT_EQ(season.text_files.back().path, "gzr.cfg") << "gzr.cfg is written last";
    }
  }
}

// Either gzr.cfg or a data folder, even an empty one, is enough for a refusal. The checks
// afterwards show that the refusal comes before a library or the team table is written.
TEST(SetupRefusal, ExistingInstallationIsLeftAloneWithoutForce) {
  struct Case {
    const char* name;
    bool config = false;
    bool data = false;
  };
  for (const Case& c : {Case{"config only", true, false}, Case{"data only", false, true},
                        Case{"both", true, true}}) {
    ScratchFolder folder;
    if (c.config) {
      // Binary mode keeps the \r\n exactly as given, so the later comparison shows whether the
      // file was touched.
      std::FILE* file = std::fopen(folder.Sub("gzr.cfg").c_str(), "wb");
      std::fputs("mine\r\n", file);
      std::fclose(file);
    }
    if (c.data) std::filesystem::create_directory(folder.Sub("data"));
    const std::string text = folder.path().string();
    const std::array<std::string_view, 2> arguments = {text, "--demo"};
    EXPECT_EQ(RunSetup(arguments, 2024, 6), kSetupRefused) << c.name;
    EXPECT_FALSE(std::filesystem::exists(folder.Sub("teams.lib"))) << c.name;
    EXPECT_FALSE(std::filesystem::exists(folder.Sub("data/football.dat"))) << c.name;
    if (c.config) {
      EXPECT_EQ(ReadText(folder.Sub("gzr.cfg")), "mine\r\n") << c.name;
    }
  }
}

// The two runs differ in their year, so the new year in the table and in the config entry proves
// that the old files were really replaced.
TEST(SetupRefusal, ForceReplacesTheFilesOfAnInstallation) {
  ScratchFolder folder;
  const std::string text = folder.path().string();
  const std::array<std::string_view, 3> first = {text, "--year", "2030"};
  ASSERT_EQ(RunSetup(first, 2024, 6), kSetupOk);
  const std::array<std::string_view, 4> again = {text, "--year", "2031", "--force"};
  ASSERT_EQ(RunSetup(again, 2024, 6), kSetupOk);
  const std::vector<std::string> table = ReadCrLfLines(folder.Sub("data/football.dat"));
  ASSERT_EQ(table.size(), 58u);
  EXPECT_EQ(table[57], "2031");
  // Index 3 is the statistics entry, after the heading, football.dat and schedule.dat.
  EXPECT_EQ(ReadCrLfLines(folder.Sub("gzr.cfg"))[3], "\\data\\31_stat.dat");
}

// --force does not allow a change of league: the run is refused, the message names the league
// already there, and the files keep their bytes.
TEST(SetupRefusal, ForceKeepsTheLeagueOfTheInstallationThere) {
  struct Case {
    std::string_view first;
    std::string_view again;
    // Size of the table of the first league, which must survive the refused run: 28 + 30 = 58 or
    // 28 + 32 = 60.
    std::size_t table_lines;
    const char* says;
  };
  for (const Case& c : {Case{"30", "32", 58, "of the classic league (30 teams)"},
                        Case{"32", "30", 60, "of the modern league (32 teams)"}}) {
    ScratchFolder folder;
    const std::string text = folder.path().string();
    const std::array<std::string_view, 4> first = {text, "--demo", "--teams", c.first};
    ASSERT_EQ(RunSetup(first, 2024, 6), kSetupOk);
    const std::vector<std::uint8_t> table = ReadBytes(folder.Sub("data/football.dat"));
    // Without --year, June 2024 gives the season 2024, so 23_stat.dat belongs to the season before
    // it.
    const std::vector<std::uint8_t> previous_stats = ReadBytes(folder.Sub("data/23_stat.dat"));
    const std::array<std::string_view, 4> again = {text, "--force", "--teams", c.again};
    // Capturing starts only after the first run, so err holds just the output of the refused one.
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunSetup(again, 2024, 6), kSetupRefused) << c.again;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_EQ(ReadCrLfLines(folder.Sub("data/football.dat")).size(), c.table_lines);
    EXPECT_EQ(ReadBytes(folder.Sub("data/football.dat")), table);
    EXPECT_EQ(ReadBytes(folder.Sub("data/23_stat.dat")), previous_stats);
    // The same league is replaced as before.
    const std::array<std::string_view, 4> same = {text, "--force", "--teams", c.first};
    // Success with the matching league shows that the refusal above came from the mismatch and not
    // from --force or the existing files.
    EXPECT_EQ(RunSetup(same, 2024, 6), kSetupOk) << c.first;
  }
}

// January still counts to the season of the year before, and February starts the new one: month 1
// of 2025 gives 2024, month 2 gives 2025. The run below checks that RunSetup applies this to both
// the year line and the statistics file name.
TEST(SetupSeason, DefaultYearIsTheSeasonTodayWithoutARollover) {
  EXPECT_EQ(SeasonYearForDate(2025, 1), 2024);
  EXPECT_EQ(SeasonYearForDate(2025, 2), 2025);
  EXPECT_EQ(SeasonYearForDate(2025, 12), 2025);

  ScratchFolder folder;
  const std::string text = folder.path().string();
  const std::array<std::string_view, 1> arguments = {text};
  ASSERT_EQ(RunSetup(arguments, 2025, 1), kSetupOk);
  EXPECT_EQ(ReadCrLfLines(folder.Sub("data/football.dat")).back(), "2024");
  EXPECT_TRUE(std::filesystem::exists(folder.Sub("data/24_stat.dat")));
}

TEST(SetupWrite, UnwritableFolderIsAFileErrorNotASuccess) {
  ScratchFolder folder;
  // A file where the installation's folder should be.
  std::FILE* file = std::fopen(folder.Sub("blocked").c_str(), "wb");
  std::fclose(file);
  // A folder cannot be created below a regular file, so this fails whatever permissions the user
  // running the test has.
  const std::string text = folder.Sub("blocked/inside");
  const std::array<std::string_view, 1> arguments = {text};
  EXPECT_EQ(RunSetup(arguments, 2024, 6), kSetupFileError);
}

}  // namespace
