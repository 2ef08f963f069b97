#pragma once
// The program's own icon: the football of the message box symbols on a
// transparent ground. The desktop's icon files (dist/, drawn at build time)
// and the window's icon are both made here, so they are one picture.

#include <cstdint>
#include <vector>

// The size of the icon the window shows in a task bar: twice the picture's
// 32 rows, one of the sizes the desktop's icon files come in.
inline constexpr int kWindowIconSize = 64;

// The icon as size x size RGBA pixels (8 bits a channel, alpha not
// premultiplied), rows from the top. Each pixel is the area average of the
// picture's pixels it covers, so whole multiples of the picture stay crisp
// and other sizes stay smooth. Sizes from 8 to 1024.
std::vector<std::uint8_t> DrawAppIcon(int size);
