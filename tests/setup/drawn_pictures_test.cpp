// The installed pictures as the program draws them: through DrawIcon and
// the title picture loader, into the screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "setup/pictures.h"
#include "setup/setup.h"
#include "setup_test_support.h"
#include "toolkit/toolkit.h"

namespace {

// An installation made in a scratch folder, which is the current directory
// while a test runs (libraries are found there, as the program finds them).
class DrawnInstallation : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string text = folder_.path().string();
    const std::array<std::string_view, 1> arguments = {text};
    ASSERT_EQ(RunSetup(arguments, 2024, 6), kSetupOk);
    ASSERT_NE(getcwd(previous_.data(), previous_.size()), nullptr);
    ASSERT_EQ(chdir(text.c_str()), 0);
    InitGraph();
  }
  void TearDown() override { ASSERT_EQ(chdir(previous_.data()), 0); }

  ScratchFolder folder_;
  std::array<char, 4096> previous_{};
};

TEST_F(DrawnInstallation, DrawIconPutsEveryLibraryPixelWhereItBelongs) {
  struct Library {
    const char* file;
    std::vector<Canvas> images;
  };
  for (const Library& library :
       {Library{"teams.lib", TeamLogos(kClassicLeague)}, Library{"menu.lib", MenuPictures()},
        Library{"general.lib", GeneralSymbols()}}) {
    for (std::size_t n = 0; n < library.images.size(); ++n) {
      const Canvas& image = library.images[n];
      ClearViewPort();
      DrawIcon(library.file, 100, 200, static_cast<int>(n) + 1);
      int wrong = 0;
      for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
          if (GetPixel(101 + column, 200 + row) != PixelAt(image, column, row)) ++wrong;
        }
      }
      EXPECT_EQ(wrong, 0) << library.file << " image " << n + 1;
      // Nothing beyond the image's rectangle.
      EXPECT_EQ(GetPixel(101 + image.width, 210), 0) << library.file << " image " << n + 1;
      EXPECT_EQ(GetPixel(110, 200 + kIconRows), 0) << library.file << " image " << n + 1;
    }
  }
}

TEST_F(DrawnInstallation, TitlePictureLoadsWithItsPaletteAndEveryPixel) {
  ClearViewPort();
  LoadTitlePicture("main.scn", 0, 480);
  const Canvas title = TitlePicture();
  // The bottom stored row falls on line 480, off the screen: picture row r
  // lands on screen line r + 1.
  int wrong = 0;
  for (int y = 1; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (GetPixel(x, y) != PixelAt(title, x, y - 1)) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
  const Framebuffer& screen = Screen();
  for (int i = 0; i < 16; ++i) {
    const Rgb63& colour = screen.registers[static_cast<std::size_t>(i)];
    EXPECT_EQ(colour.red, kPicturePalette[static_cast<std::size_t>(i)].red) << i;
    EXPECT_EQ(colour.green, kPicturePalette[static_cast<std::size_t>(i)].green) << i;
    EXPECT_EQ(colour.blue, kPicturePalette[static_cast<std::size_t>(i)].blue) << i;
  }
}

}  // namespace
