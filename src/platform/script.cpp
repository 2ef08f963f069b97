// Parsing and playing automation scripts.

#include "platform/script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/key_codes.h"
#include "platform/png_writer.h"

namespace {

// A row of the key-name table: the spelling a `key` line may use and the one or two codes it puts
// in the key queue.
struct NamedKey {
  std::string_view name;
  int first;
  int second;  // -1: a one-code key
};

// Extended keys arrive as 0 followed by their scan code.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", kEnterKey, -1},
    {"Esc", kEscKey, -1},
    {"Backspace", kBackspaceKey, -1},
    {"Tab", kTabKey, -1},
    {"Space", kSpaceKey, -1},
    {"Up", kExtendedKey, kScanUp},
    {"Down", kExtendedKey, kScanDown},
    {"Left", kExtendedKey, kScanLeft},
    {"Right", kExtendedKey, kScanRight},
    {"Home", kExtendedKey, kScanHome},
    {"End", kExtendedKey, kScanEnd},
    {"PgUp", kExtendedKey, kScanPageUp},
    {"PgDn", kExtendedKey, kScanPageDown},
    {"Insert", kExtendedKey, kScanInsert},
    {"Delete", kExtendedKey, kScanDelete},
    {"F1", kExtendedKey, kScanF1},
    {"F2", kExtendedKey, kScanF1 + 1},
    {"F3", kExtendedKey, kScanF1 + 2},
    {"F4", kExtendedKey, kScanF1 + 3},
    {"F5", kExtendedKey, kScanF1 + 4},
    {"F6", kExtendedKey, kScanF1 + 5},
    {"F7", kExtendedKey, kScanF1 + 6},
    {"F8", kExtendedKey, kScanF1 + 7},
    {"F9", kExtendedKey, kScanF1 + 8},
    {"F10", kExtendedKey, kScanF1 + 9},
};

// Compares without regard to case, so "pgup" finds PgUp. The casts matter because tolower is
// undefined for negative char values.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The result is a view into the caller's text, as are the words made from it, so that text must
// outlive them.
std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Splits the arguments into blank-separated words, up to a '#' that starts
// a word (a trailing comment).
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  s = TrimLeft(s);
  while (!s.empty()) {
    // The '#' counts only at the start of a word: "10 20 #go" gives two words, while "10 20#go"
    // gives "10" and "20#go".
    if (s.front() == '#') break;
    std::size_t end = 0;
    while (end < s.size() && !IsBlank(s[end])) ++end;
    words.push_back(s.substr(0, end));
    s = TrimLeft(s.substr(end));
  }
  return words;
}

// Accepts a word only when all of it is a decimal number within low..high; "12x" fails because
// parsing stops before its end. `value` is left untouched on failure.
bool ReadNumber(std::string_view word, int low, int high, int& value) {
  int parsed = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), parsed);
  if (ec != std::errc() || end != word.data() + word.size()) return false;
  if (parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}

// No slash can pass, so a shot stays inside the shots folder, and refusing a leading dot also
// rules out "." and "..".
bool ValidShotName(std::string_view name) {
  if (name.empty() || name.size() > 100 || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.';
  });
}

std::string LineError(int line_number, const std::string& what) {
  return "line " + std::to_string(line_number) + ": " + what;
}

