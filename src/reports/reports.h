#pragma once
// The printed reports: the report channel and the four reports of the Print
// menu. Each report is written whole as a text file in WorkDir, then handed
// to the system's print spooler (lp) as a PDF sheet by PrintFile, which
// erases the file; or the sheet is saved in the folder the user chose. When
// the spooler is missing or refuses the report, the PDF is kept in
// WorkDir/printed/ and a message box says where.
//
// Index
//   Report files    names, WriteReportFile
//   Channel         ReportTitle, PdfFolder, SendToPrinter, SaveNewPdf, PrintFile
//   Reports         PrintComputerPicks, PrintMemberPicks, PrintComparison, PrintPastResults

#include <span>
#include <string>
#include <string_view>

#include "seasondb/file_error.h"

// --- Report files ------------------------------------------------------------------

inline constexpr std::string_view kComputerPicksReportName = "temp.txt";
inline constexpr std::string_view kMemberPicksReportName = "picks.tmp";
inline constexpr std::string_view kComparisonReportName = "compare.tmp";
inline constexpr std::string_view kPastResultsReportName = "past.tmp";

// The folder below WorkDir where the reports that could not be printed are
// kept as PDF files.
inline constexpr std::string_view kUnprintedFolder = "printed";

// The text of a report: each line followed by CR LF, except a closing form
// feed, which ends the report (no empty page after it).
std::string ReportText(std::span<const std::string> lines);

// Writes the ReportText of `lines` as the whole new report file `name` in
// WorkDir, replacing one left there before. The file appears complete or
// not at all.
[[nodiscard]] Result<void> WriteReportFile(std::string_view name,
                                           std::span<const std::string> lines);

// --- Channel ----------------------------------------------------------------------

// A printed report: what it is ("computer picks") and the week it shows.
struct PrintedReport {
  std::string_view name;
  int week = 0;
};

// The print job's and the PDF's title: the report and its week ("GZR
// computer picks, week 8").
std::string ReportTitle(std::string_view report, int week);
// The name of the report's PDF file without its ".pdf": the report and its
// week ("computer-picks-week-08").
std::string ReportFileStem(const PrintedReport& report);

// The folder where the reports are saved as PDF files in place of being
// printed (the --pdf-dir option, else GZR_PDF_DIR); "" prints them.
void SetPdfFolder(std::string folder);
const std::string& PdfFolder();

struct PrintOutcome {
  bool printed = false;
  // Why it was not printed, in a few words for a message box ("" when printed).
  std::string reason;
};

// Hands `document` as it is to the print spooler: `lp -s -t TITLE` found on
// PATH, the title naming the job in the queue, and the document on its
// standard input. Printed means lp took all of it and ended with code 0. A
// spooler that neither ends nor reads within `timeout_ms` is stopped, with
// every process it started, and counts as a failure. Never shows anything
// on the screen.
PrintOutcome SendToPrinter(std::string_view document, std::string_view title,
                           int timeout_ms = 30000);

// Writes `bytes` into `folder` as a new file "STEM.pdf", or "STEM-2.pdf",
// "STEM-3.pdf", ... when that name is taken: an earlier file is never
// replaced, and the file appears whole or not at all. Returns the new
// file's name.
[[nodiscard]] Result<std::string> SaveNewPdf(const std::string& folder, std::string_view stem,
                                             std::string_view bytes);

// The "Ready to print" notice, shown before a report is printed; nothing
// when the reports are saved in a folder instead.
void ShowReadyToPrint();

// Prints report file `name` of WorkDir: its PDF sheet goes to the print
// spooler, or with a PdfFolder is saved there and a box says where; with
// DeleteAfter::Yes the report file is erased afterwards. When it cannot be
// printed (or saved in the folder), the PDF is kept in WorkDir/printed/ and a
// "Warning" box names the file and the reason. A report file that cannot be
// read, or a PDF that cannot be kept, stops the program as every unexpected
// file failure does.
enum class DeleteAfter { No, Yes };
void PrintFile(std::string_view name, const PrintedReport& report, DeleteAfter delete_after);

// --- Reports -------------------------------------------------------------------------

// "print computer picks": a week's computer picks and predictions, 80 columns.
void PrintComputerPicks();
// "print user picks": every pool member's picks of a week, two members a block.
void PrintMemberPicks();
// "print comparison": the graphic comparison of one game as shade bars.
void PrintComparison();
// "print past results": the past meetings of one game's teams and their averages.
void PrintPastResults();
