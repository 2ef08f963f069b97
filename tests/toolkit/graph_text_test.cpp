/*
 * Tests line input and text output on the graphics screen by the returned line, the pen position
 * and a comparison with reference drawings. ScriptedKeys stands in for both keyboard and clock: a
 * test queues its keys, passes them to the editor, then looks at the results. Screen, pen and text
 * style are global state that Reference resets, so a test builds its expected picture before it
 * moves the pen, or saves the real picture first.
 */
#include "toolkit/graph_text.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "platform/framebuffer.h"
#include "toolkit/toolkit.h"

namespace {

// Keys fed to the line editor. An idle entry makes KeyPressed answer false
// that many times first, so the cursor blinks; a test that runs out of keys
// gets Enter, and a flag says so.
class ScriptedKeys final : public KeySource {
 public:
  // The count must be above zero: an entry with idle_polls 0 is taken for a key, so Idle(0) would
  // deliver key 0.
  ScriptedKeys& Idle(int polls) {
    events_.push_back({.idle_polls = polls});
    return *this;
  }
  ScriptedKeys& Key(int key) {
    events_.push_back({.key = key});
    return *this;
  }
  ScriptedKeys& Type(std::string_view text) {
    // The cast keeps characters above 127 from turning into negative key codes where char is
    // signed.
    for (const char c : text) Key(static_cast<unsigned char>(c));
    return *this;
  }

  // Idle(2) answers false twice and is dropped on the second poll, so the third already sees the
  // next key. An empty queue answers true, which sends a polling editor on to ReadKey and its
  // closing Enter instead of leaving it waiting for ever.
  bool KeyPressed() override {
    if (!events_.empty() && events_.front().idle_polls > 0) {
      if (--events_.front().idle_polls == 0) events_.pop_front();
      return false;
    }
    return true;
  }
  // Idle entries still at the front are skipped, so a reader that doesn't poll first gets a real
  // key and not the 0 an idle entry carries.
  int ReadKey() override {
    while (!events_.empty() && events_.front().idle_polls > 0) events_.pop_front();
    if (events_.empty()) {
      ran_out = true;
      return 13;
    }
    const int key = events_.front().key;
    events_.pop_front();
    return key;
  }
  // No time passes; the wait is only added up. The hook runs after the addition, in the middle of
  // the editor's blink, which lets a test inspect the screen at that moment.
  void Delay(int milliseconds) override {
    delayed_ms += milliseconds;
    if (on_delay) on_delay();
  }

  bool ran_out = false;
  int delayed_ms = 0;
  std::function<void()> on_delay;

 private:
  // Holds either a wait or a key: idle_polls above zero marks a wait, and key then means nothing.
  struct Event {
    int idle_polls = 0;
    int key = 0;
  };
  std::deque<Event> events_;
};

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEsc = 27;

void MessageStyle(int horizontal = LeftText) {
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 4);
  SetTextJustify(horizontal, TopText);
  SetColor(Colour::LightCyan);
}

using Pixels = decltype(Framebuffer::pixels);

// The screen that drawing `draw` on a fresh screen in the message style gives.
Pixels Reference(const std::function<void()>& draw, int horizontal = LeftText) {
  InitGraph();
  MessageStyle(horizontal);
  draw();
  // Copied here because the reset that follows wipes the drawing.
  Pixels pixels = Screen().pixels;
  // The second reset hands the caller an empty screen in the same style, as if nothing had been
  // drawn. The pen is reset too, so tests call MoveTo after Reference.
  InitGraph();
  MessageStyle(horizontal);
  return pixels;
}

// Gives each test a new device opened for reading, so no template is left over from another test.
// The style is set after InitGraph, which would undo it.
class LineEditor : public testing::Test {
 protected:
  void SetUp() override {
    InitGraph();
    MessageStyle();
    AssignGraphText(device_);
    OpenForReading(device_);
  }

  // Running out of keys is reported without stopping the test, so the line is still returned and
  // compared.
  std::string Read(ScriptedKeys& keys, int view_width = 0) {
    std::string line = ReadLine(device_, keys, view_width);
    EXPECT_FALSE(keys.ran_out) << "the editor asked for more keys than the test gave";
    return line;
  }

