// The screen, the drawing state and the primitives that are not text.
//
// [SECTION] Screen and state
// [SECTION] Primitives
// [SECTION] Saved rectangles
// [SECTION] Palette

#include "platform/graphics.h"

#include <algorithm>
#include <cstdlib>

#include "platform/framebuffer.h"
#include "platform/graphics_internal.h"
#include "platform/palette.h"

namespace {

// Holds the screen and drawing state as globals and draws by changing palette indices in memory.
// Drawing functions clip first, write values of 0 to 15 and then call Touch, whose counter tells a
// backend that there is something new to show. Lines take two steps: CollectLinePixels gathers
// offsets and WritePixelSet writes them. The palette starts out all black, so InitGraph has to run
// before colours can be told apart.
Framebuffer g_screen;
GraphicsState g_state;
// The pattern that goes with g_state.line.style; the two must change together. A user pattern is
// held only here, as LineSettings has no field for it.
unsigned g_line_pattern = 0xFFFF;

constexpr unsigned kSolidPattern = 0xFFFF;
// Binary 1100 repeated: two pixels drawn, two skipped.
constexpr unsigned kDottedPattern = 0xCCCC;

bool OnScreen(int x, int y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

void Touch() {
  ++g_screen.generation;
}

unsigned PatternOf(int style, unsigned user_pattern) {
  switch (style) {
    case DottedLn:
      return kDottedPattern;
    case 2:
      // Six pixels on, three off, four on, three off, which makes the 16. The dashed pattern below
      // is five on and three off, twice.
      return 0xFC78;  // centre line
    case 3:
      return 0xF8F8;  // dashed line
    case 4:
      return user_pattern & 0xFFFF;
    default:
      return kSolidPattern;
  }
}

}  // namespace

// --- [SECTION] Screen and state ----------------------------------------------

Framebuffer& Screen() {
  return g_screen;
}

// The reference is writable, but g_line_pattern does not follow a line style changed through it;
// SetLineStyle sets both.
GraphicsState& CurrentGraphicsState() {
  return g_state;
}

void InitGraph() {
  g_screen.pixels.fill(0);
  for (int i = 0; i < 16; ++i) {
    g_screen.registers[i] = kStandardPalette[i];
    // Each entry starts on the register of its own number, so pixel value 4 shows register 4.
    g_screen.palette_map[i] = static_cast<std::uint8_t>(i);
  }
  g_state = GraphicsState{};
  g_line_pattern = kSolidPattern;
  Touch();
}

void CloseGraph() {}

// Colour, fill, line and text settings survive this, unlike in InitGraph.
void ClearViewPort() {
  g_screen.pixels.fill(0);
  g_state.pen_x = 0;
  g_state.pen_y = 0;
  Touch();
}

int GetMaxX() {
  return kScreenWidth - 1;
}
int GetMaxY() {
  return kScreenHeight - 1;
}
int GetMaxColor() {
  return 15;
}
int GetBkColor() {
  return 0;
}

void SetColor(int colour) {
  // Wraps instead of refusing: 17 becomes 1 and -1 becomes 15.
  g_state.colour = colour & 15;
}
int GetColor() {
  return g_state.colour;
}

void SetFillStyle(int pattern, int colour) {
  g_state.fill.pattern = pattern;
  g_state.fill.colour = colour & 15;
}
FillSettings GetFillSettings() {
  return g_state.fill;
}

void SetLineStyle(int style, unsigned pattern, int thickness) {
  g_state.line.style = style;
  // Any thickness other than ThickWidth is stored as NormWidth. The style is stored as given, and
  // an unknown one draws solid.
  g_state.line.thickness = thickness == ThickWidth ? ThickWidth : NormWidth;
  g_line_pattern = PatternOf(style, pattern);
}
LineSettings GetLineSettings() {
  return g_state.line;
}

void SetWriteMode(int mode) {
  g_state.write_mode = mode == XORPut ? XORPut : CopyPut;
}
int GetWriteMode() {
  return g_state.write_mode;
}

GraphicsState GetGraphicsState() {
  return g_state;
}

void SetGraphicsState(const GraphicsState& state) {
  // A user pattern is not part of the saved state; any other style is.
  const unsigned user_pattern = g_state.line.style == 4 ? g_line_pattern : kSolidPattern;
  // Must follow the line above, which still needs the old style to know whether g_line_pattern
  // holds a user pattern.
  g_state = state;
  g_line_pattern = PatternOf(state.line.style, user_pattern);
}

// --- [SECTION] Primitives -------------------------------------------------------

void WritePixelSet(std::vector<std::uint32_t>& offsets, int colour, int write_mode) {
  // std::unique drops only neighbouring duplicates, hence the sort. A duplicate left in would undo
  // itself in XORPut: 5 ^ 3 = 6, then 6 ^ 3 = 5.
  std::sort(offsets.begin(), offsets.end());
  offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
  const auto value = static_cast<std::uint8_t>(colour & 15);
  for (std::uint32_t offset : offsets) {
    std::uint8_t& pixel = g_screen.pixels[offset];
    pixel = write_mode == XORPut ? static_cast<std::uint8_t>(pixel ^ value) : value;
  }
  Touch();
}

void CollectLinePixels(int x1, int y1, int x2, int y2, unsigned pattern,
                       std::vector<std::uint32_t>& offsets) {
  // Bresenham over the whole line, so the pattern's phase does not depend
  // on how much of the line is on the screen.
  const int dx = std::abs(x2 - x1);
  // Kept negative so that one error term, dx + dy, serves lines in every direction.
  const int dy = -std::abs(y2 - y1);
  const int step_x = x1 < x2 ? 1 : -1;
  const int step_y = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  int x = x1;
  int y = y1;
  for (int index = 0;; ++index) {
    if (((pattern >> (15 - (index & 15))) & 1U) != 0 && OnScreen(x, y)) {
      offsets.push_back(static_cast<std::uint32_t>(y * kScreenWidth + x));
    }
    // Tested after the pixel is collected, so the end point is included and a line of zero length
    // still gives one pixel.
    if (x == x2 && y == y2) break;
    // Both tests use this value from before either changes the error, which allows a diagonal
    // step. From (0, 0) to (3, 1) the error starts at 2 and the pixels are (0, 0), (1, 0), (2, 1)
    // and (3, 1).
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x += step_x;
    }
    if (doubled <= dx) {
      error += dx;
      y += step_y;
    }
  }
}

