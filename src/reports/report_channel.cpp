// The report channel: report files in WorkDir, their way to the print
// spooler, and the folder that keeps the reports the spooler did not take.
//
// The spooler is started with a fixed argument list (no shell, nothing taken
// from the season files), and the report reaches it on its standard input,
// so no team or member name can ever become part of a command or a path.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "reports/reports.h"
#include "reports/reports_internal.h"
#include "seasondb/seasondb.h"
#include "toolkit/toolkit.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// --- Spooler process ---------------------------------------------------------------

// One end of a pipe, closed when it goes out of scope.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int get() const { return fd_; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

// The spooler's standard error, its first line cut to fit a message box line.
std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  constexpr std::size_t kMaxReason = 70;
  if (line.size() > kMaxReason) line.resize(kMaxReason);
  return line;
}

// Writes what is left of `text` to the spooler and collects its error output
// until both are done or the time is up. False when the time ran out.
bool Exchange(std::string_view text, Descriptor& input, Descriptor& errors, std::string& error_text,
              bool& write_failed, std::chrono::steady_clock::time_point deadline) {
  std::size_t sent = 0;
  if (text.empty()) input.Close();
  while (input.get() >= 0 || errors.get() >= 0) {
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) return false;
    const int wait_ms =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()) + 1;
    pollfd fds[2] = {{input.get(), POLLOUT, 0}, {errors.get(), POLLIN, 0}};
    if (::poll(fds, 2, wait_ms) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (input.get() >= 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      const ssize_t n = ::write(input.get(), text.data() + sent, text.size() - sent);
      if (n < 0 && errno != EAGAIN && errno != EINTR) {
        write_failed = true;  // the spooler closed its input before taking the report
        input.Close();
      } else if (n > 0) {
        sent += static_cast<std::size_t>(n);
        if (sent == text.size()) input.Close();
      }
    }
    if (errors.get() >= 0 && (fds[1].revents & (POLLIN | POLLERR | POLLHUP)) != 0) {
      char buffer[512];
      const ssize_t n = ::read(errors.get(), buffer, sizeof buffer);
      if (n > 0) {
        if (error_text.size() < 4096) error_text.append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        errors.Close();
      }
    }
  }
  return true;
}

// Waits for the spooler to end until the deadline; stops it after that.
// Returns its wait status, or nothing when it had to be stopped.
std::optional<int> Reap(pid_t child, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) return status;
    if (done < 0 && errno != EINTR) return std::nullopt;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return std::nullopt;
    }
    ::usleep(2000);
  }
}

// --- Kept reports ----------------------------------------------------------------------

// "temp.txt" gives "temp"; names come from the fixed report names only.
std::string Stem(std::string_view name) {
  const std::size_t dot = name.find('.');
  return std::string(name.substr(0, dot));
}

}  // namespace

// --- Report files ------------------------------------------------------------------

Result<void> WriteReportFile(std::string_view name, std::span<const std::string> lines) {
  return WriteLinesAtomically(WorkPath(name), lines);
}

// --- Channel ---------------------------------------------------------------------------

