// The real program run with scripts in installations made here: start-up
// checks, the main menu, and the command loop's way into and out of the
// screens of this build.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gzr_version.h"
#include "seasondb/file_error.h"
#include "seasondb/installation_lock.h"
#include "seasondb/league_files.h"
#include "seasondb/schedule_file.h"
#include "seasondb/season_rollover.h"
#include "seasondb/team_table.h"
#include "seasondb/text_file.h"
#include "shell/installation.h"
#include "shell/screen_check.h"
#include "shell/script_steps.h"
#include "shell/shell.h"
#include "shell/shell_internal.h"
#include "toolkit/toolkit_internal.h"

namespace fs = std::filesystem;

namespace {

// Past the title picture into the main menu. The title's wait polls the
// pointer and the keyboard in turn, and a scripted click lasts one poll, so
// a second click after a move makes sure one of them lands on a pointer
// poll; a click that reaches the menu at (320, 240) hits nothing.
// After the key that answers a prompt the line editor may poll a few more
// times before it returns; these lines are taken up there harmlessly.
constexpr const char* kAfterPrompt = "wait 1\nwait 1\nwait 1\nwait 1\n";

// Each test gets a fresh installation of the 2001 season, so tests can damage its files without
// touching one another. Run plays a script in it and Shot loads a picture that the script took
// with a "shot" line of the same name.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shots lie inside the installation and so vanish with it. InstalledFiles skips them by
    // this folder name.
    shots_ = install_.Dir() / "shots";
    fs::create_directories(shots_);
  }
  RgbImage Shot(const std::string& name) const {
    return ReadPng((shots_ / (name + ".png")).string());
  }
  // The default date lies in the installation's own season, so a test that gives no date meets no
  // question about a new year.
  RunResult Run(const std::string& script, std::string_view date = "2001-09-16") {
    return RunGzr(install_, script, shots_, date);
  }

  Installation install_;
  fs::path shots_;
};

// The message box lines of a notice at (x, y), as the box lays them out.
void ExpectMessageBox(const RgbImage& shot, int x, int y, std::string_view title,
                      std::string_view icon, std::string_view message, int lines_to_check) {
  // The expected lines come from the layout function itself, so what is checked here is that they
  // were drawn at the right place, not how the text was broken into lines.
  const MessageLayout layout = LayoutMessageBox(title, icon, message);
  EXPECT_EQ(ColourAt(shot, x + 3, y + 10), 1) << "blue title bar of " << title;
  EXPECT_TRUE(TextAt(shot, x + 8, y + 2, layout.title, 15, TextStyle::Standard))
      << "title " << title;
  for (int i = 1; i <= lines_to_check; ++i) {
    const std::string& line = layout.lines[static_cast<std::size_t>(i - 1)];
    if (line.empty()) continue;
    // The symbol stands left of the first three lines, which therefore start 43 pixels in and the
    // rest 8: at x 223 and 188 for a box at x 180.
    const int left = (layout.has_symbol && i <= 3) ? x + 43 : x + 8;
    EXPECT_TRUE(TextAt(shot, left, y + 14 * i + 4, line, 0, TextStyle::Standard))
        << "line " << i << " '" << line << "'";
  }
}

// --- Start-up -----------------------------------------------------------------------

TEST_F(ProgramTest, MissingConfigurationShowsCriticalErrorAndEndsAfterAKey) {
  fs::remove(install_.Path("gzr.cfg"));
  const RunResult run = Run("shot box\nkey Enter\n");
  EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
  const RgbImage shot = Shot("box");
  ASSERT_EQ(shot.width, 640);
  ExpectMessageBox(shot, 180, 100, "Critical Error", "",
                   std::string("Cannot locate GZR.CFG -- this file must be in the current ") +
                       "directory.  Rerun gzr-setup -- if the problem persists, contact me at " +
                       GZR_TEST_CONTACT + " -- Press any key to exit program.",
                   8);
  // The terminal hears it too, with the folder and the ways out.
  const std::string expected = "gzr: " + install_.Dir().string() +
                               " holds no GZR installation (gzr.cfg is missing). Start gzr in "
                               "the folder of an installation, run `gzr --user` for your own "
                               "one, or make one with `gzr-setup DIR` and start gzr in DIR.\n";
  EXPECT_EQ(run.stderr_text, expected);
  // Without the key the program still waits: the script runs out.
  EXPECT_EQ(Run("shot box\n").exit_code, 3);

  // A gzr.cfg that cannot be read is named with the reason.
  fs::create_directory(install_.Path("gzr.cfg"));
  const RunResult unreadable = Run("key Enter\n");
  EXPECT_EQ(unreadable.exit_code, 0) << unreadable.stderr_text;
  EXPECT_NE(unreadable.stderr_text.find("holds no GZR installation (read failed: " +
                                        install_.Path("gzr.cfg")),
            std::string::npos)
      << unreadable.stderr_text;
}

