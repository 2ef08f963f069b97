/*
 * Sets up what the report tests print into and reads back what arrived. A generated shell script
 * takes the place of lp and leaves files in a temporary folder, which the accessors read later.
 * PDFs are read by running the poppler tools through the shell and parsing their output; the
 * expected lines pass through the same blank-dropping helper, so the two can be compared. The CUPS
 * part starts a server by script, points lp at it through the environment and polls its output
 * folder.
 */
#include "reports/print_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "reports/reports_internal.h"
#include "shell/screen_check.h"
#include "toolkit/toolkit_internal.h"

namespace fs = std::filesystem;

namespace {

std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// The scripts share one start: each finds its number, writes its arguments to args-n and only then
// runs the body chosen here. With args-1 and args-2 in the folder the loop stops at n=3. Even a
// body that hangs or reads nothing has left its arguments by then.
FakeLp::FakeLp(FakeLpBehaviour behaviour) {
  const std::string folder = dir_.Path().string();
  std::string body;
  switch (behaviour) {
    case FakeLpBehaviour::Accept:
      body = "cat > \"$d/job-$n\"\nexit 0\n";
      break;
    case FakeLpBehaviour::Refuse:
      body =
          "cat > \"$d/job-$n\"\necho 'lp: Error - no default destination available.' >&2\n"
          "exit 1\n";
      break;
    case FakeLpBehaviour::HangUp:
      // Closing standard input leaves the writer with a broken pipe while the exit code still says
      // success, so a caller cannot go by the code alone.
      body = "exec 0<&-\nexit 0\n";
      break;
    case FakeLpBehaviour::Hang:
      body = "exec sleep 30\n";
      break;
    case FakeLpBehaviour::HangWithChild:
      // The sleep in the background inherits the script's output pipes and would hold them open
      // after the shell alone was killed. Its process id goes to a file for ChildPid.
      body = "sleep 30 &\necho $! > \"$d/child\"\nwait\n";
      break;
  }
  // Jobs are numbered by the argument files already there.
  const std::string script = "#!/bin/sh\nd='" + folder +
                             "'\nn=1\nwhile [ -e \"$d/args-$n\" ]; do n=$((n+1)); done\n"
                             "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$d/args-$n\"\n" +
                             body;
  const std::string path = dir_.File("lp");
  WriteText(path, script);
  chmod(path.c_str(), 0755);
}

std::string FakeLp::Job(int n) const {
  return ReadWholeFile(dir_.Path() / ("job-" + std::to_string(n)));
}

fs::path FakeLp::JobPath(int n) const {
  return dir_.Path() / ("job-" + std::to_string(n));
}

std::string FakeLp::Arguments(int n) const {
  return ReadWholeFile(dir_.Path() / ("args-" + std::to_string(n)));
}

// Counts the starts of lp, not the reports kept: HangUp leaves args-1 but no job-1. Counting stops
// at the first missing number.
int FakeLp::JobCount() const {
  int n = 0;
  while (fs::exists(dir_.Path() / ("args-" + std::to_string(n + 1)))) ++n;
  return n;
}

int FakeLp::ChildPid() const {
  const std::string text = ReadWholeFile(dir_.Path() / "child");
  return text.empty() ? 0 : std::atoi(text.c_str());
}

bool ProcessRunning(int pid) {
  const std::string stat = ReadWholeFile("/proc/" + std::to_string(pid) + "/stat");
  if (stat.empty()) return false;
  // The state follows the command name in parentheses.
  const std::size_t close = stat.rfind(')');
  // In "1234 (sleep) S 1" the last parenthesis is at 11 and the state letter at 13. The search
  // runs from the end because a command name may itself hold a closing parenthesis. Z is a zombie,
  // X a dead process.
  return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z' &&
         stat[close + 2] != 'X';
}

std::string FakeLp::SearchPath() const {
  const char* path = std::getenv("PATH");
  return dir_.Path().string() + ":" + (path != nullptr ? path : "/usr/bin:/bin");
}

ChildEnvironment PrintEnvironment(const std::string& search_path) {
  return ChildEnvironment{.unset = {"GZR_PDF_DIR"},
                          .set = {{"PATH", search_path}, {"PAPERSIZE", "a4"}}};
}

RunResult RunGzrPrinting(const Installation& installation, std::string_view script,
                         const fs::path& shots, const std::string& search_path) {
  const fs::path script_path = installation.Dir() / ".test-script.txt";
  {
    // The inner block closes the stream, which writes out its buffer, before the program starts
    // and reads the script.
    std::ofstream out(script_path, std::ios::trunc);
    out << script;
  }
  fs::create_directories(shots);
  return RunGzrArgs(installation.Dir(),
                    {"--headless", "--script", script_path.string(), "--shots", shots.string(),
                     "--date", "2001-10-20"},
                    PrintEnvironment(search_path));
}

std::string CrLfText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// --- PDF sheets ------------------------------------------------------------------------

std::string CommandOutput(const std::string& command) {
  std::string text;
  // Only standard output is caught and the exit status is dropped, so a failing tool shows up as
  // short or empty text that callers must notice.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

namespace {

std::string WithoutTrailingBlanks(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

std::vector<std::string> NonBlankLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // pdftotext ends each page with a form feed, which lands in front of the next page's first
    // line. It goes before the trimming, so that blanks around it count as trailing: "\f  two \r"
    // becomes "  two", its indent kept.
    std::erase(line, '\f');
    line = WithoutTrailingBlanks(line);
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// Gives -1 when the attribute is missing or negative, as the pattern takes no minus sign. For a
// left or top edge or the page width, -1 then fails ExpectSheet.
double Attribute(const std::string& tag, const std::string& name) {
  std::smatch found;
  if (!std::regex_search(tag, found, std::regex(name + "=\"([0-9.]+)\""))) return -1;
  return std::stod(found[1].str());
}

}  // namespace

PdfReading ReadPdf(const fs::path& pdf) {
  const std::string file = "'" + pdf.string() + "'";
  PdfReading reading;
  // The sheet's columns are 6 points wide: with that pitch pdftotext puts
  // every word back in its column. The left margin comes out as blanks in
  // front of every line; they are taken off.
  reading.lines =
      NonBlankLines(CommandOutput("pdftotext -layout -fixed 6 " + file + " - 2>/dev/null"));
  // Starts at the largest value so that the first line sets it. Indents of 6, 6 and 10 give a
  // margin of 6, and the third line keeps 4 blanks. At least one report line must start in the
  // first column, or an indent shared by all lines is taken off as well.
  std::size_t margin = std::string::npos;
  for (const std::string& line : reading.lines) {
    margin = std::min(margin, line.find_first_not_of(' '));
  }
  for (std::string& line : reading.lines) line.erase(0, margin);
  const std::string info = CommandOutput("pdfinfo " + file + " 2>/dev/null");
  std::smatch found;
  if (std::regex_search(info, found, std::regex("\nPages: +([0-9]+)\n"))) {
    reading.pages = std::stoi(found[1].str());
  }
  if (std::regex_search(info, found, std::regex("\nPage size: +([^\n]+)\n"))) {
    reading.page_size = found[1].str();
  }
  const std::vector<std::string> fonts =
      NonBlankLines(CommandOutput("pdffonts " + file + " 2>/dev/null"));
  for (std::size_t i = 2; i < fonts.size(); ++i) reading.fonts.push_back(fonts[i]);

  const std::string boxes = CommandOutput("pdftotext -bbox " + file + " - 2>/dev/null");
  bool first_word = true;
  const std::regex tag("<(page|word) [^>]*>");
  for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), tag);
       it != std::sregex_iterator(); ++it) {
    const std::string text = it->str();
    if (text.starts_with("<page")) {
      if (reading.width == 0) {
        reading.width = Attribute(text, "width");
        reading.height = Attribute(text, "height");
      }
      continue;
    }
    const double left = Attribute(text, "xMin"), top = Attribute(text, "yMin");
    const double right = Attribute(text, "xMax"), bottom = Attribute(text, "yMax");
    // The first word has to set all four edges: against the starting zeros, the smallest left and
    // top would stay 0. The box then grows over the words of every page.
    if (first_word) {
      reading.left = left, reading.top = top, reading.right = right, reading.bottom = bottom;
      first_word = false;
    }
    reading.left = std::min(reading.left, left);
    reading.top = std::min(reading.top, top);
    reading.right = std::max(reading.right, right);
    reading.bottom = std::max(reading.bottom, bottom);
  }
  return reading;
}

