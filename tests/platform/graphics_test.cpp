// Pixel tests of the primitives on the in-memory screen.

#include "platform/graphics.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/framebuffer.h"

namespace {

// Draws with the primitives and reads the result back as colour numbers from the in-memory screen.
// The fixture calls InitGraph before each case, because the screen and the drawing state are
// shared by the whole program and would otherwise carry over from one case to the next. A typical
// case sets colours and styles, draws, then probes the edges with GetPixel and counts a colour
// over the whole screen, so that both missing and stray pixels show up. Cases about restoring
// compare full copies of the pixels or of the graphics state instead.
class Graphics : public ::testing::Test {
 protected:
  void SetUp() override { InitGraph(); }
};

// Scans every pixel of the screen, so an exact count also catches pixels drawn where no probe
// looks.
int CountColour(int colour) {
  int count = 0;
  for (auto pixel : Screen().pixels) count += pixel == colour ? 1 : 0;
  return count;
}

TEST_F(Graphics, InitGraphSetsModeStandardPaletteAndDefaultState) {
  EXPECT_EQ(GetMaxX(), 639);
  EXPECT_EQ(GetMaxY(), 479);
  EXPECT_EQ(GetMaxColor(), 15);
  EXPECT_EQ(GetBkColor(), 0);
  const Framebuffer& screen = Screen();
  struct Entry {
    int colour, red, green, blue;
  };
  const Entry expected[] = {{0, 0, 0, 0},    {1, 0, 0, 43},  {6, 43, 23, 0},  {7, 53, 53, 53},
                            {8, 43, 43, 43}, {12, 63, 0, 0}, {14, 63, 63, 0}, {15, 63, 63, 63}};
  for (const Entry& e : expected) {
    // A colour is looked up in two steps: palette_map gives the register, and the register holds
    // the red, green and blue parts, each in 0..63. Indexing the registers with the colour itself
    // would be right only while the map leaves that colour unchanged.
    const Rgb63 rgb = screen.registers[screen.palette_map[e.colour]];
    EXPECT_EQ(rgb.red, e.red) << "colour " << e.colour;
    EXPECT_EQ(rgb.green, e.green) << "colour " << e.colour;
    EXPECT_EQ(rgb.blue, e.blue) << "colour " << e.colour;
  }
  const GraphicsState state = GetGraphicsState();
  EXPECT_EQ(state.colour, 15);
  EXPECT_EQ(state.fill.pattern, SolidFill);
  EXPECT_EQ(state.fill.colour, 15);
  EXPECT_EQ(state.line.style, SolidLn);
  EXPECT_EQ(state.write_mode, CopyPut);
  EXPECT_EQ(state.text.font, DefaultFont);
  EXPECT_EQ(CountColour(0), kScreenWidth * kScreenHeight);
}

TEST_F(Graphics, BarCoversBothCornersInAnyOrder) {
  // All four orders name the same rectangle. Both corners belong to it, so x runs over 10..13 and
  // y over 20..22, which makes 4 * 3 = 12 pixels.
  const std::pair<std::pair<int, int>, std::pair<int, int>> corner_orders[] = {
      {{10, 20}, {13, 22}}, {{13, 22}, {10, 20}}, {{10, 22}, {13, 20}}, {{13, 20}, {10, 22}}};
  for (const auto& [a, b] : corner_orders) {
    // The screen is blanked for each order; otherwise the first bar would still be there and a
    // later order that drew nothing would pass.
    InitGraph();
    SetFillStyle(SolidFill, Colour::Red);
    Bar(a.first, a.second, b.first, b.second);
    EXPECT_EQ(CountColour(Colour::Red), 4 * 3) << a.first << "," << a.second;
    EXPECT_EQ(GetPixel(10, 20), Colour::Red);
    EXPECT_EQ(GetPixel(13, 22), Colour::Red);
    // These three probes lie one pixel past the right, bottom and left edges.
    EXPECT_EQ(GetPixel(14, 22), 0);
    EXPECT_EQ(GetPixel(13, 23), 0);
    EXPECT_EQ(GetPixel(9, 20), 0);
  }
}

TEST_F(Graphics, BarClipsToTheScreenAndIgnoresXor) {
  SetFillStyle(SolidFill, Colour::Blue);
  SetWriteMode(XORPut);
  Bar(-50, -50, 700, 500);
  EXPECT_EQ(CountColour(Colour::Blue), kScreenWidth * kScreenHeight);
  // XOR of blue on blue would give 0, so a pixel that is still blue shows that the bar overwrites.
  Bar(630, 470, 639, 479);  // CopyPut even in XORPut mode
  EXPECT_EQ(GetPixel(635, 475), Colour::Blue);
  // An empty fill paints the background colour 0, not the fill colour: the blue corner turns to 0
  // rather than yellow.
  SetFillStyle(EmptyFill, Colour::Yellow);
  Bar(0, 0, 1, 1);
  EXPECT_EQ(GetPixel(0, 0), 0);
  Bar(-10, -10, -1, -1);  // wholly off the screen
  EXPECT_EQ(GetPixel(0, 0), 0);
}

TEST_F(Graphics, LineDrawsBothEndsInTheCurrentColour) {
  SetColor(Colour::Yellow);
  Line(5, 5, 5, 9);
  // Drawn from right to left, so the order of the ends must not matter.
  Line(20, 10, 10, 10);
  Line(30, 30, 34, 34);
  for (int y = 5; y <= 9; ++y) EXPECT_EQ(GetPixel(5, y), Colour::Yellow) << y;
  for (int x = 10; x <= 20; ++x) EXPECT_EQ(GetPixel(x, 10), Colour::Yellow) << x;
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(GetPixel(30 + i, 30 + i), Colour::Yellow) << i;
  // Both ends count: 5..9 gives 5 pixels, 10..20 gives 11 and the diagonal 5. The lines share no
  // pixel, so the sum is exact.
  EXPECT_EQ(CountColour(Colour::Yellow), 5 + 11 + 5);
}

TEST_F(Graphics, ThickLineIsThreePixelsAcross) {
  SetColor(Colour::White);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(10, 50, 30, 50);
  Line(100, 10, 100, 20);
  for (int y = 49; y <= 51; ++y) EXPECT_EQ(GetPixel(20, y), Colour::White) << y;
  EXPECT_EQ(GetPixel(20, 48), 0);
  EXPECT_EQ(GetPixel(20, 52), 0);
  for (int x = 99; x <= 101; ++x) EXPECT_EQ(GetPixel(x, 15), Colour::White) << x;
  EXPECT_EQ(GetPixel(98, 15), 0);
  // The extra width lies only across the line, one pixel on either side, and does not lengthen it:
  // 21 pixels by 3 rows plus 11 pixels by 3 columns, 96 in all.
  EXPECT_EQ(CountColour(Colour::White), 21 * 3 + 11 * 3);
}

TEST_F(Graphics, DottedLineRepeatsTwoOnTwoOff) {
  SetColor(Colour::LightGreen);
  SetLineStyle(DottedLn, 0, NormWidth);
  Line(0, 0, 15, 0);
  // The pattern has a period of four pixels, two drawn and two left alone, starting with a drawn
  // one at x = 0.
  const int expected[16] = {1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0};
  for (int x = 0; x < 16; ++x) {
    EXPECT_EQ(GetPixel(x, 0) == Colour::LightGreen, expected[x] == 1) << "x " << x;
  }
  EXPECT_EQ(GetLineSettings().style, DottedLn);
}

TEST_F(Graphics, XorLineTwiceRestoresTheScreen) {
  SetFillStyle(SolidFill, Colour::Blue);
  Bar(0, 0, 100, 100);
  // A copy, not a reference, so it keeps the pixels as they were before the lines are drawn.
  const auto before = Screen().pixels;
  SetWriteMode(XORPut);
  SetColor(Colour::Yellow);
  for (int thickness : {NormWidth, ThickWidth}) {
    SetLineStyle(SolidLn, 0, thickness);
    Line(3, 7, 90, 40);
    // Checked between the two passes, since two lines that drew nothing would also leave the
    // screen unchanged. The second pass cancels the first because blue ^ yellow ^ yellow is blue
    // again.
    EXPECT_EQ(GetPixel(3, 7), Colour::Blue ^ Colour::Yellow);
    Line(3, 7, 90, 40);
    EXPECT_TRUE(Screen().pixels == before) << "thickness " << thickness;
  }
}

TEST_F(Graphics, PixelsOffTheScreenAreIgnored) {
  const auto generation = Screen().generation;
  // The first element spells out the pair type; the bare braces after it take their type from
  // there.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {640, 0}, {0, 480}, {-5000, 9000}}) {
    PutPixel(x, y, Colour::White);
    EXPECT_EQ(GetPixel(x, y), 0) << x << "," << y;
  }
  EXPECT_EQ(CountColour(Colour::White), 0);
  // The generation counter must stay put when nothing was drawn. This has to be checked before the
  // visible PutPixel below, which raises it.
  EXPECT_EQ(Screen().generation, generation);
  PutPixel(639, 479, Colour::Cyan);
  EXPECT_EQ(GetPixel(639, 479), Colour::Cyan);
  EXPECT_GT(Screen().generation, generation);
  Line(-20, 5, 700, 5);  // clipped, no scribbling past the edges
  // From x = -20 to 700 only 0..639 is on the screen, hence 640 pixels, drawn in the default
  // colour that InitGraph set.
  EXPECT_EQ(CountColour(Colour::White), 640);
}

