// The user's own installation: one fixed folder in the user's data home,
// made with the demo season the first time it is used.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/input.h"
#include "seasondb/file_error.h"
#include "setup/setup.h"
#include "shell/shell_internal.h"

std::string UserInstallationFolder(const char* data_home, const char* home) {
  // A relative data home is no data home: it would depend on where the
  // program happened to start.
  if (data_home != nullptr && data_home[0] == '/') return std::string(data_home) + "/gzr";
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/share/gzr";
  return "";
}

namespace {

bool g_in_user_installation = false;

}  // namespace

bool InUserInstallation() {
  return g_in_user_installation;
}

bool EnterUserInstallation(const Date& today) {
  const std::string folder =
      UserInstallationFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (folder.empty()) {
    std::fprintf(stderr, "gzr: --user needs HOME (or XDG_DATA_HOME) set to an absolute path\n");
    return false;
  }
  // A folder that holds part of an installation is left as it is: the
  // start-up checks then say what is missing.
  if (!InstallationExists(folder)) {
    const int year = SeasonYearForDate(today.year, today.month);
    const Result<void> written = WriteInstallation(folder, BuildInstallation(year, true, 1));
    if (!written) {
      std::fprintf(stderr, "gzr: %s\n", DescribeFileError(written.error()).c_str());
      return false;
    }
    std::printf("gzr: a demo installation of the %d season was made in %s\n", year, folder.c_str());
    std::fflush(stdout);
  }
  if (chdir(folder.c_str()) != 0) {
    std::fprintf(stderr, "gzr: cannot enter %s: %s\n", folder.c_str(), std::strerror(errno));
    return false;
  }
  g_in_user_installation = true;
  return true;
}