  GraphTextDevice device_;
};

// The c has to land where the b stood, one width of "a" to the right of 50, with nothing of the b
// left under it.
TEST_F(LineEditor, BackspaceRemovesTheCharacterFromLineAndScreen) {
  const Pixels expected = Reference([] {
    OutTextXY(50, 60, "a");
    OutTextXY(50 + TextWidth("a"), 60, "c");
  });
  MoveTo(50, 60);
  ScriptedKeys keys;
  keys.Type("ab").Key(kBackspace).Type("c").Key(kEnter);
  EXPECT_EQ(Read(keys), "ac");
  EXPECT_TRUE(Screen().pixels == expected) << "only a and c are on the screen";
}

TEST_F(LineEditor, EscErasesTheWholeLineAndEnterReturnsItEmpty) {
  const Pixels blank = Screen().pixels;
  MoveTo(20, 30);
  ScriptedKeys keys;
  keys.Type("hello").Key(kEsc).Key(kEnter);
  EXPECT_EQ(Read(keys), "");
  EXPECT_TRUE(Screen().pixels == blank);

  // Key 1 clears the line as Esc does: "wxyz" goes and only the "q" typed afterwards comes back.
  ScriptedKeys ctrl_a;
  MoveTo(20, 30);
  ctrl_a.Type("wxyz").Key(1).Type("q").Key(kEnter);
  EXPECT_EQ(Read(ctrl_a), "q");
}

// A 0 announces an extended key whose code follows. Taken as characters, 75 and 72 would put "K"
// and "H" into the line, so the expected "x", tab, "y" shows that both halves were swallowed.
TEST_F(LineEditor, KeysThatChangeNothingAndTabThatIsAppended) {
  ScriptedKeys keys;
  keys.Type("x")
      .Key(0)
      .Key(75)  // cursor left: neither its 0 nor its code reaches the line
      .Key(0)
      .Key(72)
      .Key(26)  // Ctrl-Z
      .Key(4)   // Ctrl-D and Ctrl-F on a fresh stream: no template
      .Key(6)
      .Key(9)
      .Type("y")
      .Key(kEnter);
  EXPECT_EQ(Read(keys), "x\ty");
}

// Key 19 deletes like backspace, so "mn" comes back as "m"; the backspace before any typing has
// nothing to remove.
TEST_F(LineEditor, BackspaceOnEmptyLineAndCtrlSAreHarmless) {
  ScriptedKeys keys;
  keys.Key(kBackspace).Type("mn").Key(19).Key(kEnter);
  EXPECT_EQ(Read(keys), "m");
}

// Key 4 copies one character of the template and key 6 the rest from the current position. "J"
// typed over "hello" and then key 6 gives "Jello"; key 4 twice on "Jello" gives "Je". Each line
// read becomes the next template, so the order of these reads matters.
TEST_F(LineEditor, TemplateIsThePreviousLineOfTheOpenStream) {
  ScriptedKeys first;
  first.Type("hello").Key(kEnter);
  EXPECT_EQ(Read(first), "hello");

  ScriptedKeys recall_all;
  recall_all.Type("J").Key(6).Key(kEnter);  // typed characters overwrite the template
  EXPECT_EQ(Read(recall_all), "Jello");

  ScriptedKeys recall_one;
  recall_one.Key(4).Key(4).Key(kEnter);
  EXPECT_EQ(Read(recall_one), "Je");

  ScriptedKeys longer;  // the template is "Je" now; typing past it grows it
  longer.Type("abcdef").Key(kEnter);
  EXPECT_EQ(Read(longer), "abcdef");
  ScriptedKeys recall_longer;
  recall_longer.Key(6).Key(kEnter);
  EXPECT_EQ(Read(recall_longer), "abcdef");

  OpenForReading(device_);  // reopening forgets the template
  ScriptedKeys fresh;
  fresh.Key(6).Key(kEnter);
  EXPECT_EQ(Read(fresh), "");
}

// Of 128 characters typed the last three are dropped, and Enter still ends the full line.
TEST_F(LineEditor, CharactersBeyond125AreIgnored) {
  ScriptedKeys keys;
  keys.Type(std::string(125, 'k')).Type("XYZ").Key(kEnter);
  EXPECT_EQ(Read(keys), std::string(125, 'k'));
}