TEST_F(Graphics, GetImagePutImageRestoresExactly) {
  // Scatters all 16 colours over x 100..136 and y 100..128 (199 / 7 = 28), well inside the
  // rectangle saved next.
  for (int i = 0; i < 200; ++i) PutPixel(100 + i % 37, 100 + i / 7, i % 16);
  const SavedImage saved = GetImage(95, 98, 140, 140);
  // Both corners are included: 140 - 95 + 1 = 46 wide and 140 - 98 + 1 = 43 high.
  EXPECT_EQ(saved.width, 46);
  EXPECT_EQ(saved.height, 43);
  const auto before = Screen().pixels;
  SetFillStyle(SolidFill, Colour::Magenta);
  // Wipes the whole saved rectangle, so the screens can match again only if PutImage brings back
  // each pixel.
  Bar(95, 98, 140, 140);
  PutImage(95, 98, saved, NormalPut);
  EXPECT_TRUE(Screen().pixels == before);
  // A lower bound of half a byte per pixel: 46 * 43 / 2 = 989.
  EXPECT_GE(ImageSize(95, 98, 140, 140), static_cast<std::size_t>(46 * 43 / 2));
}

TEST_F(Graphics, ImagesAtTheEdgeClip) {
  PutPixel(639, 479, Colour::Red);
  const SavedImage corner = GetImage(635, 475, 644, 484);
  ASSERT_EQ(corner.width, 10);
  // The pixels are stored row by row. Screen pixel (639, 479) is column 639 - 635 = 4 and row 479
  // - 475 = 4 of the image, so its index is 44.
  EXPECT_EQ(corner.pixels[4 * 10 + 4], Colour::Red);
  EXPECT_EQ(corner.pixels[9 * 10 + 9], 0);  // off the screen: kept as 0
  PutImage(-5, -5, corner, NormalPut);
  // With the image at (-5, -5), its column 5, row 5 lands here, which was off the screen when
  // saved and so is 0. The red pixel falls on (-1, -1) and is dropped.
  EXPECT_EQ(GetPixel(0, 0), 0);
  PutImage(630, 470, corner, NormalPut);  // runs off the bottom right
  EXPECT_EQ(GetPixel(634, 474), Colour::Red);
}

