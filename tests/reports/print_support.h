#pragma once
// A stand-in print command for the report tests: an executable "lp" in a
// folder of its own that keeps every report it receives (job-1, job-2, ...)
// with its arguments (args-1, ...), and how the program is run with that
// folder first on PATH.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "shell/installation.h"
#include "toolkit/test_support.h"

enum class FakeLpBehaviour {
  Accept,         // keeps the report, ends with code 0
  Refuse,         // keeps the report, says why on stderr, ends with code 1
  HangUp,         // reads nothing and ends with code 0 at once
  Hang,           // reads nothing and never ends by itself
  HangWithChild,  // starts a process that holds its pipes, then waits for it
};

class FakeLp {
 public:
  explicit FakeLp(FakeLpBehaviour behaviour = FakeLpBehaviour::Accept);

  // The folder that holds "lp" (put it first on PATH).
  const std::filesystem::path& Folder() const { return dir_.Path(); }
  // What job n (from 1) received, byte for byte, and its arguments one a line.
  std::string Job(int n) const;
  std::filesystem::path JobPath(int n) const;
  std::string Arguments(int n) const;
  int JobCount() const;
  // The process HangWithChild started, 0 before it said.
  int ChildPid() const;
  // PATH with the stand-in's folder first.
  std::string SearchPath() const;

 private:
  TempDir dir_;
};

// True while process `pid` runs (a zombie waiting to be reaped is not).
bool ProcessRunning(int pid);

// The environment of a program run with `search_path` as its PATH (a
// folder without lp stands for a machine without a spooler), PDFs on A4 and
// no PDF folder of the user's own.
ChildEnvironment PrintEnvironment(const std::string& search_path);

// Runs gzr --headless with `script` in the installation, shots in `shots`,
// with `search_path` as its PATH.
RunResult RunGzrPrinting(const Installation& installation, std::string_view script,
                         const std::filesystem::path& shots, const std::string& search_path);

// The text of lines as the system writes them: each followed by CR LF.
std::string CrLfText(const std::vector<std::string>& lines);

// --- PDF sheets ------------------------------------------------------------------------

// The standard output of a shell command.
std::string CommandOutput(const std::string& command);

// What the poppler tools read from a PDF file.
struct PdfReading {
  // pdftotext -layout: its lines that are not blank, without the blanks of
  // the left margin.
  std::vector<std::string> lines;
  int pages = 0;                   // pdfinfo
  std::string page_size;           // pdfinfo: "595.276 x 841.89 pts (A4)"
  std::vector<std::string> fonts;  // pdffonts: the name and type of each font
  // The box around every word (pdftotext -bbox), in points from the top left.
  double left = 0, top = 0, right = 0, bottom = 0;
  double width = 0, height = 0;  // the first page's
};
PdfReading ReadPdf(const std::filesystem::path& pdf);

// The lines of a report as pdftotext gives them back from its sheet: each
// shade character a blank, blanks at the line's end and form feeds dropped,
// blank lines left out.
std::vector<std::string> SheetTextOf(const std::vector<std::string>& report_lines);

// Checks that `pdf` is the sheet of `report_lines`: every line comes back
// in order, the text is set in a real font (Courier), there are `pages`
// pages and no word is closer than half an inch to the paper's edge.
void ExpectSheet(const std::filesystem::path& pdf, const std::vector<std::string>& report_lines,
                 int pages);

// Checks that shot `png` shows the message box at (200, 200) with `title`,
// symbol `icon` and `message`, line by line as the box lays it out.
void ExpectMessageBox(const std::filesystem::path& png, std::string_view title,
                      std::string_view icon, std::string_view message);

// --- A real print server ----------------------------------------------------------------

// A private CUPS server with a PDF printer for one test (private_cups.sh),
// stopped when the test ends. Check Started() and skip the test, saying
// why, when the server cannot be started on this machine.
class PrivateCups {
 public:
  PrivateCups();
  ~PrivateCups();
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  bool Started() const { return started_; }
  const std::string& Reason() const { return reason_; }
  // The environment of a program run that prints on the server's printer.
  ChildEnvironment Environment() const;
  // The file the printer made of job `title` ("GZR computer picks, week 8"),
  // once it is complete; empty when none came within 30 seconds.
  std::filesystem::path WaitForPdf(std::string_view title) const;

 private:
  TempDir temp_;
  std::filesystem::path dir_;
  bool started_ = false;
  std::string reason_;
};
