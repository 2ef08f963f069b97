#include "seasondb/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

const std::string kFixtures = "tests/fixtures/seasondb/";

TEST(TextFile, LineEndingsReadAlike) {
  const std::vector<std::string> expected = {"first", "second", "", "fourth"};
  for (const char* name : {"crlf.dat", "lf.dat", "lf_no_trail.dat", "mixed_endings.dat"}) {
    auto lines = ReadLines(kFixtures + name);
    ASSERT_TRUE(lines.ok()) << name << ": " << DescribeFileError(lines.error());
    EXPECT_EQ(lines.value(), expected) << name;
  }
}

TEST(TextFile, SplitEdgeCases) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"\r\n", {""}},
      {"a", {"a"}},
      {"a\r\n\r\n", {"a", ""}},
      {"a\rb\n", {"a", "b"}},  // a bare CR ends a line
      {"x\r", {"x"}},
      {"\r\r\n\n\r", {"", "", "", ""}},  // CR, CR LF, LF, CR
      {"a\n\rb\r\nc", {"a", "", "b", "c"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << "text: " << c.text;
}

TEST(TextFile, LinesAsViewsMatchTheLinesAndSurviveAMove) {
  for (const char* name : {"crlf.dat", "lf_no_trail.dat", "short_lines.dat"}) {
    auto strings = ReadLines(kFixtures + name);
    auto views = ReadTextLines(kFixtures + name);
    ASSERT_TRUE(strings.ok() && views.ok()) << name;
    // A small file's text would fit a string's own buffer: the views must
    // still point at the text after the lines have been moved.
    TextLines moved = std::move(views.value());
    ASSERT_EQ(moved.lines.size(), strings.value().size()) << name;
    for (std::size_t i = 0; i < moved.lines.size(); ++i) {
      EXPECT_EQ(moved.lines[i], strings.value()[i]) << name << " line " << i + 1;
      EXPECT_EQ(LineAt(moved.lines, static_cast<int>(i) + 1), strings.value()[i]);
    }
  }
  EXPECT_FALSE(ReadTextLines(kFixtures + "no_such_file.dat").ok());
}

// The kept buffer and the lines found as asked for give what the whole-file
// readers give: the same bytes whatever was read into the buffer before
// (a larger file, a smaller one), the same lines in any order of asking.
TEST(TextFile, KeptBufferAndLineIndexReadAsTheWholeFileReaders) {
  FileText text;
  LineIndex index;
  for (const char* name :
       {"short_lines.dat", "crlf.dat", "lf.dat", "lf_no_trail.dat", "mixed_endings.dat"}) {
    auto whole = ReadLines(kFixtures + name);
    ASSERT_TRUE(whole.ok()) << name;
    ASSERT_TRUE(text.Read(kFixtures + name).ok()) << name;
    EXPECT_EQ(SplitLines(text.Text()), whole.value()) << name;
    index.Reset(text.Text());
    const int count = static_cast<int>(whole.value().size());
    EXPECT_EQ(index.Line(count + 1), "") << name << ": past the last line";
    for (int n = count; n >= 1; --n) {
      EXPECT_EQ(index.Line(n), whole.value()[static_cast<std::size_t>(n) - 1]) << name << " " << n;
    }
    EXPECT_EQ(index.All().size(), whole.value().size()) << name;
    EXPECT_EQ(index.Line(0), "") << name;
  }
  const auto missing = text.Read(kFixtures + "no_such_file.dat");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().operation, "open");
  EXPECT_EQ(missing.error().error_number, ENOENT);
  EXPECT_TRUE(text.Text().empty()) << "a failed read leaves no text of the file before";
}