// Pixels of `colour` in the rectangle, corners inclusive.
int CountColour(int x1, int y1, int x2, int y2, int colour) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) count += GetPixel(x, y) == colour ? 1 : 0;
  }
  return count;
}

TEST_F(LineEditor, ALineLongerThanItsViewScrollsInsideIt) {
  const int x0 = 50, y0 = 100, view = 120;
  const std::string typed = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";
  ASSERT_GT(TextWidth(typed), view);
  MoveTo(x0, y0);
  ScriptedKeys keys;
  // One idle poll after the last character makes the editor wait once, so the hook sees the
  // scrolled line with all characters typed.
  keys.Type(typed).Idle(1);
  keys.on_delay = [&] {
    // While the cursor blinks the whole line stays inside its view.
    EXPECT_EQ(CountColour(x0 + view + 1, 0, 639, 479, Colour::LightCyan), 0);
    EXPECT_EQ(CountColour(0, 0, x0 - 1, 479, Colour::LightCyan), 0);
    keys.on_delay = nullptr;
  };
  keys.Key(kBackspace).Key(kEnter);
  EXPECT_EQ(Read(keys, view), typed.substr(0, typed.size() - 1)) << "the whole line is kept";

  // What shows is the line's end: the same as drawing that end at x0.
  int first = static_cast<int>(typed.size()) - 1;
  const std::string line = typed.substr(0, typed.size() - 1);
  // Steps back from the end of the line while one more character and the cursor "|" still fit the
  // view. The start value equals the line's length, so the search begins with an empty tail.
  while (first > 0 &&
         TextWidth(line.substr(static_cast<std::size_t>(first - 1))) + TextWidth("|") <= view) {
    --first;
  }
  // Saved first, because Reference clears the screen.
  const Pixels shown = Screen().pixels;
  const Pixels expected =
      Reference([&] { OutTextXY(x0, y0, line.substr(static_cast<std::size_t>(first))); });
  EXPECT_TRUE(shown == expected) << "the view shows the line from character " << first;
}

TEST_F(LineEditor, EnterMovesThePenToTheNextLineAndRestoresFillAndWriteMode) {
  // Magenta is set beforehand so that a fill colour the editor changed and didn't put back would
  // show below.
  SetFillStyle(SolidFill, Colour::Magenta);
  MoveTo(108, 102);
  ScriptedKeys keys;
  keys.Type("42").Key(kEnter);
  EXPECT_EQ(Read(keys), "42");
  EXPECT_EQ(GetX(), 0);
  EXPECT_EQ(GetY(), 102 + TextHeight("a") + 1);
  EXPECT_EQ(GetFillSettings().colour, Colour::Magenta);
  EXPECT_EQ(GetWriteMode(), CopyPut);
}

TEST_F(LineEditor, CursorBlinksAtTheNextAnchorInXorAndLeavesNoTrace) {
  // Both pictures are built before MoveTo and typing, since each Reference call wipes the screen.
  const Pixels typed = Reference([] { OutTextXY(200, 100, "w"); });
  const Pixels with_cursor = Reference([] {
    OutTextXY(200, 100, "w");
    SetWriteMode(XORPut);
    OutTextXY(200 + TextWidth("w"), 100, "|");
  });
  MoveTo(200, 100);
  int delays = 0;
  ScriptedKeys keys;
  keys.on_delay = [&] {
    // The first wait of a blink has the cursor shown, the second has it gone.
    ++delays;
    if (delays % 2 == 1) {
      EXPECT_TRUE(Screen().pixels == with_cursor) << "cursor shown at wait " << delays;
    } else {
      EXPECT_TRUE(Screen().pixels == typed) << "cursor hidden at wait " << delays;
    }
  };
  // Six idle polls make two blinks of two waits each, hence the four delays expected below.
  keys.Type("w").Idle(6).Key(kEnter);  // 3 polls a full blink
  EXPECT_EQ(Read(keys), "w");
  EXPECT_EQ(keys.delayed_ms, 4 * kCursorBlinkMs) << "two blinks, each shown then hidden 100 ms";
  EXPECT_TRUE(Screen().pixels == typed) << "no cursor left behind";
}

