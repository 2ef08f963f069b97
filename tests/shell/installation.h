#pragma once
// A GZR installation made from code in a temporary folder, and the real
// program run in it with a script, for the screen tests.
//
// The installation has the league's teams (30 in the classic league, 32 in
// the modern one), a season year, an empty season, a previous season's
// statistics file and a gzr.cfg listing the data files, every file of the
// league's lengths. Tests then put in what their case needs.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "seasondb/league.h"

class Installation {
 public:
  // `season_year`: the last line of the team table.
  explicit Installation(int season_year = 2001, const League& league = kClassicLeague);
  ~Installation();
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }
  std::string Path(std::string_view relative) const { return (dir_ / relative).string(); }

  // Lines of a file, written with CR LF endings / read back without them.
  void WriteLines(std::string_view relative, const std::vector<std::string>& lines) const;
  std::vector<std::string> ReadLines(std::string_view relative) const;
  // The raw bytes of a file ("" when it is missing).
  std::string ReadBytes(std::string_view relative) const;
  // Replaces one line (from 1) of a file.
  void SetLine(std::string_view relative, int line_number, const std::string& text) const;

  // Copies the icon libraries and the title picture of a gzr-setup
  // installation of the same league, when the installer is there; false
  // otherwise.
  bool AddSetupPictures() const;

 private:
  std::filesystem::path dir_;
  League league_;
};

// A name for team n (1 to 32) as the installation's team table holds it.
std::string TestTeamName(int team);
// A season-to-date statistics line of team `team` after week `week`.
std::string TestStatLine(int team, int week);

struct RunResult {
  int exit_code = -1;
  std::string stdout_text;
  std::string stderr_text;
};

// Changes to the program's environment: variables removed, then set.
struct ChildEnvironment {
  std::vector<std::string> unset;
  std::vector<std::pair<std::string, std::string>> set;
};

// Runs gzr --headless --script in the installation's folder with the given
// script text, shots in `shots_dir` and, when not empty, `--date`.
RunResult RunGzr(const Installation& installation, std::string_view script,
                 const std::filesystem::path& shots_dir, std::string_view date = "");

// Runs gzr with the given arguments in `dir` (for option errors).
// Standard input is /dev/null.
RunResult RunGzrArgs(const std::filesystem::path& dir, const std::vector<std::string>& args,
                     const ChildEnvironment& environment = {});
