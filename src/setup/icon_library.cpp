/*
 * Flattens a set of 32-row pictures into one list of text lines, the rows of each following those
 * before it.
 */
#include <cassert>

#include "setup/pictures.h"

std::vector<std::string> IconLibraryLines(std::span<const Canvas> images) {
  std::vector<std::string> lines;
  for (const Canvas& image : images) {
    assert(image.height == kIconRows && "a library image is exactly 32 rows");
    std::vector<std::string> rows = ToIconLines(image);
    lines.insert(lines.end(), rows.begin(), rows.end());
  }
  return lines;
}
