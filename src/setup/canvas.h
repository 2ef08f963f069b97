#pragma once
// A small paletted drawing surface for the pictures the installer ships:
// icon library images and the title picture. Every primitive clips to the
// canvas, so a shape may reach past an edge. Coordinates are pixels, x to
// the right and y downwards, both end points inclusive.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row-major palette indices 0..15
};

struct Point {
  int x = 0;
  int y = 0;
};

Canvas MakeCanvas(int width, int height, int background);

void Plot(Canvas& canvas, int x, int y, int colour);
int PixelAt(const Canvas& canvas, int x, int y);  // -1 outside the canvas
void FillRect(Canvas& canvas, int x1, int y1, int x2, int y2, int colour);
void FrameRect(Canvas& canvas, int x1, int y1, int x2, int y2, int colour);
void DrawLine(Canvas& canvas, int x1, int y1, int x2, int y2, int colour);
// Ellipse centred on (cx, cy) with radii rx, ry; integer arithmetic only, so
// the result is the same on every machine.
void FillEllipse(Canvas& canvas, int cx, int cy, int rx, int ry, int colour);
void FrameEllipse(Canvas& canvas, int cx, int cy, int rx, int ry, int colour);
// Even-odd scanline fill; a pixel is inside when its centre is.
void FillPolygon(Canvas& canvas, std::span<const Point> points, int colour);
// Paints every background pixel that touches (4-neighbour) a pixel of
// shape_colour in outline_colour: a one-pixel outline around a shape.
void OutlineShape(Canvas& canvas, int shape_colour, int background, int outline_colour);
// Paints every background pixel that touches (4-neighbour) any other colour
// in outline_colour.
void OutlineAll(Canvas& canvas, int background, int outline_colour);
// Mirrors the canvas left to right.
void MirrorHorizontally(Canvas& canvas);
// Copies `source` into `target` with its top-left at (x, y), clipped.
void Blit(Canvas& target, const Canvas& source, int x, int y);

// The same, leaving the target alone where the source has `transparent`.
void BlitOver(Canvas& target, const Canvas& source, int x, int y, int transparent);

// Icon library text: one line per pixel row, "0"-"9" and "a"-"f".
std::vector<std::string> ToIconLines(const Canvas& canvas);
