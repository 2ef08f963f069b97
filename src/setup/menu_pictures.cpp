// menu.lib: the 25 pictures of the main menu's buttons. Each sits at the
// top left of a light grey button, 33 pixels wide and 32 rows high, with the
// caption to its right.

#include <array>
#include <functional>

#include "setup/pictures.h"
#include "setup/pixel_font.h"

namespace {

constexpr int kButton = 7;  // light grey button surface
constexpr int kW = kMenuPictureWidth;

// Colour names of the palette, for readable drawing code.
constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kRed = 4, kMagenta = 5, kBrown = 6, kDarkGrey = 8,
              kLightBlue = 9, kLightGreen = 10, kLightCyan = 11, kLightRed = 12, kYellow = 14,
              kWhite = 15;

using Painter = std::function<void(Canvas&)>;

// Draws `paint` on a clear layer, rings it with a black outline and lays it
// over the picture: shapes stand out from the grey without each drawing its
// own border.
void Outlined(Canvas& picture, const Painter& paint) {
  Canvas layer = MakeCanvas(picture.width, picture.height, kButton);
  paint(layer);
  OutlineAll(layer, kButton, kBlack);
  BlitOver(picture, layer, 0, 0, kButton);
}

void Polygon(Canvas& canvas, std::initializer_list<Point> points, int colour) {
  const std::vector<Point> list(points);
  FillPolygon(canvas, list, colour);
}

// A head and shoulders, centred on x, the head's top at y.
void Person(Canvas& canvas, int x, int y, int shirt) {
  Outlined(canvas, [&](Canvas& c) {
    FillEllipse(c, x, y + 12, 7, 6, shirt);
    FillRect(c, x - 7, y + 12, x + 7, y + 17, shirt);
    FillEllipse(c, x, y + 4, 4, 4, kYellow);
  });
}

void Monitor(Canvas& canvas, int screen_colour) {
  Outlined(canvas, [&](Canvas& c) {
    FillRect(c, 2, 2, 30, 22, kDarkGrey);
    FillRect(c, 4, 4, 28, 20, screen_colour);
    FillRect(c, 13, 23, 19, 25, kDarkGrey);
    FillRect(c, 8, 26, 24, 28, kDarkGrey);
  });
}

void CheckMark(Canvas& canvas, int x, int y, int size, int colour) {
  // The short stroke down to the corner, then the long one up to the right.
  for (int t = 0; t < 2; ++t) {
    DrawLine(canvas, x, y + t, x + size / 3, y + size / 3 + t, colour);
    DrawLine(canvas, x + size / 3, y + size / 3 + t, x + size, y - size / 2 + t, colour);
  }
}

void Clipboard(Canvas& canvas, int x1, int y1, int x2, int y2) {
  Outlined(canvas, [&](Canvas& c) {
    FillRect(c, x1, y1 + 2, x2, y2, kBrown);
    FillRect(c, x1 + 2, y1 + 4, x2 - 2, y2 - 2, kWhite);
    FillRect(c, (x1 + x2) / 2 - 3, y1, (x1 + x2) / 2 + 3, y1 + 3, kDarkGrey);
  });
}

// --- The pictures, in library order --------------------------------------

void DrawAdd(Canvas& c) {
  Person(c, 11, 3, kBlue);
  Outlined(c, [](Canvas& l) {
    FillRect(l, 20, 18, 30, 21, kLightGreen);
    FillRect(l, 24, 14, 27, 25, kLightGreen);
  });
}

void DrawAdjust(Canvas& c) {
  // Three slider tracks with their knobs at different settings.
  constexpr std::array<int, 3> kKnobY = {8, 19, 13};
  constexpr std::array<int, 3> kKnobColour = {kRed, kBlue, kGreen};
  for (int i = 0; i < 3; ++i) {
    const int x = 6 + 10 * i;
    FillRect(c, x, 3, x + 1, 28, kBlack);
    Outlined(
        c, [&](Canvas& l) { FillRect(l, x - 3, kKnobY[i], x + 4, kKnobY[i] + 3, kKnobColour[i]); });
  }
}

void DrawAnalyze(Canvas& c) {
  // A magnifying glass over a small bar chart.
  FillRect(c, 3, 20, 6, 28, kBlue);
  FillRect(c, 8, 14, 11, 28, kRed);
  FillRect(c, 13, 24, 16, 28, kGreen);
  DrawLine(c, 1, 29, 18, 29, kBlack);
  Outlined(c, [](Canvas& l) {
    FillEllipse(l, 20, 11, 9, 9, kDarkGrey);
    FillEllipse(l, 20, 11, 6, 6, kLightCyan);
    for (int t = -1; t <= 1; ++t) DrawLine(l, 14 + t, 18, 7 + t, 26, kBrown);
  });
  DrawLine(c, 17, 8, 19, 6, kWhite);
}

void DrawComputerPicks(Canvas& c) {
  Monitor(c, kBlue);
  CheckMark(c, 9, 13, 14, kLightGreen);
}

void DrawComputerResults(Canvas& c) {
  Monitor(c, kBlue);
  DrawGlyph(c, 6, 9, 'W', kLightGreen);
  DrawGlyph(c, 14, 9, '-', kWhite);
  DrawGlyph(c, 21, 9, 'L', kLightRed);
}

void DrawRemove(Canvas& c) {
  Person(c, 11, 3, kBlue);
  Outlined(c, [](Canvas& l) { FillRect(l, 20, 18, 30, 21, kLightRed); });
}

void DrawEnter(Canvas& c) {
  // A pencil writing on a sheet.
  Outlined(c, [](Canvas& l) { FillRect(l, 3, 4, 22, 29, kWhite); });
  for (int y = 9; y <= 25; y += 4) DrawLine(c, 6, y, 18, y, kLightBlue);
  Outlined(c, [](Canvas& l) {
    Polygon(l, {{28, 2}, {31, 5}, {17, 19}, {14, 16}}, kYellow);
    Polygon(l, {{14, 16}, {17, 19}, {12, 21}}, kBrown);
    Polygon(l, {{28, 2}, {31, 5}, {32, 4}, {29, 1}}, kLightRed);
  });
  Plot(c, 12, 21, kBlack);
}

void DrawExit(Canvas& c) {
  // An open door with an arrow leading out.
  Outlined(c, [](Canvas& l) {
    FillRect(l, 3, 2, 17, 29, kBlack);
    Polygon(l, {{3, 2}, {11, 6}, {11, 31}, {3, 29}}, kBrown);
  });
  Plot(c, 9, 17, kYellow);
  Outlined(c, [](Canvas& l) {
    FillRect(l, 15, 14, 24, 18, kLightGreen);
    Polygon(l, {{24, 9}, {31, 16}, {24, 23}}, kLightGreen);
  });
}

void DrawFormula(Canvas& c) {
  // A chalkboard with a sum on it.
  Outlined(c, [](Canvas& l) {
    FillRect(l, 1, 3, 31, 27, kBrown);
    FillRect(l, 3, 5, 29, 25, kGreen);
  });
  DrawPixelText(c, 7, 7, "A+B", kWhite);
  DrawPixelText(c, 10, 16, "=C", kYellow);
}

void DrawCompare(Canvas& c) {
  // A balance with two pans.
  FillRect(c, 15, 4, 17, 26, kBrown);
  FillRect(c, 9, 26, 23, 28, kBrown);
  DrawLine(c, 3, 6, 29, 6, kBlack);
  DrawLine(c, 3, 7, 29, 7, kBlack);
  DrawLine(c, 4, 8, 1, 18, kBlack);
  DrawLine(c, 4, 8, 8, 18, kBlack);
  DrawLine(c, 28, 8, 24, 18, kBlack);
  DrawLine(c, 28, 8, 31, 18, kBlack);
  Outlined(c, [](Canvas& l) {
    Polygon(l, {{0, 18}, {9, 18}, {7, 21}, {2, 21}}, kYellow);
    Polygon(l, {{23, 18}, {32, 18}, {30, 21}, {25, 21}}, kYellow);
    FillEllipse(l, 16, 4, 2, 2, kYellow);
  });
}

void DrawInjury(Canvas& c) {
  // A first-aid kit.
  Outlined(c, [](Canvas& l) {
    FillRect(l, 11, 4, 21, 8, kDarkGrey);
    FillRect(l, 13, 6, 19, 8, kButton);
  });
  Outlined(c, [](Canvas& l) {
    FillRect(l, 2, 8, 30, 28, kWhite);
    FillRect(l, 13, 11, 19, 25, kRed);
    FillRect(l, 9, 15, 23, 21, kRed);
  });
}

void DrawMakePicks(Canvas& c) {
  Clipboard(c, 5, 1, 27, 30);
  for (int i = 0; i < 3; ++i) {
    const int y = 9 + 7 * i;
    FrameRect(c, 9, y, 13, y + 4, kBlack);
    DrawLine(c, 16, y + 2, 23, y + 2, kDarkGrey);
  }
  CheckMark(c, 9, 10, 7, kRed);
  CheckMark(c, 9, 24, 7, kRed);
}

void DrawPastResults(Canvas& c) {
  // A clock, and an arrow pointing back.
  Outlined(c, [](Canvas& l) { FillEllipse(l, 19, 13, 11, 11, kWhite); });
  for (int t = 0; t < 2; ++t) {
    DrawLine(c, 19 + t, 13, 19 + t, 5, kBlack);
    DrawLine(c, 19, 13 + t, 24, 16 + t, kBlack);
  }
  for (const Point tick : {Point{19, 3}, Point{29, 13}, Point{19, 23}, Point{9, 13}}) {
    Plot(c, tick.x, tick.y, kBlack);
  }
  Outlined(c, [](Canvas& l) {
    FillRect(l, 7, 24, 20, 27, kLightGreen);
    Polygon(l, {{8, 19}, {1, 26}, {8, 32}}, kLightGreen);
  });
}

void DrawPoolManager(Canvas& c) {
  Person(c, 9, 1, kRed);
  Person(c, 24, 1, kGreen);
  Person(c, 16, 9, kBlue);
}

void DrawPower(Canvas& c) {
  Outlined(c, [](Canvas& l) {
    Polygon(l, {{20, 1}, {6, 18}, {15, 18}, {10, 31}, {27, 11}, {18, 11}, {25, 1}}, kYellow);
  });
}

void DrawPrint(Canvas& c) {
  Outlined(c, [](Canvas& l) { FillRect(l, 9, 1, 23, 12, kWhite); });
  for (int y = 4; y <= 10; y += 3) DrawLine(c, 11, y, 21, y, kDarkGrey);
  Outlined(c, [](Canvas& l) {
    FillRect(l, 2, 11, 30, 24, kDarkGrey);
    FillRect(l, 7, 22, 25, 30, kWhite);
  });
  FillRect(c, 6, 15, 26, 16, kBlack);
  Plot(c, 27, 13, kLightGreen);
  for (int y = 25; y <= 29; y += 2) DrawLine(c, 9, y, 23, y, kLightBlue);
}

void DrawProgress(Canvas& c) {
  // A line chart climbing to the right.
  FillRect(c, 2, 2, 3, 29, kBlack);
  FillRect(c, 2, 28, 31, 29, kBlack);
  constexpr std::array<Point, 5> kPoints = {{{5, 24}, {11, 19}, {16, 21}, {22, 12}, {28, 6}}};
  for (std::size_t i = 0; i + 1 < kPoints.size(); ++i) {
    for (int t = 0; t < 2; ++t) {
      DrawLine(c, kPoints[i].x, kPoints[i].y + t, kPoints[i + 1].x, kPoints[i + 1].y + t, kBlue);
    }
  }
  Outlined(c, [](Canvas& l) { Polygon(l, {{24, 3}, {31, 2}, {30, 9}}, kRed); });
}

void DrawSchedule(Canvas& c) {
  // A calendar page.
  Outlined(c, [](Canvas& l) {
    FillRect(l, 2, 4, 30, 29, kWhite);
    FillRect(l, 2, 4, 30, 10, kRed);
  });
  for (int x : {8, 24}) FillRect(c, x, 1, x + 1, 6, kBlack);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      const int x = 5 + 6 * column, y = 13 + 5 * row;
      FillRect(c, x, y, x + 3, y + 2, row == 1 && column == 2 ? kRed : kDarkGrey);
    }
  }
}

