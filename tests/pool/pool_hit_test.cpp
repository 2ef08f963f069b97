// Where the pool screens take their clicks: the member chooser, the pick
// board and the views' choice box.

#include <gtest/gtest.h>

#include "pool/pool_internal.h"

namespace {

// Rows are 15 pixels high from y 30 and hold thirty members a column, the second column starting
// at x 320. So (10, 45) gives (45 - 30) / 15 = row 1 counted from 0, member 2, while (320, 30)
// gives member 31.
TEST(MemberChooserAt, RowsColumnsAndDone) {
  struct Case {
    int x, y, members, expected;
  };
  // The expected -1 stands for a click on nothing: above the rows, below the last member, or in a
  // column the list does not reach.
  for (const Case& c : {Case{550, 15, 0, kChooserDone}, Case{500, 15, 5, -1},
                        Case{550, 30, 31, 31},  // y 30 is a row, not DONE
                        Case{10, 30, 5, 1}, Case{10, 44, 5, 1}, Case{10, 45, 5, 2},
                        Case{10, 104, 5, 5}, Case{10, 105, 5, -1},  // under the last member
                        Case{400, 35, 5, -1},                       // empty second column
                        Case{319, 30, 31, 1}, Case{320, 30, 31, 31}, Case{320, 44, 31, 31},
                        Case{320, 45, 31, -1}, Case{639, 479, 60, 60}, Case{10, 20, 5, -1}}) {
    EXPECT_EQ(MemberChooserAt(c.x, c.y, c.members), c.expected)
        << "(" << c.x << ", " << c.y << ") with " << c.members;
  }
}

// The classic board has 15 rows of 32 pixels. The click (31, 479) is in row 479 / 32 = 14 counted
// from 0, so slot 15, and (500, 64) is the first line of slot 3.
TEST(PickBoardAt, AreasInOrder) {
  struct Case {
    int x, y;
    BoardAction action;
    int slot;
  };
  // Pairs of neighbouring points fix the edges: x 489 is still UNDER, 490 belongs to neither side
  // and 491 is OVER, while 180 and 212 lie just outside the visitor's logo.
  for (const Case& c : {
           Case{560, 415, BoardAction::Exit, 0},
           Case{520, 415, BoardAction::None, 0},
           Case{0, 0, BoardAction::HomeLogo, 1},
           Case{31, 479, BoardAction::HomeLogo, 15},
           Case{32, 10, BoardAction::None, 0},
           Case{181, 40, BoardAction::VisitorLogo, 2},
           Case{180, 40, BoardAction::None, 0},
           Case{212, 40, BoardAction::None, 0},
           Case{480, 5, BoardAction::Reset, 1},
           Case{471, 20, BoardAction::Under, 1},
           Case{489, 20, BoardAction::Under, 1},
           Case{490, 20, BoardAction::None, 0},
           Case{491, 20, BoardAction::Over, 1},
           Case{509, 63, BoardAction::Over, 2},
           Case{500, 64, BoardAction::Reset, 3},
           Case{470, 5, BoardAction::None, 0},
           Case{510, 5, BoardAction::None, 0},
       }) {
    const BoardClick click = PickBoardAt(kClassicLeague, c.x, c.y);
    EXPECT_EQ(click.action, c.action) << "(" << c.x << ", " << c.y << ")";
    // None and Exit name no slot, so the 0 in their rows is a filler and is not compared.
    if (c.action != BoardAction::None && c.action != BoardAction::Exit) {
      EXPECT_EQ(click.slot, c.slot) << "(" << c.x << ", " << c.y << ")";
    }
  }
}

// The modern board's 16 rows of 30 pixels: the upper 15 of a row are RESET.
TEST(PickBoardAt, ModernRowsOf30Pixels) {
  struct Case {
    int x, y;
    BoardAction action;
    int slot;
  };
  // Slot 16 starts at y 450: 464 is 14 pixels into the row and still RESET, 465 is 15 pixels in
  // and UNDER. A y of 480 would be a seventeenth row and gives None.
  for (const Case& c : {
           Case{560, 415, BoardAction::Exit, 0},
           Case{0, 0, BoardAction::HomeLogo, 1},
           Case{10, 29, BoardAction::HomeLogo, 1},
           Case{10, 30, BoardAction::HomeLogo, 2},
           Case{31, 479, BoardAction::HomeLogo, 16},
           Case{181, 450, BoardAction::VisitorLogo, 16},
           Case{480, 450, BoardAction::Reset, 16},
           Case{480, 464, BoardAction::Reset, 16},
           Case{480, 465, BoardAction::Under, 16},
           Case{500, 479, BoardAction::Over, 16},
           Case{500, 44, BoardAction::Reset, 2},
           Case{500, 45, BoardAction::Over, 2},
           Case{490, 470, BoardAction::None, 0},
           Case{10, 480, BoardAction::None, 0},
       }) {
    const BoardClick click = PickBoardAt(kModernLeague, c.x, c.y);
    EXPECT_EQ(click.action, c.action) << "(" << c.x << ", " << c.y << ")";
    if (c.action != BoardAction::None && c.action != BoardAction::Exit) {
      EXPECT_EQ(click.slot, c.slot) << "(" << c.x << ", " << c.y << ")";
    }
  }
}

// The edge points themselves belong to no button: x 205 and 280 miss the first one, and y 225 and
// 255 miss it above and below.
TEST(ViewChoiceAt, ThreeButtonsWithStrictEdges) {
  EXPECT_EQ(ViewChoiceAt(240, 240), ViewChoice::First);
  EXPECT_EQ(ViewChoiceAt(320, 240), ViewChoice::Second);
  EXPECT_EQ(ViewChoiceAt(400, 240), ViewChoice::Done);
  EXPECT_EQ(ViewChoiceAt(205, 240), ViewChoice::None);
  EXPECT_EQ(ViewChoiceAt(280, 240), ViewChoice::None);
  EXPECT_EQ(ViewChoiceAt(240, 225), ViewChoice::None);
  EXPECT_EQ(ViewChoiceAt(240, 255), ViewChoice::None);
}

}  // namespace
