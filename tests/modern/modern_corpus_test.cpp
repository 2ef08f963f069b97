// A modern demo installation (32 teams, 16 game slots, 22 weeks; gzr-setup
// --demo --teams 32 --year 2024 --seed 7) played through every main-menu
// item by the scripts of corpus/, in the real program, on 2024-10-20. After
// each script every file of the installation is checked against the
// league's rules (the line count and the length of every line, CR LF
// endings, no file left behind that belongs to no-one), and exactly the
// files the script's "#@ changes" line names may differ from the demo.
//
// Script directives (comment lines):
//   #@ changes PATH...   the files (or folders) the script writes, relative
//                        to the installation; nothing else may change
//   #@ date YYYY-MM-DD   the date the program runs on (the rollover)
//   #@ prepare NAME      update10: an update.dat of week 10 (37 lines);
//                        classic-update: an update.dat of the classic league
//   #@ lp none           no lp on PATH (every run has none)

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "seasondb/league.h"
#include "seasondb/member_files.h"
#include "seasondb/schedule_file.h"
#include "shell/installation.h"
#include "shell/screen_check.h"
#include "toolkit/toolkit_internal.h"

namespace fs = std::filesystem;

namespace {

constexpr League kLeague = kModernLeague;
constexpr int kYear = 2024;
constexpr const char* kDate = "2024-10-20";

// --- Files ---------------------------------------------------------------------------

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The lines of a file written with CR LF endings. `fault` gets a fault
// when a line ends otherwise or holds a lone CR or LF.
std::vector<std::string> CrLfLines(const std::string& bytes, std::string& fault) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      fault = "the last line does not end with CR LF";
      lines.push_back(bytes.substr(start));
      break;
    }
    std::string line = bytes.substr(start, end - start);
    if (line.find_first_of("\r\n") != std::string::npos && fault.empty()) {
      fault = "line " + std::to_string(lines.size() + 1) + " holds a lone CR or LF";
    }
    lines.push_back(std::move(line));
    start = end + 2;
  }
  return lines;
}

bool AllDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Every regular file under `root`, by its path relative to it; the lock of
// the last writer (data/.lock) is no file of the season.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = fs::relative(entry.path(), root).generic_string();
    if (entry.path().filename() == ".lock") continue;
    files[relative] = ReadBytes(entry.path());
  }
  return files;
}

// --- The league's rules ------------------------------------------------------------------

// The length of every line of one season file, as many as it has lines.
struct Expectation {
  std::vector<std::size_t> lengths{};
  bool digits = true;  // every line only digits
};

Expectation ScheduleShape(const League& league) {
  Expectation shape;
  const std::array<std::pair<int, int>, 6> blocks = {{{25, league.MatchupLineLength()},
                                                      {25, league.SidesLineLength()},
                                                      {25, league.TotalsLineLength()},
                                                      {25, league.ScoresLineLength()},
                                                      {league.AdjustmentLines(), 52},
                                                      {25, 9}}};
  for (const auto& [count, length] : blocks) {
    shape.lengths.insert(shape.lengths.end(), static_cast<std::size_t>(count),
                         static_cast<std::size_t>(length));
  }
  return shape;
}

