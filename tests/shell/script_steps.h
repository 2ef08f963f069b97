#pragma once
// Named steps of the scripts the screen tests play in the real program, so
// that a test reads as what a person does: past the title, a week chosen,
// back out of the selector, Exit in the main menu.

#include <string>

#include "seasondb/league.h"

// Past the title picture: a click on it, then the pointer moved and a
// click, which the start-up's mouse check takes.
inline constexpr const char* kPastTitle = "click 320 240\nmove 320 240\nclick 320 240\n";
// Exit in the main menu: the program ends in order (exit code 0).
inline constexpr const char* kExit = "click 600 20\n";
// EXIT of the week selector.
inline constexpr const char* kSelectorExit = "click 320 222\n";

// "click X Y\n".
inline std::string Click(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// The week selector's button of week w (1..21): three columns of seven.
inline std::string WeekClick(int week) {
  const int column = (week - 1) / 7;
  const int row = (week - 1) % 7 + 1;
  return Click(220 + 101 * column, 23 * row + 37);
}

// The modern league's week selector: four columns of six, the EXIT bar
// at y 189 to 209.
inline constexpr const char* kModernSelectorExit = "click 320 199\n";

// The button of week w in the selector of the league.
inline std::string WeekClick(const League& league, int week) {
  if (league != kModernLeague) return WeekClick(week);
  const int column = (week - 1) / 6;
  const int row = (week - 1) % 6 + 1;
  return Click(169 + 101 * column, 23 * row + 37);
}
