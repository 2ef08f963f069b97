#include "seasondb/stray_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "seasondb/history_file.h"
#include "seasondb/member_files.h"
#include "seasondb/paths.h"
#include "seasondb/schedule_file.h"
#include "seasondb/season_rollover.h"
#include "seasondb/stat_file.h"
#include "seasondb/team_table.h"
#include "seasondb/update_file.h"

namespace {

// The temporary files of WorkDir, each with the journal that may still name
// it ("" for none).
struct TempName {
  std::string_view name;
  std::string_view journal;
};
constexpr std::array<TempName, 13> kWorkTemps = {{
    {kMemberTempName, kMemberJournalName},  // also the formula's and factors' "temp"
    {"temp.dat", ""},                       // the computer's picks
    {kAdjustmentsTempName, ""},
    {kStatEntryTempName, ""},
    {kStatImportTempName, kImportJournalName},
    {kScheduleEntryTempName, kImportJournalName},  // also the update import's
    {kSpreadEntryTempName, ""},
    {kScoreEntryTempName, ""},
    {kHistoryTempName, ""},
    {kYearTempName, ""},
    {"import.tmp", ""},  // gzr-data
    {"teams.tmp", ""},   // gzr-data
    {"logos.tmp", ""},   // gzr-data
}};

bool Present(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

bool PickShaped(std::string_view name) {
  return name.size() == 12 && name[3] == '_' && name.substr(8) == ".dat";
}

// A ".new" file of DataDir that a rewrite of ours leaves: beside a data file
// the system keeps, a pick file or a journal.
bool OurNewFile(std::string_view name) {
  if (!name.ends_with(".new")) return false;
  const std::string_view stem = name.substr(0, name.size() - 4);
  return IsKeptDataFile(stem) || PickShaped(stem) || stem == kImportJournalName ||
         stem == kMemberJournalName;
}

// A file (or a link) of the name goes; a folder of the name is no file of
// ours and stays.
Result<bool> RemoveIfThere(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  if (::unlink(path.c_str()) == 0) return true;
  if (errno == ENOENT) return false;
  return ErrnoError("remove", path);
}

}  // namespace

Result<std::vector<std::string>> RemoveStrayTemporaries(
    std::span<const std::string_view> more_names) {
  std::vector<std::string> candidates;
  for (const TempName& temp : kWorkTemps) {
    if (!temp.journal.empty() && Present(DataPath(temp.journal))) continue;
    candidates.push_back(WorkPath(temp.name));
  }
  for (const std::string_view name : more_names) candidates.push_back(WorkPath(name));
  std::error_code error;
  std::filesystem::directory_iterator entries(DataDir(), error);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const std::string name = entries->path().filename().string();
    if (OurNewFile(name)) candidates.push_back(DataPath(name));
  }
  if (error) {
    errno = error.value();
    return ErrnoError("list", DataDir());
  }
  std::vector<std::string> removed;
  for (const std::string& path : candidates) {
    auto gone = RemoveIfThere(path);
    if (!gone.ok()) return gone.error();
    if (gone.value()) removed.push_back(path);
  }
  return removed;
}
