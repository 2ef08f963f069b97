#pragma once
// The graphics text device: text written to it is drawn on the screen at
// the pen, and a line read from it is typed into a small line editor that
// echoes on the screen with a blinking cursor. The message box writes its
// title and lines and reads its answer through the standard streams while
// they are bound to this device.
//
// Line editor keys: an extended key (0 and a code) is ignored; Ctrl-A and
// Esc erase the line; Ctrl-D takes the template's next character and
// Ctrl-F the rest of it; Backspace and Ctrl-S erase the last character;
// Enter ends the line; Ctrl-Z is ignored; any other key is appended. The
// template is the previous line read from the same open stream. A line
// holds at most 125 characters; further characters are ignored.

#include <array>
#include <string>
#include <string_view>

// Where the line editor takes its keys and its 100 ms waits from. The
// platform's keyboard is the default; tests may feed keys of their own.
class KeySource {
 public:
  virtual ~KeySource() = default;
  virtual bool KeyPressed() = 0;
  virtual int ReadKey() = 0;
  virtual void Delay(int milliseconds) = 0;
};

// The keyboard and delay of platform/input.h.
KeySource& PlatformKeySource();

enum class StreamMode { Closed, Input, Output };

constexpr int kLineBufferPlaces = 127;
constexpr int kLineCharacterLimit = kLineBufferPlaces - 2;  // the end-of-line pair takes two
constexpr int kCursorBlinkMs = 100;

struct GraphTextDevice {
  StreamMode mode = StreamMode::Closed;
  std::array<char, kLineBufferPlaces> buffer{};
  int count = 0;            // characters waiting to be drawn, or of the last line read
  int template_length = 0;  // length of the previous line read on this open stream
  bool end_of_file = false;
};

// Binds a stream to the device: closed, empty buffer.
void AssignGraphText(GraphTextDevice& device);
// Input mode with an empty template and the end-of-file flag cleared.
void OpenForReading(GraphTextDevice& device);
// Output mode (writing and appending are alike on a screen).
void OpenForWriting(GraphTextDevice& device);
void CloseText(GraphTextDevice& device);

// Draws text at the pen with OutTextXY, in pieces of at most 127
// characters. A piece ending in CR LF ends the line: the pen goes to
// (new-line x, y + TextHeight + 1), new-line x being 0 for left-justified
// text and the piece's x otherwise. Left-justified text that does not end
// a line moves the pen right by its width; other text leaves it.
void WriteText(GraphTextDevice& device, std::string_view text);
void WriteLine(GraphTextDevice& device, std::string_view text);

// Runs the line editor at the pen and returns the line without its end.
// With a `view_width` (pixels, left-justified text), nothing is drawn beyond
// x + view_width: a line longer than that scrolls, showing its end and the
// cursor.
std::string ReadLine(GraphTextDevice& device, KeySource& keys = PlatformKeySource(),
                     int view_width = 0);

// --- Standard streams -------------------------------------------------------------

// Binds the standard input and output to the graphics text device and
// opens them, or back to the console (stdin and stdout).
void BindStandardToGraphics();
void BindStandardToConsole();
bool StandardBoundToGraphics();
// A line written to, or read from, wherever the standard streams are bound.
void StandardWriteLine(std::string_view text);
std::string StandardReadLine(KeySource& keys = PlatformKeySource(), int view_width = 0);
