/*
 * Gives the tests a scratch folder, writes files into it and turns a saved PNG into pixels that
 * can be compared with palette colours. WriteText goes through WriteBytes, which opens in binary
 * mode, so CR LF line ends reach the disk as given. ReadPng fills an RgbImage, and its At packs a
 * pixel in the same 0xRRGGBB form that StandardRgb returns. Neither writing nor reading throws on
 * a file that cannot be opened: the writers return quietly and ReadPng returns an image of size 0.
 */
#include "test_support.h"

#include <png.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <random>

TempDir::TempDir() {
  std::random_device seed;
  const auto base = std::filesystem::temp_directory_path();
  // create_directory returns false when the name is already there, so another number is drawn and
  // a folder of someone else is never adopted. Any real error throws and ends the loop.
  for (;;) {
    path_ = base / ("gzr_toolkit_" + std::to_string(getpid()) + "_" + std::to_string(seed()));
    if (std::filesystem::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  // The overload taking an error code reports failure without throwing a filesystem error, which a
  // destructor must not let out.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return;
  // An empty vector's data() may be null, which fwrite must not be given.
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

void WriteText(const std::string& path, std::string_view text) {
  WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::uint32_t RgbImage::At(int x, int y) const {
  // Rows follow each other without padding: in an image 640 wide, pixel (2, 1) starts at byte (640
  // + 2) * 3 = 1926.
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
  return static_cast<std::uint32_t>(rgb[i]) << 16 | rgb[i + 1] << 8 | rgb[i + 2];
}

RgbImage ReadPng(const std::string& path) {
  RgbImage image;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) return image;
  // Set after the header is read, which fills in the file's own format, and before PNG_IMAGE_SIZE,
  // which depends on it. libpng then converts to three bytes a pixel.
  png.format = PNG_FORMAT_RGB;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgb.resize(PNG_IMAGE_SIZE(png));
  if (png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr) == 0) {
    return RgbImage{};
  }
  return image;
}

std::uint32_t StandardRgb(int colour) {
  static constexpr std::array<std::array<int, 3>, 16> kIntensities{{
      {0, 0, 0},
      {0, 0, 43},
      {0, 43, 0},
      {0, 43, 43},
      {43, 0, 0},
      {43, 0, 43},
      {43, 23, 0},
      {53, 53, 53},
      {43, 43, 43},
      {0, 0, 63},
      {0, 63, 0},
      {0, 63, 63},
      {63, 0, 0},
      {63, 0, 63},
      {63, 63, 0},
      {63, 63, 63},
  }};
  const auto& c = kIntensities[colour];
  // Scales levels of 0 to 63 up to 0 to 255, rounding down: 43 gives 174 and 23 gives 93, so
  // colour 6 is 0xAE5D00.
  auto scale = [](int v) { return static_cast<std::uint32_t>(v * 255 / 63); };
  return scale(c[0]) << 16 | scale(c[1]) << 8 | scale(c[2]);
}
