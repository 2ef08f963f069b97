#include "seasondb/atomic_rewrite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "fault_support.h"
#include "test_support.h"

namespace {

// The number makes each line different, so a line lost, doubled or moved shows up in a comparison.
std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i) + " 0123456789");
  return lines;
}

// Everything after the first CR LF.
std::string AfterFirstLine(const std::string& bytes) {
  // The text must contain a CR LF, since the result of find is used without a check.
  return bytes.substr(bytes.find("\r\n") + 2);
}

// The new line has 16 characters and the old one 17, so everything behind it moves by one byte and
// still has to compare equal.
TEST(AtomicRewrite, ReplacingLineOneKeepsTheRestByteForByte) {
  TempInstall install;
  install.WriteData("big.dat", NumberedLines(500));
  const std::string before = ReadBytes(install.Data("big.dat"));

  // Line numbers count from 1.
  const LineReplacement first[] = {{1, "a new first line"}};
  ASSERT_TRUE(RewriteLines(install.Data("big.dat"), "big.tmp", first).ok());

  const std::string after = ReadBytes(install.Data("big.dat"));
  EXPECT_EQ(after.substr(0, after.find("\r\n")), "a new first line");
  EXPECT_EQ(AfterFirstLine(after), AfterFirstLine(before));
  EXPECT_EQ(SplitLines(after).size(), 500u);
  EXPECT_FALSE(Exists(install.Work("big.tmp"))) << "the temporary file is renamed away";
}

// The whole file is written anew, so untouched lines change their ending too, and the last line
// gains the CR LF it did not have.
TEST(AtomicRewrite, LfFileComesBackAsCrLf) {
  TempInstall install;
  WriteBytes(install.Data("lf.dat"), "one\ntwo\nthree");
  const LineReplacement second[] = {{2, "TWO"}};
  ASSERT_TRUE(RewriteLines(install.Data("lf.dat"), "lf.tmp", second).ok());
  EXPECT_EQ(ReadBytes(install.Data("lf.dat")), "one\r\nTWO\r\nthree\r\n");
}

TEST(AtomicRewrite, ReplacementPastTheEndOfAShortFileIsKept) {
  TempInstall install;
  install.WriteData("short.dat", {"1", "2"});
  const LineReplacement fifth[] = {{5, "five"}};
  ASSERT_TRUE(RewriteLines(install.Data("short.dat"), "short.tmp", fifth).ok());
  EXPECT_EQ(install.DataLines("short.dat"), (std::vector<std::string>{"1", "2", "", "", "five"}));
}

TEST(AtomicRewrite, MissingDataFileFailsAndWritesNothing) {
  TempInstall install;
  const LineReplacement first[] = {{1, "x"}};
  auto result = RewriteLines(install.Data("absent.dat"), "absent.tmp", first);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().operation, "open");
  EXPECT_EQ(result.error().path, install.Data("absent.dat"));
  // The data file is opened before the temporary one is made, so a failed open leaves just the
  // data folder.
  EXPECT_EQ(install.Listing(), std::vector<std::string>{"data"});
}

TEST(AtomicRewrite, UncommittedRewriteLeavesNoTemporaryFile) {
  TempInstall install;
  install.WriteData("keep.dat", {"old"});
  {
    // Begin makes the temporary file, and leaving the block without a commit removes it. The data
    // file is not touched until the commit.
    auto rewrite = AtomicRewrite::Begin(install.Data("keep.dat"), install.Work("keep.tmp"));
    ASSERT_TRUE(rewrite.ok());
    ASSERT_TRUE(rewrite.value().WriteLine("new").ok());
    EXPECT_TRUE(Exists(install.Work("keep.tmp")));
  }
  EXPECT_FALSE(Exists(install.Work("keep.tmp")));
  EXPECT_EQ(install.DataLines("keep.dat"), std::vector<std::string>{"old"});
}

TEST(AtomicRewrite, UncreatableTemporaryFileIsACreateError) {
  TempInstall install;
  install.WriteData("x.dat", {"old"});
  const LineReplacement first[] = {{1, "new"}};
  // The folder of the temporary file does not exist. The error names the step "create", which
  // tells it apart from a data file that cannot be opened.
  auto result = RewriteLines(install.Data("x.dat"), "no_such_folder/x.tmp", first);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().operation, "create");
  EXPECT_EQ(result.error().error_number, ENOENT);
  EXPECT_EQ(install.DataLines("x.dat"), std::vector<std::string>{"old"});
}

