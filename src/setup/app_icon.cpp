/*
 * Turns one palette picture into a square RGBA icon of the requested size. SquareIcon makes the
 * ground transparent, centres what is drawn and passes the side back by reference; Resample then
 * averages areas of that square into bytes. Colours stay premultiplied doubles between the two, so
 * transparent pixels add no colour to an average.
 */
#include "setup/app_icon.h"

#include <algorithm>
#include <cstddef>

#include "setup/pictures.h"

namespace {

constexpr int kFootballSymbol = 2;  // image 3 of general.lib
constexpr int kGround = 7;          // the light grey the symbols are drawn on

struct Rgba {
  double red = 0, green = 0, blue = 0, alpha = 0;  // red..blue premultiplied
};

// The symbol's drawn pixels centred in a square of at least the picture's
// 32 rows (so that 64, 128 and 256 are whole multiples) with a margin of at
// least one pixel, as premultiplied colours.
std::vector<Rgba> SquareIcon(const Canvas& picture, int& side) {
  // The bounds start inverted so the first drawn pixel sets all four; if nothing is drawn, the
  // copy loops don't run and the square stays transparent.
  int left = picture.width, right = -1, top = picture.height, bottom = -1;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (PixelAt(picture, x, y) == kGround) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  side = std::max({right - left + 1 + 2, bottom - top + 1 + 2, kIconRows});
  std::vector<Rgba> square(static_cast<std::size_t>(side * side));
  // Subtracting left maps picture columns straight to the square: 20 columns from column 5 in a
  // side of 32 give 6 - 5 = 1.
  const int offset_x = (side - (right - left + 1)) / 2 - left;
  const int offset_y = (side - (bottom - top + 1)) / 2 - top;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const int colour = PixelAt(picture, x, y);
      if (colour == kGround) continue;
      const Rgb63 rgb = kPicturePalette[static_cast<std::size_t>(colour)];
      square[static_cast<std::size_t>((y + offset_y) * side + x + offset_x)] = {
          rgb.red / 63.0, rgb.green / 63.0, rgb.blue / 63.0, 1.0};
    }
  }
  return square;
}

std::vector<std::uint8_t> Resample(const std::vector<Rgba>& source, int side, int size) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size * size * 4));
  const double step = static_cast<double>(side) / size;
  for (int oy = 0; oy < size; ++oy) {
    for (int ox = 0; ox < size; ++ox) {
      Rgba sum;
      const double x0 = ox * step, x1 = x0 + step, y0 = oy * step, y1 = y0 + step;
      // Weights are overlaps: from side 32 to size 48, output pixel 1 spans 0.67 to 1.33 and takes
      // a third each of source pixels 0 and 1. The side check stops rounding in y1 from reading
      // past the edge.
      for (int sy = static_cast<int>(y0); sy < side && sy < y1; ++sy) {
        const double h = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
        for (int sx = static_cast<int>(x0); sx < side && sx < x1; ++sx) {
          const double w = std::min<double>(sx + 1, x1) - std::max<double>(sx, x0);
          const Rgba& p = source[static_cast<std::size_t>(sy * side + sx)];
          sum.red += p.red * w * h;
          sum.green += p.green * w * h;
          sum.blue += p.blue * w * h;
          sum.alpha += p.alpha * w * h;
        }
      }
      const double area = step * step;
      const double alpha = sum.alpha / area;
      std::uint8_t* out = &rgba[static_cast<std::size_t>((oy * size + ox) * 4)];
      const auto channel = [&](double premultiplied) {
        // Dividing by the alpha sum undoes the premultiplication, so a half-covered red pixel
        // stays full red with alpha 128; zero alpha would divide by zero.
        return static_cast<std::uint8_t>(alpha > 0 ? premultiplied / sum.alpha * 255.0 + 0.5 : 0);
      };
      out[0] = channel(sum.red);
      out[1] = channel(sum.green);
      out[2] = channel(sum.blue);
      out[3] = static_cast<std::uint8_t>(alpha * 255.0 + 0.5);
    }
  }
  return rgba;
}

}  // namespace

std::vector<std::uint8_t> DrawAppIcon(int size) {
  int side = 0;
  const std::vector<Rgba> icon = SquareIcon(GeneralSymbols().at(kFootballSymbol), side);
  return Resample(icon, side, size);
}
