/*
 * Checks how a 4-bit Windows bitmap reaches the in-memory screen: its pixels, palette registers
 * and transparent colour, and what happens with refused or truncated files. A test describes a
 * picture in a BitmapSpec, MakeBitmap turns that into file bytes, and the fixture's Write puts
 * them in a temporary folder for LoadTitlePicture. Results are read back with GetPixel, the pen
 * position and Screen(). That screen is shared state, so InitGraph must run before a test draws or
 * compares.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/framebuffer.h"
#include "test_support.h"
#include "toolkit/toolkit.h"
#include "toolkit/toolkit_internal.h"

namespace {

using Palette = std::array<std::array<std::uint8_t, 4>, 16>;  // blue, green, red, reserved

// The header defaults describe a picture the loader takes, so a test sets just the fields it is
// about. Designated initialisers must follow the declaration order. The default palette is all
// zeros, which would make a colour transparent, so drawing tests supply their own.
struct BitmapSpec {
  int width = 16;
  int height = 8;
  int bits_per_pixel = 4;
  std::uint32_t compression = 0;
  std::uint16_t planes = 1;
  std::uint16_t reserved = 0;
  char signature[2] = {'B', 'M'};
  Palette palette{};
  // Colour of pixel x of stored row r (row 0 is the bottom one).
  std::function<int(int x, int r)> pixel = [](int x, int r) { return (x + r) % 16; };
  std::uint8_t padding_byte = 0;  // the bytes that pad a row to 4
};

// Stores the low byte first, as bitmap files do: 0x1234 becomes 34 12. The two bytes must already
// exist, because this overwrites and never grows the vector.
void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, unsigned value) {
  bytes[at] = value & 0xFF;
  bytes[at + 1] = (value >> 8) & 0xFF;
}

void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  Put16(bytes, at, value & 0xFFFF);
  Put16(bytes, at + 2, value >> 16);
}

// Builds the file in its stored order: 54 header bytes, 64 palette bytes, then rows from the
// bottom up. Header fields without a Put call stay zero, the file size among them.
std::vector<std::uint8_t> MakeBitmap(const BitmapSpec& bitmap) {
  std::vector<std::uint8_t> bytes(54, 0);
  bytes[0] = bitmap.signature[0];
  bytes[1] = bitmap.signature[1];
  Put16(bytes, 6, bitmap.reserved);
  // Pixel data starts after the 14-byte file header, the 40-byte info header and 16 palette
  // entries of 4 bytes: 14 + 40 + 64 = 118.
  Put32(bytes, 10, 118);
  Put32(bytes, 14, 40);
  Put32(bytes, 18, static_cast<std::uint32_t>(bitmap.width));
  Put32(bytes, 22, static_cast<std::uint32_t>(bitmap.height));
  Put16(bytes, 26, bitmap.planes);
  Put16(bytes, 28, bitmap.bits_per_pixel);
  Put32(bytes, 30, bitmap.compression);
  for (const auto& entry : bitmap.palette) bytes.insert(bytes.end(), entry.begin(), entry.end());
  // Two pixels share a byte, so an odd width rounds up: 643 pixels take 322 bytes. The stored row
  // has 324, which leaves two padding bytes.
  const int data_bytes = (bitmap.width + 1) / 2;
  const int row_bytes = static_cast<int>(BitmapRowBytes(bitmap.width));
  for (int r = 0; r < bitmap.height; ++r) {
    for (int i = 0; i < row_bytes; ++i) {
      if (i >= data_bytes) {
        bytes.push_back(bitmap.padding_byte);
        continue;
      }
      // The left pixel of a pair sits in the high half. With an odd width the last low half has no
      // pixel and is written as 0.
      const int high = bitmap.pixel(2 * i, r) & 15;
      const int low = 2 * i + 1 < bitmap.width ? bitmap.pixel(2 * i + 1, r) & 15 : 0;
      bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
  }
  return bytes;
}

// Entry i has red 4i + 3, green 2i, blue 60 - 3i: distinct, and i = 0 is not all zero.
Palette DistinctPalette() {
  Palette palette{};
  // Red divided by 4 is exactly i, so a 6-bit red register tells which entry was loaded: entry 5
  // has red 23, and 23 / 4 = 5.
  for (int i = 0; i < 16; ++i) {
    palette[i] = {static_cast<std::uint8_t>(60 - 3 * i), static_cast<std::uint8_t>(2 * i),
                  static_cast<std::uint8_t>(4 * i + 3), 0};
  }
  return palette;
}

class TitlePicture : public testing::Test {
 protected:
  void SetUp() override {
    InitGraph();
    // A backdrop no picture pixel has, so skipped pixels show.
    SetFillStyle(SolidFill, 5);
    Bar(0, 0, GetMaxX(), GetMaxY());
    SetFillStyle(SolidFill, 15);
  }

  // A second call with the same name replaces the earlier file, so pictures needed side by side
  // must have different names.
  std::string Write(const BitmapSpec& bitmap, std::string_view name = "main.scn") {
    const std::string path = dir_.File(name);
    WriteBytes(path, MakeBitmap(bitmap));
    return path;
  }

  TempDir dir_;
};

TEST_F(TitlePicture, FullScreenPictureSkipsTransparentBlackAndSetsThePalette) {
  BitmapSpec bitmap{.width = 640, .height = 480};
  bitmap.palette = DistinctPalette();
  bitmap.palette[0] = {0, 0, 0, 0};
  bitmap.pixel = [](int x, int r) { return (x / 3 + r) % 16; };
  LoadTitlePicture(Write(bitmap), 0, 480);

  for (int i = 0; i < 16; ++i) {
    const Rgb63 reg = Screen().registers[i];
    // File colours have 8 bits and registers 6, hence the division by 4.
    EXPECT_EQ(reg.red, bitmap.palette[i][2] / 4) << "colour " << i;
    EXPECT_EQ(reg.green, bitmap.palette[i][1] / 4) << "colour " << i;
    EXPECT_EQ(reg.blue, bitmap.palette[i][0] / 4) << "colour " << i;
    EXPECT_EQ(Screen().palette_map[i], i);
  }
  int skipped = 0;
  for (int y = 1; y <= 479; ++y) {
    // Stored row 0 lands on y 480, just below the screen, so y 479 shows row 1 and y 1 shows row
    // 479.
    const int r = 480 - y;
    for (int x = 0; x < 640; ++x) {
      const int colour = bitmap.pixel(x, r);
      const int expected = colour == 0 ? 5 : colour;
      if (GetPixel(x, y) != expected) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
        // One mismatch ends the test, since a shifted picture would otherwise report hundreds of
        // thousands of pixels.
        return;
      }
      skipped += colour == 0;
    }
  }
  // Guards the loop above: without black pixels in the pattern, transparency would not have been
  // tested.
  EXPECT_GT(skipped, 0);
  for (int x = 0; x < 640; ++x) ASSERT_EQ(GetPixel(x, 0), 5) << "row 0 lies above the picture";
}

TEST_F(TitlePicture, WithoutAnAllZeroEntryEveryPixelIsDrawn) {
  BitmapSpec bitmap{.width = 8, .height = 2};
  bitmap.palette = DistinctPalette();
  bitmap.palette[0] = {0, 0, 0, 1};  // black, but its reserved byte is set
  bitmap.pixel = [](int, int) { return 0; };
  LoadTitlePicture(Write(bitmap), 100, 100);
  for (int x = 100; x < 108; ++x) {
    EXPECT_EQ(GetPixel(x, 100), 0);
    EXPECT_EQ(GetPixel(x, 99), 0);
  }
  EXPECT_EQ(GetPixel(100, 98), 5);
}

TEST_F(TitlePicture, TheLastAllZeroEntryIsTheTransparentOne) {
  Palette palette = DistinctPalette();
  palette[3] = {0, 0, 0, 0};
  palette[9] = {0, 0, 0, 0};
  EXPECT_EQ(TransparentColour(palette), 9);
  EXPECT_EQ(TransparentColour(DistinctPalette()), -1);

  // Entry 3 is all zeros too, yet its pixel is drawn as colour 3; just the pixel of colour 9
  // leaves the backdrop.
  BitmapSpec bitmap{.width = 2, .height = 1, .palette = palette};
  bitmap.pixel = [](int x, int) { return x == 0 ? 3 : 9; };
  LoadTitlePicture(Write(bitmap), 10, 10);
  EXPECT_EQ(GetPixel(10, 10), 3);
  EXPECT_EQ(GetPixel(11, 10), 5);
}

TEST_F(TitlePicture, A643WideRowReads324BytesAndDrawsItsPaddingNibbles) {
  // Rows are padded to 4 bytes: 643 pixels need 321.5 bytes, which becomes 324, room for 648
  // pixels.
  EXPECT_EQ(BitmapRowBytes(643), 324);
  EXPECT_EQ(BitmapRowBytes(640), 320);
  EXPECT_EQ(BitmapRowBytes(1), 4);
  EXPECT_EQ(BitmapRowBytes(0), 0);

  BitmapSpec bitmap{.width = 643, .height = 3, .palette = DistinctPalette(), .padding_byte = 0xEC};
  bitmap.pixel = [](int x, int r) { return (x + 5 * r) % 16; };
  // From left -8 the row's 648 pixels end at x 639, so the padding shows.
  LoadTitlePicture(Write(bitmap), -8, 200);
  for (int r = 0; r < 3; ++r) {
    const int y = 200 - r;
    // Left -8 hides the first 8 pixels, so the picture's last pixel, 642, lands on x 634.
    for (int x = 0; x < 635; ++x) {
      ASSERT_EQ(GetPixel(x, y), bitmap.pixel(x + 8, r)) << "pixel " << x << " of stored row " << r;
    }
    // Pixel 643 is the low half of the last data byte (0); 644..647 are the padding byte.
    EXPECT_EQ(GetPixel(635, y), 0) << "row " << r;
    EXPECT_EQ(GetPixel(636, y), 0xE) << "row " << r;
    EXPECT_EQ(GetPixel(637, y), 0xC) << "row " << r;
    EXPECT_EQ(GetPixel(638, y), 0xE) << "row " << r;
    EXPECT_EQ(GetPixel(639, y), 0xC) << "row " << r;
  }
  EXPECT_EQ(GetPixel(0, 197), 5);

  // From left 0 the padding falls past the right edge and is clipped.
  InitGraph();
  LoadTitlePicture(Write(bitmap), 0, 100);
  EXPECT_EQ(GetPixel(639, 100), bitmap.pixel(639, 0));
}

struct RefusalCase {
  const char* name;
  BitmapSpec bitmap;
  std::string message;
};

class TitlePictureRefusal : public TitlePicture, public testing::WithParamInterface<RefusalCase> {};

TEST_P(TitlePictureRefusal, WritesItsMessageAtThePenAndChangesNoColour) {
  const RefusalCase& c = GetParam();
  BitmapSpec bitmap = c.bitmap;
  // Set here for the whole table. A wrongly loaded palette would show in red alone: entry 5 would
  // turn the register from 43 to 5.
  bitmap.palette = DistinctPalette();
  const std::string path = Write(bitmap);
  const auto palette_before = Screen().registers;

  // The message is what OutText at the pen draws, in white bitmap text.
  InitGraph();
  MoveTo(0, 0);
  OutText(c.message);
  const auto expected = Screen().pixels;
  const int expected_x = GetX();

  // Both drawings start from a new InitGraph and the same pen position, so pixels and final x can
  // be compared directly.
  InitGraph();
  MoveTo(0, 0);
  LoadTitlePicture(path, 0, 480);
  EXPECT_TRUE(Screen().pixels == expected) << c.name;
  EXPECT_EQ(GetX(), expected_x) << c.name;
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(Screen().registers[i].red, palette_before[i].red) << c.name << " colour " << i;
  }
}

// Most rows spoil one field. The last spoils two, depth and compression, and expects the
// compression message, which fixes the order of the checks.
INSTANTIATE_TEST_SUITE_P(
    Table, TitlePictureRefusal,
    testing::Values(
        RefusalCase{"signature", {.signature = {'B', 'A'}}, "Not a valid Windows BitMap File."},
        RefusalCase{"reserved", {.reserved = 1}, "Not a valid Windows BitMap File."},
        RefusalCase{"planes", {.planes = 2}, "Not a valid Windows BitMap File."},
        RefusalCase{"compressed", {.compression = 2}, "Cannot read compressed files."},
        RefusalCase{"one bit", {.bits_per_pixel = 1}, "1 bit color not supported."},
        RefusalCase{"eight bits", {.bits_per_pixel = 8}, "8 bit color not supported yet."},
        RefusalCase{"24 bits", {.bits_per_pixel = 24}, "24 bit color not supported."},
        RefusalCase{"16 bits", {.bits_per_pixel = 16}, "Not a valid Windows BitMap File."},
        RefusalCase{"compression before depth",
                    {.bits_per_pixel = 24, .compression = 1},
                    "Cannot read compressed files."}),
    [](const testing::TestParamInfo<RefusalCase>& info) {
      // Test names may hold only letters, digits and underscores. The case names contain blanks,
      // so the index is used instead.
      return "Case" + std::to_string(info.index);
    });

TEST_F(TitlePicture, MissingFileAndTooShortHeaderWriteTheirMessages) {
  InitGraph();
  MoveTo(0, 0);
  LoadTitlePicture(dir_.File("absent.scn"), 0, 480);
  // Writing from x 0 leaves the pen at the width of the text, so the position identifies the
  // message without reading pixels.
  EXPECT_EQ(GetX(), TextWidth("File doesn't exist"));

  WriteBytes(dir_.File("short.scn"), {'B', 'M', 0, 0});
  MoveTo(0, 20);
  LoadTitlePicture(dir_.File("short.scn"), 0, 480);
  EXPECT_EQ(GetX(), TextWidth("Not a valid Windows BitMap File."));
  EXPECT_EQ(GetY(), 20);
}

TEST(TitlePictureHeader, FourBitsNeedsSixteenColours) {
  // 19778 is 0x4D42, the bytes 'B' and 'M' read low byte first. Sixteen colours are numbered 0 to
  // 15, hence the limit of 15 that passes.
  BitmapHeader header{.signature = 19778, .planes = 1, .bits_per_pixel = 4};
  EXPECT_FALSE(BitmapRefusal(header, 15).has_value());
  EXPECT_EQ(BitmapRefusal(header, 7).value_or(""), "This machine does not support 4 bit color.");
}

TEST_F(TitlePicture, AFileCutShortDrawsWhatItHasAndStops) {
  BitmapSpec bitmap{.width = 8, .height = 4, .palette = DistinctPalette()};
  // Stored row r has colour r + 1, so a pixel tells which row it came from.
  bitmap.pixel = [](int, int r) { return r + 1; };
  std::vector<std::uint8_t> whole = MakeBitmap(bitmap);

  // Cut inside the palette: the first entries are set, nothing is drawn.
  std::vector<std::uint8_t> in_palette(whole.begin(), whole.begin() + 54 + 4 * 5 + 2);
  WriteBytes(dir_.File("palette.scn"), in_palette);
  LoadTitlePicture(dir_.File("palette.scn"), 0, 50);
  EXPECT_EQ(Screen().registers[4].red, bitmap.palette[4][2] / 4);
  EXPECT_EQ(Screen().registers[5].red, 43) << "entry 5 was never read: still the standard magenta";
  EXPECT_EQ(GetPixel(0, 50), 5);

  // Cut in the middle of stored row 2 (after 2 bytes of its 4): rows 0 and 1
  // and the first four pixels of row 2 are drawn.
  std::vector<std::uint8_t> in_rows(whole.begin(), whole.begin() + 118 + 4 * 2 + 2);
  WriteBytes(dir_.File("rows.scn"), in_rows);
  LoadTitlePicture(dir_.File("rows.scn"), 0, 50);
  EXPECT_EQ(GetPixel(0, 50), 1);
  EXPECT_EQ(GetPixel(7, 49), 2);
  EXPECT_EQ(GetPixel(3, 48), 3);
  EXPECT_EQ(GetPixel(4, 48), 5);
  EXPECT_EQ(GetPixel(0, 47), 5);
}

TEST_F(TitlePicture, HugeDimensionsDoNotCrashOrHang) {
  BitmapSpec bitmap{.width = 4, .height = 2, .palette = DistinctPalette()};
  std::vector<std::uint8_t> bytes = MakeBitmap(bitmap);
  // Overwrites width and height in the finished file, which still holds just two rows of 4 bytes.
  // The loader must stop at the end of the data instead of trusting the header.
  Put32(bytes, 18, 0x7FFFFFFF);
  Put32(bytes, 22, 0x7FFFFFFF);
  WriteBytes(dir_.File("huge.scn"), bytes);
  LoadTitlePicture(dir_.File("huge.scn"), 0, 479);
  EXPECT_EQ(GetPixel(0, 479), bitmap.pixel(0, 0));

  // As a signed number this is -16. The height is still 0x7FFFFFFF, so looping over the rows would
  // take very long.
  Put32(bytes, 18, 0xFFFFFFF0);  // a negative width has no rows to draw
  WriteBytes(dir_.File("negative.scn"), bytes);
  LoadTitlePicture(dir_.File("negative.scn"), 0, 300);
  EXPECT_EQ(GetPixel(0, 300), 5);
}

}  // namespace
