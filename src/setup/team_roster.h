#pragma once
// The clubs the installation comes with: their names as the team table
// stores them and the colours of their helmets. TeamNumber n is row n - 1.
// The classic league is the first 30 of them, the modern league all 32.

#include <array>
#include <span>
#include <string_view>

#include "seasondb/league.h"

enum class Emblem { Letter, Star, Bolt };

struct TeamLook {
  std::string_view name;  // "City Nickname": at least one blank, never 4 characters
  int shell = 0;          // helmet colour
  int stripe = 0;         // the band over the crown
  int mask = 0;           // face mask
  int emblem_colour = 0;
  Emblem emblem = Emblem::Letter;
  char letter = ' ';  // drawn when emblem is Letter
};

// Colours are palette numbers: 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 8 dark grey, 9 light blue, 10 light green,
// 11 light cyan, 12 light red, 13 light magenta, 14 yellow, 15 white.
// Light grey (7) is the board behind the logos and is never a shell.
constexpr std::array<TeamLook, kMaxTeams> kTeamRoster = {{
    {"Ashford Comets", 1, 14, 15, 14, Emblem::Star, ' '},
    {"Bayport Gulls", 15, 9, 8, 1, Emblem::Letter, 'G'},
    {"Cedar Ridge Foxes", 6, 12, 15, 15, Emblem::Letter, 'F'},
    {"Dunmore Ironmen", 8, 0, 0, 15, Emblem::Letter, 'I'},
    {"Eastlake Herons", 3, 15, 15, 15, Emblem::Letter, 'H'},
    {"Fairhaven Pilots", 9, 15, 1, 15, Emblem::Letter, 'P'},
    {"Glenwood Stags", 2, 14, 14, 14, Emblem::Letter, 'S'},
    {"Harlan Miners", 0, 6, 6, 14, Emblem::Letter, 'M'},
    {"Ironton Blaze", 4, 14, 0, 14, Emblem::Letter, 'B'},
    {"Juniper Bay Tarpons", 11, 1, 1, 1, Emblem::Letter, 'T'},
    {"Kingsport Knights", 5, 15, 15, 15, Emblem::Letter, 'K'},
    {"Lakeview Loons", 0, 15, 15, 15, Emblem::Letter, 'L'},
    {"Millbrook Otters", 6, 14, 0, 14, Emblem::Letter, 'O'},
    {"Northgate Wolves", 8, 15, 15, 15, Emblem::Letter, 'W'},
    {"Oak Harbor Anchors", 1, 15, 15, 15, Emblem::Letter, 'A'},
    {"Pinecrest Ridgebacks", 12, 0, 0, 15, Emblem::Letter, 'R'},
    {"Queensbury Dukes", 13, 1, 15, 1, Emblem::Letter, 'D'},
    {"Redfield Express", 10, 2, 0, 2, Emblem::Letter, 'E'},
    {"Silver Falls Nighthawks", 0, 9, 9, 9, Emblem::Letter, 'N'},
    {"Timber Creek Yellowjackets", 14, 0, 0, 0, Emblem::Letter, 'Y'},
    {"Union City Quarrymen", 15, 4, 4, 4, Emblem::Letter, 'Q'},
    {"Vale Haven Vipers", 2, 0, 0, 10, Emblem::Letter, 'V'},
    {"Westbrook Javelins", 4, 15, 15, 15, Emblem::Letter, 'J'},
    {"Granite City Zephyrs", 11, 15, 15, 1, Emblem::Letter, 'Z'},
    {"Stonebridge Uplanders", 3, 14, 14, 14, Emblem::Letter, 'U'},
    {"Marlow Thunder", 9, 14, 14, 14, Emblem::Bolt, ' '},
    {"Copper Canyon Scorpions", 14, 4, 4, 4, Emblem::Letter, 'S'},
    {"Riverton Rapids", 5, 11, 11, 11, Emblem::Letter, 'R'},
    {"Blue Mesa Condors", 0, 4, 4, 12, Emblem::Letter, 'C'},
    {"Port Ellis Harpooners", 10, 1, 1, 1, Emblem::Letter, 'H'},
    {"Halberd Lake Lancers", 12, 15, 15, 15, Emblem::Letter, 'L'},
    {"Saltmarsh Pelicans", 15, 6, 6, 6, Emblem::Star, ' '},
}};

// The clubs of the league: TeamNumber n at n - 1.
constexpr std::span<const TeamLook> LeagueRoster(const League& league) {
  return std::span<const TeamLook>(kTeamRoster).first(static_cast<std::size_t>(league.teams));
}
