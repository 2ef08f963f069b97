// The program from its command line to its exit code.

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "gzr_version.h"
#include "platform/backend.h"
#include "reports/reports.h"
#include "seasondb/file_error.h"
#include "setup/app_icon.h"
#include "shell/shell.h"
#include "shell/shell_internal.h"
#include "toolkit/toolkit.h"

static_assert(kNoDisplayExitCode == kDisplayExitCode,
              "a display that goes away ends the program as one that cannot be opened");

namespace {

// One key on the text console. Without a terminal (input from a file or
// /dev/null) the end of the input counts as the key.
void WaitConsoleKey() {
  termios saved{};
  const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
  if (terminal) {
    termios raw = saved;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }
  char key = 0;
  while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
  }
  if (terminal) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

// The display check's message, on the text console: light red, row 13,
// centred in 80 columns. Then one key on the console ends the program.
void FailedDisplayRequirement() {
  const std::string message = "Failed VGA requirement.  Press any key to exit program.";
  const int column = (80 - static_cast<int>(message.size())) / 2;
  if (isatty(STDOUT_FILENO)) {
    std::printf("\x1b[2J\x1b[13;%dH\x1b[91m%s\x1b[0m", column + 1, message.c_str());
  } else {
    std::printf("%s\n", message.c_str());
  }
  std::fflush(stdout);
  WaitConsoleKey();
}

// The folder of --pdf-dir, else of GZR_PDF_DIR, made absolute while the
// current folder is still the one the user started in.
std::string ChosenPdfFolder(const BackendOptions& options) {
  std::string folder = options.pdf_dir;
  if (folder.empty()) {
    if (const char* setting = std::getenv("GZR_PDF_DIR")) folder = setting;
  }
  if (folder.empty()) return "";
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(folder, error).lexically_normal();
  if (error) return folder;
  // "/home/ann/reports/" is "/home/ann/reports".
  if (!absolute.has_filename() && absolute != absolute.root_path()) {
    absolute = absolute.parent_path();
  }
  return absolute.string();
}

}  // namespace

int RunProgram(int argc, char** argv) {
  BackendOptions options;
  std::string error;
  if (!ParseBackendOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "gzr: %s\n", error.c_str());
    return 1;
  }
  if (options.help) {
    std::fputs(ProgramHelp(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("gzr %s\n", kGzrVersion);
    return 0;
  }
  SetPdfFolder(ChosenPdfFolder(options));
  // The window carries the icon the desktop entry shows.
  if (!options.headless) options.window_icon = {kWindowIconSize, DrawAppIcon(kWindowIconSize)};
  if (!StartBackend(options)) {
    // The backend has said why on stderr; a desktop start or a script must
    // not take the failure for an orderly end.
    FailedDisplayRequirement();
    return kNoDisplayExitCode;
  }
  if (options.user_installation && !EnterUserInstallation(CurrentBackend().Today())) {
    StopBackend();
    return kFileErrorExitCode;
  }
  const StartUpResult started = StartUp();
  if (started == StartUpResult::Ready) RunCommandLoop();
  CloseGraph();
  StopBackend();
  return started == StartUpResult::Busy ? kBusyExitCode : 0;
}
