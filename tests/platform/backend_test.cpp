// The command line, starting the backend, and the PNG shots.

#include "platform/backend.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/png_writer.h"

namespace {

namespace fs = std::filesystem;

// Checks command-line parsing, scripted headless starts and screen shots through the public calls,
// with real files in temporary directories. The parsing tests go through a helper that builds an
// argv from plain words. The shot tests draw on the shared screen, save it as PNG and decode the
// file again with libpng, so what is compared is the file's content and not the writer's own data.
// InitGraph comes first in each of those tests because the screen and its palette are global state
// that outlives a test.
bool Parse(std::vector<std::string> words, BackendOptions& options, std::string& error) {
  words.insert(words.begin(), "gzr");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  // Added after the words, so argv ends in a null as main's does; the count passed on is
  // words.size() and leaves it out.
  argv.push_back(nullptr);
  return ParseBackendOptions(static_cast<int>(words.size()), argv.data(), options, error);
}

TEST(BackendOptions, EveryOption) {
  BackendOptions options;
  std::string error;
  ASSERT_TRUE(Parse({"--headless", "--script", "a.txt", "--shots", "out", "--date", "2025-03-01"},
                    options, error))
      << error;
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.script_path, "a.txt");
  EXPECT_EQ(options.shots_dir, "out");
  EXPECT_EQ(options.date, "2025-03-01");
  // The same options object is used again on purpose: parsing no words must bring back the
  // defaults, not keep the values of the call above.
  ASSERT_TRUE(Parse({}, options, error));
  EXPECT_FALSE(options.headless);
  EXPECT_TRUE(options.script_path.empty());
}

TEST(BackendOptions, ErrorsCarryTheUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {"--window"}, {"--script"},   {"--headless", "--shots"}, {"--date", "2025-02-30"},
      {"extra"},    {"--date", ""},
  };
  for (const auto& words : cases) {
    BackendOptions options;
    // A marker value: a parser that wrote into options before finding the bad word would lose it.
    options.script_path = "kept";
    std::string error;
    EXPECT_FALSE(Parse(words, options, error)) << words[0];
    EXPECT_NE(error.find("usage: gzr"), std::string::npos) << words[0] << ": " << error;
    EXPECT_EQ(options.script_path, "kept") << "options untouched on error";
  }
}

// Empties the directory first, so a file left by an earlier run can't make a test pass. Each
// caller needs a name of its own, or one test would delete another's files.
fs::path TempDir(const std::string& name) {
  fs::path dir = fs::path(::testing::TempDir()) / ("gzr_platform_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

TEST(BackendStartDeathTest, MalformedScriptStopsAtStartWithItsLine) {
  // In this style the child process runs the test again from its top, so the directory and script
  // are made anew there before StartBackend exits.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path dir = TempDir("bad_script");
  std::ofstream(dir / "s.txt") << "move 1 2\n# note\nclick 10\n";
  BackendOptions options;
  options.headless = true;
  options.script_path = (dir / "s.txt").string();
  EXPECT_EXIT(StartBackend(options), ::testing::ExitedWithCode(1), "line 3: click needs");
  options.script_path = (dir / "missing.txt").string();
  EXPECT_EXIT(StartBackend(options), ::testing::ExitedWithCode(1), "cannot open the script");
}

// Reads a PNG back as RGB rows.
bool ReadPng(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgb) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return false;
  // Must be set before PNG_IMAGE_SIZE, which works out the buffer from the format: three bytes a
  // pixel, so 640 x 480 needs 921600.
  image.format = PNG_FORMAT_RGB;
  rgb.resize(PNG_IMAGE_SIZE(image));
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) != 0;
}

