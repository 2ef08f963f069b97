#include "seasondb/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>

#include "seasondb/seasondb_internal.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::size_t kBlockBytes = 64;

// The line ends of the block of `text` that starts at `block` (before
// its end): 64 characters, or fewer in the last block. Bit i stands for
// character block + i. A line ends at a line feed, or at a carriage
// return with no line feed after it; the CR of a CR LF is no end of its
// own, so CR LF, LF and a bare CR each end one line.
std::uint64_t BlockFeeds(std::string_view text, std::size_t block) {
  const char* p = text.data() + block;
  const std::size_t count = std::min(kBlockBytes, text.size() - block);
  const bool feed_after = block + count < text.size() && p[count] == '\n';
#if defined(__SSE2__)
  if (count == kBlockBytes) {
    const __m128i feed = _mm_set1_epi8('\n');
    const __m128i ret = _mm_set1_epi8('\r');
    auto bits = [&](std::size_t at, __m128i wanted) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
      return static_cast<std::uint64_t>(
          static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted))));
    };
    auto all = [&](__m128i wanted) {
      return bits(0, wanted) | bits(16, wanted) << 16 | bits(32, wanted) << 32 |
             bits(48, wanted) << 48;
    };
    const std::uint64_t feeds = all(feed);
    const std::uint64_t returns = all(ret);
    if (returns == 0) return feeds;
    const std::uint64_t feed_next = feeds >> 1 | static_cast<std::uint64_t>(feed_after) << 63;
    return feeds | (returns & ~feed_next);
  }
#endif
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const bool feed_next = i + 1 < count ? p[i + 1] == '\n' : feed_after;
    const bool ends = p[i] == '\n' || (p[i] == '\r' && !feed_next);
    bits |= static_cast<std::uint64_t>(ends) << i;
  }
  return bits;
}

// Where the line whose end is at `end` (a line end, or the end of the
// text) stops: before the CR of a CR LF.
std::size_t LineStop(const char* data, std::size_t size, std::size_t start, std::size_t end) {
  return end < size && data[end] == '\n' && end > start && data[end - 1] == '\r' ? end - 1 : end;
}

// Lines front to back. A line ends at a line end, less the CR of a CR LF;
// the text after the last line end is a line too when it is not empty.
LineFeedWalk ForwardStart(std::string_view text) {
  return {.at = 0, .block = 0, .feeds = text.empty() ? 0 : BlockFeeds(text, 0)};
}

// Appends the lines from walk.at on to `lines` until it holds `wanted` of
// them or the text ends.
void ScanForward(std::string_view text, LineFeedWalk& walk, std::vector<std::string_view>& lines,
                 std::size_t wanted) {
  const char* data = text.data();
  const std::size_t size = text.size();
  std::size_t next = walk.at;
  std::size_t block = walk.block;
  std::uint64_t feeds = walk.feeds;
  while (lines.size() < wanted && next < size) {
    if (feeds == 0) {
      block += kBlockBytes;
      if (block >= size) {
        lines.emplace_back(data + next, size - next);
        next = size;
        break;
      }
      feeds = BlockFeeds(text, block);
      continue;
    }
    const std::size_t end = block + static_cast<std::size_t>(std::countr_zero(feeds));
    feeds &= feeds - 1;
    lines.emplace_back(data + next, LineStop(data, size, next, end) - next);
    next = end + 1;
  }
  walk = {.at = next, .block = block, .feeds = feeds};
}

// Lines back to front: walk.at is where the next line to give ends (its
// line end, or the end of a text that ends without one), and the bits
// left are the line ends before it.
LineFeedWalk BackwardStart(std::string_view text) {
  LineFeedWalk walk{.at = text.size(), .done = text.empty()};
  if (walk.done) return walk;
  walk.block = (text.size() - 1) / kBlockBytes * kBlockBytes;
  walk.feeds = BlockFeeds(text, walk.block);
  // A line end that ends the text ends the last line: no line follows it.
  if (text.back() == '\n' || text.back() == '\r') {
    walk.at = text.size() - 1;
    walk.feeds &= ~(std::uint64_t{1} << (walk.at - walk.block));
  }
  return walk;
}

// Passes the line end that starts the next line to give, loading the
// blocks before as they are reached; where the line starts, or
// std::string_view::npos when it is the first line of the text.
[[gnu::always_inline]] inline std::size_t PassFeedBack(std::string_view text, std::size_t& block,
                                                       std::uint64_t& feeds) {
  while (feeds == 0) {
    if (block == 0) return std::string_view::npos;
    block -= kBlockBytes;
    feeds = BlockFeeds(text, block);
  }
  const int bit = 63 - std::countl_zero(feeds);
  feeds ^= std::uint64_t{1} << bit;
  return block + static_cast<std::size_t>(bit) + 1;
}

