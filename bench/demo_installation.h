#pragma once
// A demo installation made by gzr-setup in a temporary folder, grown to a
// chosen number of past seasons and pool members, for the benchmarks.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "seasondb/seasondb.h"

class DemoInstallation {
 public:
  // Makes the demo of the league; history_seasons and members of 0 keep
  // the demo's own.
  explicit DemoInstallation(int history_seasons = 0, int members = 0,
                            const League& league = kClassicLeague) {
    char pattern[] = "/tmp/gzr_bench_XXXXXX";
    _dir = mkdtemp(pattern);
    const std::string command = std::string(GZR_SETUP_BINARY) + " '" + (_dir / "inst").string() +
                                "' --demo --teams " + std::to_string(league.teams) + " >/dev/null";
    if (std::system(command.c_str()) != 0) {
      std::fprintf(stderr, "bench: %s failed\n", command.c_str());
      std::exit(1);
    }
    if (history_seasons > 0) ResizeHistory(history_seasons);
    if (members > 0) ResizeMembers(members);
    SetWorkDir(Root().string());
  }
  ~DemoInstallation() {
    std::error_code error;
    std::filesystem::remove_all(_dir, error);
  }
  DemoInstallation(const DemoInstallation&) = delete;
  DemoInstallation& operator=(const DemoInstallation&) = delete;

  std::filesystem::path Root() const { return _dir / "inst"; }
  std::filesystem::path Data(const std::string& name) const { return Root() / "data" / name; }

 private:
  static std::vector<std::string> Lines(const std::filesystem::path& path) {
    auto lines = ReadLines(path.string());
    if (!lines.ok()) {
      std::fprintf(stderr, "bench: cannot read %s\n", path.c_str());
      std::exit(1);
    }
    return std::move(lines).value();
  }
  static void Write(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::ofstream(path, std::ios::binary) << JoinLines(lines);
  }

  // Older seasons are copies of the demo's, so the last seasons stay as
  // the demo made them.
  void ResizeHistory(int seasons) {
    const std::vector<std::string> history = Lines(Data("history.dat"));
    const int stored = static_cast<int>(history.size()) / kHistoryBlockLines;
    std::vector<std::string> grown;
    const int offset = seasons - stored;
    for (int k = 0; k < seasons; ++k) {
      const int source = k >= offset ? k - offset : k % stored;
      grown.insert(grown.end(), history.begin() + source * kHistoryBlockLines,
                   history.begin() + (source + 1) * kHistoryBlockLines);
    }
    Write(Data("history.dat"), grown);
  }

  // New members pick as the demo's first member did.
  void ResizeMembers(int members) {
    std::vector<std::string> list = Lines(Data("users.dat"));
    const std::vector<std::string> names = MemberNames(list);
    if (names.empty()) return;
    const std::filesystem::path picks = Data(MemberFileName(names.front()));
    std::set<std::string> files;
    for (const std::string& name : names) files.insert(MemberFileName(name));
    list.resize(1 + std::min<std::size_t>(names.size(), static_cast<std::size_t>(members)));
    for (int i = 0; static_cast<int>(list.size()) - 1 < members; ++i) {
      const std::string letters = {static_cast<char>('a' + i % 26),
                                   static_cast<char>('a' + i / 26)};
      const std::string name = StoredMemberName("m" + letters + "x " + letters + "pool");
      const std::string file = MemberFileName(name);
      if (!files.insert(file).second) continue;
      list.push_back(name);
      std::filesystem::copy_file(picks, Data(file),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    Write(Data("users.dat"), list);
  }

  std::filesystem::path _dir;
};

// The floor of every reading benchmark: `path` opened and read whole with
// one call into `buffer`, kept from read to read. The bytes read.
inline std::size_t ReadWithOneCall(const std::string& path, std::vector<char>& buffer) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat info {};
  fstat(fd, &info);
  if (buffer.size() < static_cast<std::size_t>(info.st_size) + 1) {
    buffer.resize(static_cast<std::size_t>(info.st_size) + 1);
  }
  const ssize_t got = read(fd, buffer.data(), buffer.size());
  close(fd);
  return got > 0 ? static_cast<std::size_t>(got) : 0;
}
