// Text metrics and drawing of the bitmap and stroked fonts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/graphics.h"

namespace {

// Checks text measurement and drawing by rendering to the in-memory screen and reading pixels
// back. A style from the table is applied, text is drawn in one colour, and the bounding box of
// that colour, or the cropped glyph, is compared with the measured width and height. Later tests
// compare glyph shapes and count their enclosed background. The graphics state is shared by all of
// this, so InitGraph, then style and colour, then drawing is the order to keep: ink left from an
// earlier drawing in the same colour would widen the next box.
struct Style {
  const char* name;
  int font;
  int char_size;  // UserCharSize: the scale below
  int mult_x, div_x, mult_y, div_y;
};

// Every style the screens use.
const Style kStyles[] = {
    {"Small 7/6x5/4", SmallFont, UserCharSize, 7, 6, 5, 4},
    {"Small 7/6x5/3", SmallFont, UserCharSize, 7, 6, 5, 3},
    {"Small 6/7x5/3", SmallFont, UserCharSize, 6, 7, 5, 3},
    {"Small 7/7x5/4", SmallFont, UserCharSize, 7, 7, 5, 4},
    {"Small 4/4x3/3", SmallFont, UserCharSize, 4, 4, 3, 3},
    {"Small 10/6x5/4", SmallFont, UserCharSize, 10, 6, 5, 4},
    {"Triplex 2/2x2/2", TriplexFont, UserCharSize, 2, 2, 2, 2},
    {"Triplex 3/4x3/4", TriplexFont, UserCharSize, 3, 4, 3, 4},
    {"Triplex 2/3x2/3", TriplexFont, UserCharSize, 2, 3, 2, 3},
    {"Triplex 2/3x2/2", TriplexFont, UserCharSize, 2, 3, 2, 2},
    {"Triplex 2/3x3/4", TriplexFont, UserCharSize, 2, 3, 3, 4},
    {"Triplex 1/2x1/2", TriplexFont, UserCharSize, 1, 2, 1, 2},
    {"Triplex 1/1x1/1", TriplexFont, UserCharSize, 1, 1, 1, 1},
    {"Triplex size 1", TriplexFont, 1, 1, 1, 1, 1},
};

// The multipliers take effect only for UserCharSize, so "Triplex size 1" runs on its plain
// character size and its 1/1 entries are unused. Justification is put back to left and top because
// the tests pass the top left corner as the text position.
void Apply(const Style& style) {
  SetTextStyle(style.font, HorizDir, style.char_size);
  if (style.char_size == UserCharSize) {
    SetUserCharSize(style.mult_x, style.div_x, style.mult_y, style.div_y);
  }
  SetTextJustify(LeftText, TopText);
}

// Codes 32 to 126, which is 95 characters from the blank to the tilde; 127 is left out and is
// tested as an unknown character instead.
std::string AllPrintable() {
  std::string text;
  for (int c = 32; c < 127; ++c) text.push_back(static_cast<char>(c));
  return text;
}

// Edges are inclusive. The start values lie beyond the screen on the wrong side, so the first
// pixel found sets all four through min and max; right stays -1 when nothing was found, which is
// what empty() tests.
struct InkBox {
  int left = 10000, top = 10000, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
};

// Scans the whole screen for exactly this colour, so everything drawn in it since the last
// clearing counts, not just the latest text.
InkBox InkOf(int colour) {
  InkBox box;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (GetPixel(x, y) != colour) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

class Text : public ::testing::Test {
 protected:
  // A fresh graphics state before each test; the first test depends on it to find the default font
  // still selected.
  void SetUp() override { InitGraph(); }
};

TEST_F(Text, DefaultFontIsEightByEightUntilAStyleIsSet) {
  EXPECT_EQ(GetTextSettings().font, DefaultFont);
  EXPECT_EQ(TextHeight("Hg"), 8);
  EXPECT_EQ(TextWidth("abc"), 24);
  SetColor(Colour::White);
  // Two 8-pixel cells starting at (16, 40) cover x 16 to 31 and y 40 to 47, which are the limits
  // checked below.
  OutTextXY(16, 40, "HM");
  const InkBox ink = InkOf(Colour::White);
  ASSERT_FALSE(ink.empty());
  EXPECT_GE(ink.left, 16);
  EXPECT_LE(ink.right, 31);
  EXPECT_GE(ink.top, 40);
  EXPECT_LE(ink.bottom, 47);
  // 'H' has two vertical strokes: its cell is not blank in the middle rows.
  EXPECT_EQ(GetPixel(ink.left, 43), Colour::White);

  // Size 2 doubles the 8 by 8 cell: height 16, and three characters take 3 * 16 = 48.
  SetTextStyle(DefaultFont, HorizDir, 2);
  EXPECT_EQ(TextHeight("x"), 16);
  EXPECT_EQ(TextWidth("abc"), 48);
}

// Left-justified OutText advances the pen by the text's width, 7 letters * 8 = 56, and keeps y.
// With centred text the pen must stay, so x is still 56 after the second call.
TEST_F(Text, DefaultFontOutTextMovesThePen) {
  MoveTo(0, 0);
  OutText("Loading");
  EXPECT_EQ(GetX(), 7 * 8);
  EXPECT_EQ(GetY(), 0);
  SetTextJustify(CenterText, TopText);
  OutText("x");
  EXPECT_EQ(GetX(), 7 * 8) << "centred text leaves the pen";
}

TEST_F(Text, StrokedInkStaysInTheQuarterShiftedBox) {
  const std::string text = AllPrintable();
  for (const Style& style : kStyles) {
    // Clears the ink of the previous style; all styles draw in white at the same place, and a
    // taller one before would spoil the box measured here.
    InitGraph();
    Apply(style);
    const int h = TextHeight(text);
    SetColor(Colour::White);
    const int x = 2, y = 100;
    // Long texts run off the right edge; the vertical extent is what counts.
    OutTextXY(x, y, text);
    const InkBox ink = InkOf(Colour::White);
    ASSERT_FALSE(ink.empty()) << style.name;
    // The ink starts a quarter of the height below the given y, rounded down. With h = 10 and y =
    // 100 the quarter is 2: the top must be 102 or 103 and the bottom 111 or 112.
    EXPECT_GE(ink.top, y + h / 4) << style.name;
    EXPECT_LE(ink.bottom, y + h / 4 + h) << style.name;
    // The box is not loose either: the tallest glyphs reach both ends.
    EXPECT_LE(ink.top, y + h / 4 + 1) << style.name;
    EXPECT_GE(ink.bottom, y + h / 4 + h - 1) << style.name;
  }
}

TEST_F(Text, StrokedTextDrawnTwiceInXorVanishes) {
  SetFillStyle(SolidFill, Colour::Blue);
  Bar(0, 0, 639, 479);
  // Taken by value, so later drawing does not change it; a reference would compare the screen with
  // itself.
  const auto before = Screen().pixels;
  SetWriteMode(XORPut);
  SetColor(Colour::Yellow);
  for (const Style& style : kStyles) {
    Apply(style);
    for (const char* text : {"|", "WEEK 01", "Mixed & (odd) #1 text!"}) {
      OutTextXY(37, 201, text);
      // Shows that the first drawing changed something. Without this check a text that draws
      // nothing would pass the comparison after the second drawing.
      EXPECT_FALSE(Screen().pixels == before) << style.name << " " << text;
      // The same strokes hit the same pixels again, and b xor c xor c is b for any background b
      // and colour c. This also holds where strokes cross, since both passes cross alike.
      OutTextXY(37, 201, text);
      EXPECT_TRUE(Screen().pixels == before) << style.name << " " << text;
    }
  }
}

TEST_F(Text, WidthIsTheSumOfTheCharactersAndDrawingAgrees) {
  const std::string text = "Please select a WEEK or EXIT";
  for (const Style& style : kStyles) {
    Apply(style);
    int sum = 0;
    // Widths must be rounded per character, not once for the text. For example, a width of 5
    // scaled by 7/6 is 5.83: two characters rounded down singly take 10, but rounded down together
    // 11, and the pens would drift apart.
    for (char c : text) sum += TextWidth(std::string(1, c));
    EXPECT_EQ(TextWidth(text), sum) << style.name;
    // Height belongs to the style, not to the letters in the text, so callers may measure with a
    // single "a" or "A".
    EXPECT_EQ(TextHeight("a"), TextHeight(text)) << style.name;

    // Drawn at once and drawn one character at a time at pens advanced by
    // TextWidth: the same pixels.
    InitGraph();
    Apply(style);
    OutTextXY(5, 60, text);
    // Keeps a copy of the screen with the whole text on it; the screen is then cleared and the
    // style set anew before the text is built up letter by letter.
    const auto whole = Screen().pixels;
    InitGraph();
    Apply(style);
    int pen = 5;
    for (char c : text) {
      const std::string one(1, c);
      OutTextXY(pen, 60, one);
      pen += TextWidth(one);
    }
    EXPECT_TRUE(Screen().pixels == whole) << style.name;
  }
}

TEST_F(Text, JustificationAnchorsTheText) {
  SetTextStyle(TriplexFont, HorizDir, UserCharSize);
  SetUserCharSize(2, 2, 2, 2);
  const std::string title = "Please select a WEEK or EXIT";
  const int width = TextWidth(title);
  SetTextJustify(CenterText, TopText);
  SetColor(Colour::LightCyan);
  OutTextXY(320, 0, title);
  InkBox ink = InkOf(Colour::LightCyan);
  // The tolerance of 4 is for the blank room inside the first and last characters' widths: the
  // advance width is centred on 320, not the ink itself.
  EXPECT_NEAR((ink.left + ink.right) / 2.0, 320.0, 4.0);
  EXPECT_GE(ink.left, 320 - width / 2 - 1);
  EXPECT_LE(ink.right, 320 + width / 2 + 1);

  InitGraph();
  SetTextStyle(SmallFont, HorizDir, UserCharSize);
  SetUserCharSize(7, 6, 5, 4);
  SetTextJustify(RightText, TopText);
  SetColor(Colour::Yellow);
  OutTextXY(600, 50, "RIGHT");
  ink = InkOf(Colour::Yellow);
  EXPECT_LE(ink.right, 600);
  // The ink may stop up to 3 pixels short of the anchor, as the last letter's width can include
  // blank room at its right.
  EXPECT_GE(ink.right, 600 - 3);
  MoveTo(100, 100);
  OutText("x");
  EXPECT_EQ(GetX(), 100) << "right-justified text leaves the pen";
  // The pen is still at 100 after the right-justified "x", so "abc" advances it from there by its
  // own width.
  SetTextJustify(LeftText, TopText);
  OutText("abc");
  EXPECT_EQ(GetX(), 100 + TextWidth("abc"));
}

// --- The sizes the screens' layouts rely on -----------------------------------

int SmallHeight(int mult_y, int div_y) {
  // Leaves the small font selected as a side effect, so a caller that goes on with another font
  // must set its style again.
  SetTextStyle(SmallFont, HorizDir, UserCharSize);
  SetUserCharSize(7, 6, mult_y, div_y);
  return TextHeight("A");
}

TEST_F(Text, SmallFontFitsTheMessageBoxAndItsLinePitch) {
  SetTextStyle(SmallFont, HorizDir, UserCharSize);
  SetUserCharSize(7, 6, 5, 4);
  const int h = TextHeight("A");
  EXPECT_GE(h, 10);
  EXPECT_LE(h, 11);
  // Lines 14 pixels apart: the ink boxes do not meet.
  EXPECT_LT(h / 4 + h, 14 + h / 4);
  // The message box allows 7 pixels a character and starts its lines 8
  // pixels in: long lines must fit with that margin, short ones without.
  const char* messages[] = {"ERROR",
                            "ILLEGAL PICK",
                            "Critical Error",
                            "The file schedule.dat could not be found.",
                            "There are 27 years in the current ",
                            "history database.  Please enter the ",
                            "ILLEGAL PICK - THIS GAME HAS BEEN SCORED",
                            "Please enter the name of the new member:",
                            "0123456789"};
  for (const char* message : messages) {
    const int length = static_cast<int>(std::string(message).size());
    EXPECT_LE(TextWidth(message), 7 * length) << message;
    if (length >= 20) {
      // A line of 40 characters has a box of 280 pixels, so 8 + width may reach 279 and the text
      // 271. A 12-letter line would have to fit in 75 of its 84 pixels, a margin not asked of
      // short lines.
      EXPECT_LE(8 + TextWidth(message), 7 * length - 1) << message;
    }
  }
  const std::string sentence = "the mouse pointer over the desired WEEK or EXIT and click";
  // Guards both ways: a font above 7 pixels a character would overrun the message box, and one
  // below 5 would be far narrower than the layouts assume.
  const double average = static_cast<double>(TextWidth(sentence)) / sentence.size();
  EXPECT_GE(average, 5.0);
  EXPECT_LE(average, 7.0);
}

TEST_F(Text, WeekSelectorLabelsStayInsideTheirButtons) {
  // A height of 15 is the most that fits: the label at y 51 is shifted by 15 / 4 = 3, so its ink
  // ends at 51 + 3 + 15 = 69 at the latest, just above the panel's end at 70.
  EXPECT_LE(SmallHeight(5, 3), 15);
  // Panel at (170, 50), 20 high and 100 wide; label one pixel below its top.
  for (const char* label : {"WEEK 01", "WEEK 08", "WEEK 21"}) {
    // Removes the previous label, whose white ink would otherwise count towards this one's box.
    InitGraph();
    SetTextStyle(SmallFont, HorizDir, UserCharSize);
    SetUserCharSize(7, 6, 5, 3);
    SetColor(Colour::White);
    OutTextXY(195, 51, label);
    const InkBox ink = InkOf(Colour::White);
    EXPECT_GT(ink.left, 170) << label;
    EXPECT_LT(ink.right, 270) << label;
    EXPECT_GT(ink.top, 50) << label;
    EXPECT_LT(ink.bottom, 70) << label;
  }
}

TEST_F(Text, TriplexHeadingClearsTheTextBelowIt) {
  SetTextStyle(TriplexFont, HorizDir, UserCharSize);
  SetUserCharSize(1, 1, 1, 1);
  // Measured before SmallHeight is called below, because that call changes the current font.
  const int heading = TextHeight("A");
  // A heading at y 0 ends above the ink of small text at y 30.
  EXPECT_LT(heading / 4 + heading, 30 + SmallHeight(5, 4) / 4);
  // Selects the triplex font again after SmallHeight. A scale of 2/2 must measure exactly like
  // 1/1.
  SetTextStyle(TriplexFont, HorizDir, UserCharSize);
  SetUserCharSize(2, 2, 2, 2);
  EXPECT_EQ(TextHeight("A"), heading);
  // Character sizes scale from 1/1.
  const double factors[10] = {0.6, 0.67, 0.75, 1, 1.33, 1.67, 2, 2.5, 3, 4};
  for (int size = 1; size <= 10; ++size) {
    SetTextStyle(TriplexFont, HorizDir, size);
    // Size 4 has factor 1 and so equals the 1/1 heading, while size 7 has factor 2 and doubles it.
    // One pixel of slack covers rounding to whole pixels.
    EXPECT_NEAR(TextHeight("A"), heading * factors[size - 1], 1.0) << "size " << size;
  }
  // The DONE caption at (440, 452) stays on its button (400..530, 450..482).
  InitGraph();
  SetTextStyle(TriplexFont, HorizDir, 1);
  SetColor(Colour::White);
  OutTextXY(440, 452, "DONE");
  const InkBox ink = InkOf(Colour::White);
  EXPECT_GT(ink.top, 450);
  EXPECT_LT(ink.bottom, 482);
  EXPECT_LT(ink.right, 530);
}

TEST_F(Text, UnknownCharactersDrawNothingAndTakeNoRoom) {
  SetTextStyle(SmallFont, HorizDir, UserCharSize);
  SetUserCharSize(7, 6, 5, 4);
  // The tab and the code 1 must add nothing to the width, not even a blank's room.
  EXPECT_EQ(TextWidth("a\tb\x01"), TextWidth("ab"));
  SetColor(Colour::White);
  // Code 127 is the first one past the printable range. Where char is signed the other two are
  // negative, so a glyph lookup has to reject or convert them before indexing.
  OutTextXY(10, 10, "\x7f\x80\xff");
  EXPECT_TRUE(InkOf(Colour::White).empty());
}

// --- Legibility ----------------------------------------------------------------------

// One character drawn alone, cropped to its ink: rows of '#' and '.'.
using Glyph = std::vector<std::string>;

// Cropping drops the position, so glyphs with the same ink at different heights or offsets compare
// equal. A character without ink gives an empty glyph. The screen is cleared first, and the style
// stays selected afterwards.
Glyph DrawnGlyph(const Style& style, char c) {
  InitGraph();
  Apply(style);
  SetColor(Colour::White);
  OutTextXY(20, 20, std::string(1, c));
  const InkBox box = InkOf(Colour::White);
  Glyph glyph;
  for (int y = box.top; !box.empty() && y <= box.bottom; ++y) {
    std::string row;
    for (int x = box.left; x <= box.right; ++x) row += GetPixel(x, y) == Colour::White ? '#' : '.';
    glyph.push_back(row);
  }
  return glyph;
}

// Renders a glyph for failure messages, one line of text for each pixel row.
std::string Picture(const Glyph& glyph) {
  std::string text;
  for (const std::string& row : glyph) text += row + "\n";
  return text;
}

// Background pixels of the glyph's box that no path of background pixels
// joins to the box's edge: the counters of letters such as "o" and "e".
int EnclosedPixels(const Glyph& glyph) {
  // An empty glyph has no row to take a width from, so w becomes 0 and the result is 0.
  const int h = static_cast<int>(glyph.size());
  const int w = h > 0 ? static_cast<int>(glyph[0].size()) : 0;
  std::vector<std::string> seen = glyph;
  std::vector<std::pair<int, int>> stack;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The fill starts from each background pixel on the border. Pixels are marked when they are
      // pushed, not when popped, so none goes on the stack twice.
      if ((y == 0 || x == 0 || y == h - 1 || x == w - 1) && seen[y][x] == '.') {
        seen[y][x] = 'o';
        stack.push_back({x, y});
      }
    }
  }
  while (!stack.empty()) {
    const auto [x, y] = stack.back();
    stack.pop_back();
    // Steps go sideways and up or down, not diagonally, so strokes that touch at corners still
    // close a counter. In ".#.", "#.#", ".#." the four corners are marked, the centre is not
    // reached, and the result is 1.
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& step : steps) {
      const int nx = x + step[0], ny = y + step[1];
      if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[ny][nx] != '.') continue;
      seen[ny][nx] = 'o';
      stack.push_back({nx, ny});
    }
  }
  int enclosed = 0;
  // What is still '.' after the fill could not be reached from the border.
  for (const std::string& row : seen)
    enclosed += static_cast<int>(std::count(row.begin(), row.end(), '.'));
  return enclosed;
}