PrintOutcome SendToPrinter(std::string_view text, int timeout_ms) {
  int input_pipe[2] = {-1, -1};
  int error_pipe[2] = {-1, -1};
  if (::pipe2(input_pipe, O_CLOEXEC) != 0) return {false, "no pipe to the print command"};
  Descriptor input_read(input_pipe[0]), input(input_pipe[1]);
  if (::pipe2(error_pipe, O_CLOEXEC) != 0) return {false, "no pipe to the print command"};
  Descriptor errors(error_pipe[0]), errors_write(error_pipe[1]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input_read.get(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errors_write.get(), STDERR_FILENO);

  // The whole command line: fixed words only. -s keeps lp's request id off
  // the program's own standard output.
  char program[] = "lp";
  char silent[] = "-s";
  char* argv[] = {program, silent, nullptr};
  pid_t child = -1;
  const int spawn_error = posix_spawnp(&child, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  input_read.Close();
  errors_write.Close();
  if (spawn_error != 0) {
    if (spawn_error == ENOENT) return {false, "the print command lp was not found"};
    return {false, std::string("lp could not be started: ") + std::strerror(spawn_error)};
  }

  // A spooler that quits early must not end the program with SIGPIPE.
  struct sigaction ignore = {}, previous = {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &previous);
  ::fcntl(input.get(), F_SETFL, O_NONBLOCK);
  ::fcntl(errors.get(), F_SETFL, O_NONBLOCK);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  std::string error_text;
  bool write_failed = false;
  const bool in_time = Exchange(text, input, errors, error_text, write_failed, deadline);
  input.Close();
  errors.Close();
  const std::optional<int> status = Reap(child, in_time ? deadline : std::chrono::steady_clock::now());
  ::sigaction(SIGPIPE, &previous, nullptr);

  if (!in_time || !status) return {false, "lp did not answer in time"};
  if (WIFSIGNALED(*status)) {
    return {false, "lp was stopped by signal " + std::to_string(WTERMSIG(*status))};
  }
  const int code = WEXITSTATUS(*status);
  if (code == 127 && error_text.empty()) return {false, "the print command lp was not found"};
  if (code != 0) {
    const std::string said = FirstLine(error_text);
    return {false, said.empty() ? "lp ended with code " + std::to_string(code) : said};
  }
  if (write_failed) return {false, "lp did not take the whole report"};
  return {true, ""};
}

Result<std::string> KeepUnprintedReport(std::string_view name, KeepMode mode) {
  const std::string source = WorkPath(name);
  const std::string folder = WorkPath(kUnprintedFolder);
  std::error_code error;
  fs::create_directory(folder, error);
  if (error) return FileError{"create folder", folder, error.value()};

  const std::string stem = Stem(name);
  for (int number = 1; number < 100000; ++number) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-%03d.txt", number);
    const std::string relative = std::string(kUnprintedFolder) + "/" + stem + suffix;
    const std::string target = WorkPath(relative);
    // A hard link never replaces a file already there, so an earlier kept
    // report cannot be overwritten; where the file system has no links the
    // copy refuses an existing target as well.
    std::error_code link_error;
    fs::create_hard_link(source, target, link_error);
    if (link_error == std::errc::file_exists) continue;
    if (link_error) {
      std::error_code copy_error;
      if (fs::exists(target, copy_error)) continue;
      fs::copy_file(source, target, fs::copy_options::none, copy_error);
      if (copy_error == std::errc::file_exists) continue;
      if (copy_error) return FileError{"copy", target, copy_error.value()};
    }
    if (mode == KeepMode::Move) {
      const Result<void> removed = RemoveFile(source);
      if (!removed.ok()) return removed.error();
    }
    return relative;
  }
  return FileError{"create", folder + "/" + stem + "-*.txt", EEXIST};
}

void ShowReadyToPrint() {
  std::string answer;
  MessageBox(answer, 200, 200, "menu.lib", "Ready to print", "16",
             "Make sure that your printer is ON and full of PAPER.  Press any KEY or click either "
             "mouse BUTTON when ready.",
             BoxInput::Notice);
}

void PrintFile(std::string_view name, DeleteAfter delete_after) {
  const std::vector<std::string> lines = OrStop(ReadLines(WorkPath(name)));
  const PrintOutcome outcome = SendToPrinter(JoinLines(lines));
  if (outcome.printed) {
    if (delete_after == DeleteAfter::Yes) OrStop(RemoveFile(WorkPath(name)));
    return;
  }
  const std::string kept = OrStop(KeepUnprintedReport(
      name, delete_after == DeleteAfter::Yes ? KeepMode::Move : KeepMode::Copy));
  std::string answer;
  MessageBox(answer, 200, 200, "general.lib", "Warning", "5",
             "The report was not printed: " + outcome.reason + ".  It is kept as " + kept +
                 " in the working folder.  Press any KEY or click either mouse BUTTON to "
                 "continue.",
             BoxInput::Notice);
}
