#pragma once
// Saving the screen as a PNG image, for script shots, tests and tools.

#include <string>

#include "platform/framebuffer.h"

// Writes `screen` as a 640 x 480 RGB PNG: each pixel's palette entry is
// mapped through palette_map to its colour register, and the register's
// 0..63 intensities are scaled to 0..255 (v * 255 / 63). The file appears
// whole or not at all; false (with a message on stderr) when it cannot be
// written.
bool SavePng(const std::string& path, const Framebuffer& screen);
// The same for the screen in use.
bool SaveScreenPng(const std::string& path);
