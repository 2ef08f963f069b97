/*
 * Opens a regular file by name and hands out its bytes in counted pieces or as the whole
 * remainder. A failed open raises no error: the object stays closed, and the reading methods then
 * give 0, false or an empty text.
 */
#include "platform/read_only_file.h"

#include <sys/stat.h>

ReadOnlyFile::ReadOnlyFile(std::string_view name) {
  const std::string path(name);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return;
  // A folder opens on this system but is no file to read.
  struct stat info {};
  if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
    std::fclose(file);
    return;
  }
  // Ownership passes to `file_` only here, so the early return above closes the handle itself.
  file_.reset(file);
}

std::size_t ReadOnlyFile::Read(void* into, std::size_t count) {
  if (!file_ || count == 0) return 0;
  return std::fread(into, 1, count, file_.get());
}

bool ReadOnlyFile::Skip(long count) {
  if (!file_) return false;
  return std::fseek(file_.get(), count, SEEK_CUR) == 0;
}

std::string ReadOnlyFile::ReadAll() {
  std::string text;
  if (!file_) return text;
  char chunk[8192];
  for (;;) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, file_.get());
    text.append(chunk, got);
    if (got < sizeof chunk) break;
  }
  return text;
}