TEST_F(ProgramTest, MissingListedFileNamesTheFirstOneOnly) {
  // The second and the sixth listed files are missing.
  fs::remove(install_.Path("data/schedule.dat"));
  // With two files gone, the message checked below may name just the one that comes first in
  // gzr.cfg.
  fs::remove(install_.Path("data/users.dat"));
  const RunResult run = Run("shot box\nkey Enter\n");
  EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
  const std::string message = "Cannot locate " + install_.Path("data/schedule.dat") +
                              " -- rerun gzr-setup -- if this problem persists, contact me at " +
                              GZR_TEST_CONTACT + " -- Press any key to exit program.";
  ExpectMessageBox(Shot("box"), 180, 100, "File Error", "", message, 8);
  // Nothing was written.
  EXPECT_FALSE(fs::exists(install_.Path("data/schedule.dat")));
}

TEST_F(ProgramTest, ALongMissingPathKeepsItsFileNameAndTheKeyInTheBox) {
  // A folder name of 120 letters makes the path too long to be shown whole, so the message has to
  // shorten it.
  const std::string folder(120, 'f');
  install_.WriteLines(
      "gzr.cfg", {"GZR installation - required files", "\\data\\" + folder + "\\schedule.dat"});
  const RunResult run = Run("shot box\nkey Enter\n");
  EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
  const std::string after = " -- rerun gzr-setup -- if this problem persists, contact me at " +
                            std::string(GZR_TEST_CONTACT) + " -- Press any key to exit program.";
  const std::string message = MessageWithPath(
      "File Error", "", "Cannot locate ", install_.Path("data/" + folder + "/schedule.dat"), after);
  // The box is compared with the result of MessageWithPath, so that result needs a check of its
  // own: the end of the path, from the last letter of the folder on, and the closing text must
  // have survived the shortening.
  ASSERT_TRUE(message.ends_with("f/schedule.dat" + after)) << message;
  ExpectMessageBox(Shot("box"), 180, 100, "File Error", "", message, 8);
}

TEST_F(ProgramTest, AnEmptyListedLineNamesTheWorkingFolder) {
  // The empty line adds nothing to the installation folder's path, so the folder itself is
  // reported. users.dat after it exists and so can't be the cause of the message.
  install_.WriteLines("gzr.cfg", {"GZR installation - required files", "", "\\data\\users.dat"});
  const RunResult run = Run("shot box\nkey Enter\n");
  EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
  ExpectMessageBox(Shot("box"), 180, 100, "File Error", "",
                   "Cannot locate " + install_.Dir().string() +
                       " -- rerun gzr-setup -- if this problem persists, contact me at " +
                       GZR_TEST_CONTACT + " -- Press any key to exit program.",
                   8);
}

TEST_F(ProgramTest, AConfigurationWithOnlyItsTitleLinePasses) {
  // With no file listed there is none to miss, so the script can walk past the title into the menu
  // and leave.
  install_.WriteLines("gzr.cfg", {"GZR installation - required files"});
  const RunResult run = Run(std::string(kPastTitle) + kExit);
  EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
}