// Faults of one file of a season folder (data/, or data/archive/YEAR/)
// against the league; `member_files` are the pick files of the members
// users.dat of that folder lists.
void CheckSeasonFile(const std::string& name, const std::vector<std::string>& lines,
                     const std::set<std::string>& member_files, std::vector<std::string>& faults) {
  const League& league = kLeague;
  auto fail = [&](const std::string& what) { faults.push_back(name + ": " + what); };
  auto check = [&](const Expectation& shape) {
    if (lines.size() != shape.lengths.size()) {
      fail(std::to_string(lines.size()) + " lines, not " + std::to_string(shape.lengths.size()));
      return;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].size() != shape.lengths[i]) {
        fail("line " + std::to_string(i + 1) + " has " + std::to_string(lines[i].size()) +
             " characters, not " + std::to_string(shape.lengths[i]));
        return;
      }
      if (shape.digits && !AllDigits(lines[i])) {
        fail("line " + std::to_string(i + 1) + " is not all digits");
        return;
      }
    }
  };
  const std::string base = fs::path(name).filename().string();
  const auto pick_file = [&] {
    check({.lengths =
               std::vector<std::size_t>(25, static_cast<std::size_t>(league.PickLineLength()))});
  };

  if (base == "football.dat") {
    if (lines.size() != static_cast<std::size_t>(league.TeamTableLines())) {
      fail(std::to_string(lines.size()) + " lines, not " + std::to_string(league.TeamTableLines()));
      return;
    }
    for (int line : {league.AtsFactorLine(), league.OuFactorLine(), league.SeasonYearLine()}) {
      if (!AllDigits(lines[static_cast<std::size_t>(line - 1)])) {
        fail("line " + std::to_string(line) + " is not a number");
      }
    }
    for (int team = 1; team <= league.teams; ++team) {
      if (lines[static_cast<std::size_t>(25 + team - 1)].empty()) {
        fail("team " + std::to_string(team) + " has no name");
      }
    }
  } else if (base == "schedule.dat") {
    check(ScheduleShape(league));
  } else if (base.size() == 11 && base.substr(2) == "_stat.dat") {
    check({.lengths = std::vector<std::size_t>(static_cast<std::size_t>(league.StatLines()), 68)});
  } else if (base == "history.dat") {
    if (lines.size() % 75 != 0) fail(std::to_string(lines.size()) + " lines: no whole seasons");
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::size_t length = static_cast<std::size_t>(i % 75 < 50 ? league.MatchupLineLength()
                                                                      : league.SidesLineLength());
      if (lines[i].size() != length || !AllDigits(lines[i])) {
        fail("line " + std::to_string(i + 1) + " is not " + std::to_string(length) + " digits");
        return;
      }
    }
  } else if (base == "com_pick.dat") {
    pick_file();
  } else if (base == "users.dat") {
    if (lines.empty() || lines[0] != "Pool Members") fail("no \"Pool Members\" heading");
    if (lines.size() > 61) fail("more than 60 members");
  } else if (member_files.count(base) != 0) {
    pick_file();
  } else {
    fail("a file no season and no member has");
  }
}

// Every fault of the installation at `root`: its season folders file by
// file, and anything else that is not the program's own.
std::vector<std::string> InstallationFaults(const fs::path& root, bool update_kept) {
  std::vector<std::string> faults;
  const std::map<std::string, std::string> files = Snapshot(root);

  // The season folders and the pick files their member lists name.
  std::map<std::string, std::set<std::string>> member_files;
  for (const auto& [path, bytes] : files) {
    if (fs::path(path).filename() != "users.dat") continue;
    std::string fault;
    const std::vector<std::string> lines = CrLfLines(bytes, fault);
    std::set<std::string>& names = member_files[fs::path(path).parent_path().generic_string()];
    for (std::size_t i = 1; i < lines.size(); ++i) names.insert(MemberFileName(lines[i]));
  }

  for (const auto& [path, bytes] : files) {
    const fs::path relative(path);
    const std::string folder = relative.parent_path().generic_string();
    if (folder == "data" || folder.rfind("data/archive/", 0) == 0) {
      std::string fault;
      const std::vector<std::string> lines = CrLfLines(bytes, fault);
      if (!fault.empty()) faults.push_back(path + ": " + fault);
      CheckSeasonFile(path, lines, member_files[folder], faults);
      continue;
    }
    // The program's own files, the reports it keeps, and update.dat while
    // a script means it to stay.
    static const std::set<std::string> kOwn = {"gzr.cfg", "teams.lib", "menu.lib", "general.lib",
                                               "main.scn"};
    if (kOwn.count(path) != 0 || folder == "printed") continue;
    if (path == "update.dat" && update_kept) continue;
    faults.push_back(path + ": a file the installation does not hold");
  }
  if (files.count("data/football.dat") == 0) faults.push_back("data/football.dat is missing");
  if (files.count("data/schedule.dat") == 0) faults.push_back("data/schedule.dat is missing");
  return faults;
}

