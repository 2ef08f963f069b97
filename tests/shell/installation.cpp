/*
 * Builds a throwaway installation on disk and runs the real program in it as a child process. The
 * constructor writes every data file through WriteLines, and tests then alter single files or
 * lines before a run. RunGzr stores the script in the installation and hands over to RunGzrArgs,
 * which forks, redirects the three standard streams, waits with a time limit and returns exit code
 * and output. One table of field widths ties together the prompts of the team table, the blank
 * statistics files and the lines of TestStatLine, so these must change together.
 */
#include "shell/installation.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Field widths of a statistics line, which add up to 68. Entry 0 is the week; entries 1 to 25
// belong to the numbered statistics of the team table.
constexpr std::array<int, 26> kWidths = {2, 2, 3, 3, 4, 2, 2, 3, 3, 4, 2, 2, 3,
                                         4, 2, 3, 4, 2, 2, 2, 3, 3, 2, 2, 2, 2};

// Gives exactly `width` digits whatever the value, so that later fields never shift: 7 in width 3
// is "007", 123 in width 2 is cut to "99", and a negative value becomes zeros.
std::string Padded(long value, int width) {
  long limit = 1;
  for (int i = 0; i < width; ++i) limit *= 10;
  if (value < 0) value = 0;
  if (value >= limit) value = limit - 1;
  char text[32];
  std::snprintf(text, sizeof text, "%0*ld", width, value);
  return text;
}

fs::path MakeTempDir() {
  // mkdtemp writes the final name over the X's in this very string, so it must be writable and is
  // the path to return.
  std::string pattern = (fs::temp_directory_path() / "gzr-shell-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

}  // namespace

// `team` counts from 1 and is not checked against the 32 names.
std::string TestTeamName(int team) {
  static const std::array<const char*, 32> kNames = {
      "Ashford Hawks",      "Bramley Bears",     "Carver City Comets", "Dunmore Dragons",
      "Eastvale Eagles",    "Fairport Foxes",    "Glenrock Giants",    "Harlow Hornets",
      "Ironton Knights",    "Jasper Jets",       "Kingsley Kings",     "Lakeport Lions",
      "Millbrook Mustangs", "Northfield Owls",   "Oakdale Otters",     "Port Ellis Pirates",
      "Queensbury Quakes",  "Redfield Rams",     "Stonebridge Stags",  "Thornton Titans",
      "Upton Unicorns",     "Valemont Vipers",   "Westbury Wolves",    "Yarrow Yaks",
      "Zenith Zephyrs",     "Ambervale Archers", "Blackwater Bison",   "Cold Spring Cougars",
      "Deepwood Dukes",     "Elmhurst Elks",     "Fernhill Falcons",   "Gold Coast Gulls"};
  return kNames[static_cast<std::size_t>(team - 1)];
}

// Most values are a weekly amount times the week, so they grow like season totals, while the last
// four depend on the team alone and lie between 1 and 30. Team 3 after week 2 gives 2, 2, 60, 42,
// 430 and so on, and the line starts "02020600420430".
std::string TestStatLine(int team, int week) {
  const int t = team;
  const int w = week;
  // The order is that of kWidths: each value is padded to the width at its own index.
  const std::array<long, 26> values = {w,
                                       w,
                                       30L * w,
                                       (18 + t % 5) * w,
                                       (200 + 5 * t) * w,
                                       (1 + t % 3) * w,
                                       (t % 2) * w,
                                       31L * w,
                                       (19 + t % 4) * w,
                                       (210 + 3 * t) * w,
                                       (1 + t % 2) * w,
                                       (t % 3) * w,
                                       25L * w,
                                       (100 + 3 * t) * w,
                                       (1 + t % 2) * w,
                                       26L * w,
                                       (110 + 2 * t) * w,
                                       1L * w,
                                       (t % 3) * w / 2,
                                       (1 + t % 2) * w,
                                       (20 + t % 7) * w,
                                       21L * w,
                                       (t * 7) % 30 + 1,
                                       (t * 11) % 30 + 1,
                                       (t * 13) % 30 + 1,
                                       (t * 17) % 30 + 1};
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) line += Padded(values[i], kWidths[i]);
  return line;
}

