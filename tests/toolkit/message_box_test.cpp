// The message box, the line editor and the pointer services under the
// scripted backend: a script written by the test plays the keys and clicks,
// and the shots it takes while the box is open are read back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "test_support.h"
#include "toolkit/graph_text.h"
#include "toolkit/toolkit.h"
#include "toolkit/toolkit_internal.h"

namespace {

// Fixture for tests that run against a scripted backend. Start must come first in a test, since it
// writes the script, starts the backend and paints the backdrop. Script lines are then used up as
// the code under test polls for input, so the number of polls decides which line is playing. dir_
// holds the script and the shots, and as a member it is destroyed only after TearDown has stopped
// the backend.
class Scripted : public testing::Test {
 protected:
  void TearDown() override {
    // A failed start leaves started_ false, because ASSERT_TRUE returns from Start before the flag
    // is set. StopBackend is then skipped.
    if (started_) StopBackend();
  }

  // Starts the headless backend on a script of these lines and opens a
  // fresh screen with a backdrop of stripes, so restoring is visible.
  void Start(std::string_view script) {
    WriteText(dir_.File("script.txt"), script);
    BackendOptions options;
    options.headless = true;
    options.script_path = dir_.File("script.txt");
    options.shots_dir = dir_.Path().string();
    ASSERT_TRUE(StartBackend(options));
    started_ = true;
    InitGraph();
    // Stripes are 7 rows high and run through the 16 colours: rows 0 to 6 are colour 0, rows 7 to
    // 13 colour 1, and the pattern repeats after 112 rows. Tests work out the expected backdrop at
    // row y with the same (y / 7) % 16.
    for (int y = 0; y < kScreenHeight; ++y) {
      SetFillStyle(SolidFill, (y / 7) % 16);
      Bar(0, y, kScreenWidth - 1, y);
    }
    // The stripes changed the fill colour, so white, the fill that InitGraph gives, is set again
    // before the test goes on.
    SetFillStyle(SolidFill, Colour::White);
  }

  // Reads a shot back. With GZR_TEST_SHOTS_DIR set, a copy is kept there
  // for a person to look at.
  RgbImage Shot(std::string_view name) {
    const std::string path = dir_.File(std::string(name) + ".png");
    if (const char* keep = std::getenv("GZR_TEST_SHOTS_DIR")) {
      // With an error_code the copy reports failure instead of throwing, so an unwritable keep
      // folder cannot fail a test.
      std::error_code ignored;
      std::filesystem::copy_file(path, std::filesystem::path(keep) / (std::string(name) + ".png"),
                                 std::filesystem::copy_options::overwrite_existing, ignored);
    }
    RgbImage image = ReadPng(path);
    EXPECT_EQ(image.width, kScreenWidth) << name;
    EXPECT_EQ(image.height, kScreenHeight) << name;
    return image;
  }

