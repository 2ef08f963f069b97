/*
 * Checks the menu's logic by direct calls, without running the program. HitTestMenu turns a
 * pointer position and the open column into a hit, and ActionOf turns the hit into a keyword, a
 * column to open or a help text. FindCommand then looks a keyword up in the command table, so
 * together the tests follow a click from its pixel to the function that is run.
 */
#include <gtest/gtest.h>

#include "shell/shell_internal.h"

namespace {

using Kind = MenuHit::Kind;

// The first seven buttons are 80 pixels wide and start at x 1: button n covers 80n + 1 to 80n +
// 80, so x 320 is the last pixel of button 3. Exit breaks the pattern, with nothing from 561 to
// 580 and the button from 581 to 638. The rows run from y 0 to 40.
TEST(MainMenuHitTest, TopBarRangesAndTheNarrowExit) {
  struct Case {
    int x, y;
    Kind kind;
    int top;
  } const cases[] = {
      {0, 20, Kind::Nothing, -1},  // x 0 belongs to no button
      {1, 20, Kind::TopButton, 0},   {80, 0, Kind::TopButton, 0},   {81, 40, Kind::TopButton, 1},
      {160, 20, Kind::TopButton, 1}, {161, 20, Kind::TopButton, 2}, {320, 20, Kind::TopButton, 3},
      {400, 20, Kind::TopButton, 4}, {480, 20, Kind::TopButton, 5}, {560, 20, Kind::TopButton, 6},
      {561, 20, Kind::Nothing, -1},  {570, 20, Kind::Nothing, -1},  {580, 20, Kind::Nothing, -1},
      {581, 20, Kind::TopButton, 7}, {638, 20, Kind::TopButton, 7}, {639, 20, Kind::Nothing, -1},
      {200, 41, Kind::Nothing, -1},  // below the bar with no column open
  };
  for (const Case& c : cases) {
    const MenuHit hit = HitTestMenu(c.x, c.y, MenuColumn::None);
    EXPECT_EQ(hit.kind, c.kind) << "(" << c.x << ", " << c.y << ")";
    EXPECT_EQ(hit.top, c.top) << "(" << c.x << ", " << c.y << ")";
  }
  // ActionOf is checked on both kinds of top button: Exit and Run Update carry a keyword of their
  // own, while View names the column it opens.
  EXPECT_EQ(ActionOf(HitTestMenu(581, 20, MenuColumn::None)).keyword, "exit");
  EXPECT_EQ(ActionOf(HitTestMenu(40, 20, MenuColumn::None)).keyword, "update");
  EXPECT_EQ(ActionOf(HitTestMenu(200, 20, MenuColumn::None)).opens, MenuColumn::View);
}

TEST(MainMenuHitTest, ColumnButtonsOnlyWhileTheirColumnIsOpen) {
  // The View column's first button: pointer x 161..240, y 41..80.
  EXPECT_EQ(HitTestMenu(200, 60, MenuColumn::None).kind, Kind::Nothing);
  // Another open column doesn't make View's buttons answer; the column has to be the one under the
  // pointer.
  EXPECT_EQ(HitTestMenu(200, 60, MenuColumn::Enter).kind, Kind::Nothing);
  const MenuHit comp_pks = HitTestMenu(200, 60, MenuColumn::View);
  ASSERT_EQ(comp_pks.kind, Kind::ColumnButton);
  EXPECT_EQ(ActionOf(comp_pks).keyword, "computer picks");
  // Column buttons are 40 rows high below the bar: 41 to 80, 81 to 120 and so on. (161, 81) is the
  // top left corner of the second and (240, 200) the bottom right corner of the fourth, so both
  // points catch a range that is off by one.
  EXPECT_EQ(ActionOf(HitTestMenu(161, 81, MenuColumn::View)).keyword, "computer results");
  EXPECT_EQ(ActionOf(HitTestMenu(240, 200, MenuColumn::View)).keyword, "user results");
  EXPECT_EQ(HitTestMenu(241, 60, MenuColumn::View).kind, Kind::Nothing) << "beside the column";
  EXPECT_EQ(HitTestMenu(200, 201, MenuColumn::View).kind, Kind::Nothing) << "below the column";
  // Adjust has two buttons, Pool Manager three.
  EXPECT_EQ(ActionOf(HitTestMenu(350, 100, MenuColumn::Adjust)).keyword, "formula");
  // y 140 lies in the third row, 121 to 160, where Adjust has no button but Pool Manager still has
  // one.
  EXPECT_EQ(HitTestMenu(350, 140, MenuColumn::Adjust).kind, Kind::Nothing);
  EXPECT_EQ(ActionOf(HitTestMenu(440, 140, MenuColumn::PoolManager)).keyword, "make picks");
  EXPECT_EQ(HitTestMenu(440, 180, MenuColumn::PoolManager).kind, Kind::Nothing);
}

TEST(MainMenuHitTest, HelpTexts) {
  const MenuAction view = ActionOf(HitTestMenu(200, 20, MenuColumn::None));
  EXPECT_EQ(view.help_first, "View computer picks & results -- user picks and results.");
  const MenuAction update = ActionOf(HitTestMenu(40, 20, MenuColumn::None));
  // The update comes as update.dat in the installation folder, no archive.
  EXPECT_EQ(update.help_first,
            "Uses the update.dat file to update statistics, scores, & spreads.  This file must "
            "already be");
  EXPECT_EQ(update.help_second, "in your main GZR directory before using.");
  // Print and Exit clear the line; Print's buttons leave it as it is.
  const MenuAction print = ActionOf(HitTestMenu(500, 20, MenuColumn::None));
  // has_help with an empty text means "clear the line", and has_help false means "leave it", so
  // the empty text alone doesn't tell the two apart.
  EXPECT_TRUE(print.has_help);
  EXPECT_TRUE(print.help_first.empty());
  EXPECT_TRUE(ActionOf(HitTestMenu(600, 20, MenuColumn::None)).help_first.empty());
  const MenuAction print_picks = ActionOf(HitTestMenu(500, 60, MenuColumn::Print));
  EXPECT_FALSE(print_picks.has_help);
  EXPECT_EQ(print_picks.keyword, "print computer picks");
}

TEST(CommandTable, EveryMenuKeywordIsDispatched) {
  // The list is kept by hand, so a keyword added to the menu has to be added here before this test
  // covers it.
  const char* const keywords[] = {"update",
                                  "schedule",
                                  "statistics",
                                  "spreads",
                                  "scores",
                                  "computer picks",
                                  "computer results",
                                  "user picks",
                                  "user results",
                                  "graphic comparison",
                                  "past history",
                                  "team progress",
                                  "power ratings",
                                  "add user",
                                  "delete user",
                                  "make picks",
                                  "injury",
                                  "formula",
                                  "print computer picks",
                                  "print user picks",
                                  "print comparison",
                                  "print past results"};
  for (const char* keyword : keywords) {
    const Command* command = FindCommand(keyword);
    // The pointer is used in the next check, so a missing command must end the test here.
    ASSERT_NE(command, nullptr) << keyword;
    EXPECT_NE(command->run, nullptr) << keyword;
  }
  // "update" draws on the menu's cleared screen.
  EXPECT_FALSE(FindCommand("update")->clears_screen);
  EXPECT_TRUE(FindCommand("schedule")->clears_screen);
  // The Exit button does yield the keyword "exit", but the table holds no command for it, so the
  // lookup can't be what ends the program.
  EXPECT_EQ(FindCommand("exit"), nullptr);
}

}  // namespace
