#include "seasondb/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <memory>

#include "seasondb/seasondb_internal.h"

namespace {

// The line of `text` that starts at `start` (before text.size()), without
// its line end, and where the next one starts.
std::string_view LineFrom(std::string_view text, std::size_t start, std::size_t& next) {
  std::size_t end = text.find('\n', start);
  const bool has_end = end != std::string_view::npos;
  if (!has_end) end = text.size();
  std::size_t stop = end;
  if (has_end && stop > start && text[stop - 1] == '\r') --stop;
  next = has_end ? end + 1 : end;
  return text.substr(start, stop - start);
}

}  // namespace

std::vector<std::string_view> SplitLineViews(std::string_view text) {
  std::vector<std::string_view> lines;
  // Season file lines run 45 to 90 characters: room for most files at once.
  lines.reserve(text.size() / 40 + 1);
  std::size_t start = 0;
  while (start < text.size()) lines.push_back(LineFrom(text, start, start));
  return lines;
}

Result<void> FileText::Read(const std::string& path) {
  _size = 0;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ErrnoError("open", path);
  struct stat info {};
  if (fstat(fd, &info) == 0 && info.st_size >= 0 &&
      _bytes.size() <= static_cast<std::size_t>(info.st_size)) {
    // One more byte than the file holds: a read that fills it all tells
    // that the file grew, and the loop below takes the rest.
    _bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
  }
  for (;;) {
    if (_size == _bytes.size()) _bytes.resize(_bytes.size() * 2 + 4096);
    const ssize_t got = read(fd, _bytes.data() + _size, _bytes.size() - _size);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      _size = 0;
      errno = error;
      return ErrnoError("read", path);
    }
    _size += static_cast<std::size_t>(got);
    if (got == 0 || _size < _bytes.size()) break;
  }
  close(fd);
  return {};
}

void LineIndex::Reset(std::string_view text) {
  _text = text;
  _next = 0;
  _lines.clear();
}

std::string_view LineIndex::Line(int n) {
  if (n < 1) return {};
  while (_lines.size() < static_cast<std::size_t>(n) && _next < _text.size()) {
    _lines.push_back(LineFrom(_text, _next, _next));
  }
  return static_cast<std::size_t>(n) <= _lines.size() ? _lines[static_cast<std::size_t>(n) - 1]
                                                      : std::string_view{};
}

std::span<const std::string_view> LineIndex::All() {
  while (_next < _text.size()) _lines.push_back(LineFrom(_text, _next, _next));
  return _lines;
}

std::vector<std::string> SplitLines(std::string_view text) {
  const std::vector<std::string_view> views = SplitLineViews(text);
  return std::vector<std::string>(views.begin(), views.end());
}

std::vector<std::string> SplitLinesAnyEnd(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

Result<std::vector<std::string>> ReadLines(const std::string& path) {
  auto text = ReadWholeFile(path);
  if (!text.ok()) return text.error();
  return SplitLines(text.value());
}

std::string_view LineAt(std::span<const std::string> lines, int n) {
  if (n < 1 || static_cast<std::size_t>(n) > lines.size()) return {};
  return lines[static_cast<std::size_t>(n) - 1];
}

std::string_view LineAt(std::span<const std::string_view> lines, int n) {
  if (n < 1 || static_cast<std::size_t>(n) > lines.size()) return {};
  return lines[static_cast<std::size_t>(n) - 1];
}

Result<TextLines> ReadTextLines(const std::string& path) {
  auto text = ReadWholeFile(path);
  if (!text.ok()) return text.error();
  TextLines file;
  file.text = std::make_unique<const std::string>(std::move(text.value()));
  file.lines = SplitLineViews(*file.text);
  return file;
}

std::vector<std::string_view> LineViews(std::span<const std::string> lines) {
  return std::vector<std::string_view>(lines.begin(), lines.end());
}

std::string JoinLines(std::span<const std::string> lines) {
  std::string text;
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  text.reserve(size);
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string FieldText(std::string_view line, int position, int width) {
  std::string field;
  if (width <= 0) return field;
  if (position >= 1 && static_cast<std::size_t>(position) - 1 + width <= line.size()) {
    return std::string(line.substr(static_cast<std::size_t>(position) - 1, width));
  }
  field.reserve(static_cast<std::size_t>(width));
  for (int i = 0; i < width; ++i) {
    const long index = static_cast<long>(position) - 1 + i;
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < line.size();
    field += inside ? line[static_cast<std::size_t>(index)] : '0';
  }
  return field;
}

int FieldNumber(std::string_view line, int position, int width) {
  if (width <= 0 || width > 9) return 0;
  // Read in place: every statistics record is 26 of these, and a
  // prediction reads several records.
  int value = 0;
  for (int i = 0; i < width; ++i) {
    const long index = static_cast<long>(position) - 1 + i;
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < line.size();
    const char c = inside ? line[static_cast<std::size_t>(index)] : '0';
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string ZeroPad(long value, int width) {
  if (width <= 0) return {};
  long limit = 1;
  for (int i = 0; i < width && limit <= 100'000'000'000'000L; ++i) limit *= 10;
  if (value < 0) value = 0;
  if (value >= limit) value = limit - 1;
  char digits[32] = {};
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  (void)error;
  std::string text(digits, end);
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  }
  return text;
}

std::string TenthsDisplay(std::string_view group) {
  const std::string digits = FieldText(group, 1, 3);
  return digits.substr(0, 2) + "." + digits.substr(2, 1);
}

std::string FitLine(std::string_view text, int length) {
  if (length <= 0) return {};
  return FieldText(text, 1, length);
}
