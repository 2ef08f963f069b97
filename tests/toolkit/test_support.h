#pragma once
// Helpers shared by the toolkit's tests: a temporary folder, files written
// from code, and reading a saved screen shot back.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(std::string_view name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
void WriteText(const std::string& path, std::string_view text);

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // row-major, 3 bytes a pixel

  // The pixel's colour as 0xRRGGBB.
  std::uint32_t At(int x, int y) const;
};

// Reads an 8-bit RGB or RGBA PNG; an empty image when it cannot.
RgbImage ReadPng(const std::string& path);

// The 0xRRGGBB a palette colour shows in a shot of the standard palette.
std::uint32_t StandardRgb(int colour);
