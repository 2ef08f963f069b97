#pragma once
// The program's own 16-colour palette on the 0..63 scale: the screen opens
// with it, the toolkit sets it again after the title picture, and the
// installer draws its pictures for it. The two greys are lighter than the
// usual ones: panels use them for their surface and shadow edges.

#include <array>

#include "platform/framebuffer.h"

inline constexpr std::array<Rgb63, 16> kStandardPalette = {{
    {0, 0, 0},     // 0 black
    {0, 0, 43},    // 1 blue
    {0, 43, 0},    // 2 green
    {0, 43, 43},   // 3 cyan
    {43, 0, 0},    // 4 red
    {43, 0, 43},   // 5 magenta
    {43, 23, 0},   // 6 brown
    {53, 53, 53},  // 7 light grey
    {43, 43, 43},  // 8 dark grey
    {0, 0, 63},    // 9 light blue
    {0, 63, 0},    // 10 light green
    {0, 63, 63},   // 11 light cyan
    {63, 0, 0},    // 12 light red
    {63, 0, 63},   // 13 light magenta
    {63, 63, 0},   // 14 yellow
    {63, 63, 63},  // 15 white
}};
