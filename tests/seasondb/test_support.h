#pragma once
// Shared helpers of the seasondb tests: a throw-away installation folder that
// WorkDir points at, and byte-exact file access.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "seasondb/seasondb.h"

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline bool Exists(const std::string& path) {
  return std::filesystem::exists(path);
}

// The team table of an installation: 25 prompts ending in the fixed widths,
// 30 team names, strength factors 160 and the year.
inline std::vector<std::string> SampleTeamTable(const std::string& year) {
  std::vector<std::string> lines;
  for (int k = 1; k <= kStatPromptCount; ++k) {
    lines.push_back("Statistic " + std::to_string(k) + " " +
                    std::to_string(kStatFieldWidths[static_cast<std::size_t>(k)]));
  }
  for (int n = 1; n <= kTeamCount; ++n)
    lines.push_back("City " + std::to_string(n) + " Team" + std::to_string(n));
  lines.push_back("160");
  lines.push_back("160");
  lines.push_back(year);
  return lines;
}

// A temporary WorkDir with its data folder; removed with everything in it.
class TempInstall {
 public:
  explicit TempInstall(const std::string& base = "/tmp") {
    std::string pattern = base + "/gzr-seasondb-XXXXXX";
    char* made = ::mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr) << "mkdtemp in " << base;
    root_ = pattern;
    std::filesystem::create_directory(root_ + "/data");
    SetWorkDir(root_);
  }
  ~TempInstall() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TempInstall(const TempInstall&) = delete;
  TempInstall& operator=(const TempInstall&) = delete;

  const std::string& root() const { return root_; }
  std::string Data(const std::string& name) const { return root_ + "/data/" + name; }
  std::string Work(const std::string& name) const { return root_ + "/" + name; }

  void WriteData(const std::string& name, const std::vector<std::string>& lines) const {
    WriteBytes(Data(name), JoinLines(lines));
  }
  std::vector<std::string> DataLines(const std::string& name) const {
    return SplitLines(ReadBytes(Data(name)));
  }
  // Every file name in the folder and in data/, sorted ("data/x" for data files).
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
      names.push_back(std::filesystem::relative(entry.path(), root_).string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // Every file of the installation by its Listing() name, with its bytes;
  // folders are left out.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& name : Listing()) {
      const std::string path = root_ + "/" + name;
      if (!std::filesystem::is_directory(path)) files[name] = ReadBytes(path);
    }
    return files;
  }

 private:
  std::string root_;
};
