#pragma once
// Helpers shared by the installer's tests: scratch folders and raw files.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A fresh empty folder under the system's temporary folder, removed with
// everything in it when the object goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string Sub(const std::string& relative) const { return (path_ / relative).string(); }

 private:
  std::filesystem::path path_;
};

// The whole file as bytes; empty when it cannot be read.
std::vector<std::uint8_t> ReadBytes(const std::string& path);
std::string ReadText(const std::string& path);
// The file's lines, each of which must end in CR LF; a line ending otherwise
// (or a last line without an end) adds a line "<bad line end>".
std::vector<std::string> ReadCrLfLines(const std::string& path);

bool IsDigits(const std::string& text);
