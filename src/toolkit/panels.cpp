// Bevelled panels and icon library images.

#include <algorithm>

#include "platform/read_only_file.h"
#include "toolkit/toolkit.h"
#include "toolkit/toolkit_internal.h"

namespace {

// The fill, then the left and top edges in one colour and the bottom and
// right edges in the other. The fill style is left as set here.
void BevelledPanel(int x, int y, int height, int width, int fill_colour, int top_left_colour,
                   int bottom_right_colour) {
  const int colour = GetColor();
  SetFillStyle(SolidFill, fill_colour);
  Bar(x, y, x + width, y + height);
  SetColor(top_left_colour);
  // The left line also paints the bottom left corner and the top line the top right one. The
  // second pair of lines is drawn later and paints both again, so those corners end in
  // bottom_right_colour.
  Line(x, y, x, y + height);
  Line(x, y, x + width, y);
  SetColor(bottom_right_colour);
  Line(x, y + height, x + width, y + height);
  Line(x + width, y, x + width, y + height);
  SetColor(colour);
}

}  // namespace

void RaisedPanel(int x, int y, int height, int width, int fill_colour) {
  BevelledPanel(x, y, height, width, fill_colour, Colour::White, Colour::DarkGrey);
}

void SunkenPanel(int x, int y, int height, int width, int fill_colour) {
  BevelledPanel(x, y, height, width, fill_colour, Colour::DarkGrey, Colour::White);
}

// --- Icon libraries ---------------------------------------------------------------

IconRows IconImageFromText(std::string_view library_text, int image_number) {
  IconRows rows{};
  // Counted from 0: image 3 starts at line (3 - 1) * 32 = 64. Clamping to 1 first keeps the start
  // from going negative.
  const long first_line = static_cast<long>(std::max(image_number, 1) - 1) * kIconRows;
  long line = 0;
  std::size_t start = 0;
  while (start < library_text.size() && line < first_line + kIconRows) {
    std::size_t end = library_text.find('\n', start);
    // Worked out while end may still be npos: npos + 1 would wrap to 0 and start the text over. A
    // last line without a line feed ends the loop instead.
    const std::size_t next = end == std::string_view::npos ? library_text.size() : end + 1;
    if (end == std::string_view::npos) end = library_text.size();
    if (line >= first_line) {
      std::string_view row = library_text.substr(start, end - start);
      // A CR left in the row would be painted as one more pixel of colour 0 at its right end.
      if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
      rows[line - first_line] = std::string(row);
    }
    ++line;
    start = next;
  }
  return rows;
}

void DrawIconRows(const IconRows& rows, int x, int y, int row_count) {
  // The smaller bound keeps the index inside the 32 rows; a row_count of 0 or less draws nothing.
  for (int row = 0; row < std::min(row_count, kIconRows); ++row) {
    const std::string& pixels = rows[row];
    for (std::size_t j = 1; j <= pixels.size(); ++j) {
      PutPixel(x + static_cast<int>(j), y + row, IconCharacterColour(pixels[j - 1]));
    }
  }
}

void DrawIcon(std::string_view library_name, int x, int y, int image_number) {
  DrawIcon(library_name, x, y, image_number, kIconRows);
}

void DrawIcon(std::string_view library_name, int x, int y, int image_number, int row_count) {
  // FileExists closes the file again, so the open below is a second one and is checked by itself.
  if (library_name.empty() || !FileExists(library_name)) return;
  ReadOnlyFile library(library_name);
  if (!library.IsOpen()) return;
  const std::string text = library.ReadAll();
  DrawIconRows(IconImageFromText(text, image_number), x, y, row_count);
}
