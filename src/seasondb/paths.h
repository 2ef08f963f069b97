#pragma once
// Where the files live. WorkDir is the working folder of the process at
// start-up, without a trailing separator; it is captured once and never
// changes (the system never changes directory). DataDir is WorkDir + "/data/".
// Paths written with backslashes (lines of gzr.cfg, "\data\football.dat")
// are read with "/" in their place.

#include <string>
#include <string_view>

// The working folder, captured from the current directory at the first call.
const std::string& WorkDir();
// Points WorkDir at another folder (tests, the installer). A trailing "/" is
// dropped. Call before any file of the season database is opened.
void SetWorkDir(std::string_view folder);

// WorkDir + "/data/".
std::string DataDir();
// DataDir + name: the full path of a season file.
std::string DataPath(std::string_view name);
// WorkDir + "/" + name: installation files and the temporary files.
std::string WorkPath(std::string_view name);
// `path` with every backslash turned into "/".
std::string SlashPath(std::string_view path);
