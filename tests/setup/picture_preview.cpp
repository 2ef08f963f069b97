// Draws an installation's pictures the way the program's screens place
// them and saves the screens as PNG, to look at them as a user would:
//   setup_picture_preview INSTALLATION_DIR OUTPUT_DIR
// menu.png (the main menu with every column open), teams.png (the team
// board), symbols.png (message box symbols, check boxes, scale arrows, the
// pointer hint) and title.png (the title picture).

#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

#include "platform/graphics.h"
#include "platform/png_writer.h"
#include "seasondb/seasondb.h"
#include "toolkit/toolkit.h"

namespace {

struct MenuButton {
  int x = 0, y = 0, width = 0;
  int icon = 0, icon_x = 0, icon_y = 0;
  const char* label1 = "";
  int label1_x = 0, label1_y = 0;
  const char* label2 = "";
  int label2_x = 0, label2_y = 0;
};

constexpr std::array<MenuButton, 8> kTopBar = {{
    {0, 0, 80, 22, 3, 3, "Run", 50, 2, "Update", 42, 17},
    {81, 0, 78, 7, 84, 3, "Enter", 125, 11},
    {161, 0, 78, 25, 164, 7, "View", 205, 11},
    {241, 0, 78, 3, 242, 3, "Analyze", 278, 11},
    {321, 0, 78, 2, 322, 3, "Adjust", 361, 11},
    {401, 0, 78, 14, 402, 3, "Pool", 448, 2, "Manager", 441, 17},
    {481, 0, 78, 16, 482, 3, "Print", 521, 11},
    {561, 0, 78, 8, 562, 3, "Exit", 601, 11},
}};

struct ColumnButton {
  int x = 0, row = 0, icon = 0;
  const char* label = "";
};

constexpr std::array<ColumnButton, 21> kColumns = {{
    {81, 0, 18, "Schedule"},  {81, 1, 21, "Statistic"}, {81, 2, 20, "Spreads"},
    {81, 3, 19, "Scores"},    {161, 0, 4, "Comp Pks"},  {161, 1, 5, "Comp Res"},
    {161, 2, 24, "User Pks"}, {161, 3, 23, "User Res"}, {241, 0, 10, "Compare"},
    {241, 1, 13, "Past Res"}, {241, 2, 15, "Power"},    {241, 3, 17, "Progress"},
    {321, 0, 11, "Injury"},   {321, 1, 9, "Formula"},   {401, 0, 1, "Member"},
    {401, 1, 6, "Member"},    {401, 2, 12, "Picks"},    {481, 0, 4, "Comp Pks"},
    {481, 1, 24, "User Pks"}, {481, 2, 10, "Compare"},  {481, 3, 13, "Past Res"},
}};

void MenuFont() {
  SetTextStyle(SmallFont, HorizDir, UserCharSize);
  SetUserCharSize(6, 7, 5, 3);
  SetTextJustify(LeftText, TopText);
}

void DrawMenu() {
  ClearViewPort();
  SetFillStyle(SolidFill, Colour::LightGrey);
  Bar(0, 0, 639, 39);
  SetLineStyle(SolidLn, 0, ThickWidth);
  MenuFont();
  for (const MenuButton& b : kTopBar) {
    RaisedPanel(b.x, b.y, 40, b.width, Colour::LightGrey);
    DrawIcon("menu.lib", b.icon_x, b.icon_y, b.icon);
    SetColor(Colour::Black);
    OutTextXY(b.label1_x, b.label1_y, b.label1);
    OutTextXY(b.label2_x, b.label2_y, b.label2);
  }
  for (const ColumnButton& b : kColumns) {
    const int y = 41 + 41 * b.row;
    RaisedPanel(b.x, y, 40, 79, Colour::LightGrey);
    DrawIcon("menu.lib", b.x + 1, y + 3, b.icon);
    SetColor(Colour::Blue);
    OutTextXY(b.x + 37, y + 11, b.label);
  }
  SetLineStyle(SolidLn, 0, NormWidth);
}

void DrawTeamBoard(const std::vector<std::string>& table) {
  ClearViewPort();
  SetTextStyle(SmallFont, HorizDir, UserCharSize);
  SetUserCharSize(7, 7, 5, 4);
  for (int n = 1; n <= kTeamCount; ++n) {
    const int x0 = n <= 15 ? 0 : 135;
    const int y0 = 32 * (n <= 15 ? n - 1 : n - 16);
    DrawIcon("teams.lib", x0, y0, n);
    RaisedPanel(x0 + 32, y0, 31, 100, Colour::LightGrey);
    const std::string name = TeamName(table, n);
    const std::size_t blank = name.rfind(' ');
    SetColor(Colour::Black);
    OutTextXY(x0 + 42, y0 + 1, name.substr(0, blank + 1));
    OutTextXY(x0 + 42, y0 + 14, name.substr(blank + 1));
  }
  // A game board row as the results screens draw it: grey bars, logos at
  // their x, names 45 pixels on.
  for (int g = 0; g < 15; ++g) {
    const int y = 32 * g;
    const int home = 2 * g + 1, visitor = 2 * g + 2;
    SetFillStyle(SolidFill, Colour::LightGrey);
    Bar(280, y, 459, y + 32);
    Bar(460, y, 639, y + 32);
    DrawIcon("teams.lib", 280, y, home);
    DrawIcon("teams.lib", 460, y, visitor);
    SetColor(Colour::Black);
    OutTextXY(325, y + 9, TeamName(table, home));
    OutTextXY(505, y + 9, TeamName(table, visitor));
    SetColor(Colour::DarkGrey);
    Line(280, y + 31, 639, y + 31);
  }
}

void DrawSymbols() {
  ClearViewPort();
  // Message boxes with each of the error symbols.
  std::array<int, 3> box_symbols = {1, 2, 5};
  for (std::size_t i = 0; i < box_symbols.size(); ++i) {
    const int x = 10 + 210 * static_cast<int>(i), y = 10;
    SunkenPanel(x, y, 19, 200, Colour::Blue);
    SunkenPanel(x, y + 19, 54, 200, Colour::LightGrey);
    DrawIcon("general.lib", x + 6, y + 24, box_symbols[i]);
  }
  // The two free symbols and the prompt symbol of menu.lib in a box too.
  SunkenPanel(10, 100, 54, 200, Colour::LightGrey);
  DrawIcon("general.lib", 16, 105, 3);
  DrawIcon("general.lib", 56, 105, 4);
  DrawIcon("menu.lib", 96, 105, 7);
  DrawIcon("menu.lib", 136, 105, 16);
  // The pointer hint of spread entry.
  RaisedPanel(325, 100, 31, 300, Colour::LightGrey);
  DrawIcon("general.lib", 327, 100, 6);
  // The formula screen's check boxes on its dark grey.
  SetFillStyle(SolidFill, Colour::DarkGrey);
  Bar(0, 170, 639, 300);
  DrawIcon("general.lib", 4, 180, 8);
  DrawIcon("general.lib", 4, 240, 7);
  // An adjustment scale on the black board: arrows at 118 and 301.
  DrawIcon("general.lib", 118, 340, 10);
  DrawIcon("general.lib", 301, 340, 9);
  SetFillStyle(SolidFill, Colour::Blue);
  Bar(225, 350, 270, 365);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: setup_picture_preview INSTALLATION_DIR OUTPUT_DIR\n");
    return 1;
  }
  const std::string output = argv[2];
  if (chdir(argv[1]) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  SetWorkDir(".");
  const Result<std::vector<std::string>> table = ReadTeamTable();
  if (!table) {
    std::fprintf(stderr, "%s\n", DescribeFileError(table.error()).c_str());
    return 2;
  }
  InitGraph();
  bool saved = true;
  DrawMenu();
  saved = SaveScreenPng(output + "/menu.png") && saved;
  DrawTeamBoard(table.value());
  saved = SaveScreenPng(output + "/teams.png") && saved;
  DrawSymbols();
  saved = SaveScreenPng(output + "/symbols.png") && saved;
  ClearViewPort();
  LoadTitlePicture("main.scn", 0, 480);
  saved = SaveScreenPng(output + "/title.png") && saved;
  return saved ? 0 : 2;
}