// Both runs share one installation, and their order matters: the January run must leave the year
// at 2001, or the February run would have no new season to open.
TEST_F(ProgramTest, RolloverRunsInFebruaryOfALaterYearAndNotInJanuary) {
  {
    const RunResult run = Run(std::string(kPastTitle) + kExit, "2002-01-15");
    EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
    // Index 57 is the year line, the last of the 58 lines in the team table.
    EXPECT_EQ(install_.ReadLines("data/football.dat").at(57), "2001");
    EXPECT_TRUE(install_.ReadLines("data/history.dat").empty());
  }
  // Enter accepts the year the question offers. The waits after it feed the line editor's last
  // polls, so that the steps for the title picture aren't used up there.
  const RunResult run = Run(
      std::string("shot question\nkey Enter\n") + kAfterPrompt + kPastTitle + kExit, "2002-02-02");
  EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
  ExpectMessageBox(Shot("question"), 180, 100, "Millenium Check", "7",
                   "The system shows the current year to be 2002.  If this is correct - press "
                   "ENTER.  Otherwise please enter the correct year.",
                   4);
  EXPECT_EQ(install_.ReadLines("data/football.dat").at(57), "2002");
  // history.dat started empty, so all 75 lines come from the rollover.
  EXPECT_EQ(install_.ReadLines("data/history.dat").size(), 75u);
  // The installation was made with 01_stat.dat and 00_stat.dat, so this file can only be new.
  EXPECT_TRUE(fs::exists(install_.Path("data/02_stat.dat")));
  EXPECT_EQ(install_.ReadLines("data/archive/2001/football.dat").at(57), "2001")
      << "the old season's table kept";
  // temp.dat is the rollover's journal; once the new season is complete it must be gone.
  EXPECT_FALSE(fs::exists(install_.Path("data/temp.dat")));
}

// Every file of the installation but the screenshots, the script and the
// lock file (which tells who ran last), as bytes.
std::map<std::string, std::string> InstalledFiles(const Installation& install) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(install.Dir())) {
    const std::string name = fs::relative(entry.path(), install.Dir()).string();
    if (name.rfind("shots", 0) == 0 || name == ".test-script.txt" || name == "data/.lock") {
      continue;
    }
    files[name] = entry.is_regular_file() ? install.ReadBytes(name) : "(folder)";
  }
  return files;
}

// The names of the files that differ between two listings.
std::vector<std::string> ChangedFiles(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after) {
  // The first pass finds files that were changed or removed, the second those that were added. The
  // second takes just names unknown before, so no name is listed twice.
  std::vector<std::string> changed;
  for (const auto& [name, bytes] : before) {
    const auto now = after.find(name);
    if (now == after.end() || now->second != bytes) changed.push_back(name);
  }
  for (const auto& [name, bytes] : after) {
    if (before.count(name) == 0) changed.push_back(name);
  }
  return changed;
}

// A team table whose year line is no year stops the start-up at its message,
// on a date that would start a new season, and changes no file.
TEST_F(ProgramTest, DamagedYearLineStopsTheStartUpAndChangesNothing) {
  const std::string path = install_.Path("data/football.dat");
  const std::string table = install_.ReadBytes("data/football.dat");
  const std::string without_year = table.substr(0, table.size() - 6);  // "2001\r\n" off
  // A table of a league's length with a damaged year line names the line;
  // a table of any other length tells no league and says so.
  const std::string year_message = DamagedSeasonYearMessage(kClassicLeague, path);
  auto length_message = [&](const std::string& bytes) {
    return LeagueFileMessage(LeagueOfTeamTable(SplitLines(bytes), path).error());
  };
  const struct {
    const char* damage;
    std::string bytes;
    std::string message;
  } damages[] = {
      {"trailing blank", without_year + "2001 \r\n", year_message},
      {"truncated", table.substr(0, table.size() / 2),
       length_message(table.substr(0, table.size() / 2))},
      {"year line missing", without_year, length_message(without_year)},
      {"a line too many", table + "2001\r\n", length_message(table + "2001\r\n")},
      {"empty", "", length_message("")},
      {"garbage", std::string("\x01\xff\x00garbage", 10),
       length_message(std::string("\x01\xff\x00garbage", 10))},
  };
  for (const auto& [damage, bytes, message] : damages) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    const auto before = InstalledFiles(install_);
    const RunResult run = Run("shot box\nkey Enter\n" + std::string(kAfterPrompt), "2002-02-02");
    EXPECT_EQ(run.exit_code, 0) << damage << ": " << run.stderr_text;
    ExpectMessageBox(Shot("box"), 180, 100, "File Error", "2", message, 3);
    EXPECT_EQ(ChangedFiles(before, InstalledFiles(install_)), std::vector<std::string>{}) << damage;
  }
}

