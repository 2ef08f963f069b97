#pragma once
// Automation scripts: one action a line, played one line per poll.
//
//   move X Y      the pointer moves to (X, Y), screen coordinates
//   click X Y     the pointer moves there; the left button goes down at this
//                 poll and up at the next
//   rclick X Y    the same with the right button
//   key NAME      one key: Enter, Esc, Backspace, Tab, Space, Up, Down, Left,
//                 Right, Home, End, PgUp, PgDn, Insert, Delete, F1..F10,
//                 Ctrl-A..Ctrl-Z, or one character
//   type TEXT     each character of TEXT, the rest of the line after the one
//                 blank that follows "type" (further blanks are typed)
//   wait MS       MS milliseconds pass
//   shot NAME     the screen is saved as DIR/NAME.png
//
// A line whose first non-blank character is '#' is a comment, as is
// anything from a '#' after the arguments of move, click, rclick, key, wait
// and shot; blank lines are ignored. `type` takes its whole line, '#' too.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/input.h"

enum class ScriptActionKind { Move, Click, RightClick, Key, Type, Wait, Shot };

struct ScriptAction {
  ScriptActionKind kind = ScriptActionKind::Move;
  int line_number = 0;
  int x = 0;  // Move, Click, RightClick
  int y = 0;
  std::vector<int> keys;  // Key, Type: codes as ReadKey returns them
  int milliseconds = 0;   // Wait
  std::string name;       // Shot
};

// Parses a whole script. On a malformed line returns false with `error`
// naming the line ("line 3: ..."); `actions` then holds the lines before it.
bool ParseScript(std::string_view text, std::vector<ScriptAction>& actions, std::string& error);
// Reads and parses a script file; an unreadable file is an error too.
bool LoadScript(const std::string& path, std::vector<ScriptAction>& actions, std::string& error);

// The codes of one key name of `key` lines; false when there is no such key.
bool KeyCodesOfName(std::string_view name, std::vector<int>& codes);

// What the program reads of the pointer and the keyboard, wherever it comes
// from (a person at the window or a script). A press is latched: it stays
// visible until it was read once, even when its release came first, so a
// program that happened to poll the keyboard at the press still sees the click.
class InputState {
 public:
  // Position and buttons as they are now; reading them changes nothing.
  const MouseDriverState& Pointer() const { return _pointer; }
  void MoveTo(int x, int y) {
    _pointer.x = x;
    _pointer.y = y;
  }
  void Press(int buttons) {
    _pointer.buttons |= buttons;
    _unread_press |= buttons;
  }
  void Release(int buttons) { _pointer.buttons &= ~buttons; }
  bool PressUnread() const { return _unread_press != 0; }
  void DiscardPresses() { _unread_press = 0; }
  // The pointer as the program reads it: the buttons held now and any
  // press not read yet, which this reading takes.
  MouseDriverState ReadPointer() {
    MouseDriverState state = _pointer;
    state.buttons |= _unread_press;
    _unread_press = 0;
    return state;
  }

  std::deque<int>& Keys() { return _keys; }
  const std::deque<int>& Keys() const { return _keys; }
  // The next key, 0 when none waits.
  int TakeKey() {
    if (_keys.empty()) return 0;
    const int key = _keys.front();
    _keys.pop_front();
    return key;
  }

 private:
  MouseDriverState _pointer{kScreenWidth / 2, kScreenHeight / 2, 0};
  int _unread_press = 0;  // buttons pressed and not yet read
  std::deque<int> _keys;
};

// Plays a parsed script: the input state it produces and the step taken at
// each poll. Shared by the headless backend and the window's demo playback.
class ScriptPlayer {
 public:
  ScriptPlayer(std::vector<ScriptAction> actions, std::string shots_dir);

  enum class Step { Applied, Pressed, Released, Finished };
  // Applies what the next poll brings: the press or the release of a click
  // begun at an earlier poll, else the next line. Finished when the script is used up.
  // A shot that cannot be written ends the program with exit code 1.
  Step Advance(const Framebuffer& screen);
  // The action applied by the last Advance, or nullptr.
  const ScriptAction* LastAction() const { return _last; }

  InputState& Input() { return _input; }
  const InputState& Input() const { return _input; }

 private:
  std::vector<ScriptAction> _actions;
  std::string _shots_dir;
  std::size_t _next = 0;
  int _press_pending = 0;  // buttons of a click whose pointer has arrived
  bool _release_pending = false;
  const ScriptAction* _last = nullptr;
  InputState _input;
};

// Ends the program the way a used-up script does: a note on stderr, exit
// code 3.
[[noreturn]] void FinishScript(std::size_t keys_left);
