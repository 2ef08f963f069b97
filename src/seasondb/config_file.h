#pragma once
// The configuration file gzr.cfg in WorkDir: line 1 is a title (the
// installer writes kConfigTitle) and every further line names a file the
// installation must have, as a path below WorkDir that starts with a
// backslash ("\data\football.dat"). The list ends at the end of the file.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "seasondb/file_error.h"

inline constexpr std::string_view kConfigName = "gzr.cfg";
inline constexpr std::string_view kConfigTitle = "GZR installation - required files";

// The full paths the start-up check must find, in the order of the file:
// WorkDir immediately followed by each line from line 2, backslashes read
// as "/". An empty line gives WorkDir itself.
std::vector<std::string> RequiredPaths(std::span<const std::string> config_lines);

// The lines of WorkDir/gzr.cfg (the "open" error when it is missing).
[[nodiscard]] Result<std::vector<std::string>> ReadConfig();