TEST_F(Text, EveryLetterHasAShapeOfItsOwnAtEverySize) {
  for (const Style& style : kStyles) {
    for (const std::string set :
         {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "0123456789"}) {
      std::vector<Glyph> glyphs;
      for (const char c : set) {
        // TextWidth measures in the current style, so it must be set before the call; DrawnGlyph
        // sets it again after its own InitGraph.
        Apply(style);
        EXPECT_GT(TextWidth(std::string(1, c)), 1) << style.name << " '" << c << "' takes room";
        glyphs.push_back(DrawnGlyph(style, c));
        EXPECT_FALSE(glyphs.back().empty()) << style.name << " '" << c << "'";
      }
      for (std::size_t i = 0; i < set.size(); ++i) {
        // Each pair is compared once and only within its set, so "O" and "0", or "l" and "1", may
        // look the same without failing here.
        for (std::size_t j = i + 1; j < set.size(); ++j) {
          EXPECT_NE(glyphs[i], glyphs[j])
              << style.name << ": '" << set[i] << "' and '" << set[j] << "' look alike\n"
              << Picture(glyphs[i]);
        }
      }
    }
  }
}

TEST_F(Text, CountersStayOpenAtEverySize) {
  for (const Style& style : kStyles) {
    for (const char c : std::string("abdegopqABDOPQR0689")) {
      const Glyph glyph = DrawnGlyph(style, c);
      // A blank glyph also counts 0 enclosed pixels, so a missing letter fails here as well as a
      // filled-in one.
      EXPECT_GT(EnclosedPixels(glyph), 0) << style.name << " '" << c << "' has no open counter\n"
                                          << Picture(glyph);
    }
  }
}