TEST_F(LineEditor, BitmapFontDrawsNoCursor) {
  // Replaces the small font chosen in SetUp; the hook then demands a blank screen at each wait.
  InitGraph();  // DefaultFont
  OpenForReading(device_);
  const Pixels blank = Screen().pixels;
  ScriptedKeys keys;
  keys.on_delay = [&] { EXPECT_TRUE(Screen().pixels == blank); };
  keys.Idle(2).Key(kEnter);
  EXPECT_EQ(Read(keys), "");
}

// Any pixel of the W left after the backspace, or any of the M lost with it, breaks the comparison
// with a lone centred M.
TEST_F(LineEditor, CentredTextErasesWithTheBoxMovedLeftByHalfTheWidth) {
  const Pixels expected = Reference([] { OutTextXY(300, 200, "M"); }, CenterText);
  MessageStyle(CenterText);
  MoveTo(300, 200);
  ScriptedKeys keys;
  keys.Type("MW").Key(kBackspace).Key(kEnter);
  EXPECT_EQ(Read(keys), "M");
  EXPECT_TRUE(Screen().pixels == expected);
  EXPECT_EQ(GetX(), 300) << "centred text starts its next line where this one began";
}

class TextWriting : public testing::Test {
 protected:
  void SetUp() override {
    InitGraph();
    MessageStyle();
    AssignGraphText(device_);
    OpenForWriting(device_);
  }
  GraphTextDevice device_;
};

TEST_F(TextWriting, WriteLineDrawsAtThePenAndStartsTheNextLineAtXZero) {
  const Pixels expected = Reference([] { OutTextXY(108, 102, "ERROR"); });
  MoveTo(108, 102);
  WriteLine(device_, "ERROR");
  EXPECT_TRUE(Screen().pixels == expected);
  EXPECT_EQ(GetX(), 0);
  EXPECT_EQ(GetY(), 102 + TextHeight("ERROR") + 1);
}

// Left-justified text moves the pen right by its width, while centred text leaves x at 300 even
// after a line end. Once the device is closed, writing leaves the screen unchanged.
TEST_F(TextWriting, WriteWithoutLineEndMovesLeftTextOnlyAndNothingGoesInClosedMode) {
  MoveTo(10, 20);
  WriteText(device_, "abc");
  EXPECT_EQ(GetX(), 10 + TextWidth("abc"));
  EXPECT_EQ(GetY(), 20);

  MessageStyle(CenterText);
  MoveTo(300, 40);
  WriteText(device_, "abc");
  EXPECT_EQ(GetX(), 300);
  WriteLine(device_, "abc");
  EXPECT_EQ(GetX(), 300);
  EXPECT_EQ(GetY(), 40 + TextHeight("abc") + 1);

  CloseText(device_);
  const Pixels before = Screen().pixels;
  WriteLine(device_, "not drawn");
  EXPECT_TRUE(Screen().pixels == before);
}

// 130 characters go out as 127 and 3, so the expected pen position adds the widths of two pieces
// instead of measuring the whole text at once.
TEST_F(TextWriting, LongTextIsDrawnInPiecesOf127) {
  const std::string text(130, 'i');
  MoveTo(0, 0);
  WriteText(device_, text);
  EXPECT_EQ(GetX(), TextWidth(std::string(127, 'i')) + TextWidth("iii"));
}

TEST(StandardStreams, BindingSwitchesBetweenGraphicsAndConsole) {
  InitGraph();
  MessageStyle();
  BindStandardToGraphics();
  EXPECT_TRUE(StandardBoundToGraphics());
  MoveTo(5, 5);
  StandardWriteLine("drawn");
  EXPECT_EQ(GetY(), 5 + TextHeight("drawn") + 1);
  ScriptedKeys keys;
  keys.Type("ok").Key(kEnter);
  EXPECT_EQ(StandardReadLine(keys), "ok");
  // The binding belongs to no device and outlives the test, so it is put back to the console here.
  BindStandardToConsole();
  EXPECT_FALSE(StandardBoundToGraphics());
}

}  // namespace