Installation::Installation(int season_year, const League& league)
    : dir_(MakeTempDir()), league_(league) {
  // WriteLines makes no folders, so this one has to exist before the first data file.
  fs::create_directories(dir_ / "data");

  std::vector<std::string> table;
  // Each prompt ends in the width of its statistic.
  for (int k = 1; k <= 25; ++k) {
    // The width follows the number directly: statistic 10 has width 2 and reads "Statistic 102".
    table.push_back("Statistic " + std::to_string(k) + std::to_string(kWidths[k]));
  }
  for (int team = 1; team <= league.teams; ++team) table.push_back(TestTeamName(team));
  table.push_back("160");
  table.push_back("160");
  // The year is the last line: 25 prompts, 30 teams and two more lines put it at index 57 in the
  // classic league, and at 59 with 32 teams.
  table.push_back(std::to_string(season_year));
  WriteLines("data/football.dat", table);

  std::vector<std::string> schedule;
  const int slots = league.slots;
  // Each pair is a number of lines and their length. Five blocks have 25 lines and one has 25 for
  // each slot, so the file has 25 * (slots + 5) lines, all zeros.
  const std::array<std::pair<int, int>, 6> blocks = {{{25, 4 * slots},
                                                      {25, 6 * slots},
                                                      {25, 3 * slots},
                                                      {25, 4 * slots},
                                                      {25 * slots, 52},
                                                      {25, 9}}};
  for (const auto& [count, length] : blocks) {
    for (int i = 0; i < count; ++i) schedule.emplace_back(length, '0');
  }
  WriteLines("data/schedule.dat", schedule);

  // One line for each team in each week, as long as the sum of kWidths, so a line of TestStatLine
  // can replace any of them without changing the file's length.
  const std::vector<std::string> stats(static_cast<std::size_t>(league.weeks * league.teams),
                                       std::string(68, '0'));
  // The modulo carries the names over a century: 2001 gives "01" and "00", 2000 gives "00" and
  // "99".
  const std::string code = Padded(season_year % 100, 2);
  const std::string previous_code = Padded((season_year - 1) % 100, 2);
  WriteLines("data/" + code + "_stat.dat", stats);
  WriteLines("data/" + previous_code + "_stat.dat", stats);
  WriteLines("data/history.dat", {});
  WriteLines("data/com_pick.dat", std::vector<std::string>(25, std::string(3 * slots, '0')));
  WriteLines("data/users.dat", {"Pool Members"});

  // The first line is a heading, not a file. The order counts, as start-up names the first missing
  // file. The previous season's statistics are not listed, since their absence only brings a
  // warning.
  WriteLines("gzr.cfg", {"GZR installation - required files", "\\data\\football.dat",
                         "\\data\\schedule.dat", "\\data\\" + code + "_stat.dat",
                         "\\data\\history.dat", "\\data\\com_pick.dat", "\\data\\users.dat"});
}

