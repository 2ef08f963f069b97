// general.lib: the symbols of message boxes, the pointer hint, the check
// boxes of the formula screen and the arrows of the adjustment scales.

#include <array>
#include <functional>

#include "setup/pictures.h"
#include "setup/pixel_font.h"

namespace {

constexpr int kBlack = 0, kRed = 4, kBrown = 6, kBox = 7, kDarkGrey = 8, kLightRed = 12,
              kYellow = 14, kWhite = 15;
constexpr int kW = kSymbolWidth;

void Polygon(Canvas& canvas, std::initializer_list<Point> points, int colour) {
  const std::vector<Point> list(points);
  FillPolygon(canvas, list, colour);
}

void Outlined(Canvas& picture, int background, const std::function<void(Canvas&)>& paint) {
  Canvas layer = MakeCanvas(picture.width, picture.height, background);
  paint(layer);
  OutlineAll(layer, background, kBlack);
  BlitOver(picture, layer, 0, 0, background);
}

// A thick red cross over the lower right, the mark of something failed.
void FailureCross(Canvas& c) {
  Outlined(c, kBox, [](Canvas& l) {
    for (int t = -1; t <= 1; ++t) {
      DrawLine(l, 18 + t, 18, 29 + t, 29, kLightRed);
      DrawLine(l, 29 + t, 18, 18 + t, 29, kLightRed);
    }
  });
}

// --- Message box symbols (on the light grey body of the box) --------------

void DrawDriverError(Canvas& c) {
  // A mouse on its cable, crossed out.
  for (int t = 0; t < 2; ++t) DrawLine(c, 13 + t, 0, 13 + t, 4, kBlack);
  Outlined(c, kBox, [](Canvas& l) { FillEllipse(l, 13, 17, 10, 13, kWhite); });
  DrawLine(c, 4, 13, 22, 13, kBlack);
  DrawLine(c, 13, 5, 13, 13, kBlack);
  FillEllipse(c, 8, 10, 3, 2, kDarkGrey);
  FailureCross(c);
}

void DrawFileError(Canvas& c) {
  // A page with a folded corner and a question mark.
  Outlined(c, kBox, [](Canvas& l) {
    Polygon(l, {{4, 1}, {20, 1}, {27, 8}, {27, 30}, {4, 30}}, kWhite);
  });
  Polygon(c, {{20, 1}, {20, 8}, {27, 8}}, kDarkGrey);
  DrawLine(c, 20, 1, 27, 8, kBlack);
  DrawGlyph(c, 11, 10, '?', kRed, 2);
}

void DrawFootball(Canvas& c) {
  Outlined(c, kBox, [](Canvas& l) { FillEllipse(l, 16, 16, 14, 9, kBrown); });
  DrawLine(c, 9, 16, 23, 16, kWhite);
  for (int x = 10; x <= 22; x += 3) DrawLine(c, x, 14, x, 18, kWhite);
  DrawLine(c, 5, 11, 5, 21, kWhite);
  DrawLine(c, 27, 11, 27, 21, kWhite);
}

void DrawGoalPost(Canvas& c) {
  FillRect(c, 15, 18, 17, 31, kYellow);
  FillRect(c, 4, 16, 28, 18, kYellow);
  FillRect(c, 4, 1, 6, 17, kYellow);
  FillRect(c, 26, 1, 28, 17, kYellow);
  OutlineAll(c, kBox, kBlack);
}

void DrawWarning(Canvas& c) {
  Outlined(c, kBox, [](Canvas& l) { Polygon(l, {{16, 1}, {31, 29}, {1, 29}}, kYellow); });
  FillRect(c, 15, 9, 17, 20, kBlack);
  FillRect(c, 15, 23, 17, 25, kBlack);
}

void DrawPointerHint(Canvas& c) {
  // The pointer, drawn on the hint panel: the first and last rows carry the
  // panel's white top and dark grey bottom edge through the picture.
  Outlined(c, kBox, [](Canvas& l) {
    Polygon(l, {{9, 3}, {9, 26}, {14, 21}, {18, 29}, {21, 28}, {17, 20}, {24, 20}}, kWhite);
  });
  DrawLine(c, 0, 0, kW - 1, 0, kWhite);
  DrawLine(c, 0, kIconRows - 1, kW - 1, kIconRows - 1, kDarkGrey);
}

// --- Check boxes (on the dark grey of the formula screen) -----------------
// The box is the 17 x 17 square at columns and rows 7..23 / 8..24, which is
// exactly the area the formula screen takes as the box's hit area.

constexpr int kFormulaScreen = kDarkGrey;

Canvas CheckBox(bool ticked) {
  Canvas c = MakeCanvas(kW, kIconRows, kFormulaScreen);
  FillRect(c, 7, 8, 23, 24, kBlack);
  FillRect(c, 8, 9, 22, 23, kWhite);
  if (ticked) {
    for (int t = 0; t < 3; ++t) {
      DrawLine(c, 10, 15 + t, 13, 18 + t, kBlack);
      DrawLine(c, 13, 18 + t, 20, 11 + t, kBlack);
    }
  }
  return c;
}

void DrawCheckBoxOff(Canvas& c) {
  c = CheckBox(false);
}
void DrawCheckBoxOn(Canvas& c) {
  c = CheckBox(true);
}

// --- Scale arrows (on the black adjustment board) -------------------------
// A small grey key with a black triangle, in rows 10..25, inside the area
// the board takes as a click on the arrow.

Canvas ScaleArrow(bool points_right) {
  Canvas c = MakeCanvas(kW, kIconRows, kBlack);
  FillRect(c, 4, 10, 27, 25, kBox);
  DrawLine(c, 4, 10, 27, 10, kWhite);
  DrawLine(c, 4, 10, 4, 25, kWhite);
  DrawLine(c, 4, 25, 27, 25, kDarkGrey);
  DrawLine(c, 27, 10, 27, 25, kDarkGrey);
  Polygon(c, {{11, 12}, {21, 18}, {11, 24}}, kBlack);
  if (!points_right) MirrorHorizontally(c);
  return c;
}

void DrawRightArrow(Canvas& c) {
  c = ScaleArrow(true);
}
void DrawLeftArrow(Canvas& c) {
  c = ScaleArrow(false);
}

using SymbolFunction = void (*)(Canvas&);

constexpr std::array<SymbolFunction, kSymbolCount> kSymbols = {
    DrawDriverError,  // 1  "Driver Error"
    DrawFileError,    // 2  no games entered, "File Error"
    DrawFootball,     // 3
    DrawGoalPost,     // 4
    DrawWarning,      // 5  "ERROR", "Warning"
    DrawPointerHint,  // 6  pointer in the spread entry hint
    DrawCheckBoxOff,  // 7
    DrawCheckBoxOn,   // 8
    DrawRightArrow,   // 9  right end of a scale
    DrawLeftArrow,    // 10 left end of a scale
};

}  // namespace

std::vector<Canvas> GeneralSymbols() {
  std::vector<Canvas> symbols;
  symbols.reserve(kSymbols.size());
  for (SymbolFunction draw : kSymbols) {
    Canvas symbol = MakeCanvas(kW, kIconRows, kBox);
    draw(symbol);
    symbols.push_back(std::move(symbol));
  }
  return symbols;
}
