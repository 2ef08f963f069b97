// Report texts as PDF sheets, made with libharu.

#include "reports/report_pdf.h"

#include <hpdf.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>

#include "reports/reports_internal.h"

namespace {

// --- Paper ----------------------------------------------------------------------------

struct PaperSize {
  float width_pt = 0;
  float height_pt = 0;
};

PaperSize SizeOf(Paper paper) {
  return paper == Paper::Letter ? PaperSize{612.0f, 792.0f} : PaperSize{595.276f, 841.89f};
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return "";
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// The paper of the locale's LC_PAPER, when the locale is there.
std::optional<Paper> LocalePaper() {
  const locale_t locale = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return std::nullopt;
  // glibc gives the paper's width in millimetres as a number in place of
  // the string.
  const auto width_mm = static_cast<unsigned>(
      reinterpret_cast<std::uintptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, locale)));
  freelocale(locale);
  if (width_mm == 0) return std::nullopt;
  return width_mm == 216 ? Paper::Letter : Paper::A4;
}

// --- Sheet ------------------------------------------------------------------------------

// The sheet's grid: 10-point Courier, 6 points a column, 10.5 a line, so
// that 80 columns by 66 lines fill 480 by 693 points, centred on the paper.
constexpr float kFontSize = 10.0f;
constexpr float kColumnWidth = 6.0f;
constexpr float kLineHeight = 10.5f;
constexpr float kBaselineAboveCellBottom = 2.5f;
// The shade boxes fill their cells' width, so that a row of them makes a
// bar, and stop short of the next line, so that bars of two lines do not
// touch.
constexpr float kShadeBottom = 1.0f;
constexpr float kShadeHeight = 8.5f;
constexpr float kDarkGrey = 0.3f;
constexpr float kLightGrey = 0.75f;

// What one column of a line holds: a character of the font's encoding, or
// a shade drawn as a box.
enum class Shade { None, Dark, Light };
struct Cell {
  char code = ' ';  // WinAnsi
  Shade shade = Shade::None;
};

// The WinAnsi code of a character (0 when Courier's encoding has none).
unsigned char WinAnsi(char32_t c) {
  if ((c >= 0x20 && c < 0x7f) || (c >= 0xa0 && c <= 0xff)) return static_cast<unsigned char>(c);
  static constexpr std::pair<char32_t, unsigned char> kHigh[] = {
      {0x20ac, 0x80}, {0x201a, 0x82}, {0x0192, 0x83}, {0x201e, 0x84}, {0x2026, 0x85},
      {0x2020, 0x86}, {0x2021, 0x87}, {0x02c6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8a},
      {0x2039, 0x8b}, {0x0152, 0x8c}, {0x017d, 0x8e}, {0x2018, 0x91}, {0x2019, 0x92},
      {0x201c, 0x93}, {0x201d, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97},
      {0x02dc, 0x98}, {0x2122, 0x99}, {0x0161, 0x9a}, {0x203a, 0x9b}, {0x0153, 0x9c},
      {0x017e, 0x9e}, {0x0178, 0x9f}};
  for (const auto& [code_point, code] : kHigh) {
    if (code_point == c) return code;
  }
  return 0;
}

// The cells of a UTF-8 line, one a character; a byte that does not start a
// well-formed character is a cell of its own.
std::vector<Cell> Cells(std::string_view line) {
  std::vector<Cell> cells;
  std::size_t i = 0;
  while (i < line.size()) {
    const auto lead = static_cast<unsigned char>(line[i]);
    const int length = lead < 0x80         ? 1
                       : (lead >> 5) == 6  ? 2
                       : (lead >> 4) == 14 ? 3
                       : (lead >> 3) == 30 ? 4
                                           : 0;
    char32_t c = 0xfffd;
    std::size_t used = 1;
    if (length == 1) {
      c = lead;
    } else if (length > 1 && i + static_cast<std::size_t>(length) <= line.size()) {
      char32_t value = lead & (0x7f >> length);
      bool well_formed = true;
      for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(line[i + static_cast<std::size_t>(k)]);
        if ((next & 0xc0) != 0x80) well_formed = false;
        value = (value << 6) | (next & 0x3f);
      }
      if (well_formed) {
        c = value;
        used = static_cast<std::size_t>(length);
      }
    }
    i += used;
    Cell cell;
    if (c == 0x2593) {
      cell.shade = Shade::Dark;
    } else if (c == 0x2591) {
      cell.shade = Shade::Light;
    } else {
      const unsigned char code = WinAnsi(c);
      cell.code = code != 0 ? static_cast<char>(code) : '?';
    }
    cells.push_back(cell);
  }
  return cells;
}

// libharu reports its failures to a handler; the first one is kept.
struct PdfFailure {
  HPDF_STATUS error = HPDF_OK;
  HPDF_STATUS detail = 0;
};

void OnPdfError(HPDF_STATUS error, HPDF_STATUS detail, void* user_data) {
  auto* failure = static_cast<PdfFailure*>(user_data);
  if (failure->error == HPDF_OK) {
    failure->error = error;
    failure->detail = detail;
  }
}

struct DocDeleter {
  void operator()(HPDF_Doc doc) const { HPDF_Free(doc); }
};
using Doc = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DocDeleter>;