// A team table of the modern league beside a schedule or statistics file of
// the classic one: the start-up stops at the File Error box naming the file,
// before any journal or a new season changes anything.
TEST_F(ProgramTest, FilesOfAnotherLeagueThanTheTeamTableStopTheStartUp) {
  std::vector<std::string> table = install_.ReadLines("data/football.dat");
  table.insert(table.begin() + 25 + 30, {TestTeamName(31), TestTeamName(32)});
  install_.WriteLines("data/football.dat", table);
  ASSERT_EQ(LeagueOfTeamTable(table).value(), kModernLeague);
  for (const char* file : {"schedule.dat", "01_stat.dat"}) {
    const std::string path = install_.Path(std::string("data/") + file);
    const std::optional<FileError> mismatch = LeagueMismatch(
        kModernLeague,
        file == std::string("schedule.dat") ? LeagueFile::Schedule : LeagueFile::Statistics,
        install_.ReadLines(std::string("data/") + file), path);
    ASSERT_TRUE(mismatch.has_value()) << file;
    const auto before = InstalledFiles(install_);
    const RunResult run = Run("shot box\nkey Enter\n" + std::string(kAfterPrompt), "2002-02-02");
    EXPECT_EQ(run.exit_code, 0) << file << ": " << run.stderr_text;
    ExpectMessageBox(Shot("box"), 180, 100, "File Error", "2", LeagueFileMessage(*mismatch), 4);
    EXPECT_EQ(ChangedFiles(before, InstalledFiles(install_)), std::vector<std::string>{}) << file;
    // The schedule of the team table's league: the statistics are next.
    install_.WriteLines("data/schedule.dat", EmptySchedule(kModernLeague));
  }
}

// A temp.dat that is not the rollover's journal is reported, left alone, and
// the start-up carries on without opening a new season.
TEST_F(ProgramTest, AForeignTempDatIsReportedAndLeftAlone) {
  // The name is the one the rollover uses for its journal, but the content isn't the rollover's.
  install_.WriteLines("data/temp.dat", {"my own notes"});
  const auto before = InstalledFiles(install_);
  // After the warning the script goes straight on to the title and the menu. On this date a
  // rollover would first ask its question about the year, which the script has no step for.
  const RunResult run =
      Run("shot warning\nkey Enter\nwait 1\n" + std::string(kPastTitle) + kExit, "2002-02-02");
  EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
  ExpectMessageBox(Shot("warning"), 180, 100, "Warning", "5",
                   ForeignJournalMessage(install_.Path("data/temp.dat")), 3);
  // No difference at all means that the year line still says 2001 as well.
  EXPECT_EQ(ChangedFiles(before, InstalledFiles(install_)), std::vector<std::string>{});
}

// While another program holds the installation's lock, gzr says who and
// ends with its own code before it reads or writes a season file; once the
// holder is gone it starts.
TEST_F(ProgramTest, AnInstallationInUseIsLeftToItsUser) {
  const auto before = InstalledFiles(install_);
  {
    auto held = InstallationLock::Take(install_.Path("data/.lock"), "gzr-data");
    ASSERT_TRUE(held.ok() && held.value().held());
    const RunResult run = Run("shot busy\nkey Enter\n" + std::string(kAfterPrompt));
    EXPECT_EQ(run.exit_code, kBusyExitCode) << run.stderr_text;
    const std::string holder = DescribeLockHolder(held.value().holder());
    EXPECT_NE(run.stderr_text.find(holder + " is using the installation"), std::string::npos)
        << run.stderr_text;
    ExpectMessageBox(Shot("busy"), 180, 100, "In Use", "5",
                     "This installation is in use: " + holder +
                         " is changing its files.  Let it end (or close that GZR), then start "
                         "GZR again.  Press any key to exit program.",
                     5);
    EXPECT_EQ(ChangedFiles(before, InstalledFiles(install_)), std::vector<std::string>{});
  }
  const RunResult run = Run(std::string(kPastTitle) + kExit);
  EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
}

// At start-up a member's removal stopped after its journal is finished, and
// the temporary files stopped writes left are removed.
TEST_F(ProgramTest, StartUpFinishesAStoppedRemovalAndClearsStrayFiles) {
  install_.WriteLines("data/users.dat", {"Pool Members", "ann a", "bob b"});
  install_.WriteLines("data/ann_axxx.dat", std::vector<std::string>(25, std::string(45, '1')));
  install_.WriteLines("temp", {"Pool Members", "bob b"});
  install_.WriteLines("data/member.jnl", {"files changed together", "1", "temp", "data/users.dat",
                                          "1", "data/ann_axxx.dat", "end of the journal"});
  for (const char* stray : {"sched.tmp", "stat.tmp", "picks.tmp", "data/schedule.dat.new"}) {
    install_.WriteLines(stray, {"left by a kill"});
  }
  const RunResult run = Run(std::string(kPastTitle) + kExit);
  EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(install_.ReadLines("data/users.dat"),
            (std::vector<std::string>{"Pool Members", "bob b"}));
  for (const char* gone : {"data/ann_axxx.dat", "data/member.jnl", "temp", "sched.tmp", "stat.tmp",
                           "picks.tmp", "data/schedule.dat.new"}) {
    EXPECT_FALSE(fs::exists(install_.Path(gone))) << gone;
  }
}

