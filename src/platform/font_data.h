#pragma once
// The built-in fonts, generated at build time from the installed font files
// (see tools/font_embed). Internal to the platform folder.

#include <cstdint>

// One vertex of a stroked glyph in font units, y downwards. A point whose x
// is kStrokePenUp lifts the pen: the next point starts a new stroke.
struct StrokePoint {
  std::int8_t x = 0;
  std::int8_t y = 0;
};
constexpr int kStrokePenUp = -128;

struct StrokeGlyph {
  std::int8_t left = 0;     // the glyph's origin, in font units
  std::int8_t right = 0;    // right - left is the advance
  std::uint16_t first = 0;  // index of its first point
  std::uint16_t count = 0;
};

struct StrokeFontData {
  const StrokeGlyph* glyphs = nullptr;
  int glyph_count = 0;
  int first_char = 0;
  const StrokePoint* points = nullptr;
  int top = 0;     // highest ink of any glyph, in font units
  int bottom = 0;  // lowest ink of any glyph
};

extern const StrokeFontData kTriplexFontData;
extern const StrokeFontData kSmallFontData;
// 8 x 8 bitmaps indexed by Latin-1 code point; row 0 on top, bit 7 leftmost.
extern const std::uint8_t kBitmapFont8x8[256][8];
