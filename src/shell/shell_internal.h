#pragma once
// The shell's own tables and hit tests, shared by its files and its tests.

#include <string>
#include <string_view>

#include "platform/input.h"

// --- Main menu ---------------------------------------------------------------------

enum class MenuColumn { None, Enter, View, Analyze, Adjust, PoolManager, Print };

// What lies under the pointer: a top-bar button, a button of the open
// column, or nothing.
struct MenuHit {
  enum class Kind { Nothing, TopButton, ColumnButton } kind = Kind::Nothing;
  int top = -1;  // index into the top bar, left to right (0 Run Update .. 7 Exit)
  int row = -1;  // 0..3 for a column button
  bool operator==(const MenuHit&) const = default;
};

// The hit area under (x, y) while `open` is the open column. Top buttons are
// tested first, then the open column's buttons; a closed column has none.
MenuHit HitTestMenu(int x, int y, MenuColumn open);

// What a hit area does when the pointer rests on it and when it is clicked.
struct MenuAction {
  // Help line texts; `has_help` false leaves the help line as it is, an
  // empty first line clears it.
  bool has_help = true;
  std::string_view help_first;
  std::string_view help_second;
  MenuColumn opens = MenuColumn::None;  // a top button with a column
  std::string_view keyword;             // empty for a button that opens a column
};
MenuAction ActionOf(const MenuHit& hit);

// --- Command dispatch ----------------------------------------------------------------

struct Command {
  std::string_view keyword;
  void (*run)() = nullptr;
  bool clears_screen = true;  // "update" runs on the screen the menu cleared
};
// nullptr for a keyword the dispatch table does not know (and for "exit").
const Command* FindCommand(std::string_view keyword);

// --- Start-up ------------------------------------------------------------------------

// Routes the engine's missing-statistics notice to the "DATA ERROR"
// message box at (200, 180).
void ConnectMissingStatsNotice();

// --- The user's own installation (gzr --user) ----------------------------------------

// data_home + "/gzr" when data_home ($XDG_DATA_HOME) is an absolute path,
// else home + "/.local/share/gzr"; "" when neither is absolute.
std::string UserInstallationFolder(const char* data_home, const char* home);
// Makes the user's installation with the demo season of today's season when
// its folder holds no installation, and makes it the working folder. False
// (with the message on stderr) when it cannot be made or entered.
bool EnterUserInstallation(const Date& today);
// Whether EnterUserInstallation made the user's installation the working
// folder: the start-up messages then name the ways out for that folder.
bool InUserInstallation();