TEST_F(ProgramTest, MissingPreviousSeasonStatisticsWarnsAndCarriesOn) {
  // For season 2001 the previous year's code is 00. The file isn't listed in gzr.cfg, so its
  // absence gives a warning and not the error that ends the program.
  fs::remove(install_.Path("data/00_stat.dat"));
  const RunResult run = Run(std::string("shot warning\nkey Enter\nwait 1\n") + kPastTitle + kExit);
  EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
  ExpectMessageBox(Shot("warning"), 180, 100, "Warning", "5",
                   "Cannot locate the previous years statistics.  GZR will work without this "
                   "file, however you will NOT be able to include any previous years stats in "
                   "the prediction formula.  The missing file is - " +
                       install_.Path("data/00_stat.dat") + " - Press any key or click MOUSE.",
                   3);
}

// Without --headless the program has to open a window. Both display variables are removed and the
// driver name is one that can't be found, so the result is the same on a desktop as on a machine
// without a screen.
TEST_F(ProgramTest, NoDisplayFailsTheDisplayCheckAndEndsWithItsOwnCode) {
  // The window backend with a video driver that does not exist.
  const RunResult run = RunGzrArgs(
      install_.Dir(), {},
      {.unset = {"DISPLAY", "WAYLAND_DISPLAY"}, .set = {{"SDL_VIDEODRIVER", "no-such-driver"}}});
  EXPECT_EQ(run.exit_code, kNoDisplayExitCode) << run.stderr_text;
  EXPECT_NE(run.stderr_text.find("gzr: cannot open the display"), std::string::npos)
      << run.stderr_text;
  // The notice for the user goes to standard output, while the reason from the display goes to
  // standard error.
  EXPECT_NE(run.stdout_text.find("Failed VGA requirement.  Press any key to exit program."),
            std::string::npos)
      << run.stdout_text;
  EXPECT_EQ(install_.ReadLines("data/football.dat").at(57), "2001") << "no start-up step ran";
}

// The clicks open the View column, choose computer picks and then choose in the week selector. The
// x that ended the title comes before all of them, so if it were still waiting at the notice, the
// box would be gone before its shot.
TEST_F(ProgramTest, AKeyEndsTheTitlePictureAndNeverAnswersALaterNotice) {
  // The key that ends the title picture stays in the buffer, but the menu
  // and the week selector leave no keys behind: the notice of a week without
  // games waits for a key of its own.
  const RunResult run =
      Run(std::string("shot title\nkey x\nwait 1\nshot menu\n") +
          "click 200 20\nclick 200 60\nclick 220 60\nwait 1\nmove 200 20\nshot notice\n" +
          "key Enter\nwait 1\nshot after\n" + kExit);
  EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
  // The installation is made without main.scn, so a message stands where the picture would be.
  EXPECT_TRUE(TextAt(Shot("title"), 0, 0, "File doesn't exist", 15, TextStyle::Bitmap))
      << "the missing title picture's message at the pen";
  EXPECT_TRUE(TextAt(Shot("menu"), 205, 11, "View", 0, TextStyle::MenuBar));
  // The pixel lies 3 to the right of the box's corner and 10 below it, in the title bar. The same
  // pixel is read again after Enter, where black shows that the box has gone.
  EXPECT_NE(ColourAt(Shot("notice"), 203, 210), 0) << "the notice box at (200, 200)";
  const RgbImage after = Shot("after");
  EXPECT_TRUE(TextAt(after, 205, 11, "View", 0, TextStyle::MenuBar));
  EXPECT_EQ(ColourAt(after, 203, 210), 0) << "no notice box at (200, 200)";
}

