#pragma once
// Shared between the drawing files of the platform folder and its tests.

#include <cstdint>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/graphics.h"

// The drawing state in force (colour, styles, write mode, pen).
GraphicsState& CurrentGraphicsState();

// Writes each pixel of `offsets` (y * kScreenWidth + x, already clipped to
// the screen; callers clip) once in `colour` by `write_mode`: CopyPut sets
// it, XORPut flips its bits. Duplicates are removed first, so a shape
// drawn twice in XORPut leaves the screen as it was.
void WritePixelSet(std::vector<std::uint32_t>& offsets, int colour, int write_mode);

// Adds the pixels of the line from (x1, y1) to (x2, y2), one pixel wide,
// clipped to the screen; `pattern` selects the drawn pixels (bit 15 first,
// repeating every 16 pixels).
void CollectLinePixels(int x1, int y1, int x2, int y2, unsigned pattern,
                       std::vector<std::uint32_t>& offsets);
