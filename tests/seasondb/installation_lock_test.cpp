// The installation's lock: one holder at a time, named to the others, and
// never kept by a process that is gone.

#include "seasondb/installation_lock.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "test_support.h"

namespace {

// A child process that takes the lock as `program` and then waits to be
// killed; the parent goes on once the child holds the lock.
pid_t HoldInChild(const std::string& lock_path, const char* program) {
  int ready[2];
  EXPECT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    auto lock = InstallationLock::Take(lock_path, program);
    const char held =
        lock.ok() && lock.value().state() == InstallationLock::State::Held ? 'y' : 'n';
    (void)!::write(ready[1], &held, 1);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char held = 0;
  EXPECT_EQ(::read(ready[0], &held, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(held, 'y');
  return child;
}

void Kill(pid_t child) {
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
}

TEST(InstallationLock, OneHolderAtATimeAndTheOthersAreToldWho) {
  TempInstall install;
  const std::string path = install.Data(".lock");
  const pid_t child = HoldInChild(path, "gzr-data");

  auto second = InstallationLock::TakeHere("gzr");
  ASSERT_TRUE(second.ok());
  EXPECT_EQ(second.value().state(), InstallationLock::State::Busy);
  EXPECT_EQ(second.value().holder().pid, child);
  EXPECT_EQ(second.value().holder().program, "gzr-data");
  const std::string told = DescribeLockHolder(second.value().holder());
  EXPECT_TRUE(told.starts_with("gzr-data (process " + std::to_string(child) + ", since 20"))
      << told;
  EXPECT_TRUE(told.ends_with(" UTC)")) << told;

  // Killed, the holder keeps nobody out, though its file still names it.
  Kill(child);
  EXPECT_TRUE(ReadBytes(path).starts_with(std::to_string(child) + "\n"));
  {
    auto third = InstallationLock::TakeHere("gzr");
    ASSERT_TRUE(third.ok());
    EXPECT_EQ(third.value().state(), InstallationLock::State::Held);
    EXPECT_TRUE(ReadBytes(path).starts_with(std::to_string(::getpid()) + "\ngzr\n"));
    // Within one process a second taker is kept out too, until the first goes.
    auto again = InstallationLock::TakeHere("gzr-data");
    ASSERT_TRUE(again.ok());
    EXPECT_FALSE(again.value().held());
    EXPECT_EQ(again.value().holder().pid, ::getpid());
  }
  auto fresh = InstallationLock::TakeHere("gzr-setup");
  ASSERT_TRUE(fresh.ok());
  EXPECT_TRUE(fresh.value().held());
}

TEST(InstallationLock, ALinkOrADamagedFileIsNoHolder) {
  TempInstall install;
  // A link in the lock's place is never opened through.
  WriteBytes(install.Work("elsewhere"), "x");
  std::filesystem::create_symlink(install.Work("elsewhere"), install.Data(".lock"));
  auto linked = InstallationLock::TakeHere("gzr");
  EXPECT_FALSE(linked.ok());
  EXPECT_EQ(ReadBytes(install.Work("elsewhere")), "x");

  const std::pair<std::string, long> texts[] = {
      {"", 0},
      {"abc\ngzr\nnow\n", 0},
      {"12\n", 0},
      {"-4\ngzr\nnow\n", 0},
      {"12\ng\x01zr\nnow\n", 0},
      {"12\r\ngzr\r\nnow\r\n", 12},
  };
  for (const auto& [text, pid] : texts) {
    EXPECT_EQ(ParseLockHolder(text).pid, pid) << text;
  }
  EXPECT_EQ(DescribeLockHolder({}), "another program");
}

}  // namespace
