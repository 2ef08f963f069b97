#pragma once
// Shared by the spread entry, score entry and update import tests: the
// script pieces that reach the menu, answer a prompt and leave, a week of
// games written into an installation, and byte-exact expectations of
// rewritten files.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/installation.h"
#include "shell/screen_check.h"
#include "shell/script_steps.h"

namespace lines_entry_test {

// Past the title picture to the main menu, and Exit from it.
inline constexpr const char* kToMenu = kPastTitle;

inline std::string Two(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

inline std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The schedule line of `groups` followed by zeros up to `length`.
inline std::string Padded(const std::string& groups, std::size_t length) {
  return groups + std::string(length - groups.size(), '0');
}

// A prompt answered: the text typed (nothing for an empty answer), then Enter.
inline std::string Answer(const std::string& text) {
  return (text.empty() ? "" : "type " + text + "\n") + "key Enter\n";
}

// Week 5's three games in schedule.dat: the home team favoured by 3.5 in
// game 1, no line in game 2, the visitor favoured by 7 in game 3.
inline void WriteWeekFiveGames(const Installation& install) {
  install.SetLine("data/schedule.dat", 5,
                  Padded("0102"
                         "0304"
                         "0506",
                         60));
  install.SetLine("data/schedule.dat", 30,
                  Padded("035000"
                         "000000"
                         "000070",
                         90));
}

// The name rows of team n as the screens split it.
struct NameRows {
  std::string first;
  std::string second;
};
inline NameRows SplitName(int team) {
  const std::string name = TestTeamName(team);
  const std::size_t blank = name.rfind(' ');
  return {name.substr(0, blank + 1), name.substr(blank + 1)};
}

}  // namespace lines_entry_test
