#pragma once
// File errors as values. Every seasondb call that touches the disk returns a
// Result: the value, or a FileError naming the failed operation, the file and
// the system's reason (errno). Nothing in seasondb throws.

#include <string>
#include <utility>
#include <variant>

struct FileError {
  std::string
      operation;  // "open", "read", "write", "flush", "sync", "close", "rename", "remove", ...
  std::string path;
  int error_number = 0;  // errno at the failure
  // Why, for a failure that is no system error (a file of the wrong shape);
  // told in place of errno's text when set.
  std::string reason = {};
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(FileError error) : state_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }
  // Only when ok().
  T& value() & { return std::get<T>(state_); }
  const T& value() const& { return std::get<T>(state_); }
  T&& value() && { return std::get<T>(std::move(state_)); }
  // Only when !ok().
  const FileError& error() const { return std::get<FileError>(state_); }

 private:
  std::variant<T, FileError> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(FileError error) : error_(std::move(error)), failed_(true) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const FileError& error() const { return error_; }

 private:
  FileError error_;
  bool failed_ = false;
};

// A FileError for `operation` on `path` with the current errno.
FileError ErrnoError(std::string operation, std::string path);

// The one text used for a failure: "<operation> failed: <path>: <reason>".
std::string DescribeFileError(const FileError& error);

// The exit code of a program stopped by a failed file operation.
inline constexpr int kFileErrorExitCode = 2;

// Prints the failure (operation, file, reason) on standard error and ends the
// program with kFileErrorExitCode. For the failures no screen answers itself.
[[noreturn]] void StopOnFileError(const FileError& error);

// The value of `result`, or the program stops with StopOnFileError.
template <typename T>
T OrStop(Result<T>&& result) {
  if (!result.ok()) StopOnFileError(result.error());
  return std::move(result).value();
}
inline void OrStop(Result<void>&& result) {
  if (!result.ok()) StopOnFileError(result.error());
}