void Bar(int x1, int y1, int x2, int y2) {
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), kScreenWidth - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), kScreenHeight - 1);
  // A bar wholly outside ends up reversed by the clipping: x from 700 to 720 gives left 700 and
  // right 639.
  if (left > right || top > bottom) return;
  // EmptyFill paints the background colour; every other pattern fills solidly.
  const auto value = static_cast<std::uint8_t>(
      g_state.fill.pattern == EmptyFill ? GetBkColor() : g_state.fill.colour);
  for (int y = top; y <= bottom; ++y) {
    auto row = g_screen.pixels.begin() + y * kScreenWidth;
    std::fill(row + left, row + right + 1, value);
  }
  Touch();
}

void Line(int x1, int y1, int x2, int y2) {
  std::vector<std::uint32_t> offsets;
  if (g_state.line.thickness == ThickWidth) {
    // A thick line is three parallel lines, side by side across the line's
    // main direction.
    const bool mostly_horizontal = std::abs(x2 - x1) >= std::abs(y2 - y1);
    // Both ends shift together, so the three lines take the same steps and their dashes line up
    // across the thickness.
    for (int shift = -1; shift <= 1; ++shift) {
      const int sx = mostly_horizontal ? 0 : shift;
      const int sy = mostly_horizontal ? shift : 0;
      CollectLinePixels(x1 + sx, y1 + sy, x2 + sx, y2 + sy, g_line_pattern, offsets);
    }
  } else {
    CollectLinePixels(x1, y1, x2, y2, g_line_pattern, offsets);
  }
  // A line with no visible pixel leaves the generation alone, so it causes no new present.
  if (offsets.empty()) return;
  WritePixelSet(offsets, g_state.colour, g_state.write_mode);
}