  TempDir dir_;
  bool started_ = false;
};

// general.lib with ten images; image 5's first row starts with yellow.
void WriteGeneralLibrary(const std::string& path) {
  // Every image gets its full kIconRows lines, because images are found by counting lines. Image 5
  // is four yellow (e) and four blue (1) pixels a row; the others are green (2), so a wrongly
  // chosen image shows by its colour.
  std::string text;
  for (int image = 1; image <= 10; ++image) {
    for (int row = 0; row < kIconRows; ++row) text += image == 5 ? "eeee1111\n" : "2222\n";
  }
  WriteText(path, text);
}

constexpr int kBoxX = 200;
constexpr int kBoxY = 200;
// The two blanks after the full stop count as characters when the text is wrapped, so changing
// them would move the line breaks and the width of 256 expected below.
const std::string kNoGames =
    "There are no games entered for week 5.  Press any KEY or click either mouse BUTTON to "
    "continue.";

TEST_F(Scripted, NoticeDrawsTitleBarBodyAndSymbolAndRestoresTheScreen) {
  Start("shot notice\nkey x\nwait 1\n");
  const std::string library = dir_.File("general.lib");
  WriteGeneralLibrary(library);
  const auto before = Screen().pixels;
  // Colour, font, size and alignment are set by the test itself, so that the checks after the call
  // can tell restored values from ones the box left.
  SetColor(Colour::Yellow);
  SetTextStyle(TriplexFont, HorizDir, 4);
  SetTextJustify(CenterText, TopText);
  const TextSettings text_before = GetTextSettings();

  // A notice has no input, yet it must clear the answer; starting from a non-empty text makes that
  // visible.
  std::string answer = "stale";
  MessageBox(answer, kBoxX, kBoxY, library, "ERROR", "5", kNoGames, BoxInput::Notice);

  EXPECT_EQ(answer, "");
  EXPECT_TRUE(Screen().pixels == before) << "the screen under the box is back";
  EXPECT_EQ(GetColor(), Colour::Yellow);
  const TextSettings text_after = GetTextSettings();
  EXPECT_EQ(text_after.font, text_before.font);
  EXPECT_EQ(text_after.char_size, text_before.char_size);
  EXPECT_EQ(text_after.horizontal, CenterText);
  EXPECT_EQ(text_after.vertical, TopText);
  // The test never sets these ratios itself. 7/6 across and 5/4 down are expected once the box has
  // closed, while font, size and alignment are the caller's again.
  EXPECT_EQ(text_after.mult_x, 7);
  EXPECT_EQ(text_after.div_x, 6);
  EXPECT_EQ(text_after.mult_y, 5);
  EXPECT_EQ(text_after.div_y, 4);
  EXPECT_FALSE(StandardBoundToGraphics());
  EXPECT_FALSE(KeyPressed()) << "the key that closed the notice is not left waiting";

  // Width 256 and body 54 (see the layout tests).
  const RgbImage shot = Shot("notice");
  // Both edges are inclusive: the right line is at x = 200 + 256 = 456, and the bottom line at y =
  // 200 + 19 + 54 = 273, where 19 is the title bar's height.
  const int right = kBoxX + 256;
  const int body_bottom = kBoxY + 19 + 54;
  EXPECT_EQ(shot.At(right - 3, kBoxY + 10), StandardRgb(Colour::Blue)) << "title bar";
  EXPECT_EQ(shot.At(right, kBoxY + 10), StandardRgb(Colour::White)) << "title bar's right edge";
  EXPECT_EQ(shot.At(kBoxX, kBoxY + 30), StandardRgb(Colour::White)) << "white left line";
  EXPECT_EQ(shot.At(kBoxX + 100, kBoxY), StandardRgb(Colour::White)) << "white top line";
  EXPECT_EQ(shot.At(kBoxX + 100, kBoxY + 19), StandardRgb(Colour::White)) << "line under the title";
  EXPECT_EQ(shot.At(right - 3, body_bottom - 3), StandardRgb(Colour::LightGrey)) << "body";
  EXPECT_EQ(shot.At(right, kBoxY + 40), StandardRgb(Colour::White)) << "body's right edge";
  EXPECT_EQ(shot.At(kBoxX + 100, body_bottom), StandardRgb(Colour::White)) << "body's bottom";
  // Row 274 lies in stripe 274 / 7 = 39, so its colour is 39 % 16 = 7. An input strip would have
  // covered this row.
  EXPECT_EQ(shot.At(kBoxX + 100, body_bottom + 1), StandardRgb(((body_bottom + 1) / 7) % 16))
      << "the backdrop below a notice: no input strip";
  // The row eeee1111 puts yellow at x + 7 to x + 10 and blue from x + 11 on.
  EXPECT_EQ(shot.At(kBoxX + 7, kBoxY + 24), StandardRgb(Colour::Yellow)) << "symbol at x + 7";
  EXPECT_EQ(shot.At(kBoxX + 11, kBoxY + 24), StandardRgb(Colour::Blue)) << "symbol row";

  // White title text and black message text inside their rows.
  int title_ink = 0;
  int black_ink = 0;
  // The ranges stay inside the white border lines at the box's left, at its top and under the
  // title, which would otherwise count as title ink.
  for (int y = kBoxY + 2; y < kBoxY + 19; ++y) {
    for (int x = kBoxX + 8; x < kBoxX + 8 + 40; ++x) title_ink += shot.At(x, y) == StandardRgb(15);
  }
  for (int y = kBoxY + 18; y < kBoxY + 60; ++y) {
    for (int x = kBoxX + 43; x < right; ++x) black_ink += shot.At(x, y) == StandardRgb(0);
  }
  // The limits are loose on purpose of counting alone: they tell that text was drawn in the right
  // colour and place, without fixing the shape of the letters.
  EXPECT_GT(title_ink, 10);
  EXPECT_GT(black_ink, 100);
  // Image 5 has only yellow and blue pixels, so black found left of x + 43 could only be message
  // text that missed its indent.
  for (int y = kBoxY + 18; y < body_bottom; ++y) {
    for (int x = kBoxX + 1; x < kBoxX + 43; ++x) {
      ASSERT_NE(shot.At(x, y), StandardRgb(0))
          << "lines 1-3 start right of the symbol at " << x << ", " << y;
    }
  }
}

TEST_F(Scripted, NoticeClosesOnAButton) {
  // The click at (5, 5) is far outside the box at (180, 180): a button closes the notice wherever
  // the pointer is.
  Start("click 5 5\n");
  const auto before = Screen().pixels;
  std::string answer;
  MessageBox(answer, 180, 180, "", "Warning", "", "Short.", BoxInput::Notice);
  EXPECT_EQ(answer, "");
  EXPECT_TRUE(Screen().pixels == before);
}

TEST_F(Scripted, MissingLibraryKeepsTheIndentAndTextThatIsNoNumberDrawsImageOne) {
  // A click lasts one poll, so these notices are closed by keys.
  Start("shot nolib\nkey x\nwait 1\nshot nonumber\nkey x\nwait 1\n");
  const std::string library = dir_.File("general.lib");
  WriteGeneralLibrary(library);
  const std::string message = "A message that is long enough for two lines beside its symbol.";
  std::string answer;
  MessageBox(answer, 180, 180, dir_.File("absent.lib"), "Warning", "5", message, BoxInput::Notice);
  MessageBox(answer, 180, 180, library, "Warning", "x", message, BoxInput::Notice);

  const RgbImage nolib = Shot("nolib");
  // The indent follows from the symbol text "5", not from the library being there. Two lines alone
  // would need 2 * 14 + 1 = 29 rows; the symbol's minimum keeps the body at 54, so rows 200 to 252
  // can be checked between the border lines.
  for (int y = 180 + 20; y < 180 + 19 + 54; ++y) {
    for (int x = 181; x < 180 + 43; ++x) {
      ASSERT_EQ(nolib.At(x, y), StandardRgb(Colour::LightGrey))
          << "no symbol, no text at " << x << ", " << y;
    }
  }
  const RgbImage nonumber = Shot("nonumber");
  // The text "x" reads as number 0, and 0 draws image 1.
  EXPECT_EQ(nonumber.At(180 + 7, 180 + 24), StandardRgb(Colour::Green)) << "image 1 is all 2s";
}

TEST_F(Scripted, PromptReadsTheTypedLineInItsInputStrip) {
  // Each poll plays one line, also while keys wait, and the editor polls
  // once for each key it reads: three waits let it draw both digits first.
  Start("shot prompt\ntype 12\nwait 1\nwait 1\nwait 1\nshot typed\nkey Enter\n");
  const auto before = Screen().pixels;
  std::string answer;
  MessageBox(answer, 180, 100, "", "Search Game History", "",
             "There are 27 years in the current history database.  Please enter the number of "
             "years you want to go back.",
             BoxInput::Prompt);
  EXPECT_EQ(answer, "12");
  EXPECT_TRUE(Screen().pixels == before);

  // Width 252, body 43, the strip 20 below it.
  const int x = 180;
  // 100 + 19 + 43 = 162. The strip's top edge takes over the row of the body's bottom line, which
  // is why it is dark grey here and white in a notice.
  const int strip_top = 100 + 19 + 43;
  const RgbImage prompt = Shot("prompt");
  EXPECT_EQ(prompt.At(x + 250, 100 + 10), StandardRgb(Colour::Blue));
  EXPECT_EQ(prompt.At(x + 250, strip_top - 3), StandardRgb(Colour::LightGrey));
  EXPECT_EQ(prompt.At(x + 100, strip_top), StandardRgb(Colour::DarkGrey)) << "strip's top edge";
  EXPECT_EQ(prompt.At(x + 100, strip_top + 10), StandardRgb(Colour::Black)) << "input strip";
  EXPECT_EQ(prompt.At(x, strip_top + 10), StandardRgb(Colour::White)) << "strip's white left line";
  EXPECT_EQ(prompt.At(x + 252, strip_top + 10), StandardRgb(Colour::White)) << "strip's right";
  EXPECT_EQ(prompt.At(x + 100, strip_top + 20), StandardRgb(Colour::White)) << "strip's bottom";

  // The digits lie left of where the cursor blinks.
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 4);
  const int digits_right = x + 2 + TextWidth("12");
  const RgbImage typed = Shot("typed");
  int cyan = 0;
  // Only columns before digits_right are counted, so a cursor caught in its visible phase cannot
  // pass for digits.
  for (int py = strip_top; py <= strip_top + 20; ++py) {
    for (int px = x + 2; px < digits_right; ++px) cyan += typed.At(px, py) == StandardRgb(11);
  }
  EXPECT_GT(cyan, 10) << "the typed digits in light cyan";
  EXPECT_EQ(typed.At(x + 100, strip_top + 10), StandardRgb(Colour::Black));
}

