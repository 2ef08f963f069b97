// Draws a sheet of the stroked fonts at every size the screens use: each
// size's letters and digits, then the main menu's captions and the screen
// headings, and saves it as a PNG (640 x 480; enlarge it to look closely).
//   gzr_font_sheet OUT.png [letters|captions|headings]
//   gzr_font_sheet ascii TEXT SIZE   (SIZE: index into the list below)

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/png_writer.h"

namespace {

struct Size {
  const char* name;
  int font;
  int mult_x, div_x, mult_y, div_y;  // 0: character size 1
};

// Every style the screens write text in.
const Size kSizes[] = {
    {"small 7/6 5/4", SmallFont, 7, 6, 5, 4},     {"small 7/6 5/3", SmallFont, 7, 6, 5, 3},
    {"small 6/7 5/3", SmallFont, 6, 7, 5, 3},     {"small 7/7 5/4", SmallFont, 7, 7, 5, 4},
    {"small 4/4 3/3", SmallFont, 4, 4, 3, 3},     {"small 10/6 5/4", SmallFont, 10, 6, 5, 4},
    {"triplex size 1", TriplexFont, 0, 0, 0, 0},  {"triplex 1/2", TriplexFont, 1, 2, 1, 2},
    {"triplex 2/3 3/4", TriplexFont, 2, 3, 3, 4}, {"triplex 3/4", TriplexFont, 3, 4, 3, 4},
    {"triplex 2/2", TriplexFont, 2, 2, 2, 2},
};

void Use(const Size& size) {
  SetTextStyle(size.font, HorizDir, 1);
  if (size.mult_x != 0) SetUserCharSize(size.mult_x, size.div_x, size.mult_y, size.div_y);
  SetTextJustify(LeftText, TopText);
}

void Letters() {
  int y = 0;
  for (const Size& size : kSizes) {
    SetTextStyle(DefaultFont, HorizDir, 1);
    SetColor(8);
    OutTextXY(0, y + 2, size.name);
    Use(size);
    SetColor(15);
    const int pitch = TextHeight("A") + 3;
    OutTextXY(120, y, "abcdefghijklmnopqrstuvwxyz 0123456789");
    OutTextXY(120, y + pitch, "ABCDEFGHIJKLMNOPQRSTUVWXYZ %.-/()!?");
    y += 2 * pitch + 2;
  }
}

// The main menu's captions, as its bar and columns write them.
const char* const kMenuCaptions[] = {
    "Run",      "Update",   "Enter",    "View",      "Analyze", "Adjust",   "Pool",     "Manager",
    "Print",    "Exit",     "Schedule", "Statistic", "Spreads", "Scores",   "Comp Pks", "Comp Res",
    "User Pks", "User Res", "Compare",  "Past Res",  "Power",   "Progress", "Injury",   "Formula",
    "Add",      "Member",   "Remove",   "Make",      "Picks"};

// The screens' headings.
const char* const kHeadings[] = {"Please select a WEEK or EXIT",
                                 "Scores for",
                                 "Spreads for",
                                 "WEEK 09",
                                 "Games for WEEK 08",
                                 "Power Ratings for Week 8",
                                 "View Past Match-ups",
                                 "Past Matchups -",
                                 "View Team Progress",
                                 "Adjust Formula - Week 9",
                                 "Injury Adjustments",
                                 "Pool Members",
                                 "Pool Members - Results for the Year",
                                 "Results for the Year",
                                 "Select Member or DONE",
                                 "Remove Member from Pool",
                                 "Print Past Match-ups",
                                 "Computer Picks"};

void Captions() {
  int y = 0;
  int x = 0;
  Use(kSizes[2]);
  SetColor(15);
  for (const char* caption : kMenuCaptions) {
    if (x + TextWidth(caption) > 630) {
      x = 0;
      y += 18;
    }
    OutTextXY(x, y, caption);
    x += TextWidth(caption) + 14;
  }
  y += 24;
  // The headings at the smaller triplex sizes, two columns of them.
  for (const Size* size : {&kSizes[9], &kSizes[6]}) {
    Use(*size);
    const int pitch = TextHeight("A") + 4;
    int row = 0;
    for (const char* heading : kHeadings) {
      OutTextXY(row % 2 == 0 ? 0 : 320, y + pitch * (row / 2), heading);
      ++row;
    }
    y += pitch * ((row + 1) / 2) + 8;
  }
}

void Headings() {
  // The headings at the size most screens give them.
  Use(kSizes[10]);
  SetColor(15);
  int y = 0;
  for (const char* heading : kHeadings) {
    OutTextXY(0, y, heading);
    y += 26;
  }
}

// The pixels of `text` at size `index` as text art on standard output.
void Ascii(std::string_view text, int index) {
  Use(kSizes[index]);
  SetColor(15);
  OutTextXY(2, 2, text);
  const int bottom = 2 + TextHeight(text) / 4 + TextHeight(text) + 1;
  for (int y = 2; y <= bottom; ++y) {
    std::string row;
    for (int x = 0; x < 4 + TextWidth(text); ++x) row += GetPixel(x, y) != 0 ? '#' : '.';
    std::printf("%s\n", row.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "ascii") {
    InitGraph();
    Ascii(argv[2], std::stoi(argv[3]));
    return 0;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: gzr_font_sheet OUT.png [letters|captions|headings]\n");
    return 1;
  }
  InitGraph();
  const std::string_view what = argc > 2 ? argv[2] : "letters";
  if (what == "captions") {
    Captions();
  } else if (what == "headings") {
    Headings();
  } else {
    Letters();
  }
  if (!SavePng(argv[1], Screen())) {
    std::fprintf(stderr, "gzr_font_sheet: %s could not be written\n", argv[1]);
    return 2;
  }
  return 0;
}
