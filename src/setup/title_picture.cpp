// main.scn: the picture shown at start-up until a key or a click.

#include "setup/pictures.h"
#include "setup/pixel_font.h"

namespace {

// Paints the 640 x 480 start-up picture on a canvas in memory and returns it finished. Shapes are
// laid back to front, so the order of calls in TitlePicture is the layering: frame, shadow, name,
// field, then the ball on the field. Positions are fixed pixels, except that text is centred from
// its measured width.
constexpr int kBlack = 0, kGreen = 2, kRed = 4, kBrown = 6, kLightGrey = 7, kDarkGrey = 8,
              kLightGreen = 10, kLightCyan = 11, kYellow = 14, kWhite = 15;

constexpr int kWidth = 640, kHeight = 480;

void CentredText(Canvas& c, int y, std::string_view text, int colour, int scale) {
  DrawPixelText(c, (kWidth - PixelTextWidth(text, scale)) / 2, y, text, colour, scale);
}

// The playing field along the bottom: grass, yard lines and hash marks.
void DrawField(Canvas& c) {
  constexpr int kTop = 380;
  FillRect(c, 0, kTop, kWidth - 1, kHeight - 1, kGreen);
  for (int x = 20; x < kWidth; x += 50) {
    FillRect(c, x, kTop, x + 2, kHeight - 1, kWhite);
    // Hash marks stand 10, 20, 30 and 40 pixels right of each yard line. After the last line, x
    // 620, only 630 is drawn, because 640 is off the canvas.
    for (int hash = x + 10; hash < x + 50 && hash < kWidth; hash += 10) {
      FillRect(c, hash, kTop + 30, hash, kTop + 36, kWhite);
      FillRect(c, hash, kTop + 64, hash, kTop + 70, kWhite);
    }
  }
  FillRect(c, 0, kTop, kWidth - 1, kTop + 2, kWhite);
}

void DrawFootball(Canvas& c, int cx, int cy) {
  FillEllipse(c, cx, cy, 46, 26, kBlack);
  // Two pixels smaller each way than the black ellipse beneath, which leaves a black outline.
  FillEllipse(c, cx, cy, 44, 24, kBrown);
  FillRect(c, cx - 20, cy - 2, cx + 20, cy + 1, kWhite);
  for (int x = cx - 16; x <= cx + 16; x += 8) FillRect(c, x - 1, cy - 7, x, cy + 6, kWhite);
  FillRect(c, cx - 33, cy - 14, cx - 31, cy + 14, kWhite);
  FillRect(c, cx + 31, cy - 14, cx + 33, cy + 14, kWhite);
}

}  // namespace

Canvas TitlePicture() {
  Canvas c = MakeCanvas(kWidth, kHeight, kBlack);

  // A frame round the picture.
  FrameRect(c, 4, 4, kWidth - 5, kHeight - 5, kDarkGrey);
  FrameRect(c, 7, 7, kWidth - 8, kHeight - 8, kLightGrey);

  // The name, in letters 24 pixels to a font dot, with a shadow.
  constexpr int kScale = 24;
  constexpr std::string_view kName = "GZR";
  const int name_x = (kWidth - PixelTextWidth(kName, kScale)) / 2;
  constexpr int kNameY = 28;
  // The shadow goes first, 8 pixels right and down, so the yellow letters cover it.
  DrawPixelText(c, name_x + 8, kNameY + 8, kName, kRed, kScale);
  DrawPixelText(c, name_x, kNameY, kName, kYellow, kScale);

  CentredText(c, 222, "FOOTBALL HANDICAPPING", kWhite, 3);
  CentredText(c, 252, "AND OFFICE POOL MANAGER", kWhite, 3);
  CentredText(c, 292, "PICKS - SPREADS - TOTALS - POOLS", kLightCyan, 2);

  DrawField(c);
  DrawFootball(c, 320, 428);
  CentredText(c, 348, "PRESS ANY KEY OR CLICK TO BEGIN", kLightGreen, 2);
  return c;
}
