/*
 * Draws shapes into a row-major array of palette indices and turns the result into text. Drawing
 * goes through Plot, which clips to the canvas and keeps the low four bits of a colour; only
 * MakeCanvas and MirrorHorizontally write the pixels directly. Neighbour tests and copies read
 * through PixelAt, whose -1 outside the canvas matches no palette index. The outline functions
 * compare against a copy taken before they paint, so their result does not depend on scan order.
 */
#include "setup/canvas.h"

#include <algorithm>
#include <cstdlib>

Canvas MakeCanvas(int width, int height, int background) {
  Canvas canvas;
  canvas.width = width;
  canvas.height = height;
  canvas.pixels.assign(static_cast<std::size_t>(width) * height,
                       static_cast<std::uint8_t>(background & 15));
  return canvas;
}

void Plot(Canvas& canvas, int x, int y, int colour) {
  // Testing the index alone would not do: x equal to the width would land on the first pixel of
  // the next row.
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
  canvas.pixels[static_cast<std::size_t>(y) * canvas.width + x] =
      static_cast<std::uint8_t>(colour & 15);
}

int PixelAt(const Canvas& canvas, int x, int y) {
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return -1;
  return canvas.pixels[static_cast<std::size_t>(y) * canvas.width + x];
}

void FillRect(Canvas& canvas, int x1, int y1, int x2, int y2, int colour) {
  // Corners may come in any order; without the swaps a reversed pair would leave the loops empty
  // and draw nothing.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) Plot(canvas, x, y, colour);
  }
}

void FrameRect(Canvas& canvas, int x1, int y1, int x2, int y2, int colour) {
  DrawLine(canvas, x1, y1, x2, y1, colour);
  DrawLine(canvas, x1, y2, x2, y2, colour);
  DrawLine(canvas, x1, y1, x1, y2, colour);
  DrawLine(canvas, x2, y1, x2, y2, colour);
}

// Bresenham's line with one error term for all directions; dy is kept negative so both tests share
// it. From (0, 0) to (3, 1) the error starts at 2 and the pixels are (0, 0), (1, 0), (2, 1) and
// (3, 1).
void DrawLine(Canvas& canvas, int x1, int y1, int x2, int y2, int colour) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int step_x = x1 < x2 ? 1 : -1;
  const int step_y = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  while (true) {
    Plot(canvas, x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    // Taken once before either step, so both tests judge the same error and a diagonal move can
    // change x and y together.
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x1 += step_x;
    }
    if (doubled <= dx) {
      error += dx;
      y1 += step_y;
    }
  }
}

// A pixel (x, y) is inside when (x - cx)^2 ry^2 + (y - cy)^2 rx^2 does not
// exceed rx^2 ry^2, measured at the pixel's centre offset by half a pixel
// in doubled coordinates, so that small ellipses come out round.
static bool InsideEllipse(int dx, int dy, int rx, int ry) {
  // This is (2rx + 1)^2 - 1, the doubled radius widened by half a pixel. With both radii 2 it is
  // 24: offset (2, 1) gives 480 against 576 and is inside, (2, 2) gives 768 and is outside.
  const long long rx2 = 4LL * rx * rx + 4LL * rx;
  const long long ry2 = 4LL * ry * ry + 4LL * ry;
  return 4LL * dx * dx * ry2 + 4LL * dy * dy * rx2 <= rx2 * ry2;
}

void FillEllipse(Canvas& canvas, int cx, int cy, int rx, int ry, int colour) {
  for (int dy = -ry; dy <= ry; ++dy) {
    for (int dx = -rx; dx <= rx; ++dx) {
      if (InsideEllipse(dx, dy, rx, ry)) Plot(canvas, cx + dx, cy + dy, colour);
    }
  }
}

void FrameEllipse(Canvas& canvas, int cx, int cy, int rx, int ry, int colour) {
  for (int dy = -ry; dy <= ry; ++dy) {
    for (int dx = -rx; dx <= rx; ++dx) {
      if (!InsideEllipse(dx, dy, rx, ry)) continue;
      // A pixel is on the edge when one of its four neighbours falls outside the ellipse. The
      // canvas border plays no part, so an ellipse cut off by it gets no line along the cut.
      const bool edge = !InsideEllipse(dx - 1, dy, rx, ry) || !InsideEllipse(dx + 1, dy, rx, ry) ||
                        !InsideEllipse(dx, dy - 1, rx, ry) || !InsideEllipse(dx, dy + 1, rx, ry);
      if (edge) Plot(canvas, cx + dx, cy + dy, colour);
    }
  }
}

