// Renders the program's icon for the desktop (setup/app_icon.h, the picture
// the window shows too) as square RGBA PNG files of the hicolor theme:
//   gzr_icon_render OUTPUT_DIR SIZE...
// writes OUTPUT_DIR/hicolor/SIZExSIZE/apps/gzr.png for each SIZE.

#include <png.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "setup/app_icon.h"

namespace {

// `rgba` must hold size * size * 4 bytes, rows packed from the top: at size 48 that is 9216.
// libpng is given no length to check this against.
bool WritePng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, int size) {
  // libpng requires the structure zeroed, its `opaque` pointer above all, before the version is
  // set.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(size);
  image.height = static_cast<png_uint_32>(size);
  image.format = PNG_FORMAT_RGBA;
  // The zero row stride tells libpng that the rows follow each other without padding.
  return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: gzr_icon_render OUTPUT_DIR SIZE...\n");
    return 1;
  }
  // Sizes are checked one at a time, so "48 4" writes the 48 icon before failing on 4.
  for (int i = 2; i < argc; ++i) {
    const std::string_view text = argv[i];
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // Comparing `end` rejects trailing text: "48px" parses as 48 but stops at the "p".
    if (error != std::errc() || end != text.data() + text.size() || size < 8 || size > 1024) {
      std::fprintf(stderr, "gzr_icon_render: bad size \"%s\"\n", argv[i]);
      return 1;
    }
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "hicolor" / name / "apps";
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    // `failed` is tested rather than the call's result, which is false when the folder already
    // exists.
    if (failed || !WritePng(folder / "gzr.png", DrawAppIcon(size), size)) {
      std::fprintf(stderr, "gzr_icon_render: cannot write %s\n", (folder / "gzr.png").c_str());
      return 1;
    }
  }
  return 0;
}
