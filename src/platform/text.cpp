// Text: the 8 x 8 bitmap font and the two stroked fonts, their metrics and
// drawing.
//
// Stroked fonts are scaled from font units to pixels by a factor per axis:
// the font's own factor at 1/1, times the user scale (SetUserCharSize) or
// the factor of the character size. Every character's advance is rounded to
// whole pixels on its own, so a text drawn at once and the same text drawn
// character by character at pens moved by TextWidth land on the same pixels.
//
// Vertically, TextHeight h spans the font's whole ink (top of the brackets
// to the bottom of the descenders). With TopText at (x, y) that span is put
// on rows y + h / 4 .. y + h / 4 + h; other code erases text with exactly
// that box.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/font_data.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/graphics_internal.h"

namespace {

struct StrokeFontScale {
  const StrokeFontData* data = nullptr;
  double height_px = 0;  // TextHeight at 1/1, before rounding
  double unit_x = 0;     // pixels per font unit across at 1/1
};

// Small: at most 7 pixels a character at 7/6 wide (the message box allows 7
// and starts its text 8 pixels in) and 10 to 11 pixels high at
// 5/4. Triplex: 22 pixels high at 1/1, in the design's own proportions.
const StrokeFontScale kSmallScale = {&kSmallFontData, 8.4, 0.29};
const StrokeFontScale kTriplexScale = {&kTriplexFontData, 22.0, 22.0 / 32.0};

// Character sizes 1..10 of the stroked fonts, relative to 1/1.
constexpr double kCharSizeFactor[10] = {0.6,       2.0 / 3.0, 0.75, 1.0, 4.0 / 3.0,
                                        5.0 / 3.0, 2.0,       2.5,  3.0, 4.0};

constexpr int kBitmapCell = 8;

int RoundHalfUp(double value) {
  return static_cast<int>(std::floor(value + 0.5 + 1e-9));
}

const StrokeFontScale* StrokeScaleOf(int font) {
  if (font == TriplexFont) return &kTriplexScale;
  if (font == SmallFont) return &kSmallScale;
  return nullptr;
}

// The scale of the current style, relative to 1/1, for each axis.
void StyleFactors(const TextSettings& text, double& factor_x, double& factor_y) {
  if (text.char_size == UserCharSize) {
    factor_x = text.div_x > 0 ? static_cast<double>(text.mult_x) / text.div_x : 1.0;
    factor_y = text.div_y > 0 ? static_cast<double>(text.mult_y) / text.div_y : 1.0;
    return;
  }
  const int size = std::clamp(text.char_size, 1, 10);
  factor_x = factor_y = kCharSizeFactor[size - 1];
}

int BitmapSize(const TextSettings& text) {
  return text.char_size == UserCharSize ? 1 : std::clamp(text.char_size, 1, 10);
}

const StrokeGlyph* GlyphOf(const StrokeFontData& data, unsigned char c) {
  const int index = static_cast<int>(c) - data.first_char;
  if (index < 0 || index >= data.glyph_count || c == 127) return nullptr;
  return &data.glyphs[index];
}

struct StrokeStyle {
  const StrokeFontData* data = nullptr;
  double unit_x = 0;  // pixels per font unit
  double unit_y = 0;
  int height = 0;  // TextHeight
  // The rows of the lower-case letters: the top of "x" is moved onto a
  // pixel's centre (by less than half a pixel), so that the bars and
  // counters of "e", "a" and "s" just below it land on rows of their own at
  // every size. The font's top, the baseline (the bottom of "x") and the
  // descenders stay where the scale puts them; rows in between follow.
  double x_top = 0;  // font units
  double baseline = 0;
  double x_top_row = 0;  // pixels below the text's top
};

// The highest and the lowest ink of the font's "x", in font units.
void XBounds(const StrokeFontData& data, double& top, double& bottom) {
  top = data.top;
  bottom = data.bottom;
  const int index = 'x' - data.first_char;
  if (index < 0 || index >= data.glyph_count) return;
  const StrokeGlyph& glyph = data.glyphs[index];
  int low = data.bottom, high = data.top;
  for (int i = 0; i < glyph.count; ++i) {
    const StrokePoint& point = data.points[glyph.first + i];
    if (point.x == kStrokePenUp) continue;
    low = std::min(low, static_cast<int>(point.y));
    high = std::max(high, static_cast<int>(point.y));
  }
  if (low < high) {
    top = low;
    bottom = high;
  }
}

// The row of font height y, in pixels below the text's top.
double StrokeRow(const StrokeStyle& style, double y) {
  const double font_top = style.data->top;
  const double plain = (y - font_top) * style.unit_y;
  if (y >= style.baseline || style.baseline <= style.x_top) return plain;
  const double baseline_row = (style.baseline - font_top) * style.unit_y;
  if (y <= style.x_top) {
    const double span = style.x_top - font_top;
    return span > 0 ? (y - font_top) / span * style.x_top_row : style.x_top_row;
  }
  return style.x_top_row +
         (y - style.x_top) / (style.baseline - style.x_top) * (baseline_row - style.x_top_row);
}

StrokeStyle CurrentStrokeStyle(const StrokeFontScale& scale, const TextSettings& text) {
  double factor_x = 1;
  double factor_y = 1;
  StyleFactors(text, factor_x, factor_y);
  StrokeStyle style;
  style.data = scale.data;
  const double height = scale.height_px * factor_y;
  style.height = RoundHalfUp(height);
  const int units_high = scale.data->bottom - scale.data->top;
  style.unit_y = units_high > 0 ? height / units_high : 0;
  style.unit_x = scale.unit_x * factor_x;
  XBounds(*scale.data, style.x_top, style.baseline);
  style.x_top_row = RoundHalfUp((style.x_top - scale.data->top) * style.unit_y);
  return style;
}

int StrokeAdvance(const StrokeStyle& style, unsigned char c) {
  const StrokeGlyph* glyph = GlyphOf(*style.data, c);
  if (glyph == nullptr) return 0;
  return RoundHalfUp((glyph->right - glyph->left) * style.unit_x);
}

void AddIfOnScreen(int x, int y, std::vector<std::uint32_t>& offsets) {
  if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) {
    offsets.push_back(static_cast<std::uint32_t>(y * kScreenWidth + x));
  }
}

