// The report channel on its own: the report reaching a stand-in print
// command byte for byte, the spooler's failures, and the folder that keeps
// the reports that were not printed.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "reports/print_support.h"
#include "reports/reports.h"
#include "seasondb/seasondb.h"

namespace fs = std::filesystem;

namespace {

// Sets PATH for the test's own process and puts it back afterwards.
class ScopedPath {
 public:
  explicit ScopedPath(const std::string& path) {
    if (const char* old = std::getenv("PATH")) old_ = old;
    setenv("PATH", path.c_str(), 1);
  }
  ~ScopedPath() { setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_ = "/usr/bin:/bin";
};

TEST(ReportChannel, ReportReachesTheSpoolerByteForByteWithFixedArguments) {
  FakeLp lp;
  ScopedPath path(lp.SearchPath());
  // An 80-character line, blanks at both ends, a form feed line, 8-bit text
  // and the shade characters: nothing is added, wrapped or indented.
  const std::string text = CrLfText({std::string(80, '-'), "  left and right  ", "\f",
                                     "\xe2\x96\x93\xe2\x96\x91 bars", "caf\xc3\xa9"});
  const PrintOutcome outcome = SendToPrinter(text, "GZR past results, week 3");
  EXPECT_TRUE(outcome.printed) << outcome.reason;
  EXPECT_EQ(outcome.reason, "");
  ASSERT_EQ(lp.JobCount(), 1);
  EXPECT_EQ(lp.Job(1), text);
  EXPECT_EQ(lp.Arguments(1), "-s\n-t\nGZR past results, week 3\n") << "the title is one argument";
}

TEST(ReportChannel, AClosingFormFeedEndsTheReport) {
  EXPECT_EQ(ReportText(std::vector<std::string>{"one", "two", "\f"}), "one\r\ntwo\r\n\f");
  EXPECT_EQ(ReportText(std::vector<std::string>{"\f", "last"}), "\f\r\nlast\r\n");
  EXPECT_EQ(ReportText(std::vector<std::string>{"page\f"}), "page\f");
  EXPECT_EQ(ReportText(std::vector<std::string>{"a", ""}), "a\r\n\r\n");
  EXPECT_EQ(ReportText(std::vector<std::string>{}), "");
  EXPECT_EQ(ReportTitle("computer picks", 8), "GZR computer picks, week 8");
}

TEST(ReportChannel, LargeReportIsTakenWhole) {
  FakeLp lp;
  ScopedPath path(lp.SearchPath());
  std::string text;
  for (int i = 0; i < 20000; ++i) text += std::to_string(i) + std::string(70, 'x') + "\r\n";
  EXPECT_TRUE(SendToPrinter(text, "large").printed);
  EXPECT_EQ(lp.Job(1), text);
}

TEST(ReportChannel, SpoolerFailuresAreReportedNotPrinted) {
  struct Case {
    const char* name;
    FakeLpBehaviour behaviour;
    std::string expected_reason;
  };
  const std::vector<Case> cases = {
      {"refused", FakeLpBehaviour::Refuse, "lp: Error - no default destination available."},
      {"closed its input", FakeLpBehaviour::HangUp, "lp did not take the whole report"},
      {"never ends", FakeLpBehaviour::Hang, "lp did not answer in time"},
  };
  // Large enough that the pipe cannot hold it, so a spooler that reads
  // nothing is noticed (and the program is not ended by SIGPIPE).
  const std::string text(1 << 20, 'x');
  for (const Case& c : cases) {
    FakeLp lp(c.behaviour);
    ScopedPath path(lp.SearchPath());
    const PrintOutcome outcome = SendToPrinter(text, "failing", 500);
    EXPECT_FALSE(outcome.printed) << c.name;
    EXPECT_EQ(outcome.reason, c.expected_reason) << c.name;
  }
}

// A spooler that hangs while a process it started holds its pipes: the
// whole group ends at the time limit, and nothing it started lives on.
TEST(ReportChannel, ASpoolerThatDoesNotAnswerEndsWithItsWholeProcessGroup) {
  FakeLp lp(FakeLpBehaviour::HangWithChild);
  ScopedPath path(lp.SearchPath());
  const auto started = std::chrono::steady_clock::now();
  const PrintOutcome outcome = SendToPrinter("text\r\n", "hanging", 300);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  EXPECT_FALSE(outcome.printed);
  EXPECT_EQ(outcome.reason, "lp did not answer in time");
  const pid_t child = lp.ChildPid();
  ASSERT_GT(child, 0) << "the stand-in said which process it started";
  bool gone = false;
  for (int i = 0; i < 200 && !gone; ++i) {
    gone = !ProcessRunning(child);
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(gone) << "process " << child << " outlived the spooler";
}

TEST(ReportChannel, MissingSpoolerIsReported) {
  TempDir empty;
  ScopedPath path(empty.Path().string());
  const PrintOutcome outcome = SendToPrinter("text\r\n", "missing");
  EXPECT_FALSE(outcome.printed);
  EXPECT_EQ(outcome.reason, "the print command lp was not found");
}

TEST(ReportChannel, UnprintedReportsAreKeptUnderNamesOfTheirOwn) {
  TempDir work;
  SetWorkDir(work.Path().string());
  ASSERT_TRUE(WriteReportFile("past.tmp", std::vector<std::string>{"first"}).ok());
  EXPECT_EQ(work.Path() / "past.tmp", work.File("past.tmp"));
  EXPECT_EQ(fs::file_size(work.File("past.tmp")), 7u) << "one line with CR LF";

  const Result<std::string> first = KeepUnprintedReport("past.tmp", KeepMode::Move);
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(first.value(), "printed/past-001.txt");
  EXPECT_FALSE(fs::exists(work.File("past.tmp"))) << "moved, not copied";

  ASSERT_TRUE(WriteReportFile("past.tmp", std::vector<std::string>{"second"}).ok());
  const Result<std::string> second = KeepUnprintedReport("past.tmp", KeepMode::Copy);
  ASSERT_TRUE(second.ok());
  EXPECT_EQ(second.value(), "printed/past-002.txt");
  EXPECT_TRUE(fs::exists(work.File("past.tmp"))) << "copied";

  std::vector<std::string> kept_first = OrStop(ReadLines(work.File("printed/past-001.txt")));
  std::vector<std::string> kept_second = OrStop(ReadLines(work.File("printed/past-002.txt")));
  EXPECT_EQ(kept_first, std::vector<std::string>{"first"}) << "an earlier report is not replaced";
  EXPECT_EQ(kept_second, std::vector<std::string>{"second"});
}

TEST(ReportChannel, KeepingFailsAsAValueWhenTheFolderCannotBeMade) {
  TempDir work;
  SetWorkDir(work.Path().string());
  WriteText(work.File("printed"), "a file where the folder should be");
  ASSERT_TRUE(WriteReportFile("temp.txt", std::vector<std::string>{"x"}).ok());
  const Result<std::string> kept = KeepUnprintedReport("temp.txt", KeepMode::Move);
  EXPECT_FALSE(kept.ok());
  EXPECT_TRUE(fs::exists(work.File("temp.txt"))) << "the report stays where it was";
}

// A link in the place of printed/ is never followed: the report stays
// where it was and the place the link names receives nothing.
TEST(ReportChannel, APrintedFolderLinkIsNeverFollowed) {
  TempDir work;
  TempDir elsewhere;
  SetWorkDir(work.Path().string());
  fs::create_directory_symlink(elsewhere.Path(), work.File("printed"));
  ASSERT_TRUE(WriteReportFile("past.tmp", std::vector<std::string>{"x"}).ok());
  const Result<std::string> kept = KeepUnprintedReport("past.tmp", KeepMode::Move);
  EXPECT_FALSE(kept.ok());
  EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
  EXPECT_TRUE(fs::exists(work.File("past.tmp")));
}

}  // namespace
