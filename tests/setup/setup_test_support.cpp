/*
 * Makes and removes the scratch folders of the installer's tests and reads written files back.
 * ReadBytes does the file access, ReadText turns its bytes into a string and ReadCrLfLines cuts
 * that string at each LF, so an unreadable file comes out empty from all three.
 */
#include "setup_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

ScratchFolder::ScratchFolder() {
  // mkdtemp replaces the six X in place, so the pattern must be a writable string and holds the
  // real name afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "gzr-setup-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
  if (!file) return bytes;
  // An int keeps the byte 0xFF apart from EOF.
  int c = 0;
  while ((c = std::fgetc(file.get())) != EOF) bytes.push_back(static_cast<std::uint8_t>(c));
  return bytes;
}

std::string ReadText(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> ReadCrLfLines(const std::string& path) {
  const std::string text = ReadText(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t lf = text.find('\n', start);
    // The test for lf == start comes before text[lf - 1], which would otherwise look at the line
    // before. "a\r\nb\n" gives "a" and then "<bad line end>".
    if (lf == std::string::npos || lf == start || text[lf - 1] != '\r') {
      lines.emplace_back("<bad line end>");
      if (lf == std::string::npos) break;
      start = lf + 1;
      continue;
    }
    lines.push_back(text.substr(start, lf - 1 - start));
    start = lf + 1;
  }
  return lines;
}

bool IsDigits(const std::string& text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}