struct StrokePixel {
  int x = 0;
  int y = 0;
  bool kept = false;  // an end of the stroke or a sharp corner of the design
};

// Appends one segment between points in exact pixel coordinates (a pixel's
// centre at whole numbers): along its longer axis every pixel it crosses
// takes the row (or column) the segment has at that pixel's centre.
void AddStrokeSegment(double x1, double y1, double x2, double y2,
                      std::vector<StrokePixel>& pixels) {
  const auto add = [&](int x, int y) {
    if (!pixels.empty() && pixels.back().x == x && pixels.back().y == y) return;
    pixels.push_back({.x = x, .y = y});
  };
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const bool across = std::abs(dx) >= std::abs(dy);
  const double from = across ? x1 : y1;
  const double to = across ? x2 : y2;
  const int first = RoundHalfUp(from);
  const int last = RoundHalfUp(to);
  const int step = last >= first ? 1 : -1;
  for (int i = first;; i += step) {
    const double t = to == from ? 0 : std::clamp((i - from) / (to - from), 0.0, 1.0);
    if (across) {
      add(i, RoundHalfUp(y1 + t * dy));
    } else {
      add(RoundHalfUp(x1 + t * dx), i);
    }
    if (i == last) break;
  }
}

// A turn sharper than this (between a stroke's segments, in the design's
// own units) is a corner of the letter, not a step along a curve.
constexpr double kSharpTurnCosine = 0.3;  // about 73 degrees

// Puts one stroke on the pixel grid. Where a curve of the design turns, the
// pixel at the turn can make an L with its neighbours and fill the corner of
// a small round letter, so that "o", "a" and "e" all come out as boxes; such
// a pixel is left out when its neighbours touch without it. The ends of the
// strokes and the sharp corners of the design stay, so a stem (the right
// side of "a") keeps its square ends while a bowl is round.
void CollectStroke(std::span<const StrokePoint> points, const StrokeStyle& style, int pen,
                   int glyph_left, int top, std::vector<std::uint32_t>& offsets) {
  // Point i in exact pixel coordinates.
  const auto x_of = [&](std::size_t i) { return pen + (points[i].x - glyph_left) * style.unit_x; };
  const auto y_of = [&](std::size_t i) {
    return top + std::clamp(StrokeRow(style, points[i].y), 0.0, static_cast<double>(style.height));
  };
  std::vector<StrokePixel> pixels;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i == 0) {
      pixels.push_back({.x = RoundHalfUp(x_of(0)), .y = RoundHalfUp(y_of(0)), .kept = true});
    } else {
      AddStrokeSegment(x_of(i - 1), y_of(i - 1), x_of(i), y_of(i), pixels);
    }
    bool sharp = i == 0 || i + 1 == points.size();
    if (!sharp) {
      const double ax = points[i].x - points[i - 1].x, ay = points[i].y - points[i - 1].y;
      const double bx = points[i + 1].x - points[i].x, by = points[i + 1].y - points[i].y;
      const double lengths = std::hypot(ax, ay) * std::hypot(bx, by);
      sharp = lengths > 0 && (ax * bx + ay * by) / lengths < kSharpTurnCosine;
    }
    if (sharp) pixels.back().kept = true;
  }
  std::vector<StrokePixel> thinned;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (!pixels[i].kept && !thinned.empty() && i + 1 < pixels.size()) {
      const StrokePixel& before = thinned.back();
      const StrokePixel& after = pixels[i + 1];
      const bool touch = std::abs(before.x - after.x) <= 1 && std::abs(before.y - after.y) <= 1;
      if (touch) continue;
    }
    thinned.push_back(pixels[i]);
  }
  for (const StrokePixel& pixel : thinned) AddIfOnScreen(pixel.x, pixel.y, offsets);
}

