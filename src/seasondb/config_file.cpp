#include "seasondb/config_file.h"

#include "seasondb/paths.h"
#include "seasondb/text_file.h"

std::vector<std::string> RequiredPaths(std::span<const std::string> config_lines) {
  std::vector<std::string> paths;
  for (std::size_t i = 1; i < config_lines.size(); ++i) {
    // WorkDir immediately followed by the line, as the installer writes
    // them ("\data\football.dat"); an empty line names WorkDir itself,
    // which is no file, so the start-up check reports it.
    paths.push_back(WorkDir() + SlashPath(config_lines[i]));
  }
  return paths;
}

Result<std::vector<std::string>> ReadConfig() {
  return ReadLines(WorkPath(kConfigName));
}
