#pragma once
// The pictures of an installation by name: the three icon libraries and the
// title picture in WorkDir, and the numbers of the images in them. The
// installer draws them in this order and the screens show them by these
// names; this header needs nothing but the standard library, so both can
// include it.

#include <string>
#include <string_view>

inline constexpr std::string_view kTeamsLibrary = "teams.lib";      // logo n of team n
inline constexpr std::string_view kMenuLibrary = "menu.lib";        // the menu pictures
inline constexpr std::string_view kGeneralLibrary = "general.lib";  // the symbols
inline constexpr std::string_view kTitlePictureName = "main.scn";

// Images of menu.lib, from 1.
enum class MenuPicture {
  AddMember = 1,
  Adjust = 2,
  Analyze = 3,
  ComputerPicks = 4,
  ComputerResults = 5,
  RemoveMember = 6,
  Enter = 7,
  Exit = 8,
  Formula = 9,
  Compare = 10,
  Injury = 11,
  MakePicks = 12,
  PastResults = 13,
  PoolManager = 14,
  Power = 15,
  Print = 16,
  Progress = 17,
  Schedule = 18,
  Scores = 19,
  Spreads = 20,
  Statistic = 21,
  RunUpdate = 22,
  UserResults = 23,
  UserPicks = 24,
  View = 25,
};
inline constexpr int kMenuPictureCount = 25;

// Images of general.lib, from 1.
enum class Symbol {
  DriverError = 1,
  FileError = 2,
  Football = 3,
  GoalPost = 4,
  Warning = 5,
  PointerHint = 6,
  CheckBoxOff = 7,
  CheckBoxOn = 8,
  RightArrow = 9,
  LeftArrow = 10,
};
inline constexpr int kSymbolCount = 10;

constexpr int ImageNumber(MenuPicture picture) {
  return static_cast<int>(picture);
}
constexpr int ImageNumber(Symbol symbol) {
  return static_cast<int>(symbol);
}

// A message box names its picture as text ("5"); "" is no picture.
inline std::string IconText(MenuPicture picture) {
  return std::to_string(ImageNumber(picture));
}
inline std::string IconText(Symbol symbol) {
  return std::to_string(ImageNumber(symbol));
}
