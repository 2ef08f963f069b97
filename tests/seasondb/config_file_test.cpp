/*
 * Checks how gzr.cfg becomes a list of required paths and how the work and data paths are built.
 * ReadConfig takes no path, so each test first makes a TempInstall, whose root WorkDir then
 * returns, and writes the file there.
 */
#include "seasondb/config_file.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

TEST(ConfigFile, RequiredPathsInOrder) {
  TempInstall install;
  // The input mixes CRLF, a bare LF, a last line with no line end, and both kinds of slash.
  WriteBytes(install.Work("gzr.cfg"),
             "GZR installation - required files\r\n"
             "\\data\\football.dat\r\n"
             "\\menu.lib\r\n"
             "\r\n"
             "/data/history.dat\n"
             "\\data\\schedule.dat");
  auto lines = ReadConfig();
  ASSERT_TRUE(lines.ok());
  const std::vector<std::string> expected = {
      install.root() + "/data/football.dat",
      install.root() + "/menu.lib",
      install.root(),  // an empty line names WorkDir itself
      install.root() + "/data/history.dat",
      install.root() + "/data/schedule.dat",
  };
  EXPECT_EQ(RequiredPaths(lines.value()), expected);
}

TEST(ConfigFile, TitleOnlyListsNothingAndMissingFileIsAnError) {
  TempInstall install;
  // The title line is no path, so a title alone gives the same empty list as no lines.
  EXPECT_TRUE(RequiredPaths(std::vector<std::string>{std::string(kConfigTitle)}).empty());
  EXPECT_TRUE(RequiredPaths(std::vector<std::string>{}).empty());
  auto lines = ReadConfig();
  ASSERT_FALSE(lines.ok());
  EXPECT_EQ(lines.error().path, install.Work("gzr.cfg"));
}

TEST(Paths, DataAndWorkPaths) {
  TempInstall install;
  EXPECT_EQ(WorkDir(), install.root());
  EXPECT_EQ(DataDir(), install.root() + "/data/");
  EXPECT_EQ(DataPath("football.dat"), install.root() + "/data/football.dat");
  EXPECT_EQ(WorkPath("sched.tmp"), install.root() + "/sched.tmp");
  EXPECT_EQ(SlashPath("\\data\\football.dat"), "/data/football.dat");
  SetWorkDir(install.root() + "/");
  EXPECT_EQ(WorkDir(), install.root()) << "no trailing separator";
}

}  // namespace
