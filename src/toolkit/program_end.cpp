// The orderly end of the program from inside a screen.

#include <cstdlib>

#include "platform/backend.h"
#include "toolkit/toolkit.h"

void EndProgram() {
  CloseGraph();
  StopBackend();
  std::exit(0);
}