// A symbolic link, or a stale file, where a temporary file is made is
// removed, never written through: the link's target keeps its bytes, and
// the data file becomes a plain file with the new contents.
TEST(AtomicRewrite, TemporaryFilesAreMadeAfreshNeverThroughALink) {
  TempInstall install;
  const std::string target = install.Work("elsewhere.txt");
  for (const char* temp : {"temp", "spread.tmp"}) {
    SCOPED_TRACE(temp);
    WriteBytes(target, "not to be written\r\n");
    install.WriteData("picks.dat", NumberedLines(3));
    // Clears the name first, because create_symlink fails if something is already there; removing
    // a missing file is no error.
    std::filesystem::remove(install.Work(temp));
    std::filesystem::create_symlink(target, install.Work(temp));
    const LineReplacement second[] = {{2, "second"}};
    ASSERT_TRUE(RewriteLines(install.Data("picks.dat"), temp, second).ok());
    EXPECT_EQ(ReadBytes(target), "not to be written\r\n");
    // Had the link itself been renamed over the data file, picks.dat would now be a link to the
    // target.
    EXPECT_FALSE(std::filesystem::is_symlink(install.Data("picks.dat")));
    auto expected = NumberedLines(3);
    expected[1] = "second";
    EXPECT_EQ(ReadBytes(install.Data("picks.dat")), JoinLines(expected));
    // symlink_status looks at the name itself and does not follow it, so a link left behind would
    // be found even if its target were gone.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(install.Work(temp))));
  }
  // A stale temporary file of a stopped save is replaced, not appended to.
  WriteBytes(install.Work("temp"), "stale bytes of a stopped save\r\n");
  ASSERT_TRUE(
      WriteLinesAtomically(install.Data("picks.dat"), NumberedLines(2), install.Work("temp")).ok());
  EXPECT_EQ(ReadBytes(install.Data("picks.dat")), JoinLines(NumberedLines(2)));
}

// A data folder on another file system: the rename cannot cross, so the
// copy goes next to the data file first.
// A folder is made where none is; a folder there is used; a link to a
// folder (printed/, data/archive/) or a file of the name is refused, and the
// place a link names receives nothing.
TEST(AtomicRewrite, MakeFolderNeverTakesALinkForAFolder) {
  TempInstall install;
  ASSERT_TRUE(MakeFolder(install.Work("printed")).ok());
  EXPECT_TRUE(std::filesystem::is_directory(install.Work("printed")));
  EXPECT_TRUE(MakeFolder(install.Work("printed")).ok()) << "already there";

  std::filesystem::create_directory(install.Work("elsewhere"));
  std::filesystem::create_directory_symlink(install.Work("elsewhere"), install.Work("linked"));
  const auto linked = MakeFolder(install.Work("linked"));
  ASSERT_FALSE(linked.ok());
  EXPECT_EQ(linked.error().error_number, ELOOP);
  WriteBytes(install.Work("plain"), "a file\r\n");
  const auto file = MakeFolder(install.Work("plain"));
  ASSERT_FALSE(file.ok());
  EXPECT_EQ(file.error().error_number, ENOTDIR);
  EXPECT_TRUE(std::filesystem::is_empty(install.Work("elsewhere")));
}

// A data folder on another file system: the rename cannot cross, so the
// copy goes next to the data file first.
TEST(AtomicRewrite, CrossesFileSystems) {
  // The word struct is needed because stat is also the name of a function.
  struct stat shm {
  }, tmp{};
  // Equal device numbers mean one file system, where a plain rename works and this case would not
  // be tested.
  if (::stat("/dev/shm", &shm) != 0 || ::stat("/tmp", &tmp) != 0 || shm.st_dev == tmp.st_dev) {
    GTEST_SKIP() << "needs /dev/shm on a file system of its own";
  }
  TempInstall work("/dev/shm");
  TempInstall other("/tmp");
  // The work folder stays on /dev/shm while its data folder becomes a link into /tmp, so temporary
  // and data file are on different file systems. A plain remove is enough for an empty folder.
  std::filesystem::remove(work.root() + "/data");
  std::filesystem::create_directory_symlink(other.root() + "/data", work.root() + "/data");
  SetWorkDir(work.root());

  WriteBytes(other.Data("far.dat"), JoinLines(NumberedLines(10)));
  const LineReplacement third[] = {{3, "third"}};
  ASSERT_TRUE(RewriteLines(DataPath("far.dat"), "far.tmp", third).ok());
  EXPECT_EQ(SplitLines(ReadBytes(other.Data("far.dat")))[2], "third");
  // Two temporary files are possible here, one in the work folder and the copy beside the data
  // file; neither may remain.
  EXPECT_FALSE(Exists(work.Work("far.tmp")));
  EXPECT_FALSE(Exists(other.Data("far.tmp")));
}