TEST_F(Graphics, PaletteRegistersAndMap) {
  SetRGBPalette(3, 10, 20, 30);
  SetRGBPalette(4, 99, -1, 63);  // clamped into 0..63
  SetRGBPalette(16, 1, 1, 1);    // no such register
  // Colour 5 now shows register 3. Only the map changes; the registers keep their contents.
  SetPalette(5, 3);
  const Framebuffer& screen = Screen();
  EXPECT_EQ(screen.registers[3].green, 20);
  EXPECT_EQ(screen.registers[4].red, 63);
  EXPECT_EQ(screen.registers[4].green, 0);
  EXPECT_EQ(screen.palette_map[5], 3);
  // Register 15 is the last one. That it still holds 63 shows that the write to 16 did not end up
  // there.
  EXPECT_EQ(screen.registers[15].red, 63);
}

TEST_F(Graphics, ClearViewPortBlanksAndHomesThePen) {
  SetFillStyle(SolidFill, Colour::Cyan);
  Bar(0, 0, 639, 479);
  // Moves the pen away from the origin first; otherwise its return to (0, 0) could not be seen.
  MoveTo(100, 200);
  ClearViewPort();
  EXPECT_EQ(CountColour(0), kScreenWidth * kScreenHeight);
  EXPECT_EQ(GetX(), 0);
  EXPECT_EQ(GetY(), 0);
}