// --- Programs ----------------------------------------------------------------------------

std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

// A command's exit code, its output in `output`.
int RunCommand(const std::string& command, const fs::path& dir, std::string& output) {
  const fs::path out = dir.parent_path() / "command-output.txt";
  const std::string line =
      "cd " + Quoted(dir.string()) + " && " + command + " > " + Quoted(out.string()) + " 2>&1";
  const int status = std::system(line.c_str());
  output = ReadBytes(out);
  fs::remove(out);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A folder of the test's own, removed at its end (GZR_TEST_KEEP=1 keeps it).
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "gzr-modern-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchFolder() {
    if (const char* keep = std::getenv("GZR_TEST_KEEP"); keep != nullptr && *keep == '1') {
      std::fprintf(stderr, "kept %s\n", path_.c_str());
      return;
    }
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The modern demo in `dir`.
void MakeDemo(const fs::path& dir) {
  std::string output;
  const int rc = RunCommand(Quoted(GZR_SETUP_BINARY) + " " + Quoted(dir.string()) +
                                " --demo --teams 32 --year " + std::to_string(kYear) + " --seed 7",
                            dir.parent_path(), output);
  ASSERT_EQ(rc, 0) << output;
}

std::vector<std::string> FileLines(const fs::path& path) {
  std::string fault;
  return CrLfLines(ReadBytes(path), fault);
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The update.dat of week 10: the week-9 records of the statistics file (the
// demo's last played week), the week's games and lines as the demo holds
// them, and week 9's scores with the first game's changed. `classic` makes
// it of the classic league's shape: 30 records, 15 groups a line, and 15
// games of teams 1 to 30 (team 2g - 1 at home to team 2g).
void WriteUpdate(const fs::path& dir, bool classic) {
  const std::vector<std::string> stats = FileLines(dir / "data/24_stat.dat");
  const std::vector<std::string> schedule = FileLines(dir / "data/schedule.dat");
  const int teams = classic ? kClassicLeague.teams : kLeague.teams;
  const auto groups = [&](const std::string& line, int width) {
    return classic ? line.substr(0, static_cast<std::size_t>(width * kClassicLeague.slots)) : line;
  };
  std::vector<std::string> lines = {"10"};
  for (int team = 1; team <= teams; ++team) {
    lines.push_back(stats[static_cast<std::size_t>(8 * kLeague.teams + team - 1)]);
  }
  std::string classic_games;
  for (int g = 1; g <= kClassicLeague.slots; ++g) {
    classic_games += (2 * g - 1 < 10 ? "0" : "") + std::to_string(2 * g - 1) +
                     (2 * g < 10 ? "0" : "") + std::to_string(2 * g);
  }
  lines.push_back(classic ? classic_games : schedule[10 - 1]);
  lines.push_back(groups(schedule[35 - 1], 6));
  lines.push_back(groups(schedule[60 - 1], 3));
  std::string scores = schedule[84 - 1];
  scores.replace(0, 4, scores.substr(0, 4) == "3130" ? "3031" : "3130");
  lines.push_back(groups(scores, 4));
  WriteBytes(dir / "update.dat", JoinCrLf(lines));
}

// --- The corpus ----------------------------------------------------------------------------

struct CorpusScript {
  std::string name;
  fs::path path;
  std::string date = kDate;
  std::string prepare{};
  std::vector<std::string> changes{};
};

// gtest names a failing case by its script.
void PrintTo(const CorpusScript& script, std::ostream* out) {
  *out << script.name;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::vector<CorpusScript> ReadCorpus() {
  std::vector<CorpusScript> scripts;
  for (const fs::directory_entry& entry : fs::directory_iterator(GZR_MODERN_CORPUS)) {
    if (entry.path().extension() != ".script") continue;
    CorpusScript script{.name = entry.path().stem().string(), .path = entry.path()};
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("#@ ", 0) != 0) continue;
      std::vector<std::string> words = Words(line.substr(3));
      if (words.empty()) continue;
      const std::string directive = words[0];
      words.erase(words.begin());
      if (directive == "changes") script.changes = words;
      if (directive == "date" && !words.empty()) script.date = words[0];
      if (directive == "prepare" && !words.empty()) script.prepare = words[0];
    }
    scripts.push_back(script);
  }
  std::sort(scripts.begin(), scripts.end(),
            [](const CorpusScript& a, const CorpusScript& b) { return a.name < b.name; });
  return scripts;
}

bool Named(const std::vector<std::string>& changes, const std::string& path) {
  return std::any_of(changes.begin(), changes.end(), [&](const std::string& entry) {
    return path == entry || path.rfind(entry + "/", 0) == 0;
  });
}

// The files that differ between two snapshots (made, removed or changed).
std::set<std::string> Differences(const std::map<std::string, std::string>& before,
                                  const std::map<std::string, std::string>& after) {
  std::set<std::string> changed;
  for (const auto& [path, bytes] : before) {
    const auto found = after.find(path);
    if (found == after.end() || found->second != bytes) changed.insert(path);
  }
  for (const auto& [path, bytes] : after) {
    if (before.count(path) == 0) changed.insert(path);
  }
  return changed;
}

// A corpus script played on a fresh copy of the demo.
struct Played {
  fs::path inst;
  fs::path shots;
  RunResult run;
  std::map<std::string, std::string> before, after;
};

class ModernInstallation : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    demo_folder_ = new ScratchFolder();
    MakeDemo(demo_folder_->path() / "demo");
  }
  static void TearDownTestSuite() {
    delete demo_folder_;
    demo_folder_ = nullptr;
  }
  // A copy of the demo of the test's own.
  fs::path FreshDemo() {
    const fs::path inst = scratch_.path() / "inst";
    fs::copy(demo_folder_->path() / "demo", inst, fs::copy_options::recursive);
    return inst;
  }
  Played Play(const CorpusScript& script) {
    Played played;
    played.inst = FreshDemo();
    played.shots = scratch_.path() / "shots";
    if (script.prepare == "update10" || script.prepare == "classic-update") {
      WriteUpdate(played.inst, script.prepare == "classic-update");
    } else if (!script.prepare.empty()) {
      ADD_FAILURE() << script.name << ": unknown preparation " << script.prepare;
    }
    played.before = Snapshot(played.inst);
    fs::create_directories(played.shots);
    // No lp on PATH: printed reports are kept in printed/.
    played.run = RunGzrArgs(played.inst,
                            {"--headless", "--script", script.path.string(), "--shots",
                             played.shots.string(), "--date", script.date},
                            {.unset = {}, .set = {{"PATH", "/nonexistent"}}});
    played.after = Snapshot(played.inst);
    return played;
  }
  RgbImage Shot(const Played& played, const std::string& name) const {
    return ReadPng((played.shots / (name + ".png")).string());
  }

  static ScratchFolder* demo_folder_;
  ScratchFolder scratch_;
};
ScratchFolder* ModernInstallation::demo_folder_ = nullptr;