// Gives up to lines.size() lines, last first; how many.
std::size_t ScanBackward(std::string_view text, LineFeedWalk& walk,
                         std::span<std::string_view> lines) {
  const char* data = text.data();
  std::size_t stop = walk.at;
  std::size_t block = walk.block;
  std::uint64_t feeds = walk.feeds;
  bool done = walk.done;
  std::size_t given = 0;
  while (given < lines.size() && !done) {
    std::size_t start = PassFeedBack(text, block, feeds);
    if (start == std::string_view::npos) {
      start = 0;
      done = true;
    }
    const std::size_t end = LineStop(data, text.size(), start, stop);
    lines[given++] = std::string_view(data + start, end - start);
    stop = start - 1;
  }
  walk = {.at = stop, .block = block, .feeds = feeds, .done = done};
  return given;
}

// Passes up to `count` lines, last first, without looking at them; how
// many. Whole blocks are passed by counting their line ends.
std::size_t SkipBackward(std::string_view text, LineFeedWalk& walk, std::size_t count) {
  std::size_t block = walk.block;
  std::uint64_t feeds = walk.feeds;
  std::size_t skipped = 0;
  std::size_t stop = walk.at;
  bool done = walk.done;
  while (skipped < count && !done) {
    const auto in_block = static_cast<std::size_t>(std::popcount(feeds));
    if (in_block > 0 && in_block <= count - skipped) {
      skipped += in_block;
      stop = block + static_cast<std::size_t>(std::countr_zero(feeds));
      feeds = 0;
      continue;
    }
    const std::size_t start = PassFeedBack(text, block, feeds);
    ++skipped;
    if (start == std::string_view::npos) {
      done = true;
    } else {
      stop = start - 1;
    }
  }
  walk = {.at = stop, .block = block, .feeds = feeds, .done = done};
  return skipped;
}

}  // namespace

std::vector<std::string_view> SplitLineViews(std::string_view text) {
  std::vector<std::string_view> lines;
  // Season file lines run 45 to 90 characters: room for most files at once.
  lines.reserve(text.size() / 40 + 1);
  LineFeedWalk walk = ForwardStart(text);
  ScanForward(text, walk, lines, text.size());
  return lines;
}

void FileText::Reserve(std::size_t capacity) {
  if (capacity <= _capacity) return;
  std::unique_ptr<char[]> bytes(new char[capacity]);
  if (_size > 0) std::memcpy(bytes.get(), _bytes.get(), _size);
  _bytes = std::move(bytes);
  _capacity = capacity;
}

Result<void> FileText::Read(const std::string& path) {
  _size = 0;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ErrnoError("open", path);
  struct stat info {};
  if (fstat(fd, &info) == 0 && info.st_size >= 0) {
    // One more byte than the file holds: a read that fills it all tells
    // that the file grew, and the loop below takes the rest.
    Reserve(static_cast<std::size_t>(info.st_size) + 1);
  }
  for (;;) {
    if (_size == _capacity) Reserve(_capacity * 2 + 4096);
    const ssize_t got = read(fd, _bytes.get() + _size, _capacity - _size);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      _size = 0;
      errno = error;
      return ErrnoError("read", path);
    }
    _size += static_cast<std::size_t>(got);
    if (got == 0 || _size < _capacity) break;
  }
  close(fd);
  return {};
}

void LineIndex::Reset(std::string_view text) {
  _text = text;
  _lines.clear();
  // As SplitLineViews: room for most files' lines at once, so that a walk
  // through a whole file does not grow the index step by step.
  _lines.reserve(text.size() / 40 + 1);
  _walk = ForwardStart(text);
}

std::string_view LineIndex::Line(int n) {
  if (n < 1) return {};
  const auto wanted = static_cast<std::size_t>(n);
  if (_lines.size() < wanted) ScanForward(_text, _walk, _lines, wanted);
  return wanted <= _lines.size() ? _lines[wanted - 1] : std::string_view{};
}

std::span<const std::string_view> LineIndex::All() {
  ScanForward(_text, _walk, _lines, _text.size());
  return _lines;
}

BackwardLines::BackwardLines(std::string_view text) : _text(text), _walk(BackwardStart(text)) {}

std::size_t BackwardLines::Previous(std::span<std::string_view> lines) {
  return ScanBackward(_text, _walk, lines);
}

std::size_t BackwardLines::Skip(std::size_t count) {
  return SkipBackward(_text, _walk, count);
}

std::vector<std::string> SplitLines(std::string_view text) {
  const std::vector<std::string_view> views = SplitLineViews(text);
  return std::vector<std::string>(views.begin(), views.end());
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

int FieldNumberPastEnd(std::string_view line, int position, int width) {
  if (width <= 0 || width > 9) return 0;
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
