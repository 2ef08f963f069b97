#pragma once
// The pool screens' shared pieces: the member chooser, the pick board and
// the choice box of the two views, with the hit tests their tests use.

#include <string_view>

#include "seasondb/league.h"

// The small stroked font at 7/6 x 5/4, left and top justified: the running
// text of every pool screen.
void SetPoolText();

// --- Member chooser --------------------------------------------------------------

// What MemberChooser returns for DONE; members are 1 to 60.
constexpr int kChooserDone = 0;
// What a click at (x, y) chooses with `member_count` members listed: a
// member number, kChooserDone, or -1 for a click that does nothing.
int MemberChooserAt(int x, int y, int member_count);
// Lists users.dat's members under `title` in two columns of 30 and returns
// the clicked member's number, or kChooserDone (after clearing the screen).
int MemberChooser(std::string_view title);

// --- Pick board --------------------------------------------------------------------

enum class BoardMode { Make, View };

enum class BoardAction { None, Exit, HomeLogo, VisitorLogo, Reset, Under, Over };
struct BoardClick {
  BoardAction action = BoardAction::None;
  int slot = 0;  // 1..S for the slot actions
};
// What a click at (x, y) means on the board of the league in make mode.
BoardClick PickBoardAt(const League& league, int x, int y);

// The member's picks of week `week` beside the week's games. Make mode takes
// picks until EXIT and then writes the week line back; view mode waits for
// one click. Both clear the screen when they end.
void PickBoard(std::string_view member_name, int week, BoardMode mode);

// --- Choice box of the views ----------------------------------------------------

enum class ViewChoice { None, First, Second, Done };
// The three buttons' hit areas: 225 < y < 255 and 205 < x < 275, 285 < x <
// 355, 365 < x < 435.
ViewChoice ViewChoiceAt(int x, int y);
struct ChoiceLabels {
  std::string_view first_top, first_bottom, second_top, second_bottom;
};
// Draws the box with its heading and button labels and waits, the pointer
// shown, for a click on one of its buttons.
ViewChoice TakeViewChoice(std::string_view heading, const ChoiceLabels& labels);

// The "no-one entered" notice of the views.
void ShowEmptyPoolNotice();