void DrawScores(Canvas& c) {
  // A scoreboard with both teams' points.
  Outlined(c, [](Canvas& l) {
    FillRect(l, 1, 3, 31, 21, kBlack);
    FillRect(l, 6, 22, 8, 30, kDarkGrey);
    FillRect(l, 24, 22, 26, 30, kDarkGrey);
  });
  DrawPixelText(c, 3, 6, "21", kYellow);
  DrawPixelText(c, 19, 6, "14", kYellow);
  DrawLine(c, 16, 5, 16, 19, kDarkGrey);
  DrawLine(c, 3, 16, 13, 16, kLightRed);
  DrawLine(c, 19, 16, 29, 16, kLightBlue);
}

void DrawSpreads(Canvas& c) {
  // A football over the points it gives.
  Outlined(c, [](Canvas& l) { FillEllipse(l, 16, 8, 11, 6, kBrown); });
  DrawLine(c, 11, 8, 21, 8, kWhite);
  for (int x = 12; x <= 20; x += 2) DrawLine(c, x, 7, x, 9, kWhite);
  DrawPixelText(c, 4, 19, "+", kRed);
  DrawPixelText(c, 11, 19, "3", kRed);
  DrawGlyph(c, 17, 19, '.', kRed);
  DrawPixelText(c, 23, 19, "5", kRed);
}