// Parses one line that is neither blank nor a comment.
bool ParseLine(std::string_view line, int line_number, ScriptAction& action, std::string& error) {
  std::size_t verb_end = 0;
  while (verb_end < line.size() && !IsBlank(line[verb_end])) ++verb_end;
  const std::string_view verb = line.substr(0, verb_end);
  const std::string_view rest = line.substr(verb_end);
  // Starting from a fresh action keeps values of an earlier line from leaking into this one.
  action = ScriptAction{};
  action.line_number = line_number;

  if (verb == "type") {
    // The text is everything after the one separating blank, kept as is.
    if (rest.size() < 2) {
      error = LineError(line_number, "type needs a text");
      return false;
    }
    action.kind = ScriptActionKind::Type;
    // Only the first blank is dropped: "type  hi" with two blanks gives three keys, a space, 'h'
    // and 'i'. The cast keeps bytes above 127 from becoming negative codes.
    for (char c : rest.substr(1)) action.keys.push_back(static_cast<unsigned char>(c));
    return true;
  }

  const std::vector<std::string_view> words = Words(rest);
  if (verb == "move" || verb == "click" || verb == "rclick") {
    action.kind = verb == "move"    ? ScriptActionKind::Move
                  : verb == "click" ? ScriptActionKind::Click
                                    : ScriptActionKind::RightClick;
    // The word count is tested first, so the indexing that follows stays in range.
    if (words.size() != 2 || !ReadNumber(words[0], 0, kScreenWidth - 1, action.x) ||
        !ReadNumber(words[1], 0, kScreenHeight - 1, action.y)) {
      error = LineError(line_number, std::string(verb) + " needs X (0-639) and Y (0-479)");
      return false;
    }
    return true;
  }
  if (verb == "key") {
    // The first word is the key even when it is '#'; a comment may follow.
    action.kind = ScriptActionKind::Key;
    // Words would take a '#' key for a comment, so the key is cut out by hand and only what
    // follows it goes through Words. "key # # note" is therefore accepted, and "key # note" is an
    // error.
    const std::string_view key_and_rest = TrimLeft(rest);
    std::size_t key_end = 0;
    while (key_end < key_and_rest.size() && !IsBlank(key_and_rest[key_end])) ++key_end;
    const std::string_view key = key_and_rest.substr(0, key_end);
    if (key.empty() || !Words(key_and_rest.substr(key_end)).empty() ||
        !KeyCodesOfName(key, action.keys)) {
      error = LineError(line_number, "key needs one key name or one character");
      return false;
    }
    return true;
  }
  if (verb == "wait") {
    action.kind = ScriptActionKind::Wait;
    if (words.size() != 1 || !ReadNumber(words[0], 0, 3600 * 1000, action.milliseconds)) {
      error = LineError(line_number, "wait needs milliseconds (0-3600000)");
      return false;
    }
    return true;
  }
  if (verb == "shot") {
    action.kind = ScriptActionKind::Shot;
    if (words.size() != 1 || !ValidShotName(words[0])) {
      error = LineError(line_number, "shot needs one name of letters, digits, '_', '-' or '.'");
      return false;
    }
    action.name = std::string(words[0]);
    return true;
  }
  error = LineError(line_number, "unknown action \"" + std::string(verb) + "\"");
  return false;
}

}  // namespace

// Tries a single printable character first, then the table, then the Ctrl form. A single character
// keeps its case, while names match in either case. `codes` is cleared at the start and stays
// empty when nothing matches.
bool KeyCodesOfName(std::string_view name, std::vector<int>& codes) {
  codes.clear();
  if (name.size() == 1) {
    const auto c = static_cast<unsigned char>(name[0]);
    if (c < 32 || c > 126) return false;
    codes.push_back(c);
    return true;
  }
  for (const NamedKey& key : kNamedKeys) {
    if (SameLetters(name, key.name)) {
      // "Up" gives the two codes 0 and 72; "Enter" gives just 13.
      codes.push_back(key.first);
      if (key.second >= 0) codes.push_back(key.second);
      return true;
    }
  }
  if (name.size() == 6 && SameLetters(name.substr(0, 5), "Ctrl-") &&
      std::isalpha(static_cast<unsigned char>(name[5])) != 0) {
    // Either case of the letter gives the same code: for "Ctrl-d", 'D' - 'A' is 3, and adding
    // kCtrlA gives 4.
    codes.push_back(std::toupper(static_cast<unsigned char>(name[5])) - 'A' + kCtrlA);
    return true;
  }
  return false;
}

