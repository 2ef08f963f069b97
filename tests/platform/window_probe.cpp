// A tiny program over the platform layer for tests that need a process of
// their own: it takes the program's options, draws a known picture, and
// reports every press and key on stdout until it reads 'q'.

#include <cstdio>
#include <string>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/input.h"

int main(int argc, char** argv) {
  BackendOptions options;
  std::string error;
  if (!ParseBackendOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (!StartBackend(options)) {
    std::printf("no display\n");
    return 2;
  }
  InitGraph();
  SetFillStyle(SolidFill, Colour::Red);
  Bar(0, 0, 319, 239);
  const Date today = Today();
  std::printf("ready %04d-%02d-%02d buttons %d\n", today.year, today.month, today.day,
              MouseDriverReset());
  std::fflush(stdout);
  MouseDriverShow();
  int buttons_before = 0;
  for (;;) {
    const MouseDriverState state = MouseDriverStatus();
    if (state.buttons != 0 && buttons_before == 0) {
      std::printf("press %d %d %d\n", state.x, state.y, state.buttons);
      std::fflush(stdout);
      PutPixel(state.x, state.y, Colour::Yellow);
    }
    buttons_before = state.buttons;
    if (KeyPressed()) {
      const int key = ReadKey();
      std::printf("key %d\n", key);
      std::fflush(stdout);
      if (key == 'q') return 0;
    }
  }
}