// Every step of a rewrite fails in turn, as a full disk would: the caller
// gets the error and the data file is wholly old, or (for a failure after
// the rename) wholly new; no temporary file is left.
TEST(AtomicRewrite, FailureAtEveryStepLeavesOldOrNewFile) {
  TempInstall install;
  const std::vector<std::string> old_lines = NumberedLines(20);
  std::vector<std::string> new_lines = old_lines;
  new_lines[9] = "replaced";
  const LineReplacement tenth[] = {{10, "replaced"}};
  auto rewrite = [&] { return RewriteLines(install.Data("f.dat"), "f.tmp", tenth); };

  install.WriteData("f.dat", old_lines);
  // The counting run carries the rewrite through, which is why the loop writes the old lines again
  // before its first round.
  const int points = CountFaultPoints([&] { (void)rewrite(); });
  ASSERT_GT(points, 20) << "one point per line and the commit steps";
  for (int point = 1; point <= points; ++point) {
    install.WriteData("f.dat", old_lines);
    ArmFault(point, FaultKind::Fail);
    const auto result = rewrite();
    // Disarmed before the file is read back, so that the fault cannot strike the checks
    // themselves.
    ArmFault(0, FaultKind::Fail);
    const auto now = install.DataLines("f.dat");
    // The result and the file must agree: success goes with the new lines, an error with the old
    // ones. A fault that the rewrite could absorb after the rename counts as success.
    if (result.ok()) {
      EXPECT_EQ(now, new_lines) << "point " << point;
    } else {
      EXPECT_EQ(now, old_lines) << "point " << point << ": " << DescribeFileError(result.error());
    }
    EXPECT_FALSE(Exists(install.Work("f.tmp"))) << "point " << point;
  }
  // Puts the number of points into the test report, where a change in it can be noticed.
  RecordProperty("fail_points", points);
}

// The process is killed at every step of a rewrite: the data file is always
// either the old or the new one, byte for byte.
TEST(AtomicRewrite, KillAtEveryStepLeavesOldOrNewFile) {
  TempInstall install;
  const std::vector<std::string> old_lines = NumberedLines(20);
  std::vector<std::string> new_lines = old_lines;
  new_lines[0] = "replaced";
  const LineReplacement first[] = {{1, "replaced"}};
  auto rewrite = [&] { (void)RewriteLines(install.Data("f.dat"), "f.tmp", first); };

  install.WriteData("f.dat", old_lines);
  const int points = CountFaultPoints(rewrite);
  int killed = 0;
  // Unlike the failure test, this one does not look for a leftover temporary file: a killed
  // process has no chance to remove it.
  for (int point = 1; point <= points; ++point) {
    install.WriteData("f.dat", old_lines);
    killed += RunKilledAt(point, rewrite) ? 1 : 0;
    // Compared as bytes, not as lines, so a cut-off last line or a missing CR LF counts as damage.
    const std::string bytes = ReadBytes(install.Data("f.dat"));
    EXPECT_TRUE(bytes == JoinLines(old_lines) || bytes == JoinLines(new_lines))
        << "point " << point << " left a partial data file";
  }
  // If a round ended without a kill, its point was never reached and the round proved nothing.
  EXPECT_EQ(killed, points) << "every point is reached once";
  std::printf("rewrite kill points tried: %d\n", points);
}

TEST(FileError, StopPrintsOperationFileAndReasonThenExitsWithTwo) {
  const FileError error{
      .operation = "rename", .path = "/x/data/schedule.dat", .error_number = ENOSPC};
  // The call ends the process, so EXPECT_EXIT runs it in a child and checks its exit code and
  // error output. ENOSPC gives the text "No space left on device".
  EXPECT_EXIT(StopOnFileError(error), testing::ExitedWithCode(kFileErrorExitCode),
              "rename failed: /x/data/schedule.dat: No space left on device");
}

}  // namespace
