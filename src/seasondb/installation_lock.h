#pragma once
// One writer at a time: every program that may change an installation (gzr,
// gzr-data, gzr-setup over an existing installation) holds an advisory lock
// (flock) on the file DataDir + ".lock" for as long as it runs. The lock is
// the system's own: it goes with the process, so a program that was killed
// or crashed never keeps another out. The file also tells who took the lock
// last (process, program, when), so that a program kept out can say who is
// using the installation.
//
// The file's name starts with "." and has no ".dat", so no member's pick
// file can ever be named so.

#include <optional>
#include <string>
#include <string_view>

#include "seasondb/file_error.h"

inline constexpr std::string_view kLockFileName = ".lock";

// Who holds a lock, as its file tells.
struct LockHolder {
  long pid = 0;         // 0: not told (a file being written, or damaged)
  std::string program;  // "gzr", "gzr-data", "gzr-setup"
  std::string since;    // "2027-01-02 21:04:17 UTC"
};

// "gzr-data (process 4711, since 2027-01-02 21:04:17 UTC)"; "another program"
// when the file tells nothing.
std::string DescribeLockHolder(const LockHolder& holder);

class InstallationLock {
 public:
  enum class State {
    Held,      // this process holds the lock until the object goes
    Busy,      // another process holds it: see holder()
    Unlocked,  // no data folder, or one that takes no new file (read-only):
               // nobody can write there
  };

  // Takes the lock of the file at `lock_path` without waiting, for the
  // program `program`. A failure to open the file is a FileError.
  [[nodiscard]] static Result<InstallationLock> Take(const std::string& lock_path,
                                                     std::string_view program);
  // The same for the installation in WorkDir (DataDir + ".lock").
  [[nodiscard]] static Result<InstallationLock> TakeHere(std::string_view program);

  InstallationLock(InstallationLock&& other) noexcept;
  InstallationLock& operator=(InstallationLock&& other) noexcept;
  InstallationLock(const InstallationLock&) = delete;
  InstallationLock& operator=(const InstallationLock&) = delete;
  ~InstallationLock();

  State state() const { return state_; }
  bool held() const { return state_ != State::Busy; }
  const LockHolder& holder() const { return holder_; }

 private:
  InstallationLock(int fd, State state, LockHolder holder);
  int fd_ = -1;
  State state_ = State::Unlocked;
  LockHolder holder_;
};

// The holder a lock file's text tells; pid 0 when it tells none.
LockHolder ParseLockHolder(std::string_view text);