// Draws one page of rows; the font is `size` points, its columns `column` wide.
void DrawPage(HPDF_Doc doc, HPDF_Font font, Paper paper, const std::vector<std::string>& rows,
              float size, float column) {
  const PaperSize paper_size = SizeOf(paper);
  HPDF_Page page = HPDF_AddPage(doc);
  HPDF_Page_SetWidth(page, paper_size.width_pt);
  HPDF_Page_SetHeight(page, paper_size.height_pt);
  const float left = (paper_size.width_pt - kSheetColumns * kColumnWidth) / 2;
  const float top = paper_size.height_pt - (paper_size.height_pt - kSheetLines * kLineHeight) / 2;

  std::vector<std::vector<Cell>> lines;
  for (const std::string& row : rows) lines.push_back(Cells(row));

  for (Shade shade : {Shade::Dark, Shade::Light}) {
    bool any = false;
    for (std::size_t r = 0; r < lines.size(); ++r) {
      const float bottom = top - static_cast<float>(r + 1) * kLineHeight;
      for (std::size_t c = 0; c < lines[r].size(); ++c) {
        if (lines[r][c].shade != shade) continue;
        // The colour is set before the first box: not while a path is open.
        if (!any) HPDF_Page_SetGrayFill(page, shade == Shade::Dark ? kDarkGrey : kLightGrey);
        any = true;
        HPDF_Page_Rectangle(page, left + static_cast<float>(c) * column, bottom + kShadeBottom,
                            column, kShadeHeight);
      }
    }
    if (any) HPDF_Page_Fill(page);
  }

  HPDF_Page_SetGrayFill(page, 0);
  HPDF_Page_BeginText(page);
  HPDF_Page_SetFontAndSize(page, font, size);
  for (std::size_t r = 0; r < lines.size(); ++r) {
    const float baseline = top - static_cast<float>(r + 1) * kLineHeight + kBaselineAboveCellBottom;
    // Each word is set at its own column, so that blanks are room on the
    // sheet and the columns come back when the text is taken out again.
    const std::vector<Cell>& cells = lines[r];
    std::size_t c = 0;
    while (c < cells.size()) {
      if (cells[c].code == ' ') {
        ++c;
        continue;
      }
      std::string word;
      const std::size_t start = c;
      while (c < cells.size() && cells[c].code != ' ') word += cells[c++].code;
      HPDF_Page_TextOut(page, left + static_cast<float>(start) * column, baseline, word.c_str());
    }
  }
  HPDF_Page_EndText(page);
}

}  // namespace

// --- Paper -------------------------------------------------------------------------------

Paper PaperNamed(std::string_view name) {
  std::string lower = LowerCase(Trimmed(name));
  return lower == "letter" ? Paper::Letter : Paper::A4;
}

Paper DefaultPaper() {
  if (const char* setting = std::getenv("PAPERSIZE"); setting != nullptr && *setting != '\0') {
    return PaperNamed(setting);
  }
  std::ifstream system_setting("/etc/papersize");
  std::string line;
  while (std::getline(system_setting, line)) {
    const std::string name = Trimmed(line);
    if (!name.empty() && name[0] != '#') return PaperNamed(name);
  }
  return LocalePaper().value_or(Paper::A4);
}

// --- Sheet -------------------------------------------------------------------------------

std::vector<std::vector<std::string>> SheetPages(std::string_view text) {
  std::vector<std::vector<std::string>> pages(1);
  std::string row;
  bool row_started = false;
  const auto end_row = [&] {
    if (pages.back().size() == static_cast<std::size_t>(kSheetLines)) pages.emplace_back();
    pages.back().push_back(row);
    row.clear();
    row_started = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (c == '\n') {
      end_row();
    } else if (c == '\f') {
      if (row_started) end_row();
      pages.emplace_back();
    } else {
      row += c;
      row_started = true;
    }
  }
  if (row_started) end_row();
  if (pages.size() > 1 && pages.back().empty()) pages.pop_back();
  return pages;
}

PdfMade ReportPdf(std::string_view text, std::string_view title, Paper paper) {
  PdfFailure failure;
  Doc doc(HPDF_New(OnPdfError, &failure));
  PdfMade made;
  if (!doc) {
    made.error = "the PDF library could not start";
    return made;
  }
  HPDF_SetCompressionMode(doc.get(), HPDF_COMP_ALL);
  HPDF_SetInfoAttr(doc.get(), HPDF_INFO_TITLE, std::string(title).c_str());
  HPDF_SetInfoAttr(doc.get(), HPDF_INFO_CREATOR, "GZR");
  HPDF_Font font = HPDF_GetFont(doc.get(), "Courier", "WinAnsiEncoding");

  const std::vector<std::vector<std::string>> pages = SheetPages(text);
  // A line longer than the sheet is kept whole in a smaller font.
  int widest = kSheetColumns;
  for (const auto& page : pages) {
    for (const std::string& row : page) {
      widest = std::max(widest, static_cast<int>(Cells(row).size()));
    }
  }
  const float scale = static_cast<float>(kSheetColumns) / static_cast<float>(widest);
  for (const auto& page : pages) {
    DrawPage(doc.get(), font, paper, page, kFontSize * scale, kColumnWidth * scale);
  }

  HPDF_SaveToStream(doc.get());
  if (failure.error == HPDF_OK) {
    made.bytes.resize(HPDF_GetStreamSize(doc.get()));
    auto size = static_cast<HPDF_UINT32>(made.bytes.size());
    HPDF_ReadFromStream(doc.get(), reinterpret_cast<HPDF_BYTE*>(made.bytes.data()), &size);
    made.bytes.resize(size);
  }
  if (failure.error != HPDF_OK) {
    char code[64];
    std::snprintf(code, sizeof code, "the PDF library failed (error %#lx, %lu)",
                  static_cast<unsigned long>(failure.error),
                  static_cast<unsigned long>(failure.detail));
    made.bytes.clear();
    made.error = code;
    return made;
  }
  made.ok = true;
  return made;
}
