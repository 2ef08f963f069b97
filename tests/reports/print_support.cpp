/*
 * Stands in for the print command by writing a shell script named "lp" into a temporary folder,
 * and runs gzr with that folder first on PATH. The script leaves its arguments and input as
 * numbered files there, and the query methods read those files back. The folder is held by the
 * FakeLp object, which must therefore outlive the run and the checks.
 */
#include "reports/print_support.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, which ChildPid and ProcessRunning take as
// "not there".
std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

FakeLp::FakeLp(FakeLpBehaviour behaviour) {
  const std::string folder = dir_.Path().string();
  std::string body;
  switch (behaviour) {
    case FakeLpBehaviour::Accept:
      body = "cat > \"$d/job-$n\"\nexit 0\n";
      break;
    case FakeLpBehaviour::Refuse:
      body =
          "cat > \"$d/job-$n\"\necho 'lp: Error - no default destination available.' >&2\n"
          "exit 1\n";
      break;
    case FakeLpBehaviour::HangUp:
      // Closing its input leaves the sender writing to a pipe that nobody reads.
      body = "exec 0<&-\nexit 0\n";
      break;
    case FakeLpBehaviour::Hang:
      // exec puts sleep in place of the shell, so there is one process and no child.
      body = "exec sleep 30\n";
      break;
    case FakeLpBehaviour::HangWithChild:
      // The background sleep inherits the script's pipes, and its process number is saved before
      // the shell waits.
      body = "sleep 30 &\necho $! > \"$d/child\"\nwait\n";
      break;
  }
  // Jobs are numbered by the argument files already there.
  const std::string script = "#!/bin/sh\nd='" + folder +
                             "'\nn=1\nwhile [ -e \"$d/args-$n\" ]; do n=$((n+1)); done\n"
                             "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$d/args-$n\"\n" +
                             body;
  const std::string path = dir_.File("lp");
  WriteText(path, script);
  // Without the execute bits the PATH search would not run the script.
  chmod(path.c_str(), 0755);
}

std::string FakeLp::Job(int n) const {
  return ReadWholeFile(dir_.Path() / ("job-" + std::to_string(n)));
}

std::string FakeLp::Arguments(int n) const {
  return ReadWholeFile(dir_.Path() / ("args-" + std::to_string(n)));
}

int FakeLp::JobCount() const {
  // Argument files are counted, not job files, because the script writes them before it acts: a
  // spooler that reads nothing still counts.
  int n = 0;
  while (fs::exists(dir_.Path() / ("args-" + std::to_string(n + 1)))) ++n;
  return n;
}

int FakeLp::ChildPid() const {
  const std::string text = ReadWholeFile(dir_.Path() / "child");
  return text.empty() ? 0 : std::atoi(text.c_str());
}

bool ProcessRunning(int pid) {
  const std::string stat = ReadWholeFile("/proc/" + std::to_string(pid) + "/stat");
  if (stat.empty()) return false;
  // The state follows the command name in parentheses.
  const std::size_t close = stat.rfind(')');
  // The command name may itself contain a parenthesis, so the last one counts. In "42 (sh) S 1" it
  // is at index 6 and the state at 8. Z is a zombie, X a dead process.
  return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z' &&
         stat[close + 2] != 'X';
}

std::string FakeLp::SearchPath() const {
  const char* path = std::getenv("PATH");
  // The old PATH stays behind the folder because the script itself needs cat and sleep.
  return dir_.Path().string() + ":" + (path != nullptr ? path : "/usr/bin:/bin");
}

ChildEnvironment PrintEnvironment(const std::string& search_path) {
  return ChildEnvironment{.unset = {}, .set = {{"PATH", search_path}}};
}

RunResult RunGzrPrinting(const Installation& installation, std::string_view script,
                         const fs::path& shots, const std::string& search_path) {
  const fs::path script_path = installation.Dir() / ".test-script.txt";
  {
    // The inner block closes the stream, so the script is complete on disk before the program
    // reads it.
    std::ofstream out(script_path, std::ios::trunc);
    out << script;
  }
  fs::create_directories(shots);
  // The fixed date keeps a run independent of the day it is made.
  return RunGzrArgs(installation.Dir(),
                    {"--headless", "--script", script_path.string(), "--shots", shots.string(),
                     "--date", "2001-10-20"},
                    PrintEnvironment(search_path));
}

std::string CrLfText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}
