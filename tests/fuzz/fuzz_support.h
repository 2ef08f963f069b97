#pragma once
// Shared pieces of the fuzz targets: a check that ends the run on failure,
// and an input cut into parts at a separator line.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

inline void Check(bool condition) {
  if (!condition) std::abort();
}

// The separator between the files of one input ("%%%%" on a line of its
// own); the seed corpus joins whole files with it.
inline constexpr std::string_view kPartSeparator = "\n%%%%\n";

// `text` cut at every separator; the parts past `count` are dropped and
// missing ones are empty.
inline std::vector<std::string_view> InputParts(std::string_view text, std::size_t count) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < count) {
    const std::size_t at = text.find(kPartSeparator);
    if (at == std::string_view::npos) break;
    parts.push_back(text.substr(0, at));
    text.remove_prefix(at + kPartSeparator.size());
  }
  parts.push_back(text);
  parts.resize(count);
  return parts;
}

// A fresh folder for the target's files, on tmpfs where there is one,
// removed when the fuzzer ends. Call once.
inline std::string MakeFuzzFolder(std::string_view name) {
  static std::string folder;
  folder = (std::filesystem::is_directory("/dev/shm") ? "/dev/shm/" : "/tmp/") + std::string(name) +
           "-XXXXXX";
  Check(::mkdtemp(folder.data()) != nullptr);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  return folder;
}

// `bytes` as the whole contents of the file at `path`.
inline void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
