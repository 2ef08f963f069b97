#pragma once
// A 5 x 7 pixel font for the lettering of the installer's pictures:
// emblems on helmets, figures on the scoreboard, the title's subtitle.

#include <string_view>

#include "setup/canvas.h"

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;

// Draws one character with its top-left at (x, y), each font pixel a
// scale x scale block. Lower-case letters draw as capitals; a character
// the font lacks draws nothing.
void DrawGlyph(Canvas& canvas, int x, int y, char c, int colour, int scale = 1);
// Draws a line of text, `spacing` font pixels between characters.
void DrawPixelText(Canvas& canvas, int x, int y, std::string_view text, int colour, int scale = 1,
                   int spacing = 1);
// Width in canvas pixels of the text as DrawPixelText draws it.
int PixelTextWidth(std::string_view text, int scale = 1, int spacing = 1);
