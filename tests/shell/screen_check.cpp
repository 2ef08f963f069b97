/*
 * Redraws a text into the in-memory screen and compares the drawing with a screen shot pixel by
 * pixel. CompareText counts the differences, TextAt turns the counts into yes or no, and ColourAt
 * reads the shot alone. CompareText resets the shared in-memory screen, so anything drawn there
 * before is lost.
 */
#include "shell/screen_check.h"

#include "platform/framebuffer.h"
#include "platform/graphics.h"

namespace {

void ApplyStyle(TextStyle style) {
  switch (style) {
    case TextStyle::Standard:
      SetTextStyle(SmallFont, HorizDir, 1);
      // Must follow SetTextStyle, which sets a character size of its own.
      SetUserCharSize(7, 6, 5, 4);
      break;
    case TextStyle::Tall:
      SetTextStyle(SmallFont, HorizDir, 1);
      SetUserCharSize(7, 6, 5, 3);
      break;
    case TextStyle::MenuBar:
      SetTextStyle(SmallFont, HorizDir, 1);
      SetUserCharSize(6, 7, 5, 3);
      break;
    case TextStyle::Triplex:
      SetTextStyle(TriplexFont, HorizDir, 1);
      break;
    case TextStyle::TriplexHalf:
      SetTextStyle(TriplexFont, HorizDir, 1);
      SetUserCharSize(1, 2, 1, 2);
      break;
    case TextStyle::Bitmap:
      SetTextStyle(DefaultFont, HorizDir, 1);
      break;
    case TextStyle::TriplexFull:
      SetTextStyle(TriplexFont, HorizDir, 1);
      SetUserCharSize(2, 2, 2, 2);
      break;
  }
  SetTextJustify(LeftText, TopText);
}

}  // namespace

TextCheck CompareText(const RgbImage& shot, int x, int y, std::string_view text, int colour,
                      TextStyle style) {
  InitGraph();
  ApplyStyle(style);
  SetColor(colour == 0 ? 15 : colour);
  // Draw on a background that differs from the text colour.
  SetFillStyle(SolidFill, colour == 0 ? 15 : 0);
  Bar(0, 0, 639, 479);
  SetColor(colour);
  OutTextXY(x, y, text);
  const int width = TextWidth(text);
  const int height = TextHeight(text);
  TextCheck check;
  const std::uint32_t rgb = StandardRgb(colour);
  // The rows start a quarter of the height below y, widened by one at each end: y 100 and height
  // 12 give 102 to 116.
  for (int py = y + height / 4 - 1; py <= y + height / 4 + height + 1; ++py) {
    for (int px = x; px <= x + width; ++px) {
      if (px < 0 || py < 0 || px >= 640 || py >= 480) continue;
      const bool reference = GetPixel(px, py) == colour;
      // A shot of another width never matches, so each text pixel on the screen becomes a
      // mismatch.
      const bool seen = shot.width == 640 && shot.At(px, py) == rgb;
      if (reference) ++check.text_pixels;
      if (reference != seen) ++check.mismatches;
    }
  }
  return check;
}

bool TextAt(const RgbImage& shot, int x, int y, std::string_view text, int colour,
            TextStyle style) {
  const TextCheck check = CompareText(shot, x, y, text, colour, style);
  // A text wholly off the screen has no mismatches either, hence the first condition.
  return check.text_pixels > 0 && check.mismatches == 0;
}

int ColourAt(const RgbImage& shot, int x, int y) {
  if (shot.width != 640 || x < 0 || y < 0 || x >= 640 || y >= 480) return -1;
  for (int colour = 0; colour < 16; ++colour) {
    if (shot.At(x, y) == StandardRgb(colour)) return colour;
  }
  return -1;
}