void DrawStatistic(Canvas& c) {
  FillRect(c, 2, 2, 3, 29, kBlack);
  FillRect(c, 2, 28, 31, 29, kBlack);
  constexpr std::array<int, 4> kTops = {18, 8, 13, 4};
  constexpr std::array<int, 4> kColours = {kBlue, kRed, kGreen, kMagenta};
  for (int i = 0; i < 4; ++i) {
    const int x = 6 + 6 * i;
    Outlined(c, [&](Canvas& l) { FillRect(l, x, kTops[i], x + 3, 26, kColours[i]); });
  }
}

void DrawRunUpdate(Canvas& c) {
  // A diskette with an arrow bringing its contents in.
  Outlined(c, [](Canvas& l) { Polygon(l, {{1, 4}, {19, 4}, {22, 7}, {22, 28}, {1, 28}}, kBlue); });
  FillRect(c, 5, 4, 16, 11, kWhite);
  FillRect(c, 12, 5, 14, 10, kBlue);
  FillRect(c, 5, 17, 18, 28, kLightCyan);
  Outlined(c, [](Canvas& l) {
    FillRect(l, 26, 3, 29, 17, kLightGreen);
    Polygon(l, {{22, 17}, {33, 17}, {27, 25}}, kLightGreen);
  });
}

