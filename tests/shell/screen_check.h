#pragma once
// Checks on screen shots: whether a text in a given style and colour stands
// at a given place, by drawing the same text into the in-memory screen and
// comparing the two pixel by pixel over the text's box.

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/test_support.h"  // RgbImage, ReadPng, StandardRgb

enum class TextStyle {
  Standard,     // small font 7/6 x 5/4 (screens, message boxes)
  Tall,         // small font 7/6 x 5/3 (help line, week selector)
  MenuBar,      // small font 6/7 x 5/3
  Triplex,      // triplex, character size 1
  TriplexHalf,  // triplex 1/2 x 1/2
  TriplexFull,  // triplex 2/2 x 2/2
  Bitmap,       // the 8 x 8 bitmap font
};

struct TextCheck {
  int mismatches = 0;   // pixels whose "is text colour" differs
  int text_pixels = 0;  // pixels the reference text sets
};

// Compares the box of `text` drawn at (x, y) with left/top justification.
TextCheck CompareText(const RgbImage& shot, int x, int y, std::string_view text, int colour,
                      TextStyle style);

// True when the text is there exactly (and has pixels at all).
bool TextAt(const RgbImage& shot, int x, int y, std::string_view text, int colour, TextStyle style);

// The palette colour (0..15) of a pixel of a standard-palette shot, or -1.
int ColourAt(const RgbImage& shot, int x, int y);
