// What stopped writes leave behind is removed at the next start, and nothing
// else.

#include "seasondb/stray_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

TEST(StrayFiles, TheTemporaryFilesOfStoppedWritesGoAndNothingElse) {
  TempInstall install;
  // Two kinds of leftovers: staging files under fixed names in the working folder, and .new files
  // beside the data files and journals they were to replace.
  const std::vector<std::string> strays = {"temp",
                                           "temp.dat",
                                           "temp.txt",
                                           "sched.tmp",
                                           "stats.tmp",
                                           "spread.tmp",
                                           "dat.tmp",
                                           "hist.tmp",
                                           "import.tmp",
                                           "teams.tmp",
                                           "picks.tmp",
                                           "data/schedule.dat.new",
                                           "data/ann_axxx.dat.new",
                                           "data/import.jnl.new",
                                           "data/01_stat.dat.new",
                                           "data/member.jnl.new"};
  // Near misses: notes.tmp and data/notes.new carry the right endings but not a known name, so
  // matching on the ending alone would delete a user's files.
  const std::vector<std::string> kept = {"data/schedule.dat", "data/notes.new", "notes.tmp",
                                         "gzr.cfg", "data/ann_axxx.dat"};
  for (const auto& name : strays) WriteBytes(install.Work(name), "left by a kill\r\n");
  for (const auto& name : kept) WriteBytes(install.Work(name), "kept\r\n");
  std::filesystem::create_directory(install.Work("scores.tmp"));  // a folder is no file of ours

  // A caller can pass further names to be removed along with the built-in ones.
  const std::string_view more[] = {"picks.tmp"};
  const auto removed = RemoveStrayTemporaries(more);
  ASSERT_TRUE(removed.ok()) << DescribeFileError(removed.error());
  // The returned list must match in number too, so a kept file or the scores.tmp folder reported
  // as removed would fail here.
  EXPECT_EQ(removed.value().size(), strays.size());
  for (const auto& name : strays) EXPECT_FALSE(Exists(install.Work(name))) << name;
  for (const auto& name : kept) EXPECT_EQ(ReadBytes(install.Work(name)), "kept\r\n") << name;
  EXPECT_TRUE(std::filesystem::is_directory(install.Work("scores.tmp")));

  // A journal left alone (no journal of ours) keeps the files it may name.
  WriteBytes(install.Data("import.jnl"), "my notes\r\n");
  // Both journals now hold text that is no journal. The staging files were deleted by the first
  // call, so they are written afresh before the second.
  WriteBytes(install.Data("member.jnl"), "my notes\r\n");
  for (const char* name : {"sched.tmp", "stats.tmp", "temp", "dat.tmp"}) {
    WriteBytes(install.Work(name), "sealed\r\n");
  }
  ASSERT_TRUE(RemoveStrayTemporaries().ok());
  for (const char* name : {"sched.tmp", "stats.tmp", "temp"}) {
    EXPECT_TRUE(Exists(install.Work(name))) << name;
  }
  // dat.tmp still goes, which shows that an unrecognised journal holds back certain names and does
  // not switch off the whole cleanup.
  EXPECT_FALSE(Exists(install.Work("dat.tmp")));
}

}  // namespace
