#pragma once
// The one place where the program starts another process: the print
// spooler command, with a fixed argument list (no shell), the report on its
// standard input, its standard output discarded and its error output kept.
// The command runs in a process group of its own, so that when it does not
// answer in time the whole group (the command and whatever it started) is
// ended, not the command alone.

#include <span>
#include <string>
#include <string_view>

struct SpoolerRun {
  enum class End {
    Exited,      // `code` holds its exit code
    Signalled,   // `signal` holds the signal that ended it
    TimedOut,    // it did not end in time; its process group was killed
    NotStarted,  // it could not be started; `start_error` holds errno
  };
  End end = End::NotStarted;
  int code = 0;
  int signal = 0;
  int start_error = 0;
  // Its standard error, the first 4 KiB.
  std::string error_text;
  // It closed its standard input before it had taken the whole text.
  bool input_refused = false;
};

// Runs `arguments` (arguments[0] is the program, looked up on PATH) with
// `text` on its standard input, waiting at most `timeout_ms` for it to take
// the text and end.
SpoolerRun RunSpooler(std::span<const std::string> arguments, std::string_view text,
                      int timeout_ms);