TEST(PngShot, PixelsThroughPaletteAndRegisters) {
  InitGraph();
  SetFillStyle(SolidFill, Colour::Brown);
  Bar(0, 0, 9, 9);
  PutPixel(639, 479, Colour::White);
  PutPixel(20, 0, Colour::LightGrey);
  SetRGBPalette(5, 10, 20, 30);
  SetPalette(Colour::Cyan, 5);  // entry 3 now shows register 5
  PutPixel(30, 0, Colour::Cyan);
  const fs::path dir = TempDir("png");
  const std::string path = (dir / "shot.png").string();
  ASSERT_TRUE(SaveScreenPng(path));
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
  ASSERT_TRUE(ReadPng(path, width, height, rgb));
  ASSERT_EQ(width, 640);
  ASSERT_EQ(height, 480);
  // Rows are packed without padding, three bytes a pixel: (639, 479) starts at byte 921597, the
  // last pixel of the buffer.
  auto at = [&](int x, int y, int channel) { return rgb[(y * 640 + x) * 3 + channel]; };
  // Registers hold 0 to 63 and the file 0 to 255, with the division truncating: 43 becomes 174, 23
  // becomes 93.
  EXPECT_EQ(at(5, 5, 0), 43 * 255 / 63);  // brown 43, 23, 0
  EXPECT_EQ(at(5, 5, 1), 23 * 255 / 63);
  EXPECT_EQ(at(5, 5, 2), 0);
  EXPECT_EQ(at(639, 479, 0), 255);
  EXPECT_EQ(at(20, 0, 1), 53 * 255 / 63);
  EXPECT_EQ(at(30, 0, 0), 10 * 255 / 63);
  EXPECT_EQ(at(30, 0, 2), 30 * 255 / 63);
  EXPECT_EQ(at(100, 100, 0), 0);
  // The part file must be gone once the shot has its final name.
  EXPECT_FALSE(fs::exists(path + ".part"));
  EXPECT_FALSE(SaveScreenPng((dir / "no_such_dir" / "x.png").string()));
}

// A link in the place of the shot's part file is never written through.
TEST(PngShot, APartFileLinkIsNeverFollowed) {
  InitGraph();
  const fs::path dir = TempDir("png_link");
  const std::string elsewhere = (dir / "elsewhere.txt").string();
  std::ofstream(elsewhere) << "someone's file";
  const std::string path = (dir / "shot.png").string();
  fs::remove(path + ".part");
  fs::create_symlink(elsewhere, path + ".part");
  ASSERT_TRUE(SaveScreenPng(path));
  std::ifstream in(elsewhere);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "someone's file");
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
  EXPECT_TRUE(ReadPng(path, width, height, rgb));
  EXPECT_FALSE(fs::exists(path + ".part"));
}

TEST(PngShot, ScriptShotSavesTheScreenAsItStands) {
  InitGraph();
  const fs::path dir = TempDir("script_shot");
  // The shot is the script's first action, yet it must wait until the program asks for input; a
  // shot taken at the start would miss the red bar drawn below.
  std::ofstream(dir / "s.txt") << "shot first\nmove 1 1\n";
  BackendOptions options;
  options.headless = true;
  options.script_path = (dir / "s.txt").string();
  options.shots_dir = dir.string();
  options.date = "2031-09-07";
  ASSERT_TRUE(StartBackend(options));
  EXPECT_EQ(Today().year, 2031);
  EXPECT_EQ(Today().month, 9);
  EXPECT_EQ(Today().day, 7);
  SetFillStyle(SolidFill, Colour::LightRed);
  Bar(0, 0, 639, 479);
  MouseDriverStatus();  // the shot is taken here, after the drawing
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
  ASSERT_TRUE(ReadPng((dir / "first.png").string(), width, height, rgb));
  EXPECT_EQ(rgb[0], 255);
  EXPECT_EQ(rgb[1], 0);
  StopBackend();
}

}  // namespace

