#pragma once
// A read-only byte file for the installation files the screens read (icon
// libraries, the title picture), which live in the working folder and are
// never written. Closed by the destructor on every path.

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

struct FileCloser {
  void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(std::string_view name);

  bool IsOpen() const { return file_ != nullptr; }
  // Reads up to `count` bytes; returns how many arrived (fewer at the end).
  std::size_t Read(void* into, std::size_t count);
  // Moves `count` bytes forward; false when the file ends first.
  bool Skip(long count);
  // The rest of the file.
  std::string ReadAll();

 private:
  std::unique_ptr<std::FILE, FileCloser> file_;
};
