// The title picture: a 16-colour, uncompressed Windows bitmap drawn pixel
// by pixel from its bottom row up, one stored row in memory at a time.

#include <algorithm>
#include <vector>

#include "platform/read_only_file.h"
#include "toolkit/toolkit.h"
#include "toolkit/toolkit_internal.h"

namespace {

constexpr std::uint16_t kBitmapSignature = 19778;  // "BM"

constexpr std::string_view kNoFile = "File doesn't exist";
constexpr std::string_view kNotValid = "Not a valid Windows BitMap File.";
constexpr std::string_view kCompressed = "Cannot read compressed files.";
constexpr std::string_view kOneBit = "1 bit color not supported.";
constexpr std::string_view kEightBit = "8 bit color not supported yet.";
constexpr std::string_view kTwentyFourBit = "24 bit color not supported.";
constexpr std::string_view kNoFourBitScreen = "This machine does not support 4 bit color.";

// A stored row wider than this is read only this far and the rest skipped:
// it already spans two million pixels, far past the screen's right edge.
constexpr std::int64_t kRowBufferLimit = 1 << 20;

std::uint16_t Word(std::span<const std::uint8_t, kBitmapHeaderBytes> bytes, int offset) {
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::uint32_t DoubleWord(std::span<const std::uint8_t, kBitmapHeaderBytes> bytes, int offset) {
  return static_cast<std::uint32_t>(Word(bytes, offset)) |
         static_cast<std::uint32_t>(Word(bytes, offset + 2)) << 16;
}

void DrawRow(std::span<const std::uint8_t> row, int left, int y, int transparent) {
  int x = left;
  for (const std::uint8_t byte : row) {
    const int high = byte >> 4;
    const int low = byte & 0x0F;
    if (high != transparent) PutPixel(x, y, high);
    if (low != transparent) PutPixel(x + 1, y, low);
    x += 2;
  }
}

}  // namespace

BitmapHeader ParseBitmapHeader(std::span<const std::uint8_t, kBitmapHeaderBytes> bytes) {
  return BitmapHeader{
      .signature = Word(bytes, 0),
      .reserved1 = Word(bytes, 6),
      .reserved2 = Word(bytes, 8),
      .width = static_cast<std::int32_t>(DoubleWord(bytes, 18)),
      .height = static_cast<std::int32_t>(DoubleWord(bytes, 22)),
      .planes = Word(bytes, 26),
      .bits_per_pixel = Word(bytes, 28),
      .compression = DoubleWord(bytes, 30),
  };
}

std::optional<std::string_view> BitmapRefusal(const BitmapHeader& header, int max_colour) {
  if (header.signature != kBitmapSignature || header.reserved1 != 0 || header.reserved2 != 0 ||
      header.planes != 1) {
    return kNotValid;
  }
  if (header.compression != 0) return kCompressed;
  switch (header.bits_per_pixel) {
    case 1:
      return kOneBit;
    case 4:
      break;
    case 8:
      return kEightBit;
    case 24:
      return kTwentyFourBit;
    default:
      return kNotValid;
  }
  if (max_colour < 15) return kNoFourBitScreen;
  return std::nullopt;
}

std::int64_t BitmapRowBytes(std::int64_t width) {
  if (width <= 0) return 0;
  return (4 * width + 31) / 32 * 4;
}

int TransparentColour(std::span<const std::array<std::uint8_t, 4>> palette) {
  int transparent = -1;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const auto& entry = palette[i];
    if (entry[0] == 0 && entry[1] == 0 && entry[2] == 0 && entry[3] == 0) {
      transparent = static_cast<int>(i);
    }
  }
  return transparent;
}

void LoadTitlePicture(std::string_view file_name, int left, int bottom) {
  ReadOnlyFile file(file_name);
  if (!file.IsOpen()) {
    OutText(kNoFile);
    return;
  }

  std::array<std::uint8_t, kBitmapHeaderBytes> header_bytes{};
  if (file.Read(header_bytes.data(), header_bytes.size()) != header_bytes.size()) {
    // Too short to hold a header: no bitmap at all.
    OutText(kNotValid);
    return;
  }
  const BitmapHeader header = ParseBitmapHeader(header_bytes);
  if (const auto refusal = BitmapRefusal(header, GetMaxColor())) {
    OutText(*refusal);
    return;
  }

  // A palette cut short sets the colours it has and draws nothing.
  std::array<std::array<std::uint8_t, 4>, kBitmapPaletteEntries> palette{};
  for (int i = 0; i < kBitmapPaletteEntries; ++i) {
    auto& entry = palette[i];  // blue, green, red, reserved
    if (file.Read(entry.data(), entry.size()) != entry.size()) return;
    SetRGBPalette(i, entry[2] / 4, entry[1] / 4, entry[0] / 4);
    SetPalette(i, i);
  }
  const int transparent = TransparentColour(palette);

  const std::int64_t row_bytes = BitmapRowBytes(header.width);
  const std::int64_t buffered = std::min(row_bytes, kRowBufferLimit);
  if (buffered == 0) return;
  std::vector<std::uint8_t> row(static_cast<std::size_t>(buffered));
  for (std::int64_t stored = 0; stored < header.height; ++stored) {
    const std::int64_t y = bottom - stored;
    // Rows run upwards: once above the screen, none of the rest can show.
    if (y < 0) break;
    const std::size_t got = file.Read(row.data(), row.size());
    if (y <= GetMaxY()) {
      DrawRow(std::span(row.data(), got), left, static_cast<int>(y), transparent);
    }
    // A file cut short inside its rows draws what it has and stops.
    if (got < row.size()) break;
    if (row_bytes > buffered && !file.Skip(static_cast<long>(row_bytes - buffered))) break;
  }
}
