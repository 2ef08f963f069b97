// The choice box of the member picks and member results views, and their
// notice for an empty pool.

#include <array>
#include <string>

#include "pool/pool_internal.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"

namespace {

struct ChoiceButton {
  ViewChoice choice;
  int x;  // a light grey panel 70 wide and 30 high at (x, 225)
};
constexpr std::array<ChoiceButton, 3> kChoiceButtons = {{
    {ViewChoice::First, 205},
    {ViewChoice::Second, 285},
    {ViewChoice::Done, 365},
}};
constexpr int kButtonTop = 225, kButtonHeight = 30, kButtonWidth = 70;

}  // namespace

ViewChoice ViewChoiceAt(int x, int y) {
  if (!(y > kButtonTop && y < kButtonTop + kButtonHeight)) return ViewChoice::None;
  for (const ChoiceButton& button : kChoiceButtons) {
    if (x > button.x && x < button.x + kButtonWidth) return button.choice;
  }
  return ViewChoice::None;
}

ViewChoice TakeViewChoice(std::string_view heading, const ChoiceLabels& labels) {
  RaisedPanel(200, 200, 60, 240, Colour::Blue);
  SetPoolText();
  SetColor(Colour::White);
  OutTextXY(215, 202, heading);
  for (const ChoiceButton& button : kChoiceButtons) {
    RaisedPanel(button.x, kButtonTop, kButtonHeight, kButtonWidth, Colour::LightGrey);
  }
  SetColor(Colour::Black);
  OutTextXY(213, 225, labels.first_top);
  OutTextXY(213, 237, labels.first_bottom);
  OutTextXY(293, 225, labels.second_top);
  OutTextXY(293, 237, labels.second_bottom);
  OutTextXY(385, 232, "DONE");

  ShowPointer();
  ViewChoice choice = ViewChoice::None;
  while (choice == ViewChoice::None) {
    int x = 0, y = 0, buttons = 0;
    WaitClick(x, y, buttons);
    choice = ViewChoiceAt(x, y);
  }
  HidePointer();
  return choice;
}

void ShowEmptyPoolNotice() {
  ShowNotice({.title = "Error"},
             "There is no-one entered in the football pool.  Click either mouse button to "
             "continue.");
}