// RunGzr would make the shots folder itself, so this test calls RunGzrArgs. Neither "new" nor
// "new/shots" exists, so the program has to make both levels.
TEST_F(ProgramTest, AShotsFolderThatIsNotThereIsMade) {
  const fs::path script = install_.Dir() / "shot.txt";
  std::ofstream(script) << "shot title\n" << kPastTitle << kExit;
  const fs::path shots = install_.Dir() / "new" / "shots";
  const RunResult run =
      RunGzrArgs(install_.Dir(), {"--headless", "--date", "2001-09-16", "--script", script.string(),
                                  "--shots", shots.string()});
  EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(ReadPng((shots / "title.png").string()).width, 640);

  // A folder that cannot be made is a bad option, said before anything runs.
  std::ofstream(install_.Dir() / "plain") << "a file";
  // "plain" is a regular file, so no folder can be made below it, whatever rights the user running
  // the test has.
  const RunResult refused =
      RunGzrArgs(install_.Dir(), {"--headless", "--script", script.string(), "--shots",
                                  (install_.Dir() / "plain" / "shots").string()});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_NE(refused.stderr_text.find("plain/shots"), std::string::npos) << refused.stderr_text;
}

TEST_F(ProgramTest, BadOptionsEndWithCodeOne) {
  const RunResult run = RunGzrArgs(install_.Dir(), {"--headless", "--bogus"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.stderr_text.find("unknown option \"--bogus\""), std::string::npos)
      << run.stderr_text;
  // The complaint belongs on standard error alone, so a script that reads the output isn't given
  // an error text as a result.
  EXPECT_TRUE(run.stdout_text.empty());
}

TEST_F(ProgramTest, HelpAndVersionGoToStandardOutputAndEndWithZero) {
  struct Case {
    std::vector<std::string> args;
    std::string starts;
  };
  const std::vector<Case> cases = {
      {{"--help"}, "usage: gzr [--user] [--headless]"},
      {{"-h"}, "usage: gzr [--user] [--headless]"},
      {{"--headless", "--help"}, "usage: gzr"},
      {{"--version"}, std::string("gzr ") + kGzrVersion + "\n"},
  };
  for (const Case& c : cases) {
    const RunResult run = RunGzrArgs(install_.Dir(), c.args);
    EXPECT_EQ(run.exit_code, 0) << c.args.front();
    EXPECT_TRUE(run.stdout_text.starts_with(c.starts)) << run.stdout_text;
    EXPECT_TRUE(run.stderr_text.empty()) << run.stderr_text;
  }
  const RunResult help = RunGzrArgs(install_.Dir(), {"--help"});
  for (const char* option : {"--user", "--script", "--shots", "--date", "--pdf-dir", "--version"}) {
    EXPECT_NE(help.stdout_text.find(std::string("  ") + option), std::string::npos) << option;
  }
  // Nothing of the program ran: no start-up step, no window.
  EXPECT_EQ(install_.ReadLines("data/football.dat").at(57), "2001");
}

TEST_F(ProgramTest, AScriptThatCannotBeOpenedSaysWhy) {
  // The script's name is relative, and the child has already changed into the installation folder,
  // so it is looked up there.
  const RunResult missing =
      RunGzrArgs(install_.Dir(), {"--headless", "--script", "no-such-script.txt"});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_NE(missing.stderr_text.find("no-such-script.txt: No such file or directory"),
            std::string::npos)
      << missing.stderr_text;
  // "data" exists as a folder of the installation. This case needs a reason of its own, because
  // the name can be found and still isn't a script.
  const RunResult folder = RunGzrArgs(install_.Dir(), {"--headless", "--script", "data"});
  EXPECT_EQ(folder.exit_code, 1);
  EXPECT_NE(folder.stderr_text.find("data: Is a directory"), std::string::npos)
      << folder.stderr_text;
}

// --- The user's own installation ------------------------------------------------------

TEST(UserInstallationFolder, DataHomeFirstThenHomeAndOnlyAbsolutePaths) {
  struct Case {
    const char* data_home;
    const char* home;
    std::string folder;
  };
  // A null pointer stands for an unset variable. An empty or relative value counts the same as
  // unset, so the next choice is tried, and an empty result means that neither variable gave a
  // usable folder.
  const std::vector<Case> cases = {
      {"/d/share", "/home/u", "/d/share/gzr"},
      {nullptr, "/home/u", "/home/u/.local/share/gzr"},
      {"", "/home/u", "/home/u/.local/share/gzr"},
      {"relative/share", "/home/u", "/home/u/.local/share/gzr"},
      {nullptr, nullptr, ""},
      {"", "relative", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UserInstallationFolder(c.data_home, c.home), c.folder)
        << (c.data_home ? c.data_home : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

TEST_F(ProgramTest, UserOptionMakesTheDemoInstallationOnceAndRunsInIt) {
  // The run starts in a folder that is no installation.
  const fs::path start = install_.Dir() / "elsewhere";
  // The data home lies in the test's own folder, so the run doesn't touch the real home of whoever
  // runs the tests and everything goes when the fixture does.
  const fs::path data_home = install_.Dir() / "share";
  fs::create_directories(start);
  const fs::path folder = data_home / "gzr";
  const std::string script_path = (install_.Dir() / "user-script.txt").string();
  install_.WriteLines("user-script.txt", {kPastTitle + std::string("shot menu\n") + kExit});
  // The script and shots paths are absolute because the program starts in one folder and works in
  // another. The date decides the season of the demo, 2003, which differs from the fixture's 2001.
  const std::vector<std::string> args = {"--user",  "--headless",    "--script", script_path,
                                         "--shots", shots_.string(), "--date",   "2003-10-05"};
  const ChildEnvironment environment{.unset = {}, .set = {{"XDG_DATA_HOME", data_home.string()}}};

  const RunResult first = RunGzrArgs(start, args, environment);
  EXPECT_EQ(first.exit_code, 0) << first.stderr_text;
  EXPECT_NE(
      first.stdout_text.find("demo installation of the 2003 season was made in " + folder.string()),
      std::string::npos)
      << first.stdout_text;
  EXPECT_TRUE(TextAt(Shot("menu"), 205, 11, "View", 0, TextStyle::MenuBar)) << "the main menu";
  ASSERT_TRUE(fs::exists(folder / "gzr.cfg"));
  EXPECT_TRUE(fs::exists(folder / "teams.lib"));
  // Nothing may be written where the program was started, just in the folder under the data home.
  EXPECT_FALSE(fs::exists(start / "gzr.cfg"));

  // The second start finds it and leaves its files as they are.
  const fs::path schedule = folder / "data" / "schedule.dat";
  // Halving the file leaves a mark: if the second start made the installation again, the schedule
  // would be back at its full size.
  const auto before = fs::file_size(schedule);
  fs::resize_file(schedule, before / 2);
  const RunResult second = RunGzrArgs(start, args, environment);
  EXPECT_EQ(second.exit_code, 0) << second.stderr_text;
  // The message about making the demo must not come a second time.
  EXPECT_EQ(second.stdout_text.find("demo installation"), std::string::npos);
  EXPECT_EQ(fs::file_size(schedule), before / 2);
}

TEST_F(ProgramTest, UserOptionLeavesAPartialInstallationToTheStartUpChecks) {
  const fs::path folder = install_.Dir() / "share" / "gzr";
  fs::create_directories(folder / "data");
  const RunResult run =
      RunGzrArgs(install_.Dir(), {"--user", "--headless", "--script", "/dev/null"},
                 {.unset = {}, .set = {{"XDG_DATA_HOME", (install_.Dir() / "share").string()}}});
  // The missing gzr.cfg's message box waits for a key the empty script never gives.
  EXPECT_EQ(run.exit_code, 3) << run.stderr_text;
  EXPECT_FALSE(fs::exists(folder / "gzr.cfg")) << "nothing was written";
  // The terminal is told what to do with that folder, not to run --user again as it is.
  EXPECT_NE(run.stderr_text.find("gzr: your own installation " + folder.string() +
                                 " is not whole (gzr.cfg is missing). Put its gzr.cfg back, or "
                                 "move the folder away and run `gzr --user` again for a new one."),
            std::string::npos)
      << run.stderr_text;
}

TEST_F(ProgramTest, UserOptionWithoutAHomeEndsWithAMessage) {
  // With both variables gone there is no folder to derive, the case for which
  // UserInstallationFolder returns an empty string. The program must stop instead of falling back
  // on the current folder, although that one is a working installation here.
  const RunResult run = RunGzrArgs(install_.Dir(), {"--user", "--headless"},
                                   {.unset = {"XDG_DATA_HOME", "HOME"}, .set = {}});
  EXPECT_EQ(run.exit_code, kFileErrorExitCode);
  EXPECT_NE(run.stderr_text.find("--user needs HOME"), std::string::npos) << run.stderr_text;
}

// --- Main menu ------------------------------------------------------------------------

TEST_F(ProgramTest, MenuBarAndHelpLineFollowThePointer) {
  // The order of the moves matters: "away" follows Enter, so it is Enter's help that must still be
  // there, and Print comes last so that there is a text for it to clear.
  const RunResult run = Run(std::string(kPastTitle) +
                            "shot menu\n"
                            "move 200 20\nshot view_help\n"
                            "move 100 20\nshot enter_help\n"
                            "move 300 300\nshot away\n"
                            "move 500 20\nshot print_help\n" +
                            kExit);
  EXPECT_EQ(run.exit_code, 0) << run.stderr_text;

  const RgbImage menu = Shot("menu");
  EXPECT_EQ(ColourAt(menu, 40, 38), 7) << "light grey bar";
  // Run Update ends at x 80, and its dark edge is probed at 79; the grey at 78 shows that the edge
  // doesn't reach further in.
  EXPECT_EQ(ColourAt(menu, 79, 20), 8) << "dark grey right edge of Run Update";
  EXPECT_EQ(ColourAt(menu, 78, 20), 7);
  // The bottom edges at y 40 are three pixels thick: they reach y 41.
  EXPECT_EQ(ColourAt(menu, 40, 41), 8) << "thick bottom edge";
  // One row below the thick edge the screen is black again, which fixes the lower end of the bar
  // at y 41.
  EXPECT_EQ(ColourAt(menu, 40, 42), 0);
  EXPECT_EQ(ColourAt(menu, 300, 300), 0) << "nothing below the bar";
  EXPECT_TRUE(TextAt(menu, 205, 11, "View", 0, TextStyle::MenuBar));
  EXPECT_TRUE(TextAt(menu, 601, 11, "Exit", 0, TextStyle::MenuBar));

  const char* kViewHelp = "View computer picks & results -- user picks and results.";
  const char* kEnterHelp = "Manually enter schedules, statistics, spreads, or scores.";
  EXPECT_TRUE(TextAt(Shot("view_help"), 0, 440, kViewHelp, 14, TextStyle::Tall));
  EXPECT_TRUE(TextAt(Shot("enter_help"), 0, 440, kEnterHelp, 14, TextStyle::Tall));
  EXPECT_TRUE(TextAt(Shot("away"), 0, 440, kEnterHelp, 14, TextStyle::Tall))
      << "off every button the help line stays";
  const RgbImage print = Shot("print_help");
  // The help text is drawn from y 440, so a row at 450 across the full width would cross what was
  // left of its letters.
  for (int x = 0; x < 640; x += 3) EXPECT_EQ(ColourAt(print, x, 450), 0) << "Print clears it";
}

// Moving from one column to another leaves nothing of the first: the top
// edge of the Pool Manager column's first button (row 40, under the bar)
// goes with it.
TEST_F(ProgramTest, AColumnLeavesNothingUnderTheBarWhenAnotherOpens) {
  const RunResult run =
      Run(std::string(kPastTitle) +
          "shot menu\nclick 440 20\nshot pool\nclick 200 20\nshot view\n" + kExit);
  EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
  const RgbImage menu = Shot("menu");
  const RgbImage pool = Shot("pool");
  const RgbImage view = Shot("view");
  EXPECT_EQ(ColourAt(pool, 440, 40), 15) << "the Pool Manager column's top edge";
  for (int x = 0; x < 640; ++x) {
    if (x > 160 && x < 240) continue;  // the View column's own edge
    EXPECT_EQ(ColourAt(view, x, 40), ColourAt(menu, x, 40)) << "row 40 at x " << x;
  }
  EXPECT_EQ(ColourAt(view, 200, 40), 15) << "the View column's top edge";
  EXPECT_EQ(ColourAt(view, 440, 60), 0) << "the Pool Manager column is gone";
}

TEST_F(ProgramTest, ExitAnswersFromX581AndNotAt570) {
  // The script ends with the click and has no key or wait after it, so code 0 can only come from
  // the Exit button having answered; a menu that was still waiting would give 3.
  EXPECT_EQ(Run(std::string(kPastTitle) + "click 581 20\n").exit_code, 0);
  // At x 570 the menu stays: the script runs out while it waits.
  EXPECT_EQ(Run(std::string(kPastTitle) + "click 570 20\nwait 10\n").exit_code, 3);
}

}  // namespace
