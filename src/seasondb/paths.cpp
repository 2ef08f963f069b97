/*
 * Builds every path from one folder string in a function-local static: the first WorkDir call
 * fills it unless SetWorkDir came earlier, and the other functions read it anew at each call.
 */
#include "seasondb/paths.h"

#include <filesystem>
#include <optional>

namespace {

std::optional<std::string>& WorkDirSlot() {
  static std::optional<std::string> work_dir;
  return work_dir;
}

// The size test keeps the root folder "/" from shrinking to an empty string.
std::string WithoutTrailingSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

const std::string& WorkDir() {
  auto& slot = WorkDirSlot();
  if (!slot) {
    std::error_code error;
    const auto current = std::filesystem::current_path(error);
    // Without a current directory every path is relative to "." and the
    // first open reports the real failure.
    slot = error ? std::string(".") : WithoutTrailingSlash(current.string());
  }
  return *slot;
}

// References WorkDir handed out earlier stay valid but show the new folder.
void SetWorkDir(std::string_view folder) {
  WorkDirSlot() = WithoutTrailingSlash(SlashPath(folder));
}

std::string DataDir() {
  return WorkDir() + "/data/";
}

std::string DataPath(std::string_view name) {
  return DataDir() + SlashPath(name);
}

std::string WorkPath(std::string_view name) {
  return WorkDir() + "/" + SlashPath(name);
}

std::string SlashPath(std::string_view path) {
  std::string result(path);
  for (char& c : result) {
    if (c == '\\') c = '/';
  }
  return result;
}
