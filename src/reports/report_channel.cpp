// The report channel: report files in WorkDir, their way to the print
// spooler, and the folder that keeps the reports the spooler did not take.
//
// The spooler is started with a fixed argument list (no shell, nothing taken
// from the season files but through an argument of its own), and the report
// reaches it on its standard input, so no team or member name can ever
// become part of a command or a path.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/print_spooler.h"
#include "reports/reports.h"
#include "reports/reports_internal.h"
#include "seasondb/seasondb.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"

namespace fs = std::filesystem;

namespace {

// The spooler's standard error, its first line cut to fit a message box line.
std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  constexpr std::size_t kMaxReason = 70;
  if (line.size() > kMaxReason) line.resize(kMaxReason);
  return line;
}

// A reason as a sentence: its own full stop, or one added.
std::string Sentence(std::string_view reason) {
  std::string text(reason);
  if (text.empty() || text.back() != '.') text += '.';
  return text;
}

// --- Kept reports ----------------------------------------------------------------------

// "temp.txt" gives "temp"; names come from the fixed report names only.
std::string Stem(std::string_view name) {
  const std::size_t dot = name.find('.');
  return std::string(name.substr(0, dot));
}

}  // namespace

// --- Report files ------------------------------------------------------------------

Result<void> WriteReportFile(std::string_view name, std::span<const std::string> lines) {
  return WriteBytesAtomically(WorkPath(name), ReportText(lines));
}

// --- Channel ---------------------------------------------------------------------------

std::string ReportText(std::span<const std::string> lines) {
  std::string text = JoinLines(lines);
  // A closing form feed ejects the page; a line end after it would start
  // an empty one.
  if (!lines.empty() && !lines.back().empty() && lines.back().back() == '\f') {
    text.resize(text.size() - 2);
  }
  return text;
}

PrintOutcome SendToPrinter(std::string_view text, std::string_view title, int timeout_ms) {
  // -s keeps lp's request id off the program's own standard output; -t
  // names the job in the queue (and the file a PDF printer makes).
  const std::vector<std::string> arguments = {"lp", "-s", "-t", std::string(title)};
  const SpoolerRun run = RunSpooler(arguments, text, timeout_ms);
  switch (run.end) {
    case SpoolerRun::End::NotStarted:
      if (run.start_error == ENOENT) return {false, "the print command lp was not found"};
      return {false, std::string("lp could not be started: ") + std::strerror(run.start_error)};
    case SpoolerRun::End::TimedOut:
      return {false, "lp did not answer in time"};
    case SpoolerRun::End::Signalled:
      return {false, "lp was stopped by signal " + std::to_string(run.signal)};
    case SpoolerRun::End::Exited:
      break;
  }
  if (run.code == 127 && run.error_text.empty()) {
    return {false, "the print command lp was not found"};
  }
  if (run.code != 0) {
    const std::string said = FirstLine(run.error_text);
    return {false, said.empty() ? "lp ended with code " + std::to_string(run.code) : said};
  }
  if (run.input_refused) return {false, "lp did not take the whole report"};
  return {true, ""};
}

Result<std::string> KeepUnprintedReport(std::string_view name, KeepMode mode) {
  const std::string source = WorkPath(name);
  const std::string folder = WorkPath(kUnprintedFolder);
  // The folder is made when missing; a link of its name is never followed.
  if (auto made = MakeFolder(folder); !made.ok()) return made.error();

  const std::string stem = Stem(name);
  for (int number = 1; number < 100000; ++number) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-%03d.txt", number);
    const std::string relative = std::string(kUnprintedFolder) + "/" + stem + suffix;
    const std::string target = WorkPath(relative);
    // A hard link never replaces a file already there, so an earlier kept
    // report cannot be overwritten; where the file system has no links the
    // copy refuses an existing target as well.
    std::error_code link_error;
    fs::create_hard_link(source, target, link_error);
    if (link_error == std::errc::file_exists) continue;
    if (link_error) {
      std::error_code copy_error;
      if (fs::exists(target, copy_error)) continue;
      fs::copy_file(source, target, fs::copy_options::none, copy_error);
      if (copy_error == std::errc::file_exists) continue;
      if (copy_error) return FileError{"copy", target, copy_error.value()};
    }
    if (mode == KeepMode::Move) {
      const Result<void> removed = RemoveFile(source);
      if (!removed.ok()) return removed.error();
    }
    return relative;
  }
  return FileError{"create", folder + "/" + stem + "-*.txt", EEXIST};
}

std::string ReportTitle(std::string_view report, int week) {
  return "GZR " + std::string(report) + ", week " + std::to_string(week);
}

void ShowReadyToPrint() {
  ShowNotice(
      {.library = kMenuLibrary, .title = "Ready to print", .icon = IconText(MenuPicture::Print)},
      "Make sure that your printer is ON and full of PAPER.  Press any KEY or click either "
      "mouse BUTTON when ready.");
}

void PrintFile(std::string_view name, std::string_view title, DeleteAfter delete_after) {
  const std::vector<std::string> lines = OrStop(ReadLines(WorkPath(name)));
  const PrintOutcome outcome = SendToPrinter(ReportText(lines), title);
  if (outcome.printed) {
    if (delete_after == DeleteAfter::Yes) OrStop(RemoveFile(WorkPath(name)));
    return;
  }
  const std::string kept = OrStop(KeepUnprintedReport(
      name, delete_after == DeleteAfter::Yes ? KeepMode::Move : KeepMode::Copy));
  ShowNotice({.title = "Warning", .icon = IconText(Symbol::Warning)},
             "The report was not printed: " + Sentence(outcome.reason) + "  It is kept as " + kept +
                 " in the working folder.  Press any KEY or click either mouse BUTTON to "
                 "continue.");
}