namespace {

// Every text style the screens use, one row each, saved for a person to
// look at; the file read back must match the screen pixel for pixel.
TEST(PngShot, StyleSheetReadsBackExactly) {
  // The four ratios apply just to rows whose size is UserCharSize; the last row has size 1 and
  // leaves them unused.
  struct Row {
    const char* label;
    int font, size, mult_x, div_x, mult_y, div_y;
  };
  const Row rows[] = {
      {"Small 7/6x5/4 The quick brown fox (WEEK 01) 0123", SmallFont, 0, 7, 6, 5, 4},
      {"Small 7/6x5/3 The quick brown fox (WEEK 01) 0123", SmallFont, 0, 7, 6, 5, 3},
      {"Small 6/7x5/3 The quick brown fox jumps", SmallFont, 0, 6, 7, 5, 3},
      {"Small 7/7x5/4 The quick brown fox jumps", SmallFont, 0, 7, 7, 5, 4},
      {"Small 4/4x3/3 The quick brown fox jumps", SmallFont, 0, 4, 4, 3, 3},
      {"Small 10/6x5/4 The quick brown fox", SmallFont, 0, 10, 6, 5, 4},
      {"Triplex 2/2x2/2 Schedule Entry", TriplexFont, 0, 2, 2, 2, 2},
      {"Triplex 3/4x3/4 OFFENSE DEFENSE", TriplexFont, 0, 3, 4, 3, 4},
      {"Triplex 2/3x2/3 Team Progress", TriplexFont, 0, 2, 3, 2, 3},
      {"Triplex 2/3x2/2 Team Progress", TriplexFont, 0, 2, 3, 2, 2},
      {"Triplex 2/3x3/4 Enter STATS for Week # 03", TriplexFont, 0, 2, 3, 3, 4},
      {"Triplex 1/2x1/2 Results ATS 10 - 4 - 1", TriplexFont, 0, 1, 2, 1, 2},
      {"Triplex 1/1x1/1 Games for WEEK 08", TriplexFont, 0, 1, 1, 1, 1},
      {"Triplex size 1 DONE 21 14 Graphic Comparison", TriplexFont, 1, 1, 1, 1, 1},
  };
  InitGraph();
  SetColor(Colour::LightGrey);
  OutTextXY(0, 0, "DefaultFont 8x8 before any style: Loading...");
  int y = 10;
  int colour = Colour::LightBlue;
  for (const Row& row : rows) {
    SetTextStyle(row.font, HorizDir, row.size);
    if (row.size == UserCharSize) SetUserCharSize(row.mult_x, row.div_x, row.mult_y, row.div_y);
    // Measured after the style and scale are set, since both change the height.
    const int h = TextHeight(row.label);
    // The erase box of the line editor, drawn under the text.
    SetFillStyle(SolidFill, Colour::DarkGrey);
    Bar(4, y + h / 4, 4 + TextWidth(row.label), y + h / 4 + h);
    SetColor(colour);
    OutTextXY(4, y, row.label);
    colour = colour == Colour::White ? Colour::LightBlue : colour + 1;
    // Steps past the quarter-height shift, the box and a gap of 4: with h = 10 the box spans y + 2
    // to y + 12 and the next row starts at y + 16.
    y += h + h / 4 + 4;
  }
  const fs::path dir = TempDir("styles");
  const std::string path = (dir / "style_sheet.png").string();
  ASSERT_TRUE(SaveScreenPng(path));
  std::printf("style sheet: %s\n", path.c_str());
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
  ASSERT_TRUE(ReadPng(path, width, height, rgb));
  const Framebuffer& screen = Screen();
  int mismatches = 0;
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
    // Two lookups: the pixel's colour picks a palette entry, and the entry picks the register
    // holding the red, green and blue shown.
    const Rgb63 expected = screen.registers[screen.palette_map[screen.pixels[i]]];
    // Counts a pixel once however many channels differ. One total checked at the end keeps a
    // broken writer from reporting up to 307200 separate failures.
    mismatches += rgb[i * 3] != expected.red * 255 / 63 ||
                  rgb[i * 3 + 1] != expected.green * 255 / 63 ||
                  rgb[i * 3 + 2] != expected.blue * 255 / 63;
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