TEST_F(Scripted, PromptKeepsTheFirst80Characters) {
  // The ten characters past the limit are dropped without ending the input; Enter still closes the
  // box.
  Start("type " + std::string(90, 'n') + "\nkey Enter\n");
  std::string answer;
  MessageBox(answer, 200, 200, "", "Name", "", "Type a name.", BoxInput::Prompt);
  EXPECT_EQ(answer, std::string(80, 'n'));
}

TEST_F(Scripted, LineEditLeavesNothingOfTheErasedCharacter) {
  Start("type ab\nkey Backspace\ntype c\nwait 1\nwait 1\nshot edited\nkey Enter\n");
  // A second InitGraph clears the stripes, so that the whole screen can be compared with the one
  // redrawn further down.
  InitGraph();
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 4);
  SetColor(Colour::LightCyan);
  // StandardReadLine echoes at the pen position in the current style and colour only while
  // standard output is bound to the graphics screen, so the binding encloses the call and is
  // undone after it.
  BindStandardToGraphics();
  MoveTo(40, 40);
  const std::string line = StandardReadLine();
  BindStandardToConsole();
  EXPECT_EQ(line, "ac");

  InitGraph();
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 4);
  SetColor(Colour::LightCyan);
  // The expected screen is built without the editor: c goes directly after a, where the erased b
  // had stood.
  OutTextXY(40, 40, "a");
  OutTextXY(40 + TextWidth("a"), 40, "c");
  const auto typed = Screen().pixels;
  // The shot may catch the cursor shown after the c.
  SetWriteMode(XORPut);
  OutTextXY(40 + TextWidth("a") + TextWidth("c"), 40, "|");
  const auto with_cursor = Screen().pixels;

  const RgbImage shot = Shot("edited");
  // The shot holds RGB values and the screen holds colour numbers in rows of kScreenWidth, so each
  // number goes through StandardRgb before comparing. One differing pixel anywhere is a mismatch.
  auto matches = [&](const auto& pixels) {
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (shot.At(x, y) != StandardRgb(pixels[y * kScreenWidth + x])) return false;
      }
    }
    return true;
  };
  EXPECT_TRUE(matches(typed) || matches(with_cursor)) << "only a and c, nothing of the b";
}

