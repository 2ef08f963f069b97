// The platform layer in a process of its own (window_probe): the headless
// backend's exit codes, and the window backend under Xvfb driven by xdotool.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Runs window_probe as a child process and judges it by its exit code and by what it prints. Cases
// that need no window go through RunProbe, which blocks until the probe has ended and then returns
// the code and both streams. Window cases start Xvfb and the probe in the background with Spawn,
// send input with xdotool and poll the probe's output file with WaitFor until the expected line
// appears. The children get their display and other settings from this process's environment, so
// those must be set before a child is started.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct ProbeRun {
  // Stays -1 when the shell did not exit normally, which no real exit code can equal.
  int exit_code = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened gives an empty string, not an error. WaitFor depends on this, as it
// may look before the output file exists.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path TempDir(const std::string& name) {
  // One folder per test process: ctest runs the cases side by side.
  fs::path dir =
      fs::path(::testing::TempDir()) / ("gzr_process_" + name + "_" + std::to_string(getpid()));
  // Clears what an earlier run with the same process number may have left. It also means that
  // asking twice for the same name in one process empties the first folder.
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Keeps blanks and special characters away from the shell. The text itself must hold no single
// quote, which would end the quoting early.
std::string Quote(const std::string& s) {
  return "'" + s + "'";
}

// Runs the probe with `arguments` through the shell, capturing both streams.
ProbeRun RunProbe(const std::string& arguments, const fs::path& dir) {
  // A probe that hangs is stopped after 30 s rather than hanging the tests.
  const std::string command = "timeout 30 " + Quote(GZR_WINDOW_PROBE) + " " + arguments + " >" +
                              Quote((dir / "out").string()) + " 2>" +
                              Quote((dir / "err").string()) + " </dev/null";
  ProbeRun run;
  const int status = std::system(command.c_str());
  // The status packs how the shell ended together with its code, so it has to be unpacked. When
  // the time limit strikes, timeout itself exits with 124, which none of the tests expects.
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadAll(dir / "out");
  run.err = ReadAll(dir / "err");
  return run;
}

TEST(ProbeProcess, HeadlessScriptDrivesTheProgramAndItsQuitKey) {
  const fs::path dir = TempDir("quit");
  // The unnamed stream is destroyed at the end of this statement, which closes the file and writes
  // it out before the probe reads it.
  std::ofstream(dir / "s.txt") << "click 10 20\nkey Up\nwait 100\nkey Ctrl-C\ntype q\n";
  const ProbeRun run =
      RunProbe("--headless --date 2030-01-15 --script " + Quote((dir / "s.txt").string()), dir);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // Up arrives as two codes, 0 and 72. Ctrl-C arrives as the ordinary key 3 and does not interrupt
  // the program; q, code 113, ends it with code 0.
  EXPECT_EQ(run.out, "ready 2030-01-15 buttons 3\npress 10 20 1\nkey 0\nkey 72\nkey 3\nkey 113\n");
}

TEST(ProbeProcess, UsedUpScriptExitsWithCode3) {
  const fs::path dir = TempDir("used_up");
  // Without a q in the script the program is still running when the lines run out, and then the
  // backend ends it with 3.
  std::ofstream(dir / "s.txt") << "# nothing but a shot\nshot end\n";
  const ProbeRun run = RunProbe(
      "--headless --script " + Quote((dir / "s.txt").string()) + " --shots " + Quote(dir.string()),
      dir);
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_NE(run.err.find("script finished"), std::string::npos) << run.err;
  EXPECT_TRUE(fs::exists(dir / "end.png"));
}

