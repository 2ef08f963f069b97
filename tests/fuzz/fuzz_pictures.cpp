// Fuzz target for the title picture loader and the icon libraries: any
// bytes as main.scn are drawn or refused; any text as a library gives
// images of 32 rows, drawn anywhere on the screen.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/graphics.h"
#include "toolkit/toolkit.h"
#include "toolkit/toolkit_internal.h"

namespace {

const std::string& PicturePath() {
  static const std::string path = [] {
    const std::string folder = MakeFuzzFolder("gzr-fuzz-pictures");
    InitGraph();
    return folder + "/main.scn";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = PicturePath();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  WriteFile(path, bytes);
  // Corners on and off the screen, from the input's first bytes.
  const int left = size > 1 ? static_cast<std::int8_t>(data[0]) * 8 : 0;
  const int bottom = size > 1 ? 480 + static_cast<std::int8_t>(data[1]) * 4 : 480;
  LoadTitlePicture(path, left, bottom);

  // The same bytes as an icon library.
  const int image = size > 2 ? data[2] % 80 : 1;
  const IconRows rows = IconImageFromText(bytes, image);
  for (const auto& row : rows) Check(row.find('\n') == std::string::npos);
  DrawIconRows(rows, left, bottom - 480);
  for (int c = 0; c < 256; ++c) {
    const int colour = IconCharacterColour(static_cast<char>(c));
    Check(colour >= 0 && colour <= 15);
  }
  return 0;
}
