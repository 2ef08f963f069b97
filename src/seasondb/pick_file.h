#pragma once
// The computer picks file com_pick.dat and the member list users.dat: the
// few facts the season database itself needs (their names and their empty
// forms, written by the season rollover). A week of picks is line w: 15
// PickFields of three characters in game-slot order.

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kComputerPicksName = "com_pick.dat";
inline constexpr std::string_view kMemberListName = "users.dat";
inline constexpr std::string_view kMemberListTitle = "Pool Members";
inline constexpr int kPickWeeks = 25;
inline constexpr int kPickLineLength = 45;

// 25 lines of 45 zeros.
std::vector<std::string> EmptyPickFile();
// The single line "Pool Members".
std::vector<std::string> EmptyMemberList();
