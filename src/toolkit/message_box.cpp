// The message box: a titled, word-wrapped notice or prompt drawn over the
// screen, which it saves and puts back when it closes.

#include <algorithm>
#include <charconv>

#include "toolkit/graph_text.h"
#include "toolkit/toolkit.h"
#include "toolkit/toolkit_internal.h"

namespace {

constexpr std::string_view kInvalidVariable = "Invalid variable !";

constexpr int kSymbolIndentX = 43;
constexpr int kTextIndentX = 8;
constexpr int kTitleY = 2;
constexpr int kFirstLineY = 4;  // line i sits at y + 14i + 4
constexpr int kSymbolX = 6;
constexpr int kSymbolY = 24;
constexpr int kTypedTextX = 2;
constexpr int kSymbolMinimumWidth = 42;
constexpr int kPlainMinimumWidth = 10;
constexpr int kSymbolLineExtra = 32;
constexpr int kSymbolBodyHeight = 53;

// Slots count from 1. The first kSymbolLines slots share their rows with the symbol and take its
// limit.
int SlotLimit(bool has_symbol, int slot) {
  return has_symbol && slot <= kSymbolLines ? kSymbolLineLimit : kLineLimit;
}

// Works from the character count alone, so the box can be sized before its font is set.
int TextWidthEstimate(std::string_view text) {
  return kCharWidthEstimate * static_cast<int>(text.size());
}

void DrawBox(int x, int y, const MessageLayout& layout, BoxInput input) {
  const int width = layout.width;
  const int body = layout.body_height;
  SunkenPanel(x, y, kTitleBarHeight, width, Colour::Blue);
  SunkenPanel(x, y + kTitleBarHeight, body, width, Colour::LightGrey);
  SetColor(Colour::White);
  Line(x, y, x + width, y);
  Line(x, y + kTitleBarHeight, x + width, y + kTitleBarHeight);
  Line(x, y, x, y + kTitleBarHeight + body);
  if (input == BoxInput::Prompt) {
    // The strip begins where the body ends; MessageBox puts the pen at this same height for the
    // typed answer.
    const int strip_y = y + kTitleBarHeight + body;
    SunkenPanel(x, strip_y, kInputStripHeight, width, Colour::Black);
    SetColor(Colour::White);
    Line(x, strip_y, x, strip_y + kInputStripHeight);
  }
}

void WriteTexts(int x, int y, const MessageLayout& layout) {
  SetColor(Colour::White);
  MoveTo(x + kTextIndentX, y + kTitleY);
  StandardWriteLine(layout.title);
  SetColor(Colour::Black);
  for (int slot = 1; slot <= kMessageSlots; ++slot) {
    const std::string& line = layout.lines[slot - 1];
    if (line.empty()) continue;
    const bool beside_symbol = layout.has_symbol && slot <= kSymbolLines;
    // Each line needs its own MoveTo: after a left-justified line the device leaves the pen at x
    // 0, outside the box.
    MoveTo(x + (beside_symbol ? kSymbolIndentX : kTextIndentX),
           y + kLinePitch * slot + kFirstLineY);
    StandardWriteLine(line);
  }
}

}  // namespace