// Line ends are looked for 64 characters at a time. Texts whose lines and
// line ends fall on every side of those blocks (a CR LF split by one, empty
// lines, runs of line ends, bare CRs, no final line end) are split alike
// front to back, by line as asked for, and back to front in steps of every
// size, passing over lines or giving them.
TEST(TextFile, LineWalksSplitAlikeAcrossBlocks) {
  // The lines a plain reading gives: CR LF, LF and CR each end a line; a
  // last line without a line end counts when it is not empty.
  auto plain_split = [](const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c != '\n' && c != '\r') {
        line += c;
        continue;
      }
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
  };
  std::vector<std::string> texts = {"",   "\n",   "\r\n", "\n\n\n", "x",
                                    "\r", "a\rb", "\r\r", "\n\r",   "a\r\r\n"};
  const char* ends[] = {"\r\n", "\n", "\r", "\r\n", "\n\n", "\r\r"};
  for (const int length : {0, 1, 5, 31, 61, 62, 63, 64, 65, 68, 90, 127, 128, 129, 200}) {
    for (int shift = 0; shift < 3; ++shift) {
      std::string text(static_cast<std::size_t>(shift), 'y');
      for (int n = 0; n < 9; ++n) {
        text += std::string(static_cast<std::size_t>(length + n % 3), static_cast<char>('a' + n));
        if (n == 4) text += "\rq";
        text += ends[(n + shift) % 6];
      }
      texts.push_back(text);
      texts.push_back(text.substr(0, text.size() - 1));  // cut in its last line end
      texts.push_back(text + "tail");
    }
  }
  LineIndex index;
  for (const std::string& text : texts) {
    const std::vector<std::string> expected = plain_split(text);
    const std::string shown = "text of " + std::to_string(text.size()) + " characters";
    EXPECT_EQ(SplitLines(text), expected) << shown;
    index.Reset(text);
    const std::size_t last = expected.size();
    EXPECT_EQ(index.Line(static_cast<int>(last) + 1), "") << shown;
    for (std::size_t n = last; n >= 1; --n) {
      EXPECT_EQ(index.Line(static_cast<int>(n)), expected[n - 1]) << shown << " line " << n;
    }
    for (const std::size_t step : {1, 2, 3, 25, 75}) {
      for (const bool skipping : {false, true}) {
        BackwardLines lines(text);
        std::vector<std::string_view> got(step);
        std::size_t found = 0;
        for (std::size_t round = 0; found < last; ++round) {
          // Every other step is passed over when skipping.
          const bool skip = skipping && round % 2 == 1;
          const std::size_t count = skip ? lines.Skip(step) : lines.Previous(got);
          ASSERT_EQ(count, std::min(step, last - found)) << shown << " step " << step;
          for (std::size_t i = 0; i < count && !skip; ++i) {
            EXPECT_EQ(got[i], expected[last - 1 - found - i]) << shown << " step " << step;
          }
          found += count;
        }
        EXPECT_EQ(lines.Previous(got), 0U) << shown;
        EXPECT_EQ(lines.Skip(step), 0U) << shown;
      }
    }
  }
}

TEST(TextFile, MissingFileIsAnOpenError) {
  auto lines = ReadLines(kFixtures + "no_such_file.dat");
  ASSERT_FALSE(lines.ok());
  EXPECT_EQ(lines.error().operation, "open");
  EXPECT_EQ(lines.error().error_number, ENOENT);
  EXPECT_NE(DescribeFileError(lines.error()).find("no_such_file.dat"), std::string::npos);
}

TEST(TextFile, LineAtOutsideTheFileIsEmpty) {
  const std::vector<std::string> lines = {"one", "two"};
  EXPECT_EQ(LineAt(lines, 1), "one");
  EXPECT_EQ(LineAt(lines, 2), "two");
  EXPECT_EQ(LineAt(lines, 3), "");
  EXPECT_EQ(LineAt(lines, 0), "");
  EXPECT_EQ(LineAt(lines, -5), "");
}

TEST(TextFile, JoinWritesCrLf) {
  const std::vector<std::string> lines = {"a", "", "bc"};
  EXPECT_EQ(JoinLines(lines), "a\r\n\r\nbc\r\n");
}

TEST(TextFile, FieldNumberIsTotal) {
  struct Case {
    std::string_view line;
    int position;
    int width;
    int value;
  };
  const Case cases[] = {
      {"0102", 1, 2, 1},
      {"0102", 3, 2, 2},
      {"123456", 2, 3, 234},
      {"12", 2, 3, 200},  // missing characters read "0"
      {"12", 5, 2, 0},    // wholly past the end
      {"", 1, 4, 0},
      {"1a3", 1, 3, 0},  // a non-digit makes the field 0
      {"-12", 1, 3, 0},
      {"+12", 1, 3, 0},
      {" 12", 1, 3, 0},
      {"999999999", 1, 9, 999999999},
      {"12345678901", 1, 10, 0},  // wider than any field: 0, never an overflow
      {"55", 0, 2, 5},            // position 0 reads a "0" before the line
      {"55", 1, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FieldNumber(c.line, c.position, c.width), c.value)
        << "line \"" << c.line << "\" at " << c.position << " width " << c.width;
  }
}

TEST(TextFile, ZeroPadKeepsTheWidth) {
  struct Case {
    long value;
    int width;
    std::string_view text;
  };
  const Case cases[] = {
      {7, 2, "07"},      {160, 3, "160"},  {50, 3, "050"}, {0, 2, "00"},
      {2001, 4, "2001"}, {1234, 3, "999"},  // too wide: the largest that fits, never a longer field
      {-4, 2, "00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ZeroPad(c.value, c.width), c.text) << c.value << " in " << c.width;
  }
}

TEST(TextFile, TenthsDisplay) {
  EXPECT_EQ(TenthsDisplay("035"), "03.5");
  EXPECT_EQ(TenthsDisplay("385"), "38.5");
  EXPECT_EQ(TenthsDisplay("000"), "00.0");
  EXPECT_EQ(TenthsDisplay("3"), "30.0");
  EXPECT_EQ(TenthsDisplay(""), "00.0");
}

TEST(TextFile, FitLine) {
  EXPECT_EQ(FitLine("12", 4), "1200");
  EXPECT_EQ(FitLine("123456", 4), "1234");
  EXPECT_EQ(FitLine("", 0), "");
}

}  // namespace
