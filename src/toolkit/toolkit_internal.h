#pragma once
// The toolkit's pure parts, shared by its own files and its tests: icon
// library parsing, the message box layout and the bitmap header checks.
// Nothing here draws or touches a file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/toolkit.h"

// --- Icon libraries ---------------------------------------------------------------

constexpr int kIconRows = 32;  // every image of a library is 32 lines

// The colour a library character paints: "0".."9" are 0..9, "a".."f" are
// 10..15. Any other character paints colour 0, so an image always covers
// its rectangle with colours the screen has (characters after "f" included).
constexpr int IconCharacterColour(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

using IconRows = std::array<std::string, kIconRows>;

// The 32 rows of image `image_number` (from 1; 1 or less is image 1) of a
// library held in memory. Lines end in CR LF or LF; rows past the end of
// the text are empty, so an image beyond the last one has no pixels.
IconRows IconImageFromText(std::string_view library_text, int image_number);

// Draws rows with character j (from 1) of row r at (x + j, y + r), the
// first `row_count` rows of the image.
void DrawIconRows(const IconRows& rows, int x, int y, int row_count = kIconRows);

// --- Message box -------------------------------------------------------------------

constexpr int kMessageSlots = 8;
constexpr int kTitleLimit = 40;
constexpr int kLineLimit = 40;
constexpr int kSymbolLineLimit = 35;  // lines 1 to 3 beside a symbol
constexpr int kSymbolLines = 3;
constexpr int kCharWidthEstimate = 7;
constexpr int kTitleBarHeight = 19;
constexpr int kInputStripHeight = 20;
constexpr int kLinePitch = 14;
constexpr int kSavedWidth = 285;  // the saved rectangle is (x, y)-(x + 285, y + 163)
constexpr int kSavedHeight = 163;
constexpr std::size_t kAnswerLimit = 80;

struct MessageLayout {
  std::string title;                               // at most 40 characters
  std::array<std::string, kMessageSlots> lines{};  // empty slots are not drawn
  bool has_symbol = false;
  int width = 0;        // box width in pixels (the panels span x .. x + width)
  int body_height = 0;  // body from y + 19 to y + 19 + body_height
};

// Cuts the message into at most eight lines, breaking after the last blank
// that fits (a word longer than its line is broken at the line's limit),
// and sizes the box by the 7-pixel estimate.
MessageLayout LayoutMessageBox(std::string_view title, std::string_view icon_number_text,
                               std::string_view message);

// Draws an open box (title bar, body, input strip for a prompt, texts and
// symbol) with the standard streams bound to the graphics text device. It
// leaves the message style in force; MessageBox restores the caller's.

void DrawMessageBox(int x, int y, const MessageLayout& layout, std::string_view library_name,
                    std::string_view icon_number_text, BoxInput input);

// The image number of a symbol's decimal text; 0 when it is no number.
int IconNumberFromText(std::string_view text);

// --- Title picture ---------------------------------------------------------------------

constexpr int kBitmapHeaderBytes = 54;
constexpr int kBitmapPaletteEntries = 16;

struct BitmapHeader {
  std::uint16_t signature = 0;
  std::uint16_t reserved1 = 0;
  std::uint16_t reserved2 = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint16_t planes = 0;
  std::uint16_t bits_per_pixel = 0;
  std::uint32_t compression = 0;
};

BitmapHeader ParseBitmapHeader(std::span<const std::uint8_t, kBitmapHeaderBytes> bytes);

// The refusal message for a header, or nothing for a 4-bit file that can be
// drawn on a screen whose highest colour number is max_colour.
std::optional<std::string_view> BitmapRefusal(const BitmapHeader& header, int max_colour);

// Bytes of one stored row of a 4-bit picture `width` pixels wide (0 for a
// width of 0 or less).
std::int64_t BitmapRowBytes(std::int64_t width);

// The index of the last all-zero palette entry, or -1 when there is none.
int TransparentColour(std::span<const std::array<std::uint8_t, 4>> palette);