void DrawUserResults(Canvas& c) {
  Person(c, 9, 3, kBlue);
  // A cup on a stand.
  Outlined(c, [](Canvas& l) {
    Polygon(l, {{19, 8}, {31, 8}, {29, 15}, {21, 15}}, kYellow);
    FillRect(l, 24, 15, 26, 21, kYellow);
    FillRect(l, 21, 22, 29, 24, kBrown);
  });
}

void DrawUserPicks(Canvas& c) {
  Person(c, 8, 3, kBlue);
  Clipboard(c, 18, 6, 31, 29);
  CheckMark(c, 21, 16, 6, kRed);
  CheckMark(c, 21, 23, 6, kRed);
}

void DrawView(Canvas& c) {
  // An eye.
  Outlined(c, [](Canvas& l) {
    Polygon(l, {{1, 15}, {8, 8}, {16, 6}, {24, 8}, {31, 15}, {24, 22}, {16, 24}, {8, 22}}, kWhite);
  });
  FillEllipse(c, 16, 15, 7, 7, kBlue);
  FillEllipse(c, 16, 15, 3, 3, kBlack);
  FillRect(c, 18, 11, 19, 12, kWhite);
  // Trim the iris to the eye's lids.
  for (int y = 0; y < kIconRows; ++y) {
    for (int x = 0; x < kW; ++x) {
      const bool lid_row = y < 7 || y > 23;
      if (lid_row && (PixelAt(c, x, y) == kBlue || PixelAt(c, x, y) == kBlack))
        Plot(c, x, y, kButton);
    }
  }
}

using PictureFunction = void (*)(Canvas&);

// Image n of the library is row n - 1; the captions are those of the menu.
constexpr std::array<PictureFunction, kMenuPictureCount> kPictures = {
    DrawAdd,              // 1  Add / Member
    DrawAdjust,           // 2  Adjust
    DrawAnalyze,          // 3  Analyze
    DrawComputerPicks,    // 4  Comp Pks
    DrawComputerResults,  // 5  Comp Res
    DrawRemove,           // 6  Remove / Member
    DrawEnter,            // 7  Enter
    DrawExit,             // 8  Exit
    DrawFormula,          // 9  Formula
    DrawCompare,          // 10 Compare
    DrawInjury,           // 11 Injury
    DrawMakePicks,        // 12 Make / Picks
    DrawPastResults,      // 13 Past Res
    DrawPoolManager,      // 14 Pool / Manager
    DrawPower,            // 15 Power
    DrawPrint,            // 16 Print
    DrawProgress,         // 17 Progress
    DrawSchedule,         // 18 Schedule
    DrawScores,           // 19 Scores
    DrawSpreads,          // 20 Spreads
    DrawStatistic,        // 21 Statistic
    DrawRunUpdate,        // 22 Run / Update
    DrawUserResults,      // 23 User Res
    DrawUserPicks,        // 24 User Pks
    DrawView,             // 25 View
};

}  // namespace

std::vector<Canvas> MenuPictures() {
  std::vector<Canvas> pictures;
  pictures.reserve(kPictures.size());
  for (PictureFunction draw : kPictures) {
    Canvas picture = MakeCanvas(kW, kIconRows, kButton);
    draw(picture);
    pictures.push_back(std::move(picture));
  }
  return pictures;
}
