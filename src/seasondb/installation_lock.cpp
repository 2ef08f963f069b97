#include "seasondb/installation_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <ctime>
#include <utility>

#include "seasondb/paths.h"
#include "seasondb/text_file.h"

namespace {

std::string NowText() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

// What the file holds, read through the open descriptor (at most a line's
// worth of each field: the file is ours, but anyone may have written it).
std::string ReadHolderText(int fd) {
  std::string text(256, '\0');
  const ssize_t got = ::pread(fd, text.data(), text.size(), 0);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return text;
}

bool Printable(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return false;
  }
  return true;
}

}  // namespace

LockHolder ParseLockHolder(std::string_view text) {
  const std::vector<std::string> lines = SplitLines(text);
  LockHolder holder;
  if (lines.size() < 3) return holder;
  long pid = 0;
  const std::string& number = lines[0];
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), pid);
  if (error != std::errc() || end != number.data() + number.size() || pid <= 0) return holder;
  if (lines[1].empty() || lines[1].size() > 40 || !Printable(lines[1]) || lines[2].size() > 40 ||
      !Printable(lines[2])) {
    return holder;
  }
  holder.pid = pid;
  holder.program = lines[1];
  holder.since = lines[2];
  return holder;
}

std::string DescribeLockHolder(const LockHolder& holder) {
  if (holder.pid == 0) return "another program";
  std::string text = holder.program + " (process " + std::to_string(holder.pid);
  if (!holder.since.empty()) text += ", since " + holder.since;
  return text + ")";
}

InstallationLock::InstallationLock(int fd, State state, LockHolder holder)
    : fd_(fd), state_(state), holder_(std::move(holder)) {}

InstallationLock::InstallationLock(InstallationLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(other.state_), holder_(std::move(other.holder_)) {}

InstallationLock& InstallationLock::operator=(InstallationLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    state_ = other.state_;
    holder_ = std::move(other.holder_);
  }
  return *this;
}

InstallationLock::~InstallationLock() {
  // Closing the last descriptor of the open file ends the lock.
  if (fd_ >= 0) ::close(fd_);
}

Result<InstallationLock> InstallationLock::Take(const std::string& lock_path,
                                                std::string_view program) {
  bool writable = true;
  int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) {
    // A read-only folder or file: the lock is still taken on what is there.
    writable = false;
    fd = ::open(lock_path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && (errno == ENOENT || errno == EACCES)) {
      return InstallationLock(-1, State::Unlocked, {});
    }
  }
  // No folder for it: no installation there to change (its own checks say so).
  if (fd < 0 && errno == ENOENT) return InstallationLock(-1, State::Unlocked, {});
  if (fd < 0) return ErrnoError("open", lock_path);
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      const FileError error = ErrnoError("lock", lock_path);
      ::close(fd);
      return error;
    }
    LockHolder holder = ParseLockHolder(ReadHolderText(fd));
    ::close(fd);
    return InstallationLock(-1, State::Busy, std::move(holder));
  }
  LockHolder self{
      .pid = static_cast<long>(::getpid()), .program = std::string(program), .since = NowText()};
  if (writable) {
    // Who holds it, for the program that is kept out. Best effort: the lock
    // itself is the flock, whatever the file says.
    const std::string text =
        std::to_string(self.pid) + "\n" + self.program + "\n" + self.since + "\n";
    if (::ftruncate(fd, 0) == 0) {
      [[maybe_unused]] const ssize_t put = ::pwrite(fd, text.data(), text.size(), 0);
    }
  }
  return InstallationLock(fd, State::Held, std::move(self));
}

Result<InstallationLock> InstallationLock::TakeHere(std::string_view program) {
  return Take(DataPath(kLockFileName), program);
}
