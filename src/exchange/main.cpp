/*
 * Passes the command-line arguments, without the program name, to RunData.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "exchange/exchange.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return RunData(arguments, std::cout, std::cerr);
}
