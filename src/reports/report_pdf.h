#pragma once
// A report's text laid out as a printed sheet in a PDF: Courier (one of the
// standard PDF fonts, so the text can be selected and searched), 80 columns
// by 66 lines a page as on a line printer, centred on A4 or Letter paper.
// A form feed starts a new page, and so does a 67th line; the shade
// characters of the comparison's bars, which Courier lacks, are drawn as
// grey boxes in their cells.

#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class Paper { A4, Letter };

// The paper of PDFs made on this machine: the PAPERSIZE environment variable
// ("a4", "letter"), else the system's /etc/papersize, else the paper of the
// user's locale (LC_PAPER), else A4. Only "letter" chooses Letter (other
// North American sizes take Letter too); every other name means A4.
Paper DefaultPaper();
// The paper a paper name stands for ("letter", "Letter", "a4", ...).
Paper PaperNamed(std::string_view name);

inline constexpr int kSheetColumns = 80;
inline constexpr int kSheetLines = 66;

// The pages of a report text (lines ended by CR LF or LF) as a printer
// would fill them: a form feed ejects the page, a page holds kSheetLines
// lines. A text that ends with a form feed has no empty page after it; an
// empty text is one empty page.
std::vector<std::vector<std::string>> SheetPages(std::string_view text);

struct PdfMade {
  bool ok = false;
  std::string bytes;  // the whole PDF file when ok
  std::string error;  // a few words on why it could not be made
};

// The PDF of report text `text` (as ReportText makes it), its document
// title `title`, on `paper`.
PdfMade ReportPdf(std::string_view text, std::string_view title, Paper paper);