Installation::~Installation() {
  // GZR_TEST_KEEP=1 keeps the folder (and its shots) for a look afterwards.
  if (const char* keep = std::getenv("GZR_TEST_KEEP"); keep != nullptr && *keep == '1') {
    std::fprintf(stderr, "kept %s\n", dir_.c_str());
    return;
  }
  // The error_code form does not throw on a failed removal; an exception leaving a destructor
  // would end the whole test program.
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

void Installation::WriteLines(std::string_view relative,
                              const std::vector<std::string>& lines) const {
  std::ofstream out(dir_ / relative, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << "\r\n";
  // A stream stays failed once it has failed, so this one check also catches a file that could not
  // be opened.
  if (!out) throw std::runtime_error("cannot write " + Path(relative));
}

std::vector<std::string> Installation::ReadLines(std::string_view relative) const {
  std::vector<std::string> lines;
  std::istringstream in(ReadBytes(relative));
  std::string line;
  // Splitting at LF leaves the CR on each line, which is taken off here. Blank lines are kept, and
  // a missing file gives no lines at all.
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string Installation::ReadBytes(std::string_view relative) const {
  std::ifstream in(dir_ / relative, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Installation::SetLine(std::string_view relative, int line_number,
                           const std::string& text) const {
  std::vector<std::string> lines = ReadLines(relative);
  if (line_number < 1 || line_number > static_cast<int>(lines.size())) {
    throw std::runtime_error("no line " + std::to_string(line_number) + " in " + Path(relative));
  }
  lines[static_cast<std::size_t>(line_number - 1)] = text;
  WriteLines(relative, lines);
}

bool Installation::AddSetupPictures() const {
#ifdef GZR_SETUP_BINARY
  if (!fs::exists(GZR_SETUP_BINARY)) return false;
  const fs::path setup_dir = dir_ / "setup-copy";
  // The quotes keep a path with blanks in one piece. The classic league needs no option, being the
  // installer's default.
  const std::string command = std::string("'") + GZR_SETUP_BINARY + "' '" + setup_dir.string() +
                              "'" + (league_ == kModernLeague ? " --teams 32" : "") +
                              " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return false;
  bool all = true;
  // A failed copy does not end the loop, so the other files still arrive and the installer's
  // folder is removed either way.
  for (const char* name : {"teams.lib", "menu.lib", "general.lib", "main.scn"}) {
    std::error_code error;
    fs::copy_file(setup_dir / name, dir_ / name, fs::copy_options::overwrite_existing, error);
    if (error) all = false;
  }
  std::error_code ignored;
  fs::remove_all(setup_dir, ignored);
  return all;
#else
  return false;
#endif
}

namespace {

// Removes the file once read: tests compare the installation's files before and after a run, and a
// left-over output file would count as a change.
std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::error_code ignored;
  fs::remove(path, ignored);
  return text.str();
}

}  // namespace

RunResult RunGzrArgs(const fs::path& dir, const std::vector<std::string>& args,
                     const ChildEnvironment& environment) {
  const fs::path stdout_path = dir / ".gzr-stdout.txt";
  const fs::path stderr_path = dir / ".gzr-stderr.txt";
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  // The child leaves only through execv or _exit. A plain return or exit would run the test
  // program's own code and flush its buffers a second time. Code 126 means the set-up failed, 127
  // that the program could not be started.
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    const int err = open(stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int null_in = open("/dev/null", O_RDONLY);
    const int out = open(stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err < 0 || null_in < 0 || out < 0) _exit(126);
    dup2(null_in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    // Removal comes first, so a name in both lists ends up set.
    for (const std::string& name : environment.unset) unsetenv(name.c_str());
    for (const auto& [name, value] : environment.set) setenv(name.c_str(), value.c_str(), 1);
    dup2(err, STDERR_FILENO);
    std::vector<char*> argv;
    std::string program = GZR_BINARY;
    argv.push_back(program.data());
    // execv takes pointers to writable text and a null at the end, hence copies of the constant
    // arguments that live until the call.
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }

  // A run that should end by itself but hangs is a failure, not a stuck test.
  RunResult result;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int status = 0;
  for (;;) {
    // WNOHANG returns 0 at once while the child still runs, which lets the loop watch the deadline
    // between short sleeps.
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (std::chrono::steady_clock::now() > deadline) {
      // After the kill a blocking wait collects the child, so no zombie remains. exit_code keeps
      // its -1, which no finished run returns.
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      result.stderr_text = "killed after 60 s";
      return result;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Death by a signal is reported as a shell does it: 128 plus the number, so SIGABRT (6) gives
  // 134.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.stdout_text = ReadWhole(stdout_path);
  result.stderr_text = ReadWhole(stderr_path);
  return result;
}

RunResult RunGzr(const Installation& installation, std::string_view script,
                 const fs::path& shots_dir, std::string_view date) {
  const fs::path script_path = installation.Dir() / ".test-script.txt";
  {
    // The inner block closes the stream, so the script is fully on disk before the child opens it.
    // Each run overwrites the one before.
    std::ofstream out(script_path, std::ios::trunc);
    out << script;
  }
  fs::create_directories(shots_dir);
  std::vector<std::string> args = {"--headless", "--script", script_path.string(), "--shots",
                                   shots_dir.string()};
  if (!date.empty()) {
    args.push_back("--date");
    args.push_back(std::string(date));
  }
  return RunGzrArgs(installation.Dir(), args);
}
