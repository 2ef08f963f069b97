// The report channel on its own: the report reaching a stand-in print
// command byte for byte, the spooler's failures, and the folder that keeps
// the reports that were not printed.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "reports/print_support.h"
#include "reports/report_pdf.h"
#include "reports/reports.h"
#include "reports/reports_internal.h"
#include "seasondb/seasondb.h"

namespace fs = std::filesystem;

namespace {

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Sets PATH for the test's own process and puts it back afterwards.
class ScopedPath {
 public:
  explicit ScopedPath(const std::string& path) {
    // The pointer from getenv may not survive the setenv below, so the value is copied first. A
    // process that had no PATH ends up with the default folders instead.
    if (const char* old = std::getenv("PATH")) old_ = old;
    setenv("PATH", path.c_str(), 1);
  }
  ~ScopedPath() { setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_ = "/usr/bin:/bin";
};

TEST(ReportChannel, ReportReachesTheSpoolerByteForByteWithFixedArguments) {
  FakeLp lp;
  // Declared after lp and so destroyed before it: PATH no longer names the folder when lp goes.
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
  // A form feed that ends the last line closes the text with no CR LF behind it; earlier in the
  // report, as in the next case, its line ends like the others.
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
  // Makes 1,528,890 bytes, far more than a pipe holds by default, so the text arrives only if
  // writing goes on while lp reads. The number in front of each line shows up a lost or repeated
  // piece.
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
  // The short text fits in the pipe, so the failure comes from the wait for an answer. The limit
  // must still leave the script time to write down its child's process id.
  const PrintOutcome outcome = SendToPrinter("text\r\n", "hanging", 300);
  // The child sleeps 30 seconds, so a call that waited for its pipes to close would miss this
  // bound by far.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  EXPECT_FALSE(outcome.printed);
  EXPECT_EQ(outcome.reason, "lp did not answer in time");
  const pid_t child = lp.ChildPid();
  ASSERT_GT(child, 0) << "the stand-in said which process it started";
  bool gone = false;
  // A killed process can take a moment to vanish, so this looks up to 200 times, 10 milliseconds
  // apart. These 2 seconds and the 5 above stay well below the child's 30, so its own end cannot
  // make the test pass.
  for (int i = 0; i < 200 && !gone; ++i) {
    gone = !ProcessRunning(child);
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(gone) << "process " << child << " outlived the spooler";
}

TEST(ReportChannel, MissingSpoolerIsReported) {
  TempDir empty;
  // PATH holds nothing but the empty folder, so an lp installed on the machine cannot be found.
  ScopedPath path(empty.Path().string());
  const PrintOutcome outcome = SendToPrinter("text\r\n", "missing");
  EXPECT_FALSE(outcome.printed);
  EXPECT_EQ(outcome.reason, "the print command lp was not found");
}

TEST(ReportChannel, PdfsGetNamesOfTheirOwnAndNeverReplaceAnEarlierOne) {
  TempDir folder;
  const std::string dir = folder.Path().string();
  WriteText(folder.File("past-results-week-03.pdf"), "a file of the user's");
  // The plain name is taken, so numbering starts at -2 and the next save gets -3. A different
  // stem, as further down, begins without a number again.
  const Result<std::string> second = SaveNewPdf(dir, "past-results-week-03", "%PDF-second");
  ASSERT_TRUE(second.ok()) << DescribeFileError(second.error());
  EXPECT_EQ(second.value(), "past-results-week-03-2.pdf");
  const Result<std::string> third = SaveNewPdf(dir, "past-results-week-03", "%PDF-third");
  ASSERT_TRUE(third.ok());
  EXPECT_EQ(third.value(), "past-results-week-03-3.pdf");
  const Result<std::string> other = SaveNewPdf(dir, "comparison-week-03", "%PDF-other");
  ASSERT_TRUE(other.ok());
  EXPECT_EQ(other.value(), "comparison-week-03.pdf");

  EXPECT_EQ(ReadWhole(folder.File("past-results-week-03.pdf")), "a file of the user's");
  EXPECT_EQ(ReadWhole(folder.File("past-results-week-03-2.pdf")), "%PDF-second");
  EXPECT_EQ(ReadWhole(folder.File("past-results-week-03-3.pdf")), "%PDF-third");
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << "left behind: " << entry;
    ++files;
  }
  EXPECT_EQ(files, 4);
}

TEST(ReportChannel, SavingIntoAMissingFolderFailsAsAValue) {
  TempDir folder;
  const Result<std::string> saved = SaveNewPdf(folder.File("missing"), "comparison-week-01", "x");
  ASSERT_FALSE(saved.ok());
  EXPECT_EQ(saved.error().error_number, ENOENT);
}

TEST(ReportChannel, FileNamesSayTheReportAndItsWeek) {
  // The week is padded to two digits, so the names sort in week order.
  EXPECT_EQ(ReportFileStem({.name = "computer picks", .week = 8}), "computer-picks-week-08");
  EXPECT_EQ(ReportFileStem({.name = "past results", .week = 17}), "past-results-week-17");
  EXPECT_EQ(ReportFileStem({.name = "comparison", .week = 2}), "comparison-week-02");
}

// --- Sheets -----------------------------------------------------------------------------

TEST(ReportSheet, PagesEndAtFormFeedsAndAfterSixtySixLines) {
  using Pages = std::vector<std::vector<std::string>>;
  std::string long_text;
  for (int i = 1; i <= 67; ++i) long_text += "l" + std::to_string(i) + "\r\n";
  const Pages long_pages = SheetPages(long_text);
  // Asserted, not just expected, because both pages are indexed next.
  ASSERT_EQ(long_pages.size(), 2u);
  EXPECT_EQ(long_pages[0].size(), 66u);
  EXPECT_EQ(long_pages[1], std::vector<std::string>{"l67"});

  struct Case {
    const char* text;
    Pages pages;
  };
  // Whatever follows a form feed opens the next page: a CR LF there is a blank first line, a
  // second form feed an empty page. A form feed at the very end opens none, and empty text is
  // still one page without lines.
  const std::vector<Case> cases = {
      {"", {{}}},
      {"one\r\ntwo\r\n\f", {{"one", "two"}}},
      {"one\r\n\f\r\nthree\r\n", {{"one"}, {"", "three"}}},
      {"a\fb\r\n", {{"a"}, {"b"}}},
      {"a\r\n\f\f", {{"a"}, {}}},
      {"no line end", {{"no line end"}}},
      {"lf\nonly\n", {{"lf", "only"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(SheetPages(c.text), c.pages) << c.text;
}

// Writes the PDF of `lines` (as a report file holds them) on `paper`.
fs::path MakeSheet(const TempDir& dir, const std::vector<std::string>& lines, Paper paper) {
  const PdfMade pdf = ReportPdf(ReportText(lines), "GZR test, week 1", paper);
  EXPECT_TRUE(pdf.ok) << pdf.error;
  const fs::path path = dir.Path() / (paper == Paper::A4 ? "a4.pdf" : "letter.pdf");
  WriteText(path.string(), pdf.bytes);
  return path;
}

TEST(ReportSheet, TextComesBackInItsColumnsOnBothPapers) {
  TempDir dir;
  const std::string dark(kDarkShade), light(kLightShade);
  // The indented line is 12 + 56 + 12 = 80 characters, so its bar stands in the last column. The
  // accented and quoted text takes more bytes than columns, which would shift the words behind it
  // if bytes were counted. The closing form feed must not add a second page.
  const std::vector<std::string> lines = {
      "Past matchups - Caf\xc3\xa9 Comets   hosting   \xe2\x80\x9cQuoted\xe2\x80\x9d Team",
      "YEAR  WK  FAVORED                 SPRD  HM  VS",
      "    indented" + std::string(56, ' ') + "80th column|",
      "Passes/Runs per game  " + dark + "60.0%" + dark + dark + light + "40.0%" + light,
      "",
      "Points per game       " + dark + "21.5" + std::string(20, 'x') + dark + dark,
      "\f",
  };
  for (Paper paper : {Paper::A4, Paper::Letter}) {
    const fs::path pdf = MakeSheet(dir, lines, paper);
    ExpectSheet(pdf, lines, 1);
    const PdfReading reading = ReadPdf(pdf);
    EXPECT_EQ(reading.page_size,
              paper == Paper::A4 ? "595.276 x 841.89 pts (A4)" : "612 x 792 pts (letter)");
    EXPECT_EQ(CommandOutput("pdfinfo '" + pdf.string() + "' | grep Title"),
              "Title:           GZR test, week 1\n");
  }
}

TEST(ReportSheet, ALineLongerThanTheSheetIsKeptWholeOnThePaper) {
  TempDir dir;
  // At 6 points a character these 104 would need 624 points, more than Letter's 612. The sheet
  // check wants them as one line inside margins that leave 540 points, so each can take at most
  // about 5.19.
  const std::vector<std::string> lines = {std::string(100, 'w') + "|end", "short"};
  ExpectSheet(MakeSheet(dir, lines, Paper::Letter), lines, 1);
}

TEST(ReportSheet, PaperComesFromPapersizeThenTheSystemThenTheLocale) {
  EXPECT_EQ(PaperNamed("letter"), Paper::Letter);
  EXPECT_EQ(PaperNamed(" Letter\n"), Paper::Letter);
  EXPECT_EQ(PaperNamed("a4"), Paper::A4);
  EXPECT_EQ(PaperNamed("legal"), Paper::A4);
  const char* old = std::getenv("PAPERSIZE");
  // Copied before the first setenv, which may invalidate the pointer; after that, old only tells
  // whether the variable was set and so whether to restore or remove it.
  const std::string saved = old != nullptr ? old : "";
  setenv("PAPERSIZE", "letter", 1);
  EXPECT_EQ(DefaultPaper(), Paper::Letter);
  setenv("PAPERSIZE", "a4", 1);
  EXPECT_EQ(DefaultPaper(), Paper::A4);
  if (old != nullptr) {
    setenv("PAPERSIZE", saved.c_str(), 1);
  } else {
    unsetenv("PAPERSIZE");
  }
}

}  // namespace
