// Drawing cost of a full screen: 15 rows of panels (a Bar and four Lines
// each), a line of text per row, and 30 32 x 32 images set pixel by pixel.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/graphics.h"

namespace {

// Measures the drawing calls in two cases, a whole screen and a single line of small text. Both
// benchmarks call InitGraph once before their loop, so its cost is not timed. DrawFullScreen sets
// its own text style on each pass, while the text benchmark sets it once up front.
void DrawFullScreen() {
  ClearViewPort();
  SetTextStyle(SmallFont, HorizDir, UserCharSize);
  SetUserCharSize(7, 6, 5, 4);
  SetTextJustify(LeftText, TopText);
  for (int row = 0; row < 15; ++row) {
    const int y = row * 32;
    SetFillStyle(SolidFill, Colour::LightGrey);
    Bar(0, y, 639, y + 30);
    SetColor(Colour::White);
    Line(0, y, 639, y);
    Line(0, y, 0, y + 30);
    SetColor(Colour::DarkGrey);
    Line(639, y, 639, y + 30);
    Line(0, y + 30, 639, y + 30);
    SetColor(Colour::Black);
    char text[64];
    std::snprintf(text, sizeof text, "Game %02d  Home team 21  Visitors 14  03.5  41.0", row + 1);
    OutTextXY(80, y + 8, text);
  }
  for (int image = 0; image < 30; ++image) {
    // Even images go to x = 2 and odd ones to 602, two to a row; image 29 starts at y = 448 and
    // ends at 479.
    const int left = (image % 2) * 600 + 2;
    const int top = (image / 2) * 32;
    for (int y = 0; y < 32; ++y) {
      // The mask keeps the colour between 0 and 15.
      for (int x = 0; x < 32; ++x) PutPixel(left + x, top + y, (x ^ y ^ image) & 15);
    }
  }
}

void BM_FullScreenRedraw(benchmark::State& state) {
  InitGraph();
  for (auto _ : state) {
    DrawFullScreen();
    benchmark::DoNotOptimize(GetPixel(320, 240));
  }
}
BENCHMARK(BM_FullScreenRedraw)->Unit(benchmark::kMicrosecond);

void BM_SmallTextLine(benchmark::State& state) {
  InitGraph();
  SetTextStyle(SmallFont, HorizDir, UserCharSize);
  SetUserCharSize(7, 6, 5, 4);
  for (auto _ : state) OutTextXY(10, 10, "There are 27 years in the current history");
}
BENCHMARK(BM_SmallTextLine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
