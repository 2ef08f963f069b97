// Pointer and keyboard services over the mouse driver and keyboard of
// platform/input.h, with the pointer's shown state kept here so that show
// and hide never nest.

#include <algorithm>
#include <array>

#include "platform/palette.h"
#include "platform/read_only_file.h"
#include "toolkit/toolkit.h"

namespace {

bool pointer_shown = false;
int button_count = 0;

}  // namespace

bool MouseReset() {
  button_count = MouseDriverReset();
  pointer_shown = false;
  return button_count > 0;
}

int ButtonCount() {
  return button_count;
}

void MouseSpeed(int horizontal_mickeys, int vertical_mickeys) {
  MouseDriverSpeed(horizontal_mickeys, vertical_mickeys);
}

void ShowPointer() {
  if (pointer_shown) return;
  MouseDriverShow();
  pointer_shown = true;
}

void HidePointer() {
  if (!pointer_shown) return;
  MouseDriverHide();
  pointer_shown = false;
}

bool PointerShown() {
  return pointer_shown;
}

void MouseStatus(int& x, int& y, int& buttons) {
  const MouseDriverState state = MouseDriverStatus();
  x = state.x;
  y = state.y;
  buttons = state.buttons;
}

void MouseMoveTo(int x, int y) {
  MouseDriverMoveTo(x, y);
}

void MouseWindow(int x1, int y1, int x2, int y2) {
  MouseDriverLimits(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void MouseFullScreen() {
  MouseDriverLimits(0, 0, GetMaxX(), GetMaxY());
}

void WaitClick(int& x, int& y, int& buttons) {
  // A button still held from the last click must go up first, so one press
  // is never taken for two clicks.
  do {
    MouseStatus(x, y, buttons);
  } while (buttons != 0);
  do {
    MouseStatus(x, y, buttons);
  } while (buttons == 0);
  // A screen that waits for the pointer ignores the keyboard: keys typed
  // meanwhile must not answer a prompt the click opens.
  FlushKeys();
}

void TakeClick(int& x, int& y) {
  int buttons = 0;
  ShowPointer();
  WaitClick(x, y, buttons);
  HidePointer();
}

void WaitKeyOrButton() {
  int x = 0;
  int y = 0;
  int buttons = 0;
  for (;;) {
    MouseStatus(x, y, buttons);
    if (buttons != 0 || KeyPressed()) return;
  }
}

void FlushKeyboard() {
  FlushKeys();
}

bool FileExists(std::string_view name) {
  if (name.empty()) return false;
  const ReadOnlyFile file(name);
  return file.IsOpen();
}

void SetStandardPalette() {
  for (int colour = 0; colour < static_cast<int>(kStandardPalette.size()); ++colour) {
    const Rgb63& row = kStandardPalette[static_cast<std::size_t>(colour)];
    SetRGBPalette(colour, row.red, row.green, row.blue);
    SetPalette(colour, colour);
  }
}
