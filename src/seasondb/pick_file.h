#pragma once
// The computer picks file com_pick.dat and the member list users.dat: the
// few facts the season database itself needs (their names and their empty
// forms, written by the season rollover). A week of picks is line w: S
// PickFields of three characters in game-slot order (league.PickLineLength()).

#include <string>
#include <string_view>
#include <vector>

#include "seasondb/league.h"
#include "seasondb/text_file.h"

inline constexpr std::string_view kComputerPicksName = "com_pick.dat";
inline constexpr std::string_view kMemberListName = "users.dat";
inline constexpr std::string_view kMemberListTitle = "Pool Members";
inline constexpr int kPickWeeks = 25;
// Classic league: for classic layouts only, until every screen takes the
// installation's League.
inline constexpr int kPickLineLength = kClassicLeague.PickLineLength();

// One slot's PickField as stored: the team picked against the spread
// (characters 1-2, 0 for none) and the totals pick (character 3: "0" none,
// "1" over, "2" under; anything else is kept as it stands).
struct SlotPick {
  int team = 0;
  char totals = '0';
};

// First character (from 1) of slot g's PickField in a week's picks line.
constexpr int PicksPosition(int slot) {
  return 3 * slot - 2;
}
inline constexpr int kPickFieldLength = 3;

// The PickField text of slot g (1 to S), "0"-padded when the line is short.
std::string PicksGroup(std::string_view picks_line, int slot);
SlotPick ParsePick(std::string_view pick_field);
// Puts a three-character field in slot g of a whole (3 S-character) line.
void SetPicksGroup(std::string& picks_line, int slot, std::string_view pick_field);

// 25 lines of 3 S zeros.
std::vector<std::string> EmptyPickFile(const League& league);
// The single line "Pool Members".
std::vector<std::string> EmptyMemberList();
