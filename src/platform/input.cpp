// Keyboard, mouse driver, delay and date over the backend in use.
//
// The mouse driver's own state (limits, visibility, speed) lives here; the
// backend only reports the host pointer and buttons. A pointer outside the
// limits is reported at the nearest point inside and moved there.

#include "platform/input.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/framebuffer.h"

namespace {

struct MouseDriver {
  int min_x = 0;
  int min_y = 0;
  int max_x = kScreenWidth - 1;
  int max_y = kScreenHeight - 1;
  int horizontal_mickeys = 8;
  int vertical_mickeys = 16;
};

MouseDriver g_mouse;

constexpr int kButtonCount = 3;

// One point where the program waits for input: show what was drawn, then
// let the backend take one look at its input.
void PollBackend() {
  Backend& backend = CurrentBackend();
  backend.Present(Screen());
  backend.Poll();
}

void ClampToLimits(int& x, int& y) {
  x = std::clamp(x, g_mouse.min_x, g_mouse.max_x);
  y = std::clamp(y, g_mouse.min_y, g_mouse.max_y);
}

}  // namespace

bool KeyPressed() {
  // A key already waiting is input the program has not taken yet, so it is
  // not waiting for more: the backend gets no poll (nor a present: what the
  // key makes the program draw is shown with it at the next poll). A script
  // thus keeps its next line until the keys it typed have been read.
  Backend& backend = CurrentBackend();
  if (backend.KeyWaiting()) return true;
  PollBackend();
  return backend.KeyWaiting();
}

int ReadKey() {
  while (!CurrentBackend().KeyWaiting()) PollBackend();
  return CurrentBackend().TakeKey();
}

void FlushKeys() {
  CurrentBackend().FlushKeys();
}

void DiscardPresses() {
  CurrentBackend().DiscardPresses();
}

void Delay(int milliseconds) {
  Backend& backend = CurrentBackend();
  backend.Present(Screen());
  backend.Delay(milliseconds);
}

Date Today() {
  return CurrentBackend().Today();
}

int MouseDriverReset() {
  g_mouse = MouseDriver{};
  Backend& backend = CurrentBackend();
  backend.SetPointerVisible(false);
  backend.WarpPointer(kScreenWidth / 2, kScreenHeight / 2);
  return kButtonCount;
}

void MouseDriverShow() {
  CurrentBackend().SetPointerVisible(true);
}

void MouseDriverHide() {
  CurrentBackend().SetPointerVisible(false);
}

MouseDriverState MouseDriverStatus() {
  PollBackend();
  Backend& backend = CurrentBackend();
  MouseDriverState state = backend.ReadPointer();
  const int raw_x = state.x;
  const int raw_y = state.y;
  ClampToLimits(state.x, state.y);
  if (state.x != raw_x || state.y != raw_y) backend.WarpPointer(state.x, state.y);
  return state;
}

void MouseDriverMoveTo(int x, int y) {
  ClampToLimits(x, y);
  CurrentBackend().WarpPointer(x, y);
}

void MouseDriverLimits(int min_x, int min_y, int max_x, int max_y) {
  // Callers order the corners; a reversed pair is put in order rather than
  // leaving an empty range, and the limits never leave the screen.
  g_mouse.min_x = std::clamp(std::min(min_x, max_x), 0, kScreenWidth - 1);
  g_mouse.max_x = std::clamp(std::max(min_x, max_x), 0, kScreenWidth - 1);
  g_mouse.min_y = std::clamp(std::min(min_y, max_y), 0, kScreenHeight - 1);
  g_mouse.max_y = std::clamp(std::max(min_y, max_y), 0, kScreenHeight - 1);
  // The next status reading brings a pointer outside the new limits in.
}

void MouseDriverSpeed(int horizontal_mickeys, int vertical_mickeys) {
  // The host moves the pointer at its own speed; the setting is kept only.
  g_mouse.horizontal_mickeys = horizontal_mickeys;
  g_mouse.vertical_mickeys = vertical_mickeys;
}
