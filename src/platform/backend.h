#pragma once
// The seam between the program and the host: one abstract Backend with two
// peers, the SDL window (sdl_backend.cpp) and the script (script_backend.cpp).
// input.h's free functions forward to the backend installed here.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/input.h"

class Backend {
 public:
  virtual ~Backend() = default;

  // Shows the framebuffer when it changed since the last call.
  virtual void Present(const Framebuffer& screen) = 0;
  // One poll for input; may sleep (window) or apply the next script action.
  virtual void Poll() = 0;
  // The pointer's position and the buttons held now; changes nothing.
  virtual MouseDriverState Pointer() const = 0;
  // The pointer as the program reads it: as Pointer(), with a press that
  // was not read yet reported once even when its button went up since.
  virtual MouseDriverState ReadPointer() = 0;
  virtual void WarpPointer(int x, int y) = 0;
  virtual void SetPointerVisible(bool visible) = 0;
  virtual bool KeyWaiting() const = 0;
  virtual int TakeKey() = 0;  // only when KeyWaiting()
  virtual void FlushKeys() = 0;
  // Forgets the presses not read yet (buttons still held stay held).
  virtual void DiscardPresses() = 0;
  virtual void Delay(int milliseconds) = 0;
  virtual Date Today() const = 0;
};

// The exit code of a program whose display cannot be opened, or goes away
// while the program runs (the X server ends): the message on standard
// error says which.
inline constexpr int kDisplayExitCode = 4;

// The picture a window shows as its own in a task bar: size x size RGBA
// pixels (8 bits a channel, alpha not premultiplied), rows from the top.
struct WindowIcon {
  int size = 0;  // 0: no icon of its own
  std::vector<std::uint8_t> rgba;
};

struct BackendOptions {
  bool headless = false;
  std::string script_path;         // empty: no script
  std::string shots_dir;           // where `shot NAME` saves NAME.png
  std::string date;                // YYYY-MM-DD in place of the system date; empty: system
  bool user_installation = false;  // --user: run in the user's own installation
  std::string pdf_dir;             // --pdf-dir: save printed reports there as PDF; empty: none
  bool help = false;               // --help or -h: show the options and end
  bool version = false;            // --version: show the version and end
  WindowIcon window_icon;          // the window's icon; not an option of the command line
};

// Reads the program's command line: --headless, --script FILE, --shots DIR,
// --date YYYY-MM-DD, --user, --help (-h), --version. Anything else, a missing value or a date that
// is no calendar date is an error: false, with `error` ending in a usage line.
bool ParseBackendOptions(int argc, char** argv, BackendOptions& options, std::string& error);
// The usage line and one line for each option, for --help.
const char* ProgramHelp();

// Creates and installs the backend the options ask for. Returns false with
// a message on stderr when the display cannot be opened. A script that
// cannot be read or has a malformed line (named by its number), or a bad
// date, ends the program at once with a message and exit code 1.
bool StartBackend(const BackendOptions& options);
void StopBackend();
// The backend in use. Before any was started, a headless one with an
// empty script: the first poll ends the program as a finished script does.
Backend& CurrentBackend();
// Installs `backend` in place of the one in use (tests, tools).
void InstallBackend(std::unique_ptr<Backend> backend);
