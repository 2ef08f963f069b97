// gzr: the program. Everything happens in the shell library.

#include "shell/shell.h"

int main(int argc, char** argv) {
  return RunProgram(argc, argv);
}