// A count of zero or less gives the notice text, not an empty string, so callers must rule it out
// first. A count past the end gives the whole text.
std::string LeftPart(std::string_view s, int n) {
  if (n <= 0) return std::string(kInvalidVariable);
  return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string RightPart(std::string_view s, int n) {
  if (n <= 0) return std::string(kInvalidVariable);
  // Without the minimum, a count above the size would wrap the unsigned subtraction below.
  const std::size_t keep = std::min(s.size(), static_cast<std::size_t>(n));
  return std::string(s.substr(s.size() - keep));
}

// The whole text must be a number: "12" gives 12, while "12a", " 5", an empty text and an
// overflowing number give 0.
int IconNumberFromText(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return number;
}

// Wraps greedily, slot by slot, and measures the box from the result. Text left over after the
// last slot is dropped without notice; MessageWithPath detects this by joining the lines again.
MessageLayout LayoutMessageBox(std::string_view title, std::string_view icon_number_text,
                               std::string_view message) {
  MessageLayout layout;
  layout.has_symbol = !icon_number_text.empty();
  layout.title = LeftPart(title, kTitleLimit);

  std::string rest(message);
  for (int slot = 1; slot <= kMessageSlots && !rest.empty(); ++slot) {
    const int limit = SlotLimit(layout.has_symbol, slot);
    std::string piece;
    if (static_cast<int>(rest.size()) <= limit) {
      piece = rest;
    } else {
      piece = LeftPart(rest, limit);
      // The blank stays at the end of its line, so the lines joined give back the message exactly.
      // With a limit of 10, "hello brave world" is first cut to "hello brav", then back to "hello
      // ", leaving "brave world".
      const std::size_t blank = piece.find_last_of(' ');
      // A word longer than the whole line is broken at the line's limit,
      // so the box still shows everything that fits.
      if (blank != std::string::npos) piece.resize(blank + 1);
    }
    const int rest_length = static_cast<int>(rest.size() - piece.size());
    // The test keeps a zero count from RightPart, whose notice text would otherwise be wrapped as
    // more message.
    rest = rest_length > 0 ? RightPart(rest, rest_length) : std::string();
    layout.lines[slot - 1] = piece;
  }

  int width = layout.has_symbol ? kSymbolMinimumWidth : kPlainMinimumWidth;
  width = std::max(width, TextWidthEstimate(layout.title));
  int filled = 0;
  for (int slot = 1; slot <= kMessageSlots; ++slot) {
    const std::string& line = layout.lines[slot - 1];
    // Lines beside the symbol start further right, so they ask for more width. An empty slot there
    // asks for 32, which the minimum of 42 already covers.
    const int extra = layout.has_symbol && slot <= kSymbolLines ? kSymbolLineExtra : 0;
    width = std::max(width, TextWidthEstimate(line) + extra);
    if (!line.empty()) ++filled;
  }
  layout.width = width;

  int body = kLinePitch * filled;
  // The body must hold the symbol even with few lines: two lines need 28 and are raised to 53,
  // giving a height of 54, while four need 56 and give 57.
  if (layout.has_symbol && body < kSymbolBodyHeight + 1) body = kSymbolBodyHeight;
  layout.body_height = body + 1;
  return layout;
}

void DrawMessageBox(int x, int y, const MessageLayout& layout, std::string_view library_name,
                    std::string_view icon_number_text, BoxInput input) {
  DrawBox(x, y, layout, input);
  // Set after the box and before the texts, and still in force when MessageBox reads the answer.
  // Left and top justification make each MoveTo the text's upper left corner.
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 4);
  SetTextJustify(LeftText, TopText);
  WriteTexts(x, y, layout);
  if (layout.has_symbol) {
    DrawIcon(library_name, x + kSymbolX, y + kSymbolY, IconNumberFromText(icon_number_text));
  }
}

std::string FitWidth(std::string_view text, int width) {
  if (TextWidth(text) <= width) return std::string(text);
  // A longer start is never narrower, so the longest start that fits is
  // found by halving: a name of any length costs a few measures.
  std::size_t fits = 0;
  // The start of length fits is narrow enough and the one of length too_wide is not, until the two
  // are neighbours. If 6 of 10 characters fit, the loop tries 5, 7 and 6. The result is empty when
  // even one character is too wide.
  std::size_t too_wide = text.size();
  while (too_wide - fits > 1) {
    const std::size_t middle = fits + (too_wide - fits) / 2;
    if (TextWidth(text.substr(0, middle)) <= width) {
      fits = middle;
    } else {
      too_wide = middle;
    }
  }
  return std::string(text.substr(0, fits));
}

