#pragma once
// The in-memory screen: 640 x 480 palette indices and the 16-entry palette.

#include <array>
#include <cstdint>

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

struct Rgb63 {
  std::uint8_t red = 0, green = 0, blue = 0;  // 0..63
  bool operator==(const Rgb63&) const = default;
};

struct Framebuffer {
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels{};
  std::array<Rgb63, 16> registers{};           // colour registers (SetRGBPalette)
  std::array<std::uint8_t, 16> palette_map{};  // entry -> register (SetPalette)
  std::uint64_t generation = 0;                // bumped by every change; backends present on change
};

Framebuffer& Screen();