// The check itself: a schedule line one digit short, a statistics file a
// line short, a pick file of a member no longer listed, LF endings and a
// writer's leftover temporary file are each found and named.
TEST_F(ModernInstallation, TheShapeCheckNamesEveryFault) {
  const fs::path inst = FreshDemo();
  ASSERT_TRUE(InstallationFaults(inst, false).empty());
  std::vector<std::string> schedule = FileLines(inst / "data/schedule.dat");
  schedule[static_cast<std::size_t>(AdjustmentLine(kLeague, 10, 16) - 1)].pop_back();
  WriteBytes(inst / "data/schedule.dat", JoinCrLf(schedule));
  std::vector<std::string> stats = FileLines(inst / "data/23_stat.dat");
  stats.pop_back();
  WriteBytes(inst / "data/23_stat.dat", JoinCrLf(stats));
  std::vector<std::string> users = FileLines(inst / "data/users.dat");
  users.pop_back();  // robin ashcroft; bin_ashc.dat stays
  WriteBytes(inst / "data/users.dat", JoinCrLf(users));
  WriteBytes(inst / "data/com_pick.dat", std::string(25 * 49, '0'));
  WriteBytes(inst / "temp.txt", "x\r\n");

  const std::vector<std::string> faults = InstallationFaults(inst, false);
  const auto named = [&](const std::string& start) {
    return std::count_if(faults.begin(), faults.end(),
                         [&](const std::string& fault) { return fault.rfind(start, 0) == 0; });
  };
  EXPECT_EQ(named("data/schedule.dat: line 260 has 51 characters"), 1);
  EXPECT_EQ(named("data/23_stat.dat: 703 lines, not 704"), 1);
  EXPECT_EQ(named("data/bin_ashc.dat: a file no season and no member has"), 1);
  EXPECT_EQ(named("data/com_pick.dat: the last line does not end with CR LF"), 1);
  EXPECT_EQ(named("temp.txt: a file the installation does not hold"), 1);
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  EXPECT_EQ(faults.size(), 6u) << "com_pick.dat's single line is also too long:\n" << all;
}

