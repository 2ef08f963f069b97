#include "seasondb/config_file.h"

#include "seasondb/paths.h"
#include "seasondb/text_file.h"

std::vector<std::string> RequiredPaths(std::span<const std::string> config_lines) {
  std::vector<std::string> paths;
  for (std::size_t i = 1; i < config_lines.size(); ++i) {
    const std::string line = SlashPath(config_lines[i]);
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    paths.push_back(WorkDir() + (line.front() == '/' ? "" : "/") + line);
  }
  return paths;
}

Result<std::vector<std::string>> ReadConfig() { return ReadLines(WorkPath(kConfigName)); }
