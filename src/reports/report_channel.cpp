// The report channel: report files in WorkDir, their PDF sheets' way to the
// print spooler or to the user's folder, and the folder that keeps the
// reports the spooler did not take.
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
#include "reports/report_pdf.h"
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

constexpr std::string_view kPressToContinue =
    "  Press any KEY or click either mouse BUTTON to continue.";

std::string& PdfFolderSetting() {
  static std::string folder;
  return folder;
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

PrintOutcome SendToPrinter(std::string_view document, std::string_view title, int timeout_ms) {
  // -s keeps lp's request id off the program's own standard output; -t
  // names the job in the queue (and the file a PDF printer makes).
  const std::vector<std::string> arguments = {"lp", "-s", "-t", std::string(title)};
  const SpoolerRun run = RunSpooler(arguments, document, timeout_ms);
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

Result<std::string> SaveNewPdf(const std::string& folder, std::string_view stem,
                               std::string_view bytes) {
  // The whole file is written under a name of its own first; a hard link
  // then gives it its name, and a link never replaces a file already there.
  const std::string partial = folder + "/." + std::string(stem) + ".pdf.part";
  if (Result<void> written = WriteBytesAtomically(partial, bytes); !written.ok()) {
    return written.error();
  }
  for (int number = 1; number < 100000; ++number) {
    const std::string name =
        std::string(stem) + (number == 1 ? "" : "-" + std::to_string(number)) + ".pdf";
    const std::string target = folder + "/" + name;
    std::error_code error;
    fs::create_hard_link(partial, target, error);
    if (error == std::errc::file_exists) continue;
    if (error) {
      // A file system without links: the name is checked, then taken.
      std::error_code exists_error;
      if (fs::exists(target, exists_error)) continue;
      fs::rename(partial, target, error);
      if (error) return FileError{"rename", target, error.value()};
      return name;
    }
    // The file has its name; a partial copy left behind would only be a
    // hidden file, so its removal may fail without harm.
    (void)RemoveFile(partial);
    return name;
  }
  (void)RemoveFile(partial);
  return FileError{"create", folder + "/" + std::string(stem) + "-*.pdf", EEXIST};
}

std::string ReportTitle(std::string_view report, int week) {
  return "GZR " + std::string(report) + ", week " + std::to_string(week);
}

std::string ReportFileStem(const PrintedReport& report) {
  std::string stem(report.name);
  for (char& c : stem) {
    if (c == ' ') c = '-';
  }
  char week[16];
  std::snprintf(week, sizeof week, "-week-%02d", report.week);
  return stem + week;
}

void SetPdfFolder(std::string folder) {
  PdfFolderSetting() = std::move(folder);
}

const std::string& PdfFolder() {
  return PdfFolderSetting();
}

void ShowReadyToPrint() {
  if (!PdfFolder().empty()) return;  // nothing goes to a printer
  ShowNotice(
      {.library = kMenuLibrary, .title = "Ready to print", .icon = IconText(MenuPicture::Print)},
      "Make sure that your printer is ON and full of PAPER.  Press any KEY or click either "
      "mouse BUTTON when ready.");
}

void PrintFile(std::string_view name, const PrintedReport& report, DeleteAfter delete_after) {
  const std::vector<std::string> lines = OrStop(ReadLines(WorkPath(name)));
  const std::string title = ReportTitle(report.name, report.week);
  const BoxPlace warning{.title = "Warning", .icon = IconText(Symbol::Warning)};
  const PdfMade pdf = ReportPdf(ReportText(lines), title, DefaultPaper());
  if (!pdf.ok) {
    // The report file stays, so nothing is lost.
    ShowNotice(warning, "The report was not printed: " + Sentence(pdf.error) + "  It is kept as " +
                            std::string(name) + " in the working folder." +
                            std::string(kPressToContinue));
    return;
  }
  const std::string stem = ReportFileStem(report);
  const auto erase_report = [&] {
    if (delete_after == DeleteAfter::Yes) OrStop(RemoveFile(WorkPath(name)));
  };

  std::string not_printed;   // why the spooler did not take it
  std::string folder_error;  // why it could not be saved in the folder
  const std::string& folder = PdfFolder();
  if (!folder.empty()) {
    std::error_code error;
    fs::create_directories(folder, error);
    Result<std::string> saved =
        error ? Result<std::string>(FileError{"create folder", folder, error.value()})
              : SaveNewPdf(folder, stem, pdf.bytes);
    if (saved.ok()) {
      erase_report();
      const BoxPlace box{
          .library = kMenuLibrary, .title = "Report saved", .icon = IconText(MenuPicture::Print)};
      // The file's name stays whole on a line; a long folder is cut.
      ShowNotice(box, MessageWithPath(box.title, box.icon,
                                      "The report is saved as " + saved.value() + " in ", folder,
                                      "." + std::string(kPressToContinue)));
      return;
    }
    folder_error = std::strerror(saved.error().error_number);
  } else {
    const PrintOutcome outcome = SendToPrinter(pdf.bytes, title);
    if (outcome.printed) {
      erase_report();
      return;
    }
    not_printed = outcome.reason;
  }

  const std::string kept_folder = WorkPath(kUnprintedFolder);
  OrStop(MakeFolder(kept_folder));
  const std::string kept =
      std::string(kUnprintedFolder) + "/" + OrStop(SaveNewPdf(kept_folder, stem, pdf.bytes));
  erase_report();
  const std::string after =
      "  It is kept as " + kept + " in the working folder." + std::string(kPressToContinue);
  if (folder.empty()) {
    ShowNotice(warning, "The report was not printed: " + Sentence(not_printed) + after);
  } else {
    ShowNotice(warning,
               MessageWithPath(warning.title, warning.icon, "The report could not be saved in ",
                               folder, ": " + Sentence(folder_error) + after));
  }
}