TEST_F(Graphics, GraphicsStateRoundTrips) {
  SetColor(Colour::Brown);
  SetFillStyle(SolidFill, Colour::LightGrey);
  SetLineStyle(DottedLn, 0, ThickWidth);
  SetWriteMode(XORPut);
  SetTextStyle(SmallFont, HorizDir, UserCharSize);
  // Four different numbers, so that a swapped multiplier or divisor would show in mult_x or div_y.
  SetUserCharSize(7, 6, 5, 4);
  SetTextJustify(CenterText, TopText);
  MoveTo(12, 34);
  const GraphicsState saved = GetGraphicsState();
  // Goes back to the defaults, so that the values read below must come from SetGraphicsState and
  // not from the setters above.
  InitGraph();
  SetGraphicsState(saved);
  const GraphicsState restored = GetGraphicsState();
  EXPECT_EQ(restored.colour, Colour::Brown);
  EXPECT_EQ(restored.fill.colour, Colour::LightGrey);
  EXPECT_EQ(restored.line.style, DottedLn);
  EXPECT_EQ(restored.line.thickness, ThickWidth);
  EXPECT_EQ(restored.write_mode, XORPut);
  EXPECT_EQ(restored.text.font, SmallFont);
  EXPECT_EQ(restored.text.mult_x, 7);
  EXPECT_EQ(restored.text.div_y, 4);
  EXPECT_EQ(restored.text.horizontal, CenterText);
  EXPECT_EQ(GetX(), 12);
  EXPECT_EQ(GetY(), 34);
  // The restored line style draws dotted again, not just reports it.
  SetWriteMode(CopyPut);
  SetLineStyle(DottedLn, 0, NormWidth);
  SetGraphicsState(saved);
  SetWriteMode(CopyPut);
  // Makes the live style solid, so that any dots below can come only from the restored state.
  SetLineStyle(SolidLn, 0, NormWidth);
  // Edits a copy of the current state, which keeps the brown colour from the saved one. The plain
  // copy mode and normal width make single pixels easy to check: 200 and 201 are drawn, 202 and
  // 203 are not.
  SetGraphicsState([] {
    GraphicsState s = GetGraphicsState();
    s.line.style = DottedLn;
    s.write_mode = CopyPut;
    s.line.thickness = NormWidth;
    return s;
  }());
  Line(200, 0, 203, 0);
  EXPECT_EQ(GetPixel(202, 0), 0);
  EXPECT_EQ(GetPixel(201, 0), Colour::Brown);
}

}  // namespace
