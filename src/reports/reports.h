#pragma once
// The printed reports: the report channel and the four reports of the Print
// menu. Each report is written whole as a text file in WorkDir, then handed
// to the system's print spooler (lp) by PrintFile, which erases the file.
// When the spooler is missing or refuses the report, the file is kept in
// WorkDir/printed/ and a message box says where.
//
// Index
//   Report files    names, WriteReportFile
//   Channel         SendToPrinter, KeepUnprintedReport, ShowReadyToPrint, PrintFile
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

// The folder below WorkDir where reports that could not be printed are kept.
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

struct PrintOutcome {
  bool printed = false;
  // Why it was not printed, in a few words for a message box ("" when printed).
  std::string reason;
};

// Hands `text` as it is to the print spooler: `lp -s -t TITLE` found on
// PATH, the title naming the job in the queue, and the text on its standard
// input. Printed means lp took all of it and ended with code 0. A spooler
// that neither ends nor reads within `timeout_ms` is stopped, with every
// process it started, and counts as a failure. Never shows anything on the
// screen.
PrintOutcome SendToPrinter(std::string_view text, std::string_view title, int timeout_ms = 30000);

// Puts report `name` of WorkDir into WorkDir/printed/ under a name of its
// own that no earlier kept report has ("temp-001.txt", "temp-002.txt", ...),
// moving it when `move` is true and copying it otherwise. Returns the new
// path relative to WorkDir ("printed/temp-001.txt").
enum class KeepMode { Move, Copy };
[[nodiscard]] Result<std::string> KeepUnprintedReport(std::string_view name, KeepMode mode);

// The "Ready to print" notice, shown before a report is printed.
void ShowReadyToPrint();

// Sends report file `name` of WorkDir to the printer as a job called
// `title` (ReportTitle); with DeleteAfter::Yes
// the file is erased afterwards. When it cannot be printed, the report is
// kept in printed/ and a "Warning" box names the file and the reason. A
// report file that cannot be read, or that cannot be kept, stops the
// program as every unexpected file failure does.
enum class DeleteAfter { No, Yes };
void PrintFile(std::string_view name, std::string_view title, DeleteAfter delete_after);

// The print job's title: the report and its week ("GZR computer picks,
// week 8").
std::string ReportTitle(std::string_view report, int week);

// --- Reports -------------------------------------------------------------------------

// "print computer picks": a week's computer picks and predictions, 80 columns.
void PrintComputerPicks();
// "print user picks": every pool member's picks of a week, two members a block.
void PrintMemberPicks();
// "print comparison": the graphic comparison of one game as shade bars.
void PrintComparison();
// "print past results": the past meetings of one game's teams and their averages.
void PrintPastResults();