void CollectStrokeText(const StrokeStyle& style, int left, int top, std::string_view text,
                       std::vector<std::uint32_t>& offsets) {
  int pen = left;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const StrokeGlyph* glyph = GlyphOf(*style.data, c);
    if (glyph == nullptr) continue;
    const StrokePoint* points = style.data->points + glyph->first;
    int start = 0;
    for (int i = 0; i <= glyph->count; ++i) {
      if (i < glyph->count && points[i].x != kStrokePenUp) continue;
      if (i > start) {
        CollectStroke(
            std::span<const StrokePoint>(points + start, static_cast<std::size_t>(i - start)),
            style, pen, glyph->left, top, offsets);
      }
      start = i + 1;
    }
    pen += StrokeAdvance(style, c);
  }
}

void CollectBitmapText(int size, int left, int top, std::string_view text,
                       std::vector<std::uint32_t>& offsets) {
  int pen = left;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    for (int row = 0; row < kBitmapCell; ++row) {
      const std::uint8_t bits = kBitmapFont8x8[c][row];
      for (int column = 0; column < kBitmapCell; ++column) {
        if ((bits & (0x80 >> column)) == 0) continue;
        for (int dy = 0; dy < size; ++dy) {
          for (int dx = 0; dx < size; ++dx) {
            AddIfOnScreen(pen + column * size + dx, top + row * size + dy, offsets);
          }
        }
      }
    }
    pen += kBitmapCell * size;
  }
}

}  // namespace

void SetTextStyle(int font, int direction, int char_size) {
  TextSettings& text = CurrentGraphicsState().text;
  text.font = (font == TriplexFont || font == SmallFont) ? font : DefaultFont;
  text.direction = direction;
  text.char_size = char_size == UserCharSize ? UserCharSize : std::clamp(char_size, 1, 10);
}

void SetUserCharSize(int mult_x, int div_x, int mult_y, int div_y) {
  TextSettings& text = CurrentGraphicsState().text;
  // A zero or negative factor would make text vanish or draw backwards;
  // such a scale is taken as 1.
  const bool x_ok = mult_x > 0 && div_x > 0;
  const bool y_ok = mult_y > 0 && div_y > 0;
  text.mult_x = x_ok ? mult_x : 1;
  text.div_x = x_ok ? div_x : 1;
  text.mult_y = y_ok ? mult_y : 1;
  text.div_y = y_ok ? div_y : 1;
  text.char_size = UserCharSize;
}

void SetTextJustify(int horizontal, int vertical) {
  TextSettings& text = CurrentGraphicsState().text;
  text.horizontal = std::clamp<int>(horizontal, LeftText, RightText);
  text.vertical = std::clamp<int>(vertical, BottomText, TopText);
}

TextSettings GetTextSettings() {
  return CurrentGraphicsState().text;
}

int TextWidth(std::string_view text) {
  const TextSettings& settings = CurrentGraphicsState().text;
  const StrokeFontScale* scale = StrokeScaleOf(settings.font);
  if (scale == nullptr) {
    return static_cast<int>(text.size()) * kBitmapCell * BitmapSize(settings);
  }
  const StrokeStyle style = CurrentStrokeStyle(*scale, settings);
  int width = 0;
  for (char c : text) width += StrokeAdvance(style, static_cast<unsigned char>(c));
  return width;
}

int TextHeight(std::string_view /*text*/) {
  const TextSettings& settings = CurrentGraphicsState().text;
  const StrokeFontScale* scale = StrokeScaleOf(settings.font);
  if (scale == nullptr) return kBitmapCell * BitmapSize(settings);
  return CurrentStrokeStyle(*scale, settings).height;
}

void OutTextXY(int x, int y, std::string_view text) {
  if (text.empty()) return;
  const GraphicsState& state = CurrentGraphicsState();
  const TextSettings& settings = state.text;
  const int width = TextWidth(text);
  const int height = TextHeight(text);
  int left = x;
  if (settings.horizontal == CenterText) left = x - width / 2;
  if (settings.horizontal == RightText) left = x - width;

  std::vector<std::uint32_t> offsets;
  const StrokeFontScale* scale = StrokeScaleOf(settings.font);
  if (scale != nullptr) {
    int top = y + height / 4;
    if (settings.vertical == BottomText) top = y - height;
    if (settings.vertical == VCenterText) top = y - height / 2;
    CollectStrokeText(CurrentStrokeStyle(*scale, settings), left, top, text, offsets);
  } else {
    int top = y;
    if (settings.vertical == BottomText) top = y - height + 1;
    if (settings.vertical == VCenterText) top = y - height / 2;
    CollectBitmapText(BitmapSize(settings), left, top, text, offsets);
  }
  if (offsets.empty()) return;
  WritePixelSet(offsets, state.colour, state.write_mode);
}

void OutText(std::string_view text) {
  GraphicsState& state = CurrentGraphicsState();
  OutTextXY(state.pen_x, state.pen_y, text);
  if (state.text.horizontal == LeftText) state.pen_x += TextWidth(text);
}

void MoveTo(int x, int y) {
  CurrentGraphicsState().pen_x = x;
  CurrentGraphicsState().pen_y = y;
}

int GetX() {
  return CurrentGraphicsState().pen_x;
}
int GetY() {
  return CurrentGraphicsState().pen_y;
}