class ModernCorpus : public ModernInstallation,
                     public ::testing::WithParamInterface<CorpusScript> {};

TEST_P(ModernCorpus, ScriptEndsInOrderAndEveryFileKeepsTheLeaguesShape) {
  const CorpusScript& script = GetParam();
  const std::vector<std::string> demo_faults =
      InstallationFaults(demo_folder_->path() / "demo", false);
  ASSERT_TRUE(demo_faults.empty()) << "the demo itself: " << demo_faults.front();

  const Played played = Play(script);
  ASSERT_EQ(played.run.exit_code, 0) << played.run.stderr_text;
  EXPECT_EQ(played.run.stderr_text, "");

  const bool update_kept = played.after.count("update.dat") != 0;
  for (const std::string& fault : InstallationFaults(played.inst, update_kept)) {
    ADD_FAILURE() << fault;
  }
  // What the script writes changed, and nothing else did.
  const std::set<std::string> changed = Differences(played.before, played.after);
  for (const std::string& path : changed) {
    EXPECT_TRUE(Named(script.changes, path)) << path << " changed";
  }
  for (const std::string& entry : script.changes) {
    const bool any = std::any_of(changed.begin(), changed.end(),
                                 [&](const std::string& path) { return Named({entry}, path); });
    EXPECT_TRUE(any) << entry << " was not written";
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ModernCorpus, ::testing::ValuesIn(ReadCorpus()),
                         [](const ::testing::TestParamInfo<CorpusScript>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// The corpus opens every item of the main menu: each column's button and
// then each of its items (Run Update and Exit are buttons of their own).
TEST(ModernCorpusItems, EveryMainMenuItemIsPlayed) {
  std::set<std::string> played;
  for (const CorpusScript& script : ReadCorpus()) {
    std::ifstream in(script.path);
    std::string previous;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("click ", 0) == 0) {
        const std::vector<std::string> words = Words(line);
        if (words[2] == "20") played.insert(words[1]);
        if (previous.size() > 0 && words[1] == previous) played.insert(previous + "/" + words[2]);
        previous = words[2] == "20" ? words[1] : "";
      }
    }
  }
  const std::vector<std::string> items = {
      "40",      "120/60",  "120/100", "120/140", "120/180", "200/60",  "200/100", "200/140",
      "200/180", "280/60",  "280/100", "280/140", "280/180", "360/60",  "360/100", "440/60",
      "440/100", "440/140", "520/60",  "520/100", "520/140", "520/180", "600"};
  for (const std::string& item : items) EXPECT_EQ(played.count(item), 1u) << "menu item " << item;
}

// --- The weekly update import -------------------------------------------------------------

// A message box at (x, y) with its title and every line of its text where
// the box lays them out.
bool MessageShown(const RgbImage& shot, int x, int y, std::string_view title, std::string_view icon,
                  std::string_view message) {
  const MessageLayout layout = LayoutMessageBox(title, icon, message);
  if (!TextAt(shot, x + 8, y + 2, title, 15, TextStyle::Standard)) return false;
  // Lines 1 to 3 stand beside the symbol, the others at the box's left.
  int shown = 0;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    if (layout.lines[i].empty()) continue;
    const int line_x = x + (i < static_cast<std::size_t>(kSymbolLines) ? 43 : 8);
    if (!TextAt(shot, line_x, y + 18 + 14 * static_cast<int>(i), layout.lines[i], 0,
                TextStyle::Standard)) {
      return false;
    }
    ++shown;
  }
  return shown > 0;
}

