// gzr-setup: makes an installation. All the work is RunSetup's.

#include <ctime>
#include <string_view>
#include <vector>

#include "setup/setup.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return RunSetup(arguments, local.tm_year + 1900, local.tm_mon + 1);
}