std::vector<std::string> SheetTextOf(const std::vector<std::string>& report_lines) {
  std::string text;
  for (const std::string& line : report_lines) {
    std::string plain;
    for (std::size_t i = 0; i < line.size();) {
      const std::string_view rest = std::string_view(line).substr(i);
      if (rest.starts_with(kDarkShade) || rest.starts_with(kLightShade)) {
        plain += ' ';
        // Both shades are passed over by the byte length of the dark one, so the two must be
        // equally long.
        i += kDarkShade.size();
      } else {
        plain += line[i++];
      }
    }
    text += plain + "\n";
  }
  return NonBlankLines(text);
}

void ExpectSheet(const fs::path& pdf, const std::vector<std::string>& report_lines, int pages) {
  const PdfReading reading = ReadPdf(pdf);
  EXPECT_EQ(reading.lines, SheetTextOf(report_lines)) << pdf;
  EXPECT_EQ(reading.pages, pages) << pdf;
  ASSERT_FALSE(reading.fonts.empty()) << pdf << ": no font";
  for (const std::string& font : reading.fonts) {
    EXPECT_NE(font.find("Courier"), std::string::npos) << font;
    EXPECT_EQ(font.find("Type 3"), std::string::npos) << font;
  }
  // Half an inch keeps the text clear of what printers cannot print.
  constexpr double kMargin = 36;
  // The right and lower limits come from the page size, so it must be known first. On Letter, 612
  // by 792 points, text may reach 576 across and 756 down.
  ASSERT_GT(reading.width, 0) << pdf;
  EXPECT_GE(reading.left, kMargin) << pdf;
  EXPECT_GE(reading.top, kMargin) << pdf;
  EXPECT_LE(reading.right, reading.width - kMargin) << pdf;
  EXPECT_LE(reading.bottom, reading.height - kMargin) << pdf;
}

