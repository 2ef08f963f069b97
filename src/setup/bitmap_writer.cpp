// The 4-bit Windows bitmap of the title picture.

#include <cassert>

#include "setup/pictures.h"

namespace {

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xff));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  PutU16(out, value & 0xffff);
  PutU16(out, value >> 16);
}

// 0..63 to 0..255 so that dividing by 4 gives the intensity back.
std::uint8_t ToByte(int intensity) {
  return static_cast<std::uint8_t>((intensity * 255 + 31) / 63);
}

}  // namespace

std::vector<std::uint8_t> EncodeBitmap4(const Canvas& canvas, std::span<const Rgb63, 16> palette) {
  constexpr std::uint32_t kFileHeaderBytes = 14;
  constexpr std::uint32_t kInfoHeaderBytes = 40;
  constexpr std::uint32_t kPaletteBytes = 16 * 4;
  constexpr std::uint32_t kPixelOffset = kFileHeaderBytes + kInfoHeaderBytes + kPaletteBytes;
  const auto width = static_cast<std::uint32_t>(canvas.width);
  const auto height = static_cast<std::uint32_t>(canvas.height);
  const std::uint32_t row_bytes = (4 * width + 31) / 32 * 4;
  const std::uint32_t pixel_bytes = row_bytes * height;

  std::vector<std::uint8_t> out;
  out.reserve(kPixelOffset + pixel_bytes);
  // File header.
  out.push_back('B');
  out.push_back('M');
  PutU32(out, kPixelOffset + pixel_bytes);
  PutU32(out, 0);  // both reserved words
  PutU32(out, kPixelOffset);
  // Info header.
  PutU32(out, kInfoHeaderBytes);
  PutU32(out, width);
  PutU32(out, height);  // positive: rows stored bottom-up
  PutU16(out, 1);       // planes
  PutU16(out, 4);       // bits per pixel
  PutU32(out, 0);       // no compression
  PutU32(out, pixel_bytes);
  PutU32(out, 2835);  // 72 dots per inch, both ways
  PutU32(out, 2835);
  PutU32(out, 16);  // colours used
  PutU32(out, 0);   // all important
  // Palette: blue, green, red, reserved.
  for (const Rgb63& colour : palette) {
    out.push_back(ToByte(colour.blue));
    out.push_back(ToByte(colour.green));
    out.push_back(ToByte(colour.red));
    out.push_back(0);
  }
  assert(out.size() == kPixelOffset);
  // Rows, bottom row first, two pixels a byte with the left one high.
  for (int y = canvas.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(row_bytes, 0);
    for (int x = 0; x < canvas.width; ++x) {
      const auto pixel = static_cast<std::uint8_t>(PixelAt(canvas, x, y) & 15);
      row[static_cast<std::size_t>(x / 2)] |=
          (x % 2 == 0) ? static_cast<std::uint8_t>(pixel << 4) : pixel;
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}
