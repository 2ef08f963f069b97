// The print spooler's process: spawned, fed, read and reaped.

#include "platform/print_spooler.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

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

constexpr std::size_t kErrorTextLimit = 4096;

// Writes `text` to the command and collects its error output until both are
// done or the time is up. False when the time ran out.
bool Exchange(std::string_view text, Descriptor& input, Descriptor& errors, SpoolerRun& run,
              Clock::time_point deadline) {
  std::size_t sent = 0;
  if (text.empty()) input.Close();
  while (input.get() >= 0 || errors.get() >= 0) {
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) return false;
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
        run.input_refused = true;  // it closed its input before taking the text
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
        if (run.error_text.size() < kErrorTextLimit) {
          run.error_text.append(buffer, static_cast<std::size_t>(n));
        }
      } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        errors.Close();
      }
    }
  }
  return true;
}

// Waits for the command to end until the deadline; after that ends its
// whole process group. Its wait status, or nothing when it had to be ended.
std::optional<int> Reap(pid_t child, Clock::time_point deadline) {
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) return status;
    if (done < 0 && errno != EINTR) return std::nullopt;
    if (Clock::now() > deadline) {
      ::kill(-child, SIGKILL);
      ::waitpid(child, &status, 0);
      return std::nullopt;
    }
    ::usleep(2000);
  }
}

}  // namespace

SpoolerRun RunSpooler(std::span<const std::string> arguments, std::string_view text,
                      int timeout_ms) {
  SpoolerRun run;
  if (arguments.empty()) {
    run.start_error = EINVAL;
    return run;
  }
  int input_pipe[2] = {-1, -1};
  int error_pipe[2] = {-1, -1};
  if (::pipe2(input_pipe, O_CLOEXEC) != 0) {
    run.start_error = errno;
    return run;
  }
  Descriptor input_read(input_pipe[0]), input(input_pipe[1]);
  if (::pipe2(error_pipe, O_CLOEXEC) != 0) {
    run.start_error = errno;
    return run;
  }
  Descriptor errors(error_pipe[0]), errors_write(error_pipe[1]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input_read.get(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errors_write.get(), STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);  // a group of its own, led by the command

  std::vector<std::string> words(arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = -1;
  const int spawn_error =
      posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  input_read.Close();
  errors_write.Close();
  if (spawn_error != 0) {
    run.start_error = spawn_error;
    return run;
  }

  // A command that quits early must not end the program with SIGPIPE.
  struct sigaction ignore = {}, previous = {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &previous);
  ::fcntl(input.get(), F_SETFL, O_NONBLOCK);
  ::fcntl(errors.get(), F_SETFL, O_NONBLOCK);

  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  const bool in_time = Exchange(text, input, errors, run, deadline);
  input.Close();
  errors.Close();
  const std::optional<int> status = Reap(child, in_time ? deadline : Clock::now());
  ::sigaction(SIGPIPE, &previous, nullptr);

  if (!in_time || !status) {
    // The group may outlive its leader (a child still holding the pipes).
    ::kill(-child, SIGKILL);
    run.end = SpoolerRun::End::TimedOut;
  } else if (WIFSIGNALED(*status)) {
    run.end = SpoolerRun::End::Signalled;
    run.signal = WTERMSIG(*status);
  } else {
    run.end = SpoolerRun::End::Exited;
    run.code = WEXITSTATUS(*status);
  }
  return run;
}
