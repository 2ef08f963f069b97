#pragma once
// The screen toolkit: pointer services, panels and icon libraries, the
// message box with its line input, and the title picture. Screens include
// this header (and week_selector.h / week_board.h for the shared pickers).
//
// The drawing operations themselves are platform/graphics.h.

#include <string>
#include <string_view>

#include "platform/graphics.h"
#include "platform/input.h"
#include "toolkit/picture_names.h"

// --- Drawing state guard ------------------------------------------------------------

// Saves the whole drawing state (colour, fill, line style, write mode, text
// settings, pen) on construction and puts it back on destruction, so a
// helper that changes the state cannot leak it to its caller.
class GraphicsStateSaver {
 public:
  GraphicsStateSaver() : saved_(GetGraphicsState()) {}
  ~GraphicsStateSaver() { SetGraphicsState(saved_); }
  GraphicsStateSaver(const GraphicsStateSaver&) = delete;
  GraphicsStateSaver& operator=(const GraphicsStateSaver&) = delete;

  const GraphicsState& Saved() const { return saved_; }

 private:
  GraphicsState saved_;
};

// --- Pointer and keyboard services ----------------------------------------------

// Resets the mouse driver; true when one answered. The pointer is hidden
// afterwards (PointerShown false).
bool MouseReset();
// The number of buttons the driver reported at the last MouseReset.
int ButtonCount();
void MouseSpeed(int horizontal_mickeys, int vertical_mickeys);
// Show and hide without nesting: a second HidePointer does nothing, and one
// ShowPointer shows the pointer again.
void ShowPointer();
void HidePointer();
bool PointerShown();
void MouseStatus(int& x, int& y, int& buttons);
void MouseMoveTo(int x, int y);
// Confines the pointer to the rectangle; the corners may come in any order.
void MouseWindow(int x1, int y1, int x2, int y2);
void MouseFullScreen();
// Waits until every button is up, then until one goes down; returns that
// reading. The release of this press is awaited by the next WaitClick.
// Keys typed during the wait are discarded.
void WaitClick(int& x, int& y, int& buttons);
// The standard pointer interaction of a screen: shows the pointer, waits for
// a click (WaitClick), hides the pointer, and gives where the click was made.
void TakeClick(int& x, int& y);
// Polls the pointer until a key is waiting or a button is down. The key is
// left in the buffer.
void WaitKeyOrButton();
void FlushKeyboard();
// True when the file can be opened read-only (relative to WorkDir). The
// file is closed again at once; a folder of that name is no file.
bool FileExists(std::string_view name);
// The 16 colours of the program's own palette.
void SetStandardPalette();

// Closes the graphics screen and ends the program with exit code 0, the
// orderly end (after a message that a screen cannot go on).
[[noreturn]] void EndProgram();

// --- Panels and icons ------------------------------------------------------------

// Outer corners (x, y) and (x + width, y + height), both inclusive. Height
// comes before width. The drawing colour is restored; the fill stays.
void RaisedPanel(int x, int y, int height, int width, int fill_colour);
void SunkenPanel(int x, int y, int height, int width, int fill_colour);
// Draws image `image_number` (from 1) of an icon library with its top-left
// pixel at (x + 1, y). A missing library or image draws nothing.
void DrawIcon(std::string_view library_name, int x, int y, int image_number);
// The same, only the image's first `row_count` rows (at most its 32): a
// logo in a game row lower than 32 pixels ends at the row's foot.
void DrawIcon(std::string_view library_name, int x, int y, int image_number, int row_count);

// --- Texts that fit ------------------------------------------------------------------

// The longest start of `text` whose TextWidth, in the current text style, is
// at most `width` pixels: a name longer than its place is cut to fit.
std::string FitWidth(std::string_view text, int width);
// `text` as it fits `width` pixels in the current text style, cut at a word
// where one fits: the whole text when it fits (trailing blanks not
// counted), else its words up to the last one after which it still fits
// ("Washington Football" in room for "Washington"), else FitWidth of it.
std::string FitAtWord(std::string_view text, int width);

// --- Message box ---------------------------------------------------------------------

// The first n characters of s (all of s when shorter); "Invalid variable !"
// for n <= 0.
std::string LeftPart(std::string_view s, int n);
// The last n characters of s; "Invalid variable !" for n <= 0.
std::string RightPart(std::string_view s, int n);

enum class BoxInput { Notice = 0, Prompt = 1 };

// The one modal dialog: a notice that waits for a key or a button, or a
// prompt that reads one typed line (its first 80 characters go to answer).
// The screen under the box and the whole drawing state (colour, fill, line
// style, write mode, text font, direction, size, justification, pen) are
// restored, except the user scale, which is left at 7/6 x 5/4. The box
// neither shows nor hides the pointer.
void MessageBox(std::string& answer, int x, int y, std::string_view library_name,
                std::string_view title, std::string_view icon_number_text, std::string_view message,
                BoxInput input);

// The message before + path + after, with the path cut from its start (and
// "..." in front) as far as needed for the whole message to show in a box
// of that title and symbol: the file name at the path's end and the rest of
// the message are never pushed out of the box.
std::string MessageWithPath(std::string_view title, std::string_view icon_number_text,
                            std::string_view before, std::string_view path, std::string_view after);

// --- Title picture ---------------------------------------------------------------------

// Draws a 4-bit uncompressed Windows bitmap with its left column at `left`
// and its bottom row at `bottom`, setting the palette from the file. Other
// files are refused with a one-line message written at the pen.
void LoadTitlePicture(std::string_view file_name, int left, int bottom);
