#pragma once
// The one 640 x 480, 16-colour screen and its drawing operations.
//
// Every operation draws into the in-memory framebuffer (framebuffer.h);
// backends only show it. Names and argument orders are the classic BGI
// ones the screens are written against. Every primitive clips to the
// screen and returns early when nothing is left to draw.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// --- Colours ---------------------------------------------------------------

namespace Colour {
constexpr int Black = 0;
constexpr int Blue = 1;
constexpr int Green = 2;
constexpr int Cyan = 3;
constexpr int Red = 4;
constexpr int Magenta = 5;
constexpr int Brown = 6;
constexpr int LightGrey = 7;
constexpr int DarkGrey = 8;
constexpr int LightBlue = 9;
constexpr int LightGreen = 10;
constexpr int LightCyan = 11;
constexpr int LightRed = 12;
constexpr int LightMagenta = 13;
constexpr int Yellow = 14;
constexpr int White = 15;
}  // namespace Colour

// --- Constants of the drawing state ----------------------------------------

enum FontId { DefaultFont = 0, TriplexFont = 1, SmallFont = 2 };
enum Direction { HorizDir = 0 };
enum FillPattern { EmptyFill = 0, SolidFill = 1 };
// CenterLn and DashedLn are fixed patterns; UserBitLn draws SetLineStyle's
// own 16-bit pattern.
enum LineStyle { SolidLn = 0, DottedLn = 1, CenterLn = 2, DashedLn = 3, UserBitLn = 4 };
enum LineThickness { NormWidth = 1, ThickWidth = 3 };
enum WriteMode { CopyPut = 0, XORPut = 1 };
enum PutOperation { NormalPut = 0 };
enum HorizontalJustify { LeftText = 0, CenterText = 1, RightText = 2 };
enum VerticalJustify { BottomText = 0, VCenterText = 1, TopText = 2 };

// SetTextStyle's size 0: the scale comes from SetUserCharSize.
constexpr int UserCharSize = 0;

struct FillSettings {
  int pattern = SolidFill;
  int colour = Colour::White;
};

struct TextSettings {
  int font = DefaultFont;
  int direction = HorizDir;
  int char_size = 1;  // 1..10, or UserCharSize when the user scale is in force
  int horizontal = LeftText;
  int vertical = TopText;
  // The user scale; in force when char_size is UserCharSize.
  int mult_x = 1, div_x = 1, mult_y = 1, div_y = 1;
};

struct LineSettings {
  int style = SolidLn;
  int thickness = NormWidth;
};

// The whole drawing state, for scope guards that must restore it exactly.
struct GraphicsState {
  int colour = Colour::White;
  FillSettings fill;
  LineSettings line;
  int write_mode = CopyPut;
  TextSettings text;
  int pen_x = 0, pen_y = 0;
};

// --- Screen ------------------------------------------------------------------

// Opens (or reopens) the screen: all pixels 0, standard palette, default
// drawing state (colour 15, solid fill 15, solid thin lines, CopyPut,
// DefaultFont size 1 left/top, pen at 0,0).
void InitGraph();
void CloseGraph();

void ClearViewPort();  // the whole screen to colour 0; the pen to (0, 0)
int GetMaxX();         // 639
int GetMaxY();         // 479
int GetMaxColor();     // 15
int GetBkColor();      // 0, never changed

// --- Drawing state -------------------------------------------------------------

void SetColor(int colour);
int GetColor();
void SetFillStyle(int pattern, int colour);
FillSettings GetFillSettings();
void SetLineStyle(int style, unsigned pattern, int thickness);
LineSettings GetLineSettings();
void SetWriteMode(int mode);  // CopyPut or XORPut; applies to Line and text
int GetWriteMode();
GraphicsState GetGraphicsState();
void SetGraphicsState(const GraphicsState& state);

// --- Primitives -------------------------------------------------------------------

// Filled rectangle in the fill colour; both corners inclusive, corners in
// any order. Always CopyPut.
void Bar(int x1, int y1, int x2, int y2);
// Line in the current colour, line style, thickness and write mode; both
// end points drawn.
void Line(int x1, int y1, int x2, int y2);
void PutPixel(int x, int y, int colour);  // off-screen pixels are ignored
int GetPixel(int x, int y);               // 0 off-screen

// --- Saved rectangles ---------------------------------------------------------------

struct SavedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row-major palette indices
};
// Bytes a BGI image buffer of that rectangle would take (4 planes).
std::size_t ImageSize(int x1, int y1, int x2, int y2);
// Both corners inclusive; parts off the screen are kept as colour 0.
SavedImage GetImage(int x1, int y1, int x2, int y2);
// Puts the image back with its top-left at (x, y), clipped to the screen.
void PutImage(int x, int y, const SavedImage& image, int operation);

// --- Text ---------------------------------------------------------------------------

void SetTextStyle(int font, int direction, int char_size);
// Scales the stroked fonts' width by mult_x/div_x and height by
// mult_y/div_y and puts the user scale in force.
void SetUserCharSize(int mult_x, int div_x, int mult_y, int div_y);
void SetTextJustify(int horizontal, int vertical);
TextSettings GetTextSettings();
// Width and height in pixels of text in the current style. TextHeight is
// the font's height, the same for every text.
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);
// Draws text anchored at (x, y) by the justification; the pen stays.
// Stroked text with TopText at (x, y) occupies the rows from
// y + h / 4 to y + h / 4 + h, h being TextHeight.
void OutTextXY(int x, int y, std::string_view text);
// Draws text at the pen; left-justified text moves the pen right by its width.
void OutText(std::string_view text);
void MoveTo(int x, int y);
int GetX();
int GetY();

// --- Palette -------------------------------------------------------------------------

// Intensities are 0..63 per channel.
void SetRGBPalette(int colour, int red, int green, int blue);
// Maps palette entry `entry` (0..15) to colour register `colour`.
void SetPalette(int entry, int colour);
