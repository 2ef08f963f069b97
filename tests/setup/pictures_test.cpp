// The icon libraries and the title picture against their formats.

#include "setup/pictures.h"

#include <gtest/gtest.h>

#include <set>

#include "setup/canvas.h"
#include "setup/setup.h"
#include "setup_test_support.h"

namespace {

struct LibraryCase {
  const char* file;
  std::size_t images;
  std::size_t max_width;
};

// A modern installation: its teams.lib holds the classic league's 30 logos
// and the two clubs more.
class InstalledPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new ScratchFolder;
    const std::string text = folder_->path().string();
    const std::array<std::string_view, 3> arguments = {text, "--teams", "32"};
    ASSERT_EQ(RunSetup(arguments, 2024, 6), kSetupOk);
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  static ScratchFolder* folder_;
};
ScratchFolder* InstalledPictures::folder_ = nullptr;

TEST_F(InstalledPictures, LibrariesHoldTheirImagesAsRectanglesOfPaletteDigits) {
  // Logos leave room for the name 45 pixels on; menu pictures end before the
  // caption 37 pixels into their button; symbols fit a message box's indent.
  for (const LibraryCase& c : {LibraryCase{"teams.lib", 32, 44}, LibraryCase{"menu.lib", 25, 36},
                               LibraryCase{"general.lib", 10, 35}}) {
    const std::vector<std::string> lines = ReadCrLfLines(folder_->Sub(c.file));
    ASSERT_EQ(lines.size(), 32 * c.images) << c.file;
    std::set<std::string> distinct_images;
    for (std::size_t image = 0; image < c.images; ++image) {
      const std::size_t width = lines[32 * image].size();
      EXPECT_GE(width, 20u) << c.file << " image " << image + 1;
      EXPECT_LE(width, c.max_width) << c.file << " image " << image + 1;
      std::string whole;
      std::set<char> colours;
      for (std::size_t row = 0; row < 32; ++row) {
        const std::string& line = lines[32 * image + row];
        EXPECT_EQ(line.size(), width) << c.file << " image " << image + 1 << " row " << row + 1;
        for (char ch : line) {
          const bool palette_digit = (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f');
          ASSERT_TRUE(palette_digit) << c.file << " image " << image + 1 << " row " << row + 1;
          colours.insert(ch);
        }
        whole += line;
      }
      // A picture, not a blank tile.
      EXPECT_GE(colours.size(), 3u) << c.file << " image " << image + 1;
      distinct_images.insert(whole);
    }
    EXPECT_EQ(distinct_images.size(), c.images) << c.file << ": every image differs";
  }
}

TEST_F(InstalledPictures, TeamLogosShowEachClubsOwnColours) {
  const std::vector<std::string> lines = ReadCrLfLines(folder_->Sub("teams.lib"));
  ASSERT_EQ(lines.size(), 32u * kModernLeague.teams);
  for (int team = 1; team <= kModernLeague.teams; ++team) {
    const TeamLook& look = kTeamRoster[static_cast<std::size_t>(team - 1)];
    EXPECT_NE(look.shell, 7) << "team " << team << ": a grey shell vanishes into the board";
    std::size_t shell_pixels = 0;
    for (int row = 0; row < 32; ++row) {
      for (char ch : lines[static_cast<std::size_t>(32 * (team - 1) + row)]) {
        if (ch == "0123456789abcdef"[look.shell]) ++shell_pixels;
      }
    }
    EXPECT_GE(shell_pixels, 150u) << "team " << team << " shell colour " << look.shell;
  }
}

TEST_F(InstalledPictures, CheckBoxesFillTheFormulaScreensHitArea) {
  // The formula screen draws the box at (4, y) and takes clicks inside
  // 11 < x < 29, y + 7 < y' < y + 25: columns 7..23 and rows 8..24 of the
  // image. The box's frame runs along that square.
  const std::vector<std::string> lines = ReadCrLfLines(folder_->Sub("general.lib"));
  ASSERT_EQ(lines.size(), 320u);
  for (int image : {7, 8}) {
    const auto at = [&](int column, int row) {
      return lines[static_cast<std::size_t>(32 * (image - 1) + row)]
                  [static_cast<std::size_t>(column)];
    };
    EXPECT_EQ(at(7, 8), '0') << image;
    EXPECT_EQ(at(23, 24), '0') << image;
    EXPECT_EQ(at(9, 10), 'f') << image;  // white inside
    EXPECT_EQ(at(6, 16), '8') << image;  // the dark grey screen outside
  }
  // The ticked box differs from the empty one only inside the frame.
  for (int row = 0; row < 32; ++row) {
    for (int column = 0; column < 32; ++column) {
      const char off = lines[static_cast<std::size_t>(192 + row)][static_cast<std::size_t>(column)];
      const char on = lines[static_cast<std::size_t>(224 + row)][static_cast<std::size_t>(column)];
      if (off != on) {
        EXPECT_TRUE(column > 7 && column < 23 && row > 8 && row < 24) << column << "," << row;
      }
    }
  }
}

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

TEST_F(InstalledPictures, TitlePictureIsA640By480FourBitBitmap) {
  const std::vector<std::uint8_t> bmp = ReadBytes(folder_->Sub("main.scn"));
  constexpr std::size_t kRowBytes = 320;  // (4 x 640 + 31) div 32 x 4
  ASSERT_EQ(bmp.size(), 118 + kRowBytes * 480);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(U32(bmp, 2), bmp.size());
  EXPECT_EQ(U16(bmp, 6), 0);
  EXPECT_EQ(U16(bmp, 8), 0);
  EXPECT_EQ(U32(bmp, 10), 118u);
  EXPECT_EQ(U32(bmp, 14), 40u);
  EXPECT_EQ(U32(bmp, 18), 640u);
  EXPECT_EQ(U32(bmp, 22), 480u);
  EXPECT_EQ(U16(bmp, 26), 1);
  EXPECT_EQ(U16(bmp, 28), 4);
  EXPECT_EQ(U32(bmp, 30), 0u);
  // Entry 0 is all zero (the colour the loader leaves undrawn); no other is,
  // so every other colour of the picture is drawn.
  for (int entry = 0; entry < 16; ++entry) {
    const std::size_t at = 54 + 4 * static_cast<std::size_t>(entry);
    const bool all_zero = bmp[at] == 0 && bmp[at + 1] == 0 && bmp[at + 2] == 0 && bmp[at + 3] == 0;
    EXPECT_EQ(all_zero, entry == 0) << "palette entry " << entry;
    EXPECT_EQ(bmp[at + 3], 0) << "palette entry " << entry;
    // Each channel divided by 4 is the standard palette's intensity.
    EXPECT_EQ(bmp[at + 2] / 4, kPicturePalette[static_cast<std::size_t>(entry)].red) << entry;
    EXPECT_EQ(bmp[at + 1] / 4, kPicturePalette[static_cast<std::size_t>(entry)].green) << entry;
    EXPECT_EQ(bmp[at] / 4, kPicturePalette[static_cast<std::size_t>(entry)].blue) << entry;
  }
  // Rows are stored bottom-up, the left pixel in the high half of a byte.
  const Canvas title = TitlePicture();
  for (const Point p : {Point{0, 0}, Point{639, 479}, Point{320, 100}, Point{161, 60},
                        Point{320, 428}, Point{21, 400}}) {
    const std::size_t row = static_cast<std::size_t>(479 - p.y);
    const std::uint8_t byte = bmp[118 + row * kRowBytes + static_cast<std::size_t>(p.x / 2)];
    const int pixel = p.x % 2 == 0 ? byte >> 4 : byte & 15;
    EXPECT_EQ(pixel, PixelAt(title, p.x, p.y)) << p.x << "," << p.y;
  }
}

TEST(TitlePicture, ShowsTheNameInLargeLetters) {
  const Canvas title = TitlePicture();
  ASSERT_EQ(title.width, 640);
  ASSERT_EQ(title.height, 480);
  // The name's letters are the picture's yellow; they fill a good part of
  // its upper half.
  std::size_t yellow_top = 0;
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 640; ++x) yellow_top += PixelAt(title, x, y) == 14 ? 1 : 0;
  }
  EXPECT_GT(yellow_top, 20000u);
}

