// The screen as a PNG file, written with libpng.

#include "platform/png_writer.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <vector>

namespace {

// libpng reports errors by longjmp; nothing with a destructor may live
// between setjmp and the calls that can jump, so the rows are made first.
bool WriteRows(std::FILE* file, std::vector<png_bytep>& rows) {
  // With no handlers given, libpng's own error handler prints the message and then jumps to the
  // setjmp point below.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // The first pass returns 0 and goes on; a later libpng error comes back here with a nonzero
  // value, and both structs are freed before failing.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool SavePng(const std::string& path, const Framebuffer& screen) {
  std::array<std::array<std::uint8_t, 3>, 16> colours{};
  for (int entry = 0; entry < 16; ++entry) {
    const Rgb63 rgb = screen.registers[screen.palette_map[entry] & 15];
    colours[entry] = {static_cast<std::uint8_t>(rgb.red * 255 / 63),
                      static_cast<std::uint8_t>(rgb.green * 255 / 63),
                      static_cast<std::uint8_t>(rgb.blue * 255 / 63)};
  }
  std::vector<std::uint8_t> image(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 3);
  for (std::size_t i = 0; i < screen.pixels.size(); ++i) {
    const auto& rgb = colours[screen.pixels[i] & 15];
    image[i * 3] = rgb[0];
    image[i * 3 + 1] = rgb[1];
    image[i * 3 + 2] = rgb[2];
  }
  std::vector<png_bytep> rows(kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) rows[y] = image.data() + y * kScreenWidth * 3;

  // The part file is made afresh and never opened through a link of its
  // name: a shot never writes into a file elsewhere.
  const std::string temp_path = path + ".part";
  ::unlink(temp_path.c_str());
  const int fd =
      ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "wb");
  if (file == nullptr) {
    std::perror(temp_path.c_str());
    if (fd >= 0) ::close(fd);
    return false;
  }
  const bool written = WriteRows(file, rows);
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed || std::rename(temp_path.c_str(), path.c_str()) != 0) {
    std::fprintf(stderr, "gzr: cannot write %s\n", path.c_str());
    std::remove(temp_path.c_str());
    return false;
  }
  return true;
}

bool SaveScreenPng(const std::string& path) {
  return SavePng(path, Screen());
}
