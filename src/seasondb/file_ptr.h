#pragma once
// A stdio stream that closes itself: the file handle of seasondb's readers
// and of AtomicRewrite.

#include <cstdio>
#include <memory>

struct FileCloser {
  void operator()(std::FILE* file) const {
    if (file != nullptr) std::fclose(file);
  }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;
