#include "toolkit/graph_text.h"

#include <cstdio>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/key_codes.h"

namespace {

class PlatformKeys final : public KeySource {
 public:
  bool KeyPressed() override { return ::KeyPressed(); }
  int ReadKey() override { return ::ReadKey(); }
  void Delay(int milliseconds) override { ::Delay(milliseconds); }
};

constexpr std::string_view kCursorText = "|";

int CharWidth(char c) {
  return TextWidth(std::string_view(&c, 1));
}

// How far the anchor moves from character a to the next character b.
int Advance(char a, char b, int horizontal) {
  switch (horizontal) {
    case CenterText:
      return CharWidth(a) / 2 + CharWidth(b) / 2;
    case RightText:
      return CharWidth(b);
    default:
      return CharWidth(a);
  }
}

int NewLineX(int x0) {
  return GetTextSettings().horizontal == LeftText ? 0 : x0;
}

bool StrokedFont() {
  return GetTextSettings().font != DefaultFont;
}

// The box a character occupies: stroked text drawn with TopText at (x, y)
// sits a quarter of its height lower; the bitmap font does not.
void EraseCharacter(char c, int x, int y) {
  const std::string_view text(&c, 1);
  const int w = TextWidth(text);
  const int h = TextHeight(text);
  const int shift = StrokedFont() ? h / 4 : 0;
  int left = x;
  const int horizontal = GetTextSettings().horizontal;
  if (horizontal == CenterText) left -= w / 2;
  if (horizontal == RightText) left -= w;
  Bar(left, y + shift, left + w, y + shift + h);
}

void DrawPiece(GraphTextDevice& device) {
  std::string_view piece(device.buffer.data(), static_cast<std::size_t>(device.count));
  device.count = 0;
  const bool ends_line = piece.ends_with("\r\n");
  if (ends_line) piece.remove_suffix(2);
  const int x0 = GetX();
  const int y0 = GetY();
  const int write_mode = GetWriteMode();
  SetWriteMode(CopyPut);
  OutTextXY(x0, y0, piece);
  SetWriteMode(write_mode);
  if (ends_line) {
    MoveTo(NewLineX(x0), y0 + TextHeight(piece) + 1);
  } else if (GetTextSettings().horizontal == LeftText) {
    MoveTo(x0 + TextWidth(piece), y0);
  }
}

// The state of one line being edited. The pen rests on the anchor of the
// line's last character, or on the line's start while it is empty.
// With a view width, the line is shown in a box of that width from x0: when
// it does not fit, its end (and the cursor after it) is what shows.
struct LineEdit {
  GraphTextDevice& device;
  int x0 = 0;
  int y0 = 0;
  int length = 0;
  int pen_x = 0;
  int view_width = 0;  // 0: the line is drawn as it grows, without a limit
};

// Shows the part of the line that fits in the view, ending with its last
// character, with room for the cursor after it.
void RedrawView(LineEdit& edit) {
  const std::string_view line(edit.device.buffer.data(), static_cast<std::size_t>(edit.length));
  int first = edit.length;
  int width = CharWidth(kCursorText[0]);
  while (first > 0 && width + CharWidth(line[first - 1]) <= edit.view_width) {
    width += CharWidth(line[first - 1]);
    --first;
  }
  const int h = TextHeight(kCursorText);
  const int shift = StrokedFont() ? h / 4 : 0;
  Bar(edit.x0, edit.y0 + shift, edit.x0 + edit.view_width, edit.y0 + shift + h);
  const std::string_view shown = line.substr(static_cast<std::size_t>(first));
  OutTextXY(edit.x0, edit.y0, shown);
  edit.pen_x = edit.x0;
  for (std::size_t i = 0; i + 1 < shown.size(); ++i) edit.pen_x += CharWidth(shown[i]);
  MoveTo(edit.pen_x, edit.y0);
}

char LastCharacter(const LineEdit& edit) {
  return edit.device.buffer[edit.length - 1];
}

// The anchor a character c added now would take.
int NextAnchor(const LineEdit& edit, char c) {
  if (edit.length == 0) return edit.x0;
  return edit.pen_x + Advance(LastCharacter(edit), c, GetTextSettings().horizontal);
}

void AddCharacter(LineEdit& edit, char c) {
  if (edit.view_width > 0) {
    edit.device.buffer[edit.length] = c;
    ++edit.length;
    RedrawView(edit);
    return;
  }
  edit.pen_x = NextAnchor(edit, c);
  MoveTo(edit.pen_x, edit.y0);
  edit.device.buffer[edit.length] = c;
  ++edit.length;
  OutTextXY(edit.pen_x, edit.y0, std::string_view(&c, 1));
}

void EraseLast(LineEdit& edit) {
  if (edit.length == 0) return;
  if (edit.view_width > 0) {
    --edit.length;
    RedrawView(edit);
    return;
  }
  const char removed = LastCharacter(edit);
  EraseCharacter(removed, edit.pen_x, edit.y0);
  --edit.length;
  if (edit.length == 0) {
    edit.pen_x = edit.x0;
  } else {
    edit.pen_x -= Advance(LastCharacter(edit), removed, GetTextSettings().horizontal);
  }
  MoveTo(edit.pen_x, edit.y0);
}

// Takes the template's character at the line's next place.
void RecallOne(LineEdit& edit) {
  if (edit.length >= edit.device.template_length) return;
  AddCharacter(edit, edit.device.buffer[edit.length]);
}

// Blinks the cursor once (shown 100 ms, hidden 100 ms) unless a key comes.
void BlinkCursor(const LineEdit& edit, KeySource& keys) {
  const int x = NextAnchor(edit, kCursorText[0]);
  SetWriteMode(XORPut);
  OutTextXY(x, edit.y0, kCursorText);
  if (!keys.KeyPressed()) keys.Delay(kCursorBlinkMs);
  OutTextXY(x, edit.y0, kCursorText);
  if (!keys.KeyPressed()) keys.Delay(kCursorBlinkMs);
  SetWriteMode(CopyPut);
}

GraphTextDevice standard_input;
GraphTextDevice standard_output;
bool standard_on_graphics = false;

}  // namespace

