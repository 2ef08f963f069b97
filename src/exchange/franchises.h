#pragma once
// The league's clubs as franchises: every name a club has played under,
// season by season, and every abbreviation the public data sets give it.
// Both data sets name some clubs by today's abbreviation in every season
// (the scores-and-lines file's favourite id of a moved club, the team
// statistics files' LA, LV, LAC), and the games file by the abbreviation of
// the club's city at the time (STL, OAK, SD): all of them name the one
// franchise.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One name of a club and the seasons it played under it.
struct ClubEra {
  std::string_view name;          // "St. Louis Rams"
  std::string_view abbreviation;  // the club's own letters in those seasons, for its picture
  int first_season = 0;
  int last_season = 9999;
};

// Palette numbers of a club's picture (light grey, 7, is the board behind it).
struct ClubColours {
  int shell = 0;
  int stripe = 0;
  int mask = 0;
  int letters = 0;
};

struct Franchise {
  std::vector<std::string_view> ids;          // abbreviations in the public files
  std::vector<std::string_view> short_names;  // "Rams"
  std::vector<ClubEra> eras;                  // oldest first
  ClubColours colours;
};

std::span<const Franchise> Franchises();

// The franchise one of whose names, short names or abbreviations is `key`
// (a NameKey); every one when a name is shared.
std::vector<const Franchise*> FranchisesNamed(std::string_view key);

// The era of a franchise in `season`, if the club played that season.
std::optional<ClubEra> EraOf(const Franchise& franchise, int season);