// The small font at the sizes of the message boxes, the pool screens and the
// team tiles has four to six rows to a lower-case letter. There the "a" is
// told from the "o" by its hook, open on the left over a bowl at the
// bottom; "c", "e" and "s" keep their open sides; the round letters their
// round corners.
TEST_F(Text, SmallFontLettersKeepTheirOpenSides) {
  const auto corners = [](const Glyph& g) {
    const std::size_t r = g[0].size() - 1;
    return std::string{g.front()[0], g.front()[r], g.back()[0], g.back()[r]};
  };
  for (const Style& style : kStyles) {
    if (style.font != SmallFont) continue;
    const Glyph a = DrawnGlyph(style, 'a');
    const std::size_t right = a[0].size() - 1;
    ASSERT_GE(a.size(), 4u) << style.name;
    EXPECT_TRUE(a[1][0] == '.' && a[1][right] == '#') << style.name << " a\n" << Picture(a);
    EXPECT_EQ(a[a.size() - 2][0], '#') << style.name << " a\n" << Picture(a);
    const Glyph c = DrawnGlyph(style, 'c');
    for (std::size_t row = 1; row + 1 < c.size(); ++row) {
      EXPECT_EQ(c[row].back(), '.') << style.name << " c\n" << Picture(c);
    }
    const Glyph e = DrawnGlyph(style, 'e');
    EXPECT_EQ(e[e.size() - 2].back(), '.') << style.name << " e\n" << Picture(e);
    const Glyph s = DrawnGlyph(style, 's');
    EXPECT_TRUE(s[1].back() == '.' && s[s.size() - 2].front() == '.') << style.name << " s\n"
                                                                      << Picture(s);
    for (const char round : std::string("oce")) {
      const Glyph g = DrawnGlyph(style, round);
      EXPECT_EQ(corners(g).substr(0, 1) + corners(g).substr(2, 1), "..")
          << style.name << " '" << round << "'\n"
          << Picture(g);
    }
    const Glyph o = DrawnGlyph(style, 'o');
    EXPECT_EQ(corners(o), "....") << style.name << " o\n" << Picture(o);
  }
}