void ExpectMessageBox(const fs::path& png, std::string_view title, std::string_view icon,
                      std::string_view message) {
  const MessageLayout layout = LayoutMessageBox(title, icon, message);
  std::string shown;
  // The lines are joined with nothing between them, so the check holds only if the layout keeps
  // the blanks at its line breaks.
  for (const std::string& line : layout.lines) shown += line;
  EXPECT_EQ(shown, message) << "the whole message fits its box";
  const RgbImage shot = ReadPng(png.string());
  for (int i = 1; i <= kMessageSlots; ++i) {
    const std::string& line = layout.lines[static_cast<std::size_t>(i - 1)];
    if (line.empty()) continue;
    // Rows beside the symbol start 35 pixels further right; rows below it, and those of a box
    // without one, start at 208.
    const int x = icon.empty() || i > kSymbolLines ? 208 : 243;
    EXPECT_TRUE(TextAt(shot, x, 204 + kLinePitch * i, line, 0, TextStyle::Standard))
        << png << ": " << line;
  }
}

// --- A real print server ----------------------------------------------------------------

PrivateCups::PrivateCups() : dir_(temp_.Path() / "cups") {
  const std::string command = std::string(GZR_TESTS_DIR) + "/reports/private_cups.sh start '" +
                              dir_.string() + "' > '" + (temp_.Path() / "why").string() + "'";
  const int status = std::system(command.c_str());
  started_ = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!started_) {
    std::ifstream why(temp_.Path() / "why");
    std::getline(why, reason_);
  }
}

// Runs even when the start failed, so the script's stop has to succeed with no server there. The
// members outlive this body, so temp_ still exists while the server stops.
PrivateCups::~PrivateCups() {
  const std::string command =
      std::string(GZR_TESTS_DIR) + "/reports/private_cups.sh stop '" + dir_.string() + "'";
  if (std::system(command.c_str()) != 0) ADD_FAILURE() << "the print server did not stop";
}

ChildEnvironment PrivateCups::Environment() const {
  const char* path = std::getenv("PATH");
  // The queue is named for lp by the environment, so that no default of the
  // machine's own (lpoptions) can send the job elsewhere.
  return ChildEnvironment{.unset = {"PRINTER", "GZR_PDF_DIR"},
                          .set = {{"PATH", path != nullptr ? path : "/usr/bin:/bin"},
                                  {"CUPS_SERVER", (dir_ / "cups.sock").string()},
                                  {"LPDEST", "gzrpdf"},
                                  {"PAPERSIZE", "a4"}}};
}

fs::path PrivateCups::WaitForPdf(std::string_view title) const {
  // The PDF printer names its file after the job's title, blanks and
  // commas as "_" (and may add a tail of its own to the name).
  std::string named(title);
  for (char& c : named) {
    if (c == ' ' || c == ',') c = '_';
  }
  const fs::path out = dir_ / "out";
  for (int i = 0; i < 300; ++i) {
    std::error_code error;
    // Given an error code, the iterator does not throw while the folder is missing: the loop has
    // no rounds and the next try follows.
    for (const fs::directory_entry& entry : fs::directory_iterator(out, error)) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with(named) || !name.ends_with(".pdf")) continue;
      // The file may still be growing when it appears: it is complete once
      // pdfinfo reads its pages.
      const std::string info = CommandOutput("pdfinfo '" + entry.path().string() + "' 2>/dev/null");
      if (info.find("\nPages:") != std::string::npos) return entry.path();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return {};
}