// Blanks at the end don't count towards the width. Text that fits comes back with them, a
// shortened one without. When not even the first word fits, the cut falls inside it.
std::string FitAtWord(std::string_view text, int width) {
  const auto trimmed = [](std::string_view part) {
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    return part;
  };
  const std::string_view whole = trimmed(text);
  if (TextWidth(whole) <= width) return std::string(text);
  // Stopping at blank 0 keeps blank - 1 from wrapping round, which would restart the search from
  // the end.
  for (std::size_t blank = whole.rfind(' '); blank != std::string_view::npos && blank > 0;
       blank = whole.rfind(' ', blank - 1)) {
    const std::string_view words = trimmed(whole.substr(0, blank));
    if (!words.empty() && TextWidth(words) <= width) return std::string(words);
  }
  return FitWidth(whole, width);
}

std::string MessageWithPath(std::string_view title, std::string_view icon_number_text,
                            std::string_view before, std::string_view path,
                            std::string_view after) {
  // The joined lines equal the message only if no text was dropped.
  const auto shows_whole = [&](const std::string& message) {
    const MessageLayout layout = LayoutMessageBox(title, icon_number_text, message);
    std::string shown;
    for (const std::string& line : layout.lines) shown += line;
    return shown == message;
  };
  std::string message = std::string(before) + std::string(path) + std::string(after);
  if (path.size() < 2 || shows_whole(message)) return message;
  // A box shows at most its slots' characters: a cut that leaves more cannot
  // show whole, so the search starts at the first cut that leaves few enough
  // (a long path would otherwise cost a layout a character).
  const std::size_t room = static_cast<std::size_t>(kMessageSlots) * kLineLimit;
  // The 3 is for the dots. With a room of 200, say, and a length of 318, the first cut tried is
  // 118.
  const std::size_t length = before.size() + 3 + path.size() + after.size();
  std::size_t cut = length > room ? length - room : 1;
  // At least one character of the path is kept. The size test above ensures the upper bound is not
  // below the lower.
  cut = std::clamp<std::size_t>(cut, 1, path.size() - 1);
  for (;; ++cut) {
    message = std::string(before) + "..." + std::string(path.substr(cut)) + std::string(after);
    // The last possible cut is returned even if it does not show whole, so the loop always ends.
    if (cut + 1 >= path.size() || shows_whole(message)) return message;
  }
}

void MessageBox(std::string& answer, int x, int y, std::string_view library_name,
                std::string_view title, std::string_view icon_number_text, std::string_view message,
                BoxInput input) {
  BindStandardToGraphics();
  // Taken before the drawing changes colour, style and pen.
  const GraphicsState before = GetGraphicsState();

  const MessageLayout layout = LayoutMessageBox(title, icon_number_text, message);
  // Must come before the drawing, since this picture is what PutImage restores on closing.
  const SavedImage under = GetImage(x, y, x + kSavedWidth, y + kSavedHeight);
  DrawMessageBox(x, y, layout, library_name, icon_number_text, input);

  // Cleared only after the drawing, so a text that views the caller's answer is still shown. A box
  // without a prompt leaves it empty.
  answer.clear();
  if (input == BoxInput::Prompt) {
    SetColor(Colour::LightCyan);
    // The line editor starts at the pen. In a box 100 wide the view is 96, from x + 2 to x + 98.
    MoveTo(x + kTypedTextX, y + kTitleBarHeight + layout.body_height);
    // The answer scrolls inside the input strip, clear of its edges.
    answer = StandardReadLine(PlatformKeySource(), layout.width - kTypedTextX - 2);
    if (answer.size() > kAnswerLimit) answer.resize(kAnswerLimit);
  } else {
    WaitKeyOrButton();
    FlushKeyboard();
  }

  PutImage(x, y, under, NormalPut);
  // Everything the box changed goes back, except the user scale: callers
  // find it at 7/6 x 5/4 and set their own style before they write.
  GraphicsState after = before;
  after.text.mult_x = 7;
  after.text.div_x = 6;
  after.text.mult_y = 5;
  after.text.div_y = 4;
  SetGraphicsState(after);
  // From here StandardWriteLine goes to stdout again.
  BindStandardToConsole();
}