TEST_F(Scripted, WaitClickWaitsForReleaseThenPress) {
  // The first click's button is seen down and still held when WaitClick
  // starts: it must be released and a new press made.
  Start("click 10 10\nclick 20 30\n");
  int x = 0;
  int y = 0;
  int buttons = 0;
  MouseStatus(x, y, buttons);  // the pointer arrives at (10, 10)
  MouseStatus(x, y, buttons);  // the button goes down and stays down
  ASSERT_EQ(buttons, 1);
  // The call has to see the first button go up before it accepts a press, so it returns (20, 30)
  // and not the click at (10, 10) that is still held.
  WaitClick(x, y, buttons);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 30);
  EXPECT_EQ(buttons, 1);
}

TEST_F(Scripted, WaitClickTakesEachScriptedClickInTurn) {
  Start("click 10 10\nclick 20 30\n");
  int x = 0;
  int y = 0;
  int buttons = 0;
  WaitClick(x, y, buttons);
  EXPECT_EQ(x, 10);
  // The first call returned at the press, before the release. This one must wait through that
  // release, or it would report (10, 10) again.
  WaitClick(x, y, buttons);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 30);
}

TEST_F(Scripted, WaitClickAfterAMoveTakesTheClickAndReturnsBeforeRelease) {
  Start("move 1 1\nrclick 300 200\nwait 1\n");
  int x = 0;
  int y = 0;
  int buttons = 0;
  // Moving the pointer to (1, 1) does not end the wait. The right button reads as 2, where the
  // left one reads as 1.
  WaitClick(x, y, buttons);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 200);
  EXPECT_EQ(buttons, 2);
  MouseStatus(x, y, buttons);
  EXPECT_EQ(buttons, 0) << "the release comes at the next reading";
}

