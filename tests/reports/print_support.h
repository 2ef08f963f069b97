#pragma once
// A stand-in print command for the report tests: an executable "lp" in a
// folder of its own that keeps every report it receives (job-1, job-2, ...)
// with its arguments (args-1, ...), and how the program is run with that
// folder first on PATH.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "shell/installation.h"
#include "toolkit/test_support.h"

enum class FakeLpBehaviour {
  Accept,         // keeps the report, ends with code 0
  Refuse,         // keeps the report, says why on stderr, ends with code 1
  HangUp,         // reads nothing and ends with code 0 at once
  Hang,           // reads nothing and never ends by itself
  HangWithChild,  // starts a process that holds its pipes, then waits for it
};

class FakeLp {
 public:
  explicit FakeLp(FakeLpBehaviour behaviour = FakeLpBehaviour::Accept);

  // The folder that holds "lp" (put it first on PATH).
  const std::filesystem::path& Folder() const { return dir_.Path(); }
  // What job n (from 1) received, byte for byte, and its arguments one a line.
  std::string Job(int n) const;
  std::string Arguments(int n) const;
  int JobCount() const;
  // The process HangWithChild started, 0 before it said.
  int ChildPid() const;
  // PATH with the stand-in's folder first.
  std::string SearchPath() const;

 private:
  TempDir dir_;
};

// True while process `pid` runs (a zombie waiting to be reaped is not).
bool ProcessRunning(int pid);

// The environment of a program run whose print command is `lp_folder` only
// (a folder without lp stands for a machine without a spooler).
ChildEnvironment PrintEnvironment(const std::string& search_path);

// Runs gzr --headless with `script` in the installation, shots in `shots`,
// with `search_path` as its PATH.
RunResult RunGzrPrinting(const Installation& installation, std::string_view script,
                         const std::filesystem::path& shots, const std::string& search_path);

// The text of lines as the system writes them: each followed by CR LF.
std::string CrLfText(const std::vector<std::string>& lines);