// The pixels `text` puts on a blank screen at (20, 20).
std::vector<std::pair<int, int>> InkPixels(const Style& style, std::string_view text, int x) {
  InitGraph();
  Apply(style);
  SetColor(Colour::White);
  OutTextXY(x, 20, text);
  std::vector<std::pair<int, int>> pixels;
  for (int y = 0; y < 80; ++y) {
    for (int px = 0; px < kScreenWidth; ++px) {
      if (GetPixel(px, y) == Colour::White) pixels.push_back({px, y});
    }
  }
  return pixels;
}

// The "w" of the small font, its widest lower-case letter, stays in its own
// cell and keeps a blank column against every letter after it that leaves
// its cell's first column blank; the "#" of "Week#" stands on the line as
// the letters do.
TEST_F(Text, SmallFontWKeepsClearOfTheNextAndTheHashStandsOnTheLine) {
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  for (const Style& style : kStyles) {
    if (style.font != SmallFont) continue;
    const auto w = InkPixels(style, "w", 0);
    Apply(style);
    const int advance = TextWidth("w");
    for (const char next : letters) {
      const auto after = InkPixels(style, std::string(1, next), advance);
      if (std::any_of(after.begin(), after.end(), [&](auto p) { return p.first == advance; })) {
        continue;
      }
      bool touch = false;
      for (const auto& [x2, y2] : after) {
        for (const auto& [x1, y1] : w) touch = touch || (x2 - x1 <= 1 && y2 == y1);
      }
      EXPECT_FALSE(touch) << style.name << ": 'w" << next << "' run together";
    }
    const auto bottom = [](const std::vector<std::pair<int, int>>& pixels) {
      int low = 0;
      for (const auto& pixel : pixels) low = std::max(low, pixel.second);
      return low;
    };
    EXPECT_LE(bottom(InkPixels(style, "#", 20)), bottom(InkPixels(style, "x", 20))) << style.name;
  }
}

}  // namespace
