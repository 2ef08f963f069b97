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
};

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

void CollectStrokeText(const StrokeStyle& style, int left, int top, std::string_view text,
                       std::vector<std::uint32_t>& offsets) {
  int pen = left;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const StrokeGlyph* glyph = GlyphOf(*style.data, c);
    if (glyph == nullptr) continue;
    bool have_previous = false;
    int previous_x = 0;
    int previous_y = 0;
    for (int i = 0; i < glyph->count; ++i) {
      const StrokePoint& point = style.data->points[glyph->first + i];
      if (point.x == kStrokePenUp) {
        have_previous = false;
        continue;
      }
      const int x = pen + RoundHalfUp((point.x - glyph->left) * style.unit_x);
      const int row = RoundHalfUp((point.y - style.data->top) * style.unit_y);
      const int y = top + std::clamp(row, 0, style.height);
      if (have_previous) {
        CollectLinePixels(previous_x, previous_y, x, y, 0xFFFF, offsets);
      } else {
        AddIfOnScreen(x, y, offsets);
      }
      previous_x = x;
      previous_y = y;
      have_previous = true;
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
  text.horizontal = std::clamp(horizontal, 0, 2);
  text.vertical = std::clamp(vertical, 0, 2);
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
    if (settings.vertical == 1) top = y - height / 2;
    CollectStrokeText(CurrentStrokeStyle(*scale, settings), left, top, text, offsets);
  } else {
    int top = y;
    if (settings.vertical == BottomText) top = y - height + 1;
    if (settings.vertical == 1) top = y - height / 2;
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