KeySource& PlatformKeySource() {
  static PlatformKeys keys;
  return keys;
}

void AssignGraphText(GraphTextDevice& device) {
  device = GraphTextDevice{};
}

void OpenForReading(GraphTextDevice& device) {
  device.mode = StreamMode::Input;
  device.count = 0;
  device.template_length = 0;
  device.end_of_file = false;
}

void OpenForWriting(GraphTextDevice& device) {
  device.mode = StreamMode::Output;
  device.count = 0;
}

void CloseText(GraphTextDevice& device) {
  if (device.mode == StreamMode::Output && device.count > 0) DrawPiece(device);
  device.mode = StreamMode::Closed;
}

void WriteText(GraphTextDevice& device, std::string_view text) {
  if (device.mode != StreamMode::Output) return;
  for (const char c : text) {
    device.buffer[device.count] = c;
    ++device.count;
    if (device.count == kLineBufferPlaces) DrawPiece(device);
  }
  if (device.count > 0) DrawPiece(device);
}

void WriteLine(GraphTextDevice& device, std::string_view text) {
  std::string line(text);
  line += "\r\n";
  WriteText(device, line);
}

std::string ReadLine(GraphTextDevice& device, KeySource& keys, int view_width) {
  if (device.mode != StreamMode::Input) return {};

  // The view is for left-justified text only; other text keeps its anchors.
  if (GetTextSettings().horizontal != LeftText) view_width = 0;
  LineEdit edit{.device = device, .x0 = GetX(), .y0 = GetY(), .view_width = view_width};
  edit.pen_x = edit.x0;
  const FillSettings fill = GetFillSettings();
  const int write_mode = GetWriteMode();
  SetFillStyle(SolidFill, GetBkColor());
  SetWriteMode(CopyPut);

  bool finished = false;
  while (!finished) {
    while (!keys.KeyPressed()) {
      if (StrokedFont()) {
        BlinkCursor(edit, keys);
      } else {
        keys.Delay(kCursorBlinkMs);
      }
    }
    const int key = keys.ReadKey();
    switch (key) {
      case 0:
        keys.ReadKey();  // the extended key's code
        break;
      case kCtrlA:
      case kEscKey:
        while (edit.length > 0) EraseLast(edit);
        break;
      case kCtrlD:
        RecallOne(edit);
        break;
      case kCtrlF:
        while (edit.length < device.template_length) RecallOne(edit);
        break;
      case kBackspaceKey:
      case kCtrlS:
        EraseLast(edit);
        break;
      case kEnterKey:
        finished = true;
        break;
      case kCtrlZ:
        break;
      default:
        // The buffer keeps two places for the end-of-line pair.
        if (edit.length >= kLineCharacterLimit) break;
        AddCharacter(edit, static_cast<char>(key));
        if (edit.length > device.template_length) device.template_length = edit.length;
        break;
    }
  }

  std::string line(device.buffer.data(), static_cast<std::size_t>(edit.length));
  device.buffer[edit.length] = '\r';
  device.buffer[edit.length + 1] = '\n';
  device.count = edit.length + 2;
  device.template_length = edit.length;
  MoveTo(NewLineX(edit.x0), edit.y0 + TextHeight("a") + 1);

  SetFillStyle(fill.pattern, fill.colour);
  SetWriteMode(write_mode);
  // A click while the line was typed (in the box, say) belongs to this
  // wait, which takes no clicks: it must not close the notice that answers
  // the line before it can be read.
  DiscardPresses();
  return line;
}

// --- Standard streams -------------------------------------------------------------

void BindStandardToGraphics() {
  AssignGraphText(standard_input);
  AssignGraphText(standard_output);
  OpenForReading(standard_input);
  OpenForWriting(standard_output);
  standard_on_graphics = true;
}

void BindStandardToConsole() {
  CloseText(standard_input);
  CloseText(standard_output);
  standard_on_graphics = false;
}

bool StandardBoundToGraphics() {
  return standard_on_graphics;
}

void StandardWriteLine(std::string_view text) {
  if (standard_on_graphics) {
    WriteLine(standard_output, text);
    return;
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

std::string StandardReadLine(KeySource& keys, int view_width) {
  if (standard_on_graphics) return ReadLine(standard_input, keys, view_width);
  std::string line;
  for (int c = std::fgetc(stdin); c != EOF && c != '\n'; c = std::fgetc(stdin)) {
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}
