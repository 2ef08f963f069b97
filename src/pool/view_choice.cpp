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

// The blue box the buttons stand in, and its heading.
constexpr int kBoxX = 200, kBoxY = 200, kBoxHeight = 60, kBoxWidth = 240;
constexpr int kHeadingX = 215, kHeadingY = 202;
// The two-row captions of the first two buttons, and DONE.
struct CaptionPlace {
  int x;
  int top_y;
  int bottom_y;
};
constexpr CaptionPlace kFirstCaption = {213, 225, 237};
constexpr CaptionPlace kSecondCaption = {293, 225, 237};
constexpr Label kDoneCaption = {385, 232, "DONE"};

}  // namespace

ViewChoice ViewChoiceAt(int x, int y) {
  if (!(y > kButtonTop && y < kButtonTop + kButtonHeight)) return ViewChoice::None;
  for (const ChoiceButton& button : kChoiceButtons) {
    if (x > button.x && x < button.x + kButtonWidth) return button.choice;
  }
  return ViewChoice::None;
}

ViewChoice TakeViewChoice(std::string_view heading, const ChoiceLabels& labels) {
  RaisedPanel(kBoxX, kBoxY, kBoxHeight, kBoxWidth, Colour::Blue);
  SetPoolText();
  SetColor(Colour::White);
  OutTextXY(kHeadingX, kHeadingY, heading);
  for (const ChoiceButton& button : kChoiceButtons) {
    RaisedPanel(button.x, kButtonTop, kButtonHeight, kButtonWidth, Colour::LightGrey);
  }
  SetColor(Colour::Black);
  OutTextXY(kFirstCaption.x, kFirstCaption.top_y, labels.first_top);
  OutTextXY(kFirstCaption.x, kFirstCaption.bottom_y, labels.first_bottom);
  OutTextXY(kSecondCaption.x, kSecondCaption.top_y, labels.second_top);
  OutTextXY(kSecondCaption.x, kSecondCaption.bottom_y, labels.second_bottom);
  OutTextXY(kDoneCaption.x, kDoneCaption.y, kDoneCaption.text);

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
