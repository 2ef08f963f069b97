/*
 * Draws panels and icons on the graphics screen and reads single pixels back to check edges,
 * colours and positions. Icons are tested in the order their data flows: a character becomes a
 * colour, a library text yields the rows of one image, and DrawIcon joins both for a library file.
 * The tests that draw start from a fresh black screen, because their fixtures call InitGraph,
 * while the character and text tests need no screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/framebuffer.h"
#include "test_support.h"
#include "toolkit/toolkit.h"
#include "toolkit/toolkit_internal.h"

namespace {

class PanelDrawing : public testing::Test {
 protected:
  void SetUp() override { InitGraph(); }
};

TEST_F(PanelDrawing, RaisedPanelFillsInclusiveCornersWithWhiteTopLeftAndDarkBottomRight) {
  SetColor(Colour::LightRed);
  // The arguments are x, y, height, width and colour. Both corners belong to the panel, so height
  // 40 and width 80 cover rows 0 to 40 and columns 0 to 80.
  RaisedPanel(0, 0, 40, 80, Colour::LightGrey);
  for (int x = 0; x <= 80; ++x) {
    // The corners show the drawing order: the dark right edge overwrites the end of the white top
    // edge at (80, 0), and the dark bottom edge overwrites the left one at (0, 40).
    EXPECT_EQ(GetPixel(x, 0), x == 80 ? Colour::DarkGrey : Colour::White) << "top x=" << x;
    EXPECT_EQ(GetPixel(x, 40), Colour::DarkGrey) << "bottom x=" << x;  // drawn after the left edge
  }
  for (int y = 1; y < 40; ++y) {
    EXPECT_EQ(GetPixel(0, y), Colour::White) << "left y=" << y;
    EXPECT_EQ(GetPixel(80, y), Colour::DarkGrey) << "right y=" << y;
  }
  EXPECT_EQ(GetPixel(1, 1), Colour::LightGrey);
  EXPECT_EQ(GetPixel(79, 39), Colour::LightGrey);
  EXPECT_EQ(GetPixel(81, 20), Colour::Black) << "nothing right of the panel";
  EXPECT_EQ(GetPixel(40, 41), Colour::Black) << "nothing below the panel";
  EXPECT_EQ(GetColor(), Colour::LightRed) << "drawing colour restored";
  EXPECT_EQ(GetFillSettings().colour, Colour::LightGrey) << "fill stays as the panel set it";
}

TEST_F(PanelDrawing, SunkenPanelSwapsTheEdgesAndTakesHeightBeforeWidth) {
  // The far corner is at x = 100 + 256 = 356 and y = 50 + 19 = 69. With height and width swapped,
  // the pixels checked at x = 200 would lie outside the panel.
  SunkenPanel(100, 50, 19, 256, Colour::Blue);
  EXPECT_EQ(GetPixel(100, 60), Colour::DarkGrey);
  EXPECT_EQ(GetPixel(200, 50), Colour::DarkGrey);
  EXPECT_EQ(GetPixel(200, 69), Colour::White);
  EXPECT_EQ(GetPixel(356, 60), Colour::White);
  EXPECT_EQ(GetPixel(200, 60), Colour::Blue);
  EXPECT_EQ(GetPixel(357, 60), Colour::Black);
  EXPECT_EQ(GetPixel(200, 70), Colour::Black);
}

TEST(IconCharacters, DigitsAndLowerHexPaintTheirColoursAllElseBlack) {
  EXPECT_EQ(IconCharacterColour('0'), 0);
  EXPECT_EQ(IconCharacterColour('9'), 9);
  EXPECT_EQ(IconCharacterColour('a'), 10);
  EXPECT_EQ(IconCharacterColour('f'), 15);
  EXPECT_EQ(IconCharacterColour(' '), 0);
  // Only lower-case letters count as hex digits, so A paints black and not colour 10.
  EXPECT_EQ(IconCharacterColour('A'), 0);
  EXPECT_EQ(IconCharacterColour('F'), 0);
  EXPECT_EQ(IconCharacterColour('g'), 0);
  EXPECT_EQ(IconCharacterColour('z'), 0);
  EXPECT_EQ(IconCharacterColour('~'), 0);
}

// A library of `images` images whose row r of image k reads "k-r" as text
// (k and r in decimal), so every line names its place.
std::string NumberedLibrary(int images, std::string_view line_end) {
  std::string text;
  for (int k = 1; k <= images; ++k) {
    for (int r = 0; r < kIconRows; ++r) {
      text += std::to_string(k) + "-" + std::to_string(r);
      text += line_end;
    }
  }
  return text;
}

TEST(IconLibraryText, ImageKIsLinesOf32AndStartsAtImageOne) {
  // Both line ends must give the same rows, so a carriage return may not stay at the end of a row.
  for (const std::string_view line_end : {"\n", "\r\n"}) {
    const std::string text = NumberedLibrary(5, line_end);
    EXPECT_EQ(IconImageFromText(text, 5)[0], "5-0");
    EXPECT_EQ(IconImageFromText(text, 5)[31], "5-31");
    EXPECT_EQ(IconImageFromText(text, 2)[7], "2-7");
    EXPECT_EQ(IconImageFromText(text, 0)[0], "1-0") << "0 draws image 1";
    EXPECT_EQ(IconImageFromText(text, -4)[3], "1-3") << "negative draws image 1";
    for (const std::string& row : IconImageFromText(text, 6)) {
      EXPECT_TRUE(row.empty()) << "past the end every row is empty";
    }
  }
}

TEST(IconLibraryText, LastLineWithoutNewlineAndShortImage) {
  // An empty line still takes up a row, so 3f stays in row 2. The rows after the end of the text
  // are empty.
  const std::string text = "12\n\n3f";  // an image of three rows, the second empty
  const IconRows rows = IconImageFromText(text, 1);
  EXPECT_EQ(rows[0], "12");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], "3f");
  EXPECT_EQ(rows[3], "");
}

class IconDrawing : public testing::Test {
 protected:
  void SetUp() override { InitGraph(); }
  TempDir dir_;
};

TEST_F(IconDrawing, ImageFiveOfTheLibraryDrawsAtXPlusOne) {
  // Images 1-4 are all "e"; image 5 starts with "0f3" then "A1".
  std::string text;
  // Images 1 to 4 take 4 * 32 = 128 lines, so image 5 begins at the line added next.
  for (int line = 0; line < 4 * kIconRows; ++line) text += "eeee\n";
  text += "0f3\nA1\n";
  // Counting starts at 2 because the two lines above are already rows 0 and 1 of the image.
  for (int line = 2; line < kIconRows; ++line) text += "2\n";
  const std::string library = dir_.File("teams.lib");
  WriteText(library, text);

  // Start from a colour no image pixel has, so black pixels show as drawn.
  SetFillStyle(SolidFill, Colour::Yellow);
  // Images 1 to 4 are yellow too, so drawing one of them by mistake would leave yellow at (1, 32),
  // where black is expected.
  Bar(0, 0, 50, 80);
  DrawIcon(library, 0, 32, 5);
  EXPECT_EQ(GetPixel(0, 32), Colour::Yellow) << "nothing at x itself";
  EXPECT_EQ(GetPixel(1, 32), Colour::Black);
  EXPECT_EQ(GetPixel(2, 32), Colour::White);
  EXPECT_EQ(GetPixel(3, 32), Colour::Cyan);
  EXPECT_EQ(GetPixel(4, 32), Colour::Yellow) << "a row is as wide as its line";
  EXPECT_EQ(GetPixel(1, 33), Colour::Black) << "an upper-case A paints black";
  EXPECT_EQ(GetPixel(2, 33), Colour::Blue);
  // Row 31 lands at y = 32 + 31 = 63.
  EXPECT_EQ(GetPixel(1, 63), Colour::Green) << "row 31 of the image";
  EXPECT_EQ(GetPixel(1, 64), Colour::Yellow) << "only 32 rows";
}

TEST_F(IconDrawing, MissingLibraryEmptyNameAndImagePastTheEndDrawNothing) {
  const std::string library = dir_.File("general.lib");
  WriteText(library, NumberedLibrary(1, "\n"));  // "1-0" draws 1, 0, 0
  const auto before = Screen().pixels;
  DrawIcon(dir_.File("absent.lib"), 10, 10, 1);
  DrawIcon("", 10, 10, 1);
  // The library holds one image, so image 2 starts past its end.
  DrawIcon(library, 10, 10, 2);
  DrawIcon(dir_.Path().string(), 10, 10, 1);  // a folder is no library
  EXPECT_TRUE(Screen().pixels == before);
  // The same library does draw when asked for image 1, so the unchanged screen above was not due
  // to an unreadable file. The 1 of "1-0" is blue and lands at x + 1.
  DrawIcon(library, 10, 10, 1);
  EXPECT_EQ(GetPixel(11, 10), Colour::Blue);
}

TEST_F(IconDrawing, BareNameIsFoundInTheCurrentFolder) {
  WriteText(dir_.File("menu.lib"), "ccc\n");
  // The current folder belongs to the whole process, so it is put back right after drawing, before
  // the checks, and later tests do not run in this temporary folder.
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir_.Path());
  DrawIcon("menu.lib", 100, 100, 1);
  std::filesystem::current_path(previous);
  EXPECT_EQ(GetPixel(101, 100), Colour::LightRed);
  EXPECT_EQ(GetPixel(103, 100), Colour::LightRed);
}

}  // namespace