TEST_F(Scripted, PointerShowHideDoNotNestAndWindowCornersComeInAnyOrder) {
  Start("move 600 400\nmove 0 0\nmove 600 400\nmove 0 0\nwait 1\n");
  ASSERT_TRUE(MouseReset());
  EXPECT_FALSE(PointerShown());
  // Shown or hidden is a single state, not a count: after these two hides one ShowPointer is
  // enough, and after two shows one HidePointer is.
  HidePointer();
  HidePointer();
  EXPECT_FALSE(PointerShown());
  ShowPointer();
  EXPECT_TRUE(PointerShown());
  ShowPointer();
  HidePointer();
  EXPECT_FALSE(PointerShown()) << "one hide after two shows hides";

  int x = 0;
  int y = 0;
  int buttons = 0;
  // The corners are given with the larger one first. Each MouseStatus plays one script line, so
  // the move to (600, 400) is held at (472, 232) and the move to (0, 0) at (170, 50).
  MouseWindow(472, 232, 170, 50);
  MouseStatus(x, y, buttons);
  EXPECT_EQ(x, 472);
  EXPECT_EQ(y, 232);
  MouseStatus(x, y, buttons);
  EXPECT_EQ(x, 170);
  EXPECT_EQ(y, 50);
  MouseWindow(170, 50, 472, 232);
  MouseStatus(x, y, buttons);
  EXPECT_EQ(x, 472);
  EXPECT_EQ(y, 232);
  // The last scripted move to (0, 0) gets through only because the window is lifted before the
  // reading that plays it.
  MouseFullScreen();
  MouseStatus(x, y, buttons);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // The next reading plays the wait line, which moves nothing, so the position set here is the one
  // reported.
  MouseMoveTo(100, 120);
  MouseStatus(x, y, buttons);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 120);
}

}  // namespace