TEST(Bitmap, OddWidthsPadTheirRowsToFourBytes) {
  Canvas canvas = MakeCanvas(5, 2, 0);
  Plot(canvas, 0, 0, 1);
  Plot(canvas, 4, 0, 15);
  Plot(canvas, 1, 1, 9);
  const std::vector<std::uint8_t> bmp = EncodeBitmap4(canvas, kPicturePalette);
  ASSERT_EQ(bmp.size(), 118u + 2 * 4);
  EXPECT_EQ(U32(bmp, 18), 5u);
  EXPECT_EQ(U32(bmp, 22), 2u);
  // Bottom row (y 1) first: pixels 0, 9, 0, 0, 0 then padding.
  EXPECT_EQ(std::vector<std::uint8_t>(bmp.begin() + 118, bmp.begin() + 122),
            (std::vector<std::uint8_t>{0x09, 0x00, 0x00, 0x00}));
  EXPECT_EQ(std::vector<std::uint8_t>(bmp.begin() + 122, bmp.end()),
            (std::vector<std::uint8_t>{0x10, 0x00, 0xf0, 0x00}));
}

TEST(Canvas, PolygonsAndEllipsesStayInsideTheirBounds) {
  Canvas canvas = MakeCanvas(20, 20, 0);
  const std::vector<Point> triangle = {{2, 2}, {17, 2}, {2, 17}};
  FillPolygon(canvas, triangle, 5);
  EXPECT_EQ(PixelAt(canvas, 3, 3), 5);
  EXPECT_EQ(PixelAt(canvas, 16, 16), 0);
  EXPECT_EQ(PixelAt(canvas, 1, 1), 0);
  // Shapes that cross the edge are clipped, not wrapped.
  FillEllipse(canvas, 0, 10, 6, 6, 9);
  EXPECT_EQ(PixelAt(canvas, 0, 10), 9);
  EXPECT_EQ(PixelAt(canvas, 19, 10), 0);
  EXPECT_EQ(PixelAt(canvas, 19, 9), 0);
  EXPECT_EQ(PixelAt(canvas, -1, 10), -1);
}

}  // namespace