void FillPolygon(Canvas& canvas, std::span<const Point> points, int colour) {
  if (points.size() < 3) return;
  int top = points[0].y, bottom = points[0].y;
  for (const Point& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  std::vector<int> crossings;
  for (int y = top; y <= bottom; ++y) {
    // Work in doubled coordinates so the scanline passes through pixel
    // centres and never exactly through a vertex.
    const long long scan = 2LL * y + 1;
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Point a = points[i];
      const Point b = points[(i + 1) % points.size()];
      const long long ay = 2LL * a.y, by = 2LL * b.y;
      // Doubled vertices are even and the scanline is odd, so they are never equal. Horizontal
      // edges have both ends on one side and are skipped here, which also keeps den from being
      // zero.
      if ((ay <= scan) == (by <= scan)) continue;
      // x at the crossing, doubled, rounded towards minus infinity.
      const long long num = (2LL * a.x) * (by - scan) + (2LL * b.x) * (scan - ay);
      const long long den = by - ay;
      long long x2 = num / den;
      // Division truncates towards zero, so an inexact negative quotient is lowered by one: -3 / 2
      // gives -1 and becomes -2.
      if ((num % den != 0) && ((num < 0) != (den < 0))) --x2;
      crossings.push_back(static_cast<int>(x2));
    }
    std::sort(crossings.begin(), crossings.end());
    // A closed outline crosses a scanline an even number of times, so sorted crossings pair up as
    // the left and right ends of inside spans. A square from (0, 0) to (4, 4) crosses at 0 and 8,
    // which fills pixels 0 to 3.
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Pixel x is inside when its doubled centre 2x + 1 lies between.
      for (int x = 0; x < canvas.width; ++x) {
        const int centre = 2 * x + 1;
        if (centre >= crossings[i] && centre < crossings[i + 1]) Plot(canvas, x, y, colour);
      }
    }
  }
}

void OutlineShape(Canvas& canvas, int shape_colour, int background, int outline_colour) {
  // Without the copy, an outline in the shape's own colour would count as shape for the pixels
  // after it and spread across the background.
  const Canvas before = canvas;
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      if (PixelAt(before, x, y) != background) continue;
      if (PixelAt(before, x - 1, y) == shape_colour || PixelAt(before, x + 1, y) == shape_colour ||
          PixelAt(before, x, y - 1) == shape_colour || PixelAt(before, x, y + 1) == shape_colour) {
        Plot(canvas, x, y, outline_colour);
      }
    }
  }
}

void OutlineAll(Canvas& canvas, int background, int outline_colour) {
  const Canvas before = canvas;
  const auto is_ink = [&](int x, int y) {
    const int pixel = PixelAt(before, x, y);
    // The test for -1 keeps the outside of the canvas from counting as ink, which would draw a
    // line along its border.
    return pixel >= 0 && pixel != background;
  };
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      if (PixelAt(before, x, y) != background) continue;
      if (is_ink(x - 1, y) || is_ink(x + 1, y) || is_ink(x, y - 1) || is_ink(x, y + 1)) {
        Plot(canvas, x, y, outline_colour);
      }
    }
  }
}

void MirrorHorizontally(Canvas& canvas) {
  for (int y = 0; y < canvas.height; ++y) {
    auto row = canvas.pixels.begin() + static_cast<std::ptrdiff_t>(y) * canvas.width;
    std::reverse(row, row + canvas.width);
  }
}

// Pixels are copied one by one without a snapshot, so source and target should be different
// canvases: overlapping copies within one would read pixels already overwritten.
void Blit(Canvas& target, const Canvas& source, int x, int y) {
  for (int row = 0; row < source.height; ++row) {
    for (int column = 0; column < source.width; ++column) {
      Plot(target, x + column, y + row, PixelAt(source, column, row));
    }
  }
}

void BlitOver(Canvas& target, const Canvas& source, int x, int y, int transparent) {
  for (int row = 0; row < source.height; ++row) {
    for (int column = 0; column < source.width; ++column) {
      const int pixel = PixelAt(source, column, row);
      // A transparent value of -1 skips nothing, since stored pixels are never negative.
      if (pixel != transparent) Plot(target, x + column, y + row, pixel);
    }
  }
}

std::vector<std::string> ToIconLines(const Canvas& canvas) {
  static constexpr std::string_view kDigits = "0123456789abcdef";
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(canvas.height));
  for (int y = 0; y < canvas.height; ++y) {
    std::string line;
    line.reserve(static_cast<std::size_t>(canvas.width));
    // The mask keeps the index within the sixteen digits; palette index 10 becomes "a".
    for (int x = 0; x < canvas.width; ++x) line.push_back(kDigits[PixelAt(canvas, x, y) & 15]);
    lines.push_back(std::move(line));
  }
  return lines;
}