bool ParseScript(std::string_view text, std::vector<ScriptAction>& actions, std::string& error) {
  actions.clear();
  int line_number = 0;
  while (!text.empty()) {
    // Blank and comment lines are counted too, so the number in an error matches the line in the
    // file.
    ++line_number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline is still parsed; the empty view then ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Lines ending in CR LF would otherwise leave a CR on the last word or in the typed text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view trimmed = TrimLeft(line);
    if (TrimRight(trimmed).empty() || trimmed.front() == '#') continue;
    ScriptAction action;
    // Only leading blanks are gone from `trimmed`; trailing ones are kept because `type` sends
    // them as keys.
    if (!ParseLine(trimmed, line_number, action, error)) return false;
    actions.push_back(std::move(action));
  }
  return true;
}

bool LoadScript(const std::string& path, std::vector<ScriptAction>& actions, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = "cannot open the script " + path + ": " + std::strerror(errno);
    return false;
  }
  std::string text;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  const bool read_failed = std::ferror(file) != 0;
  // errno is saved before fclose, which may change it.
  const int read_errno = errno;
  std::fclose(file);
  if (read_failed) {
    error = "cannot read the script " + path + ": " + std::strerror(read_errno);
    return false;
  }
  if (!ParseScript(text, actions, error)) {
    error = path + " " + error;
    return false;
  }
  return true;
}

// --- Playing -------------------------------------------------------------------

ScriptPlayer::ScriptPlayer(std::vector<ScriptAction> actions, std::string shots_dir)
    : _actions(std::move(actions)),
      _shots_dir(shots_dir.empty() ? std::string(".") : std::move(shots_dir)) {}

// Takes one step per call. A press or release still owed by a click comes before the next line, so
// a click on the last line is completed before Finished is returned. Those two steps, and
// Finished, leave LastAction null.
ScriptPlayer::Step ScriptPlayer::Advance(const Framebuffer& screen) {
  _last = nullptr;
  if (_press_pending != 0) {
    // Any other button is let go first, so just the clicked one is down.
    _input.Release(~_press_pending);
    _input.Press(_press_pending);
    _press_pending = 0;
    _release_pending = true;
    return Step::Pressed;
  }
  if (_release_pending) {
    _release_pending = false;
    _input.Release(~0);
    return Step::Released;
  }
  if (_next >= _actions.size()) return Step::Finished;
  const ScriptAction& action = _actions[_next++];
  // The pointer refers into `_actions`, so that vector must not be changed while playing.
  _last = &action;
  switch (action.kind) {
    case ScriptActionKind::Move:
      _input.MoveTo(action.x, action.y);
      break;
    case ScriptActionKind::Click:
    case ScriptActionKind::RightClick:
      // A click is three polls: the pointer arrives with the buttons up,
      // the button goes down, the button goes up. A program that first
      // waits for every button to be released (WaitClick) thus sees the
      // press as a new one.
      _input.MoveTo(action.x, action.y);
      _input.Release(~0);
      // The values are button bits: 1 is left, 2 is right. The press itself waits for the next
      // call.
      _press_pending = action.kind == ScriptActionKind::Click ? 1 : 2;
      break;
    case ScriptActionKind::Key:
    case ScriptActionKind::Type:
      // Codes are added behind the unread ones, so no key is lost. A whole `type` text is queued
      // in one step.
      _input.Keys().insert(_input.Keys().end(), action.keys.begin(), action.keys.end());
      break;
    case ScriptActionKind::Wait:
      break;  // the backend lets the time pass
    // The image shows `screen` as the caller passes it at this step, before any later line is
    // applied.
    case ScriptActionKind::Shot: {
      const std::string path = _shots_dir + "/" + action.name + ".png";
      if (!SavePng(path, screen)) {
        std::fprintf(stderr, "gzr: script line %d: the shot %s could not be saved\n",
                     action.line_number, path.c_str());
        std::exit(1);
      }
      break;
    }
  }
  return Step::Applied;
}

// `keys_left` only changes the message, which tells the script's writer that the program did not
// read every key sent; the exit code is the same either way.
void FinishScript(std::size_t keys_left) {
  if (keys_left > 0) {
    std::fprintf(stderr, "gzr: script finished (%zu keys left unread)\n", keys_left);
  } else {
    std::fprintf(stderr, "gzr: script finished\n");
  }
  std::fflush(stderr);
  std::exit(3);
}
