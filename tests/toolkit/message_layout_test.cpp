/*
 * Pins down how message boxes are laid out and how texts are shortened to fit. Most layout tests
 * hand a title, a symbol text and a message to LayoutMessageBox and compare the returned lines,
 * width and body height, with no graphics set up. The FitWidth tests measure pixels instead, so
 * they call InitGraph and choose a text style first. The MessageWithPath tests feed its result
 * back through LayoutMessageBox, so the wrapping rules decide how much of a path may stay.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "toolkit/toolkit.h"
#include "toolkit/toolkit_internal.h"

namespace {

// A count beyond the text's length gives the whole text. A count below one gives the error text in
// place of a part, and the last case shows that this holds for an empty text too.
TEST(LeftRightPart, CutsAndRefusesCountsBelowOne) {
  EXPECT_EQ(LeftPart("football", 4), "foot");
  EXPECT_EQ(LeftPart("foot", 10), "foot");
  EXPECT_EQ(LeftPart("foot", 0), "Invalid variable !");
  EXPECT_EQ(LeftPart("foot", -3), "Invalid variable !");
  EXPECT_EQ(RightPart("football", 4), "ball");
  EXPECT_EQ(RightPart("ball", 10), "ball");
  EXPECT_EQ(RightPart("ball", 0), "Invalid variable !");
  EXPECT_EQ(RightPart("", -1), "Invalid variable !");
}

// The cases use designated initialisers, so a new field must be filled in at its place in this
// order.
struct WrapCase {
  const char* name;
  std::string title;
  std::string icon;
  std::string message;
  std::vector<std::string> lines;  // the non-empty slots, in order
  int width;
  int body_height;
};

// A new wrapping rule needs just another WrapCase in the list below; the test body stays the same.
class MessageWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(MessageWrap, GivesLinesWidthAndBodyHeight) {
  const WrapCase& c = GetParam();
  const MessageLayout layout = LayoutMessageBox(c.title, c.icon, c.message);
  std::vector<std::string> lines;
  // Unused slots come back as empty strings and are skipped, so a case lists just the lines it
  // expects and an empty message expects none.
  for (const std::string& line : layout.lines) {
    if (!line.empty()) lines.push_back(line);
  }
  EXPECT_EQ(lines, c.lines) << c.name;
  EXPECT_EQ(layout.width, c.width) << c.name;
  EXPECT_EQ(layout.body_height, c.body_height) << c.name;
}

const std::string kForty = "abcdefghi abcdefghi abcdefghi abcdefghi ";  // 40 with its last blank

// The expected sizes follow from the line lengths. Width is 7 per character of the longest line,
// its trailing blank included, plus 32 beside a symbol: 32 characters give 32 * 7 + 32 = 256, and
// 22 without a symbol give 154. Body height is 14 per line plus 1, but 54 where a symbol stands
// beside three lines or fewer. With nothing to show the width is still 10, or 42 with a symbol.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageWrap,
    testing::Values(
        WrapCase{.name = "no games notice with symbol",
                 .title = "ERROR",
                 .icon = "5",
                 .message = "There are no games entered for week 5.  Press any KEY or click "
                            "either mouse BUTTON to continue.",
                 .lines = {"There are no games entered for ", "week 5.  Press any KEY or click ",
                           "either mouse BUTTON to continue."},
                 .width = 256,
                 .body_height = 54},
        WrapCase{
            .name = "history prompt without symbol",
            .title = "Search Game History",
            .icon = "",
            .message = "There are 27 years in the current history database.  Please enter "
                       "the number of years you want to go back.",
            .lines = {"There are 27 years in the current ", "history database.  Please enter the ",
                      "number of years you want to go back."},
            .width = 252,
            .body_height = 43},
        WrapCase{.name = "exactly forty characters fill one line",
                 .title = "T",
                 .icon = "",
                 .message = std::string(19, 'x') + " " + std::string(20, 'y'),
                 .lines = {std::string(19, 'x') + " " + std::string(20, 'y')},
                 .width = 280,
                 .body_height = 15},
        WrapCase{.name = "forty-one characters break at the last blank",
                 .title = "T",
                 .icon = "",
                 .message = std::string(10, 'x') + " " + std::string(10, 'y') + " " +
                            std::string(19, 'z'),
                 .lines = {std::string(10, 'x') + " " + std::string(10, 'y') + " ",
                           std::string(19, 'z')},
                 .width = 154,
                 .body_height = 29},
        WrapCase{.name = "empty message without symbol",
                 .title = "",
                 .icon = "",
                 .message = "",
                 .lines = {},
                 .width = 10,
                 .body_height = 1},
        WrapCase{.name = "empty message with symbol",
                 .title = "",
                 .icon = "7",
                 .message = "",
                 .lines = {},
                 .width = 42,
                 .body_height = 54},
        WrapCase{.name = "a word longer than its line breaks at the limit",
                 .title = "",
                 .icon = "2",
                 .message = std::string(50, 'w') + " end",
                 .lines = {std::string(35, 'w'), std::string(15, 'w') + " end"},
                 .width = 35 * 7 + 32,
                 .body_height = 54},
        WrapCase{.name = "leading blanks of the rest stay",
                 .title = "",
                 .icon = "",
                 .message = std::string(39, 'a') + "   b",
                 .lines = {std::string(39, 'a') + " ", "  b"},
                 .width = 280,
                 .body_height = 29},
        WrapCase{.name = "more than eight lines are cut after the eighth",
                 .title = "",
                 .icon = "",
                 .message = kForty + kForty + kForty + kForty + kForty + kForty + kForty + kForty +
                            "lost",
                 .lines = std::vector<std::string>(8, kForty),
                 .width = 280,
                 .body_height = 8 * 14 + 1}),
    [](const testing::TestParamInfo<WrapCase>& info) {
      // GoogleTest allows no blanks in a test's name, so the index names the case and the readable
      // name is printed with a failed check.
      return "Case" + std::to_string(info.index);
    });

// The title counts towards the width as well: 40 kept characters give 40 * 7 = 280, where all 45
// would give 315.
TEST(MessageLayout, TitleKeepsItsFirstFortyCharacters) {
  const std::string title(45, 'T');
  const MessageLayout layout = LayoutMessageBox(title, "", "");
  EXPECT_EQ(layout.title, std::string(40, 'T'));
  EXPECT_EQ(layout.width, 280);
}

TEST(MessageLayout, SymbolWidensOnlyTheFirstThreeLines) {
  // Four full lines beside a symbol: lines 1-3 hold 35 characters (+32), line 4 holds 40.
  const std::string word(34, 'q');
  // Each word with its blank fills 35 characters, which is 35 * 7 + 32 = 277. The fourth line's 40
  // characters make 280 and so set the width; adding 32 there too would give 312.
  const std::string message = word + " " + word + " " + word + " " + std::string(40, 'r');
  const MessageLayout layout = LayoutMessageBox("", "1", message);
  EXPECT_EQ(layout.lines[3], std::string(40, 'r'));
  EXPECT_EQ(layout.width, 280);
  // Four lines need 57, more than the 54 a symbol takes, so the text decides the height here.
  EXPECT_EQ(layout.body_height, 4 * 14 + 1);
}

TEST(MessageLayout, IconNumberTextThatIsNoNumberReadsZero) {
  EXPECT_EQ(IconNumberFromText("5"), 5);
  EXPECT_EQ(IconNumberFromText("16"), 16);
  EXPECT_EQ(IconNumberFromText("x"), 0);
  // The whole text has to be a number; leading digits alone do not count.
  EXPECT_EQ(IconNumberFromText("5x"), 0);
  EXPECT_EQ(IconNumberFromText(""), 0);
}

}  // namespace

namespace {

TEST(FitWidth, CutsATextToItsPlaceInTheCurrentStyle) {
  InitGraph();
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 4);
  const std::string name = "Bartholomew Featherstonehaugh-Smythe";
  // TextWidth measures in the current style, so the style must be set before this line.
  const int width = TextWidth(name);
  EXPECT_EQ(FitWidth(name, width), name);
  EXPECT_EQ(FitWidth(name, width + 50), name);
  const std::string cut = FitWidth(name, width / 2);
  EXPECT_LE(TextWidth(cut), width / 2);
  // One more character must overflow, otherwise a FitWidth that cuts too early would pass.
  EXPECT_GT(TextWidth(name.substr(0, cut.size() + 1)), width / 2) << "the longest start that fits";
  EXPECT_EQ(name.substr(0, cut.size()), cut);
  EXPECT_EQ(FitWidth(name, 0), "");
}

TEST(MessageWithPath, ALongPathLosesItsStartAndTheRestOfTheMessageShows) {
  const std::string after =
      " -- rerun gzr-setup -- if this problem persists, contact me at "
      "the address of this installation -- Press any key to exit program.";
  const std::string short_path = "/home/ann/gzr/data/schedule.dat";
  EXPECT_EQ(MessageWithPath("File Error", "", "Cannot locate ", short_path, after),
            "Cannot locate " + short_path + after);

  // The whole message would be 14 + 173 + 129 = 316 characters, under the 8 * 40 that the slots
  // hold. It still does not fit, because the first line breaks after "Cannot locate " and leaves
  // 26 places empty.
  const std::string long_path = "/" + std::string(150, 'd') + "/gzr/data/schedule.dat";
  const std::string message = MessageWithPath("File Error", "", "Cannot locate ", long_path, after);
  // An assertion that stops the test, since the count of kept characters below subtracts this
  // prefix and would wrap around without it.
  ASSERT_TRUE(message.starts_with("Cannot locate ..."));
  EXPECT_TRUE(message.ends_with("/gzr/data/schedule.dat" + after)) << message;
  const MessageLayout layout = LayoutMessageBox("File Error", "", message);
  std::string shown;
  // Lines keep the blank they break at, so joining them gives back the message exactly unless its
  // end was cut off.
  for (const std::string& line : layout.lines) shown += line;
  EXPECT_EQ(shown, message) << "every word of the message is in the box";
  // As long as it can be: one character more would not show.
  const std::size_t kept = message.size() - std::string("Cannot locate ...").size() - after.size();
  // Takes one more character from the path's end, keeping the dots, to show that the cut was no
  // larger than needed.
  const std::string longer =
      "Cannot locate ..." + long_path.substr(long_path.size() - kept - 1) + after;
  std::string longer_shown;
  for (const std::string& line : LayoutMessageBox("File Error", "", longer).lines) {
    longer_shown += line;
  }
  EXPECT_NE(longer_shown, longer);
}

// A name or a path of a megabyte (a damaged file) is fitted in moments, to
// the same text as its last part alone.
TEST(FitWidth, AHugeTextIsFittedAtOnce) {
  InitGraph();
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 4);
  const std::string huge(1 << 20, 'w');
  const auto start = std::chrono::steady_clock::now();
  const std::string fitted = FitWidth(huge, 300);
  const std::string message = MessageWithPath("File Error", "", "Cannot locate ", huge + "/x.dat",
                                              " -- Press any key to exit program.");
  // The clock is read before the comparison calls below, so the limit covers just the two calls on
  // the huge text.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 5.0);
  EXPECT_EQ(fitted, FitWidth(huge.substr(0, 1000), 300));
  // The huge name repeats one letter, so its first 1000 characters serve as its last 1000 too, and
  // those are more than the 320 characters a box can show.
  EXPECT_EQ(message,
            MessageWithPath("File Error", "", "Cannot locate ", huge.substr(0, 1000) + "/x.dat",
                            " -- Press any key to exit program."));
  EXPECT_TRUE(message.ends_with("w/x.dat -- Press any key to exit program.")) << message;
}

}  // namespace
