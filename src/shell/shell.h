#pragma once
// The program shell: start-up checks, the main menu and the command loop.
// main.cpp is a thin door over RunProgram().

#include <string>

// The start-up sequence, from the display check to the title picture.
// Ready: the screen is cleared, the pointer installed and the program's
// palette set. Stopped: a check failed and showed its message; the program
// ends with exit code 0. Busy: another program is using the installation
// (its message was shown); the program ends with kBusyExitCode.
enum class StartUpResult { Ready, Stopped, Busy };
StartUpResult StartUp();

// Draws the main menu and returns the keyword of the button clicked, with
// the pointer hidden, the screen cleared and thin lines in force.
std::string MainMenu();

// Menu, screen, menu... until "exit".
void RunCommandLoop();

// Exit codes of gzr besides 0, 1 (bad options, unreadable script), 2 (a
// failed file operation) and 3 (the script was used up).
inline constexpr int kNoDisplayExitCode = 4;
// Another program (gzr, gzr-data, gzr-setup) is using the installation.
inline constexpr int kBusyExitCode = 5;

// The whole program: options, backend, start-up, command loop. Returns the
// process's exit code.
int RunProgram(int argc, char** argv);