TEST_F(ModernInstallation, AClassicUpdateIsRefusedByNameAndChangesNothing) {
  const std::vector<CorpusScript> corpus = ReadCorpus();
  const auto script = std::find_if(corpus.begin(), corpus.end(), [](const CorpusScript& s) {
    return s.name == "update-other-league";
  });
  ASSERT_NE(script, corpus.end());
  const Played played = Play(*script);
  ASSERT_EQ(played.run.exit_code, 0) << played.run.stderr_text;
  EXPECT_EQ(played.after, played.before) << "nothing changed, update.dat kept";
  ASSERT_EQ(FileLines(played.inst / "update.dat").size(), 35u);

  EXPECT_TRUE(MessageShown(Shot(played, "refused"), 180, 100, "ERROR", "5",
                           "The update file cannot be used: update.dat is a week of a league of "
                           "30 teams, and this installation's league has 32.  Nothing has been "
                           "changed.  Press any key or click either mouse button to continue."));
  EXPECT_TRUE(MessageShown(Shot(played, "not-executed"), 180, 100, "WARNING", "5",
                           "Could not execute UPDATE STATS !!! Press any key or click either"
                           " mouse button to continue."));
}

TEST_F(ModernInstallation, AModernUpdateMergesWeek10AndTheScoresOfWeek9) {
  const std::vector<CorpusScript> corpus = ReadCorpus();
  const auto script = std::find_if(corpus.begin(), corpus.end(),
                                   [](const CorpusScript& s) { return s.name == "update-import"; });
  ASSERT_NE(script, corpus.end());
  const Played played = Play(*script);
  ASSERT_EQ(played.run.exit_code, 0) << played.run.stderr_text;
  std::string fault;
  const std::vector<std::string> update = CrLfLines(played.before.at("update.dat"), fault);
  ASSERT_EQ(update.size(), static_cast<std::size_t>(kLeague.UpdateLines()));
  const std::vector<std::string> stats = CrLfLines(played.after.at("data/24_stat.dat"), fault);
  const std::vector<std::string> schedule = CrLfLines(played.after.at("data/schedule.dat"), fault);
  // Week 10's block holds the 32 records; week 9's scores line the new one.
  for (int team = 1; team <= kLeague.teams; ++team) {
    EXPECT_EQ(stats[static_cast<std::size_t>(9 * kLeague.teams + team - 1)],
              update[static_cast<std::size_t>(team)])
        << "team " << team;
  }
  EXPECT_EQ(schedule[84 - 1], update[36]);
}

// --- The season rollover ------------------------------------------------------------------

TEST_F(ModernInstallation, TheRolloverKeepsTheModernLeague) {
  const std::vector<CorpusScript> corpus = ReadCorpus();
  const auto script = std::find_if(corpus.begin(), corpus.end(),
                                   [](const CorpusScript& s) { return s.name == "rollover"; });
  ASSERT_NE(script, corpus.end());
  const Played played = Play(*script);
  ASSERT_EQ(played.run.exit_code, 0) << played.run.stderr_text;
  std::string fault;
  const std::vector<std::string> table = CrLfLines(played.after.at("data/football.dat"), fault);
  ASSERT_EQ(table.size(), 60u);
  EXPECT_EQ(table[59], "2025");
  EXPECT_EQ(CrLfLines(played.after.at("data/history.dat"), fault).size(),
            CrLfLines(played.before.at("data/history.dat"), fault).size() + 75);
  EXPECT_EQ(CrLfLines(played.after.at("data/25_stat.dat"), fault).size(), 704u);
  EXPECT_EQ(played.after.at("data/archive/2024/schedule.dat"),
            played.before.at("data/schedule.dat"));
  const std::vector<std::string> schedule = CrLfLines(played.after.at("data/schedule.dat"), fault);
  ASSERT_EQ(schedule.size(), 525u);
  EXPECT_EQ(schedule[0], std::string(64, '0')) << "an empty season";
}