TEST(ProbeProcess, BadCommandLineOrScriptExitsWithCode1) {
  const fs::path dir = TempDir("bad");
  // The first line is valid and the second lacks its y. The empty output below shows that the
  // whole script is checked before any of it is played.
  std::ofstream(dir / "s.txt") << "move 1 1\nclick 1\n";
  ProbeRun run = RunProbe("--headless --script " + Quote((dir / "s.txt").string()), dir);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "") << "stopped before the program drew anything";
  run = RunProbe("--fullscreen", dir);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("usage: gzr"), std::string::npos) << run.err;
  std::ofstream(dir / "ok.txt") << "shot x\n";
  // A plain file where a parent folder is needed, so that the folder plain/shots cannot be
  // created.
  std::ofstream(dir / "plain") << "a file, no folder";
  run = RunProbe("--headless --script " + Quote((dir / "ok.txt").string()) + " --shots " +
                     Quote((dir / "plain" / "shots").string()),
                 dir);
  EXPECT_EQ(run.exit_code, 1) << "a shots folder that cannot be made is no success";
  EXPECT_NE(run.err.find("plain/shots"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
  fs::create_directories(dir / "shots" / "x.png");  // the shot's file name is taken
  run = RunProbe("--headless --script " + Quote((dir / "ok.txt").string()) + " --shots " +
                     Quote((dir / "shots").string()),
                 dir);
  EXPECT_EQ(run.exit_code, 1) << "a shot that cannot be saved is no success";
  // This failure comes while the script plays, not while it is parsed, yet the message still names
  // the line of the shot.
  EXPECT_NE(run.err.find("line 1"), std::string::npos) << run.err;
}

// --- The window, under a virtual X server -------------------------------------------

bool OnPath(const std::string& program) {
  // The shell's "command -v" succeeds only if it finds the program, and system then returns 0.
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Starts a program without waiting for it, with its output going to out_path and its errors to the
// same name plus ".err". Returns the process id, or -1 if it could not be started. The caller has
// to reap the child, through Stop or waitpid.
pid_t Spawn(const std::vector<std::string>& words, const std::string& out_path) {
  std::vector<char*> argv;
  // posix_spawnp wants pointers to writable characters, so the words are copied. The pointers in
  // argv lead into this copy, which must stay alive and unchanged until the call is done.
  std::vector<std::string> copy = words;
  for (std::string& word : copy) argv.push_back(word.data());
  // The argument list ends at a null pointer; without it the call would read past the vector.
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, (out_path + ".err").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  // Errors come back as the return value. The pid is unspecified after a failure, so it is set to
  // -1 again for Stop to recognise.
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

void Stop(pid_t pid) {
  // Needed because kill gives such numbers a wider meaning: 0 signals the whole process group and
  // -1 every process it may reach.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  // Waits until the child is gone and reaps it, so that no zombie is left behind.
  waitpid(pid, &status, 0);
}

// Returns what the command prints, without the line ends at the close, so that a window id can be
// put straight into the next command. The exit status is dropped; a command that fails without
// printing gives an empty string.
std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

bool WaitFor(const fs::path& path, const std::string& text) {
  // Up to 100 looks with 50 ms between them, about 5 seconds. Each look reads the file from the
  // start, so text that arrived earlier is found too.
  for (int i = 0; i < 100; ++i) {
    if (ReadAll(path).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

long CpuTicks(pid_t pid) {
  std::string stat = ReadAll("/proc/" + std::to_string(pid) + "/stat");
  // The second field is the program's name in parentheses and may itself hold blanks or
  // parentheses, so fields are counted only after the last one.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  // Skipping ") " leads to field 3, where the count starts. Fields 14 and 15 are the CPU time
  // spent in user mode and in the kernel, in clock ticks.
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  return utime + stime;
}

// Gives each case an X server of its own. A test stores its probe in _probe so that TearDown stops
// it even after a failed assertion, and sets it back to -1 once it has waited for the probe
// itself.
class WindowProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping leaves SetUp here and the test body does not run. TearDown still does, and finds
    // both process ids at -1.
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool missing";
    // In the sanitizer build, the window's GL and video drivers, loaded and
    // unloaded by SDL, leave allocations no suppression can name; leaks are
    // checked by the headless tests.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    _dir = TempDir("window");
    // Test processes run side by side: a display of this process's own.
    _display = ":" + std::to_string(1000 + getpid() % 30000);
    // With process number 41234 the display is :12234, as 41234 % 30000 is 11234.
    _xvfb = Spawn({"Xvfb", _display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                  (_dir / "xvfb").string());
    setenv("DISPLAY", _display.c_str(), 1);
    // Spawn returns before the server accepts connections, so xdotool is asked until it gets an
    // answer, for 5 seconds or a little more.
    for (int i = 0; i < 100 && Shell("xdotool getdisplaygeometry 2>/dev/null").empty(); ++i) {
      std::this_thread::sleep_for(50ms);
    }
    ASSERT_FALSE(Shell("xdotool getdisplaygeometry").empty()) << "Xvfb did not start";
  }
  void TearDown() override {
    // The probe goes first, while its display still exists.
    Stop(_probe);
    Stop(_xvfb);
    unsetenv("DISPLAY");
  }

  fs::path _dir;
  std::string _display;
  pid_t _xvfb = -1;
  pid_t _probe = -1;
};

TEST_F(WindowProbe, ClicksKeysScalingAndIdleCpu) {
  const fs::path out = _dir / "probe";
  _probe = Spawn({GZR_WINDOW_PROBE, "--date", "2029-08-01"}, out.string());
  ASSERT_TRUE(WaitFor(out, "ready 2029-08-01")) << ReadAll(out.string() + ".err");
  const std::string window = Shell("xdotool search --sync --name '^GZR$' | head -1");
  ASSERT_FALSE(window.empty());
  // 1024 pixels of desktop height leave room for a scale of 2.
  const std::string geometry = Shell("xdotool getwindowgeometry " + window);
  // Twice 640x480 is 1280x960; three times would need 1440 rows.
  EXPECT_NE(geometry.find("1280x960"), std::string::npos) << geometry;

  // Waiting for input costs no measurable CPU.
  const long before = CpuTicks(_probe);
  std::this_thread::sleep_for(1s);
  const long used = CpuTicks(_probe) - before;
  // At the usual 100 ticks a second this allows less than a tenth of the second.
  EXPECT_LT(used, 10) << "ticks of CPU in one idle second";

  // Window pixels are halved and rounded down: 201 and 101 become 100 and 50.
  Shell("xdotool mousemove --window " + window + " 201 101 click 1");
  ASSERT_TRUE(WaitFor(out, "press 100 50 1")) << ReadAll(out);
  Shell("xdotool mousemove --window " + window + " 1100 900 click 3");
  // X numbers the right button 3, while the program sees it as 2.
  ASSERT_TRUE(WaitFor(out, "press 550 450 2")) << ReadAll(out);
  // The keys go to the focused window, so the focus has to be in place before the first one is
  // sent.
  Shell("xdotool windowfocus --sync " + window +
        "; xdotool key Up ctrl+a Return Escape; "
        "xdotool type 'b'");
  ASSERT_TRUE(WaitFor(out, "key 98")) << ReadAll(out);
  // The wait above was for the last key, so the whole run can be compared at once, with nothing in
  // between: Up is 0 and 72, ctrl+a 1, Return 13, Escape 27 and b 98.
  EXPECT_NE(ReadAll(out).find("key 0\nkey 72\nkey 1\nkey 13\nkey 27\nkey 98\n"), std::string::npos)
      << ReadAll(out);

  // A look at what the window shows, for a person checking the scaling.
  if (OnPath("xwd"))
    Shell("xwd -silent -id " + window + " > " + Quote((_dir / "window.xwd").string()));

  Shell("xdotool type q");
  int status = 0;
  // With WNOHANG waitpid returns 0 while the probe runs and its process id once it has ended.
  for (int i = 0; i < 100 && waitpid(_probe, &status, WNOHANG) == 0; ++i) {
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "status " << status << "; " << ReadAll(out.string() + ".err");
  // A reaped process id can be given to another process, so TearDown must not signal it.
  _probe = -1;
}

TEST_F(WindowProbe, ScriptPlaysInTheWindow) {
  std::ofstream(_dir / "s.txt") << "move 300 200\nwait 500\nclick 30 40\nkey Down\n";
  const fs::path out = _dir / "probe";
  _probe = Spawn({GZR_WINDOW_PROBE, "--script", (_dir / "s.txt").string()}, out.string());
  ASSERT_TRUE(WaitFor(out, "ready")) << ReadAll(out.string() + ".err");
  const std::string window = Shell("xdotool search --sync --name '^GZR$' | head -1");
  ASSERT_FALSE(window.empty());
  // The person's own keys go nowhere while the script plays.
  Shell("xdotool windowfocus --sync " + window + "; xdotool key x Return");
  ASSERT_TRUE(WaitFor(out, "key 80")) << ReadAll(out);
  // Everything after the "ready" line must be the script's own events. The x and Return sent by
  // xdotool would show up as 120 and 13.
  EXPECT_EQ(ReadAll(out).substr(ReadAll(out).find('\n') + 1), "press 30 40 1\nkey 0\nkey 80\n");
  int status = 0;
  for (int i = 0; i < 100 && waitpid(_probe, &status, WNOHANG) == 0; ++i) {
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3)
      << "the used-up script ends the program; status " << status << "; "
      << ReadAll(out.string() + ".err");
  _probe = -1;
}

TEST_F(WindowProbe, NoDisplayIsReported) {
  // Replaces the fixture's display for the probe started below, which takes it from the
  // environment.
  setenv("DISPLAY", ":9999", 1);
  const fs::path dir = TempDir("no_display");
  const ProbeRun run = RunProbe("", dir);
  // The code 2 keeps a missing display apart from a bad command line or script (1) and a used-up
  // script (3).
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.out, "no display\n");
  EXPECT_NE(run.err.find("cannot open the display"), std::string::npos) << run.err;
}

}  // namespace