// Overwrites the pixel whatever the write mode is.
void PutPixel(int x, int y, int colour) {
  if (!OnScreen(x, y)) return;
  g_screen.pixels[y * kScreenWidth + x] = static_cast<std::uint8_t>(colour & 15);
  Touch();
}

int GetPixel(int x, int y) {
  return OnScreen(x, y) ? g_screen.pixels[y * kScreenWidth + x] : 0;
}

// --- [SECTION] Saved rectangles ---------------------------------------------------

std::size_t ImageSize(int x1, int y1, int x2, int y2) {
  // From (0, 0) to (9, 4) the width is 10 and the height 5: 2 bytes a plane, 8 a row, 40 in all,
  // plus 6 makes 46. SavedImage does not use this layout; it keeps one byte a pixel.
  const std::size_t width = static_cast<std::size_t>(std::abs(x2 - x1)) + 1;
  const std::size_t height = static_cast<std::size_t>(std::abs(y2 - y1)) + 1;
  // Four bit planes of whole bytes per row, after a 6-byte header.
  return 6 + (width + 7) / 8 * 4 * height;
}

// The image keeps its full size even when partly off the screen, so putting it back at the same
// top-left corner lines every pixel up again.
SavedImage GetImage(int x1, int y1, int x2, int y2) {
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  SavedImage image;
  image.width = std::abs(x2 - x1) + 1;
  image.height = std::abs(y2 - y1) + 1;
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  for (int row = 0; row < image.height; ++row) {
    for (int column = 0; column < image.width; ++column) {
      image.pixels[static_cast<std::size_t>(row) * image.width + column] =
          static_cast<std::uint8_t>(GetPixel(left + column, top + row));
    }
  }
  return image;
}

void PutImage(int x, int y, const SavedImage& image, int operation) {
  // The fields are public and can disagree, so a buffer too short for its width and height is
  // refused before it is read past its end.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < static_cast<std::size_t>(image.width) * image.height) {
    return;
  }
  // Clipping is done in the image's own columns and rows. A 30-wide image at x = -10 draws columns
  // 10 to 29; at x = 630 it draws 0 to 9.
  const int first_column = std::max(0, -x);
  const int last_column = std::min(image.width, kScreenWidth - x);
  const int first_row = std::max(0, -y);
  const int last_row = std::min(image.height, kScreenHeight - y);
  if (first_column >= last_column || first_row >= last_row) return;
  for (int row = first_row; row < last_row; ++row) {
    for (int column = first_column; column < last_column; ++column) {
      const std::uint8_t source =
          image.pixels[static_cast<std::size_t>(row) * image.width + column];
      std::uint8_t& pixel = g_screen.pixels[(y + row) * kScreenWidth + x + column];
      // Putting the same image twice with XOR restores what was below. NormalPut and unknown
      // operations copy.
      switch (operation) {
        case 1:
          pixel ^= source;
          break;  // XOR
        case 2:
          pixel |= source;
          break;  // OR
        case 3:
          pixel &= source;
          break;  // AND
        case 4:
          pixel = static_cast<std::uint8_t>(~source & 15);
          break;  // NOT
        default:
          pixel = source;
          break;
      }
      // Keeps the screen within 0 to 15 even when the image holds larger values.
      pixel &= 15;
    }
  }
  Touch();
}

// --- [SECTION] Palette ---------------------------------------------------------------

void SetRGBPalette(int colour, int red, int green, int blue) {
  if (colour < 0 || colour > 15) return;
  // A bad register number is ignored, but a bad intensity is clamped: 70 becomes 63 and -5 becomes
  // 0.
  auto level = [](int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 63)); };
  g_screen.registers[colour] = {level(red), level(green), level(blue)};
  Touch();
}

void SetPalette(int entry, int colour) {
  if (entry < 0 || entry > 15 || colour < 0 || colour > 15) return;
  // No pixel changes: after SetPalette(1, 4), pixels of value 1 take their colour from register 4.
  g_screen.palette_map[entry] = static_cast<std::uint8_t>(colour);
  Touch();
}