// --- gzr-data ----------------------------------------------------------------------------------

// Week 18's sixteen games of the demo with lines, in the first public
// layout, named as the demo's team table names its clubs.
std::string Week18Csv(const fs::path& inst) {
  const std::vector<std::string> table = FileLines(inst / "data/football.dat");
  const std::string matchups = FileLines(inst / "data/schedule.dat")[18 - 1];
  std::string csv =
      "schedule_date,schedule_season,schedule_week,schedule_playoff,team_home,score_home,"
      "score_away,team_away,team_favorite_id,spread_favorite,over_under_line,stadium,"
      "stadium_neutral,weather_temperature,weather_wind_mph,weather_humidity,weather_detail\n";
  for (int g = 0; g < kLeague.slots; ++g) {
    const int home = std::stoi(matchups.substr(static_cast<std::size_t>(4 * g), 2));
    const int visitor = std::stoi(matchups.substr(static_cast<std::size_t>(4 * g + 2), 2));
    if (home == 0) continue;
    const std::string& home_name = table[static_cast<std::size_t>(25 + home - 1)];
    const std::string& visitor_name = table[static_cast<std::size_t>(25 + visitor - 1)];
    csv += "01/05/2025,2024,18,FALSE," + home_name + ",,," + visitor_name + "," + home_name + ",-" +
           std::to_string(g % 7 + 1) + ".5," + std::to_string(40 + g) + ",,FALSE,,,,\n";
  }
  return csv;
}

TEST_F(ModernInstallation, GzrDataKeepsEveryFilesShape) {
  const fs::path inst = FreshDemo();
  WriteBytes(scratch_.path() / "week18.csv", Week18Csv(inst));
  const std::map<std::string, std::string> before = Snapshot(inst);
  const std::string data = Quoted(GZR_DATA_BINARY);
  std::string output;

  ASSERT_EQ(RunCommand(data + " import --weeks 18-18 ../week18.csv", inst, output), 0) << output;
  EXPECT_NE(output.find("16 games of 1 week imported"), std::string::npos) << output;
  for (const std::string& fault : InstallationFaults(inst, false)) ADD_FAILURE() << fault;
  const std::map<std::string, std::string> imported = Snapshot(inst);
  EXPECT_EQ(Differences(before, imported), std::set<std::string>{"data/schedule.dat"});
  std::string fault;
  const std::vector<std::string> schedule = CrLfLines(imported.at("data/schedule.dat"), fault);
  EXPECT_EQ(schedule[25 + 18 - 1].substr(0, 6), "015000") << "game 1: the home team by 1.5";
  EXPECT_EQ(schedule[50 + 18 - 1].substr(45, 3), "550") << "game 16's total of 55";

  ASSERT_EQ(RunCommand(data + " summary", inst, output), 0) << output;
  EXPECT_NE(output.find("Season 2024"), std::string::npos) << output;
  ASSERT_EQ(RunCommand(data + " export --week 7 ../week7.csv", inst, output), 0) << output;
  std::istringstream exported(ReadBytes(scratch_.path() / "week7.csv"));
  int rows = 0;
  for (std::string line; std::getline(exported, line);) ++rows;
  EXPECT_EQ(rows, 1 + kLeague.slots) << "a heading and week 7's sixteen games";
  EXPECT_EQ(Snapshot(inst), imported) << "summary and export write nothing";
  for (const std::string& fault : InstallationFaults(inst, false)) ADD_FAILURE() << fault;
}

}  // namespace
