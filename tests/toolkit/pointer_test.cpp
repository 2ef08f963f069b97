/*
 * Three independent checks of small services: whether a file exists, the sixteen standard colours,
 * and the saving of graphics state over a scope. The last two change the global screen state, so
 * each calls InitGraph first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/framebuffer.h"
#include "test_support.h"
#include "toolkit/toolkit.h"

namespace {

TEST(FileExists, ReadOnlyFileIsThereMissingNameAndFolderAreNot) {
  TempDir dir;
  const std::string file = dir.File("gzr.cfg");
  WriteText(file, "x\r\n");
  // Leaves only read permission for the owner, so the answer may not depend on being able to write
  // the file.
  chmod(file.c_str(), S_IRUSR);
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(FileExists(dir.File("missing.dat")));
  EXPECT_FALSE(FileExists(dir.Path().string()));
  EXPECT_FALSE(FileExists(""));
  EXPECT_TRUE(FileExists(file)) << "a failed test leaves nothing pending";
}

TEST(StandardPalette, SetsTheSixteenColoursAndMapsEachEntryToItself) {
  InitGraph();
  for (int i = 0; i < 16; ++i) {
    // Every register and map entry is spoiled first. 15 - i never equals i for a whole number, so
    // each entry checked below must have been set by SetStandardPalette.
    SetRGBPalette(i, 1, 2, 3);
    SetPalette(i, 15 - i);
  }
  SetStandardPalette();
  const Rgb63 light_grey = Screen().registers[7];
  EXPECT_EQ(light_grey.red, 53);
  EXPECT_EQ(light_grey.green, 53);
  EXPECT_EQ(light_grey.blue, 53);
  const Rgb63 dark_grey = Screen().registers[8];
  EXPECT_EQ(dark_grey.red, 43);
  EXPECT_EQ(dark_grey.blue, 43);
  const Rgb63 brown = Screen().registers[6];
  EXPECT_EQ(brown.red, 43);
  EXPECT_EQ(brown.green, 23);
  EXPECT_EQ(brown.blue, 0);
  for (int i = 0; i < 16; ++i) {
    const Rgb63 c = Screen().registers[i];
    // Registers run from 0 to 63 and are scaled to 0 to 255 with the fraction dropped: 53 becomes
    // 53 * 255 / 63 = 214.
    const std::uint32_t rgb = static_cast<std::uint32_t>(c.red * 255 / 63) << 16 |
                              (c.green * 255 / 63) << 8 | (c.blue * 255 / 63);
    EXPECT_EQ(rgb, StandardRgb(i)) << "colour " << i;
    EXPECT_EQ(Screen().palette_map[i], i) << "entry " << i;
  }
}

}  // namespace

namespace {

TEST(GraphicsStateSaver, PutsBackColourFillWriteModeTextAndPen) {
  InitGraph();
  SetColor(Colour::Cyan);
  MoveTo(12, 34);
  {
    // The inner block ends the saver's life, and its destructor puts the state back before the
    // checks run.
    const GraphicsStateSaver saver;
    SetColor(Colour::Red);
    SetFillStyle(SolidFill, Colour::Green);
    SetWriteMode(XORPut);
    SetTextStyle(TriplexFont, HorizDir, 2);
    SetTextJustify(CenterText, TopText);
    MoveTo(100, 100);
  }
  EXPECT_EQ(GetColor(), Colour::Cyan);
  // This test sets no fill, write mode or font before the block, so the values expected back are
  // those of InitGraph.
  EXPECT_EQ(GetFillSettings().colour, Colour::White);
  EXPECT_EQ(GetWriteMode(), CopyPut);
  EXPECT_EQ(GetTextSettings().font, DefaultFont);
  EXPECT_EQ(GetTextSettings().horizontal, LeftText);
  EXPECT_EQ(GetX(), 12);
  EXPECT_EQ(GetY(), 34);
}

}  // namespace
