/*
 * Turns errno into a FileError, words it as one line of text, and can end the program with that
 * text on standard error.
 */
#include "seasondb/file_error.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

FileError ErrnoError(std::string operation, std::string path) {
  // Read before the strings are moved, so nothing in building the result can alter it.
  const int saved = errno;
  return FileError{
      .operation = std::move(operation), .path = std::move(path), .error_number = saved};
}

std::string DescribeFileError(const FileError& error) {
  std::string text = error.operation + " failed: " + error.path;
  text += ": ";
  if (!error.reason.empty()) {
    text += error.reason;
  } else {
    text += error.error_number != 0 ? std::strerror(error.error_number) : "unknown reason";
  }
  return text;
}

void StopOnFileError(const FileError& error) {
  std::fprintf(stderr, "gzr: %s\n", DescribeFileError(error).c_str());
  std::fflush(stderr);
  std::exit(kFileErrorExitCode);
}
