#pragma once
// The team pictures of a real season: a helmet in the club's colours with
// the club's abbreviation on its side, no emblem, drawn here as the
// installer draws its own. gzr-data uses this header alone of the
// installer's.

#include <span>
#include <string>
#include <vector>

struct ClubLogo {
  std::string letters;  // one to three characters, "DAL"
  int shell = 8;        // palette numbers; light grey (7) is the board behind
  int stripe = 8;
  int mask = 0;
  int letters_colour = 15;
};

// The lines of teams.lib holding one picture a club, team 1 first.
std::vector<std::string> ClubLogoLibraryLines(std::span<const ClubLogo> clubs);
// The rows of one image in teams.lib.
inline constexpr int kClubLogoRows = 32;
