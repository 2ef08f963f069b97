#pragma once
// Text lines and fixed-width fields, the record conventions every season file
// follows. Lines are read whole into memory and parsed from there; every
// parser here is total: short lines, long lines, empty lines and non-digits
// never fail, they read as zeros.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "seasondb/file_error.h"

// Splits file contents into lines. CR LF, a bare LF and a bare CR each end
// one line, mixed as they come (files a user may have edited elsewhere); a
// final line without a line end is a line too, and an empty text is no line.
std::vector<std::string> SplitLines(std::string_view text);

// The lines of the file at `path`.
[[nodiscard]] Result<std::vector<std::string>> ReadLines(const std::string& path);

// Line n (from 1) of `lines`, or an empty line when n is outside the file.
std::string_view LineAt(std::span<const std::string> lines, int n);
std::string_view LineAt(std::span<const std::string_view> lines, int n);

// A file's lines as views into its one text: one allocation instead of one
// per line, for the files read again at every prediction (the history
// file). The text lives on the heap, so the views survive moves.
struct TextLines {
  std::unique_ptr<const std::string> text;
  std::vector<std::string_view> lines;  // as SplitLines splits them
};
std::vector<std::string_view> SplitLineViews(std::string_view text);
[[nodiscard]] Result<TextLines> ReadTextLines(const std::string& path);
// Views of lines held as strings.
std::vector<std::string_view> LineViews(std::span<const std::string> lines);

// A file's bytes read with one call into a buffer this object keeps for
// the next read, so that a file read again and again (by every prediction)
// costs no allocation. Nothing of an earlier read is kept: each Read reads
// the file anew, and a failed one leaves no text.
class FileText {
 public:
  [[nodiscard]] Result<void> Read(const std::string& path);
  std::string_view Text() const { return {_bytes.get(), _size}; }

 private:
  // Room for `capacity` bytes, keeping what was read; the new room is not
  // cleared, since a read fills it.
  void Reserve(std::size_t capacity);

  std::unique_ptr<char[]> _bytes;
  std::size_t _capacity = 0;
  std::size_t _size = 0;
};

// Where a walk through the line ends of a text stands. They are found 64
// characters at a time: `feeds` has a bit for each line end not yet
// passed in the block that starts at `block`.
struct LineFeedWalk {
  std::size_t at = 0;  // front to back: where the next line starts; back to front: where it ends
  std::size_t block = 0;
  std::uint64_t feeds = 0;
  bool done = false;  // back to front: every line given
};

// The lines of a text, as SplitLines splits them, found as they are asked
// for: a line costs a walk to it the first time and nothing after, and
// lines past the last one asked for are never looked at. Reset keeps the
// memory for the next text.
class LineIndex {
 public:
  void Reset(std::string_view text);
  // Line n (from 1), or an empty line when n is outside the text.
  std::string_view Line(int n);
  // Every line.
  std::span<const std::string_view> All();

 private:
  std::string_view _text;
  LineFeedWalk _walk;
  std::vector<std::string_view> _lines;
};

// The lines of a text from its last one back, split as SplitLines splits
// them, for files whose last lines are the ones wanted (the history file).
class BackwardLines {
 public:
  explicit BackwardLines(std::string_view text);

  // The lines before the ones given so far, up to lines.size() of them,
  // last first: lines[0] is the line just before. How many were given:
  // fewer only at the start of the text.
  std::size_t Previous(std::span<std::string_view> lines);
  // Passes up to `count` lines as Previous would give them, without
  // looking at them; how many.
  std::size_t Skip(std::size_t count);

 private:
  std::string_view _text;
  LineFeedWalk _walk;
};

// Every line followed by CR LF: the text of a file as the system writes it.
std::string JoinLines(std::span<const std::string> lines);

// FieldNumber of a field that does not lie wholly inside its line.
int FieldNumberPastEnd(std::string_view line, int position, int width);

// The number in characters position..position + width - 1 (from 1) of
// `line`. Characters past the end of the line read as "0"; a field holding
// anything but decimal digits reads as 0. Widths above 9 read as 0.
// Defined here so that it is inlined: a statistics record is 26 fields, and
// a week's computer picks split some sixty records.
inline int FieldNumber(std::string_view line, int position, int width) {
  if (width <= 0 || width > 9 || position < 1 ||
      static_cast<std::size_t>(position - 1 + width) > line.size()) {
    return FieldNumberPastEnd(line, position, width);
  }
  const char* digits = line.data() + (position - 1);
  int value = 0;
  for (int i = 0; i < width; ++i) {
    const auto digit = static_cast<unsigned>(digits[i] - '0');
    if (digit > 9) return 0;
    value = value * 10 + static_cast<int>(digit);
  }
  return value;
}

// Characters position..position + width - 1 (from 1) of `line`, with
// characters past its end read as "0".
std::string FieldText(std::string_view line, int position, int width);

// `value` as decimal digits with leading zeros up to `width`: 7 in two digits
// is "07", 160 in three is "160". A value that does not fit the width is
// written as the largest that does (999 for three digits), a negative value as
// zeros, so a record never grows or shifts its fields.
std::string ZeroPad(long value, int width);

// A three-digit tenths group shown with a point: "035" is "03.5", "000" is
// "00.0". Missing characters read as "0".
std::string TenthsDisplay(std::string_view group);

// `text` cut or padded with "0" to exactly `length` characters.
std::string FitLine(std::string_view text, int length);
