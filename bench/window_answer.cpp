// Measures how long a window takes to answer one input: sends a key or a
// click through the X server's test extension and waits for the window's
// contents to change (damage). Used by window_cpu.sh; asserts nothing.
//
//   window_answer WINDOW key KEYSYM      e.g. key 1, key Return, key BackSpace
//   window_answer WINDOW click X Y       left button at window point (X, Y)
//
// Prints the milliseconds from the input to the first change of the window,
// or "none" when nothing changed within two seconds (exit code 1). Measure
// where nothing blinks on its own, or where a blink is what the input ends.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <sys/select.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The time of the window's first change after the input, or nothing when
// it did not change within `timeout_ms`.
std::optional<Clock::time_point> WaitForChange(Display* display, int damage_event, int timeout_ms) {
  const auto give_up = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == damage_event + XDamageNotify) return Clock::now();
    }
    const auto left = give_up - Clock::now();
    if (left <= Clock::duration::zero()) return std::nullopt;
    const int fd = ConnectionNumber(display);
    fd_set read_set;
    FD_ZERO(&read_set);
    FD_SET(fd, &read_set);
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
    timeval tv{static_cast<time_t>(us / 1000000), static_cast<suseconds_t>(us % 1000000)};
    select(fd + 1, &read_set, nullptr, nullptr, &tv);
  }
}

// Throws away the damage gathered so far and the notices already sent.
void ForgetDamage(Display* display, Damage damage) {
  XDamageSubtract(display, damage, None, None);
  XSync(display, False);
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: window_answer WINDOW key KEYSYM | WINDOW click X Y\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "window_answer: no display\n");
    return 2;
  }
  int damage_event = 0, damage_error = 0, test_event = 0, test_error = 0, major = 0, minor = 0;
  if (!XDamageQueryExtension(display, &damage_event, &damage_error) ||
      !XTestQueryExtension(display, &test_event, &test_error, &major, &minor)) {
    std::fprintf(stderr, "window_answer: the display lacks DAMAGE or XTEST\n");
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const std::string action = argv[2];

  KeyCode key = 0;
  if (action == "key") {
    key = XKeysymToKeycode(display, XStringToKeysym(argv[3]));
    if (key == 0) {
      std::fprintf(stderr, "window_answer: no key %s\n", argv[3]);
      return 2;
    }
  } else if (action == "click" && argc >= 5) {
    // The pointer goes there first; what its motion redraws is not counted.
    XWarpPointer(display, None, window, 0, 0, 0, 0, std::atoi(argv[3]), std::atoi(argv[4]));
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  } else {
    std::fprintf(stderr, "window_answer: unknown action %s\n", action.c_str());
    return 2;
  }

  const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
  ForgetDamage(display, damage);
  const auto start = Clock::now();
  if (key != 0) {
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
  } else {
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
  }
  XFlush(display);
  const std::optional<Clock::time_point> answered = WaitForChange(display, damage_event, 2000);
  XDamageDestroy(display, damage);
  XCloseDisplay(display);
  if (!answered) {
    std::printf("none\n");
    return 1;
  }
  const double ms = std::chrono::duration<double, std::milli>(*answered - start).count();
  std::printf("%.2f\n", ms);
  return 0;
}
