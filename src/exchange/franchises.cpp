// The franchise table gzr-data comes with.

#include "exchange/franchises.h"

#include "exchange/team_match.h"

namespace {

// Eras of one club are listed oldest first and do not overlap, so a season falls in one of them at
// most. An era without a last season takes the default 9999 and stays open. An era's letters may
// repeat an id of another club: "HOU" stands in the Oilers' first era but is an id of the Texans
// alone, and "STL" is an id of the Rams alone. A club that moves or changes its name needs its
// open era closed before the next one is added.
std::vector<Franchise> MakeFranchises() {
  // ids, short names, eras (name, letters, first and last season), colours
  // (shell, stripe, mask, letters; palette numbers).
  return {
      {{"ARI"},
       {"Cardinals"},
       {{"St. Louis Cardinals", "STL", 1960, 1987},
        {"Phoenix Cardinals", "PHO", 1988, 1993},
        {"Arizona Cardinals", "ARI", 1994}},
       {4, 15, 8, 15}},
      {{"ATL"}, {"Falcons"}, {{"Atlanta Falcons", "ATL", 1966}}, {0, 4, 8, 12}},
      {{"BAL"}, {"Ravens"}, {{"Baltimore Ravens", "BAL", 1996}}, {5, 0, 0, 14}},
      {{"BUF"}, {"Bills"}, {{"Buffalo Bills", "BUF", 1960}}, {15, 4, 1, 1}},
      {{"CAR"}, {"Panthers"}, {{"Carolina Panthers", "CAR", 1995}}, {8, 11, 0, 11}},
      {{"CHI"}, {"Bears"}, {{"Chicago Bears", "CHI", 1920}}, {1, 12, 1, 12}},
      {{"CIN"}, {"Bengals"}, {{"Cincinnati Bengals", "CIN", 1968}}, {12, 0, 0, 0}},
      {{"CLE"},
       {"Browns"},
       {{"Cleveland Browns", "CLE", 1946, 1995}, {"Cleveland Browns", "CLE", 1999}},
       {12, 6, 8, 15}},
      {{"DAL"}, {"Cowboys"}, {{"Dallas Cowboys", "DAL", 1960}}, {15, 1, 1, 1}},
      {{"DEN"}, {"Broncos"}, {{"Denver Broncos", "DEN", 1960}}, {1, 12, 12, 12}},
      {{"DET"}, {"Lions"}, {{"Detroit Lions", "DET", 1934}}, {15, 9, 9, 9}},
      {{"GB"}, {"Packers"}, {{"Green Bay Packers", "GB", 1921}}, {14, 2, 2, 2}},
      {{"HOU"}, {"Texans"}, {{"Houston Texans", "HOU", 2002}}, {1, 4, 1, 15}},
      {{"IND"},
       {"Colts"},
       {{"Baltimore Colts", "BAL", 1953, 1983}, {"Indianapolis Colts", "IND", 1984}},
       {15, 1, 1, 1}},
      {{"JAX"}, {"Jaguars"}, {{"Jacksonville Jaguars", "JAX", 1995}}, {0, 3, 3, 11}},
      {{"KC"}, {"Chiefs"}, {{"Kansas City Chiefs", "KC", 1963}}, {4, 15, 8, 15}},
      {{"LAC", "SD"},
       {"Chargers"},
       {{"San Diego Chargers", "SD", 1961, 2016}, {"Los Angeles Chargers", "LAC", 2017}},
       {9, 14, 15, 14}},
      {{"LAR", "LA", "STL"},
       {"Rams"},
       {{"Los Angeles Rams", "LA", 1946, 1994},
        {"St. Louis Rams", "STL", 1995, 2015},
        {"Los Angeles Rams", "LA", 2016}},
       {1, 14, 14, 14}},
      {{"LV", "LVR", "OAK"},
       {"Raiders"},
       {{"Oakland Raiders", "OAK", 1960, 1981},
        {"Los Angeles Raiders", "RAI", 1982, 1994},
        {"Oakland Raiders", "OAK", 1995, 2019},
        {"Las Vegas Raiders", "LV", 2020}},
       {8, 0, 0, 15}},
      {{"MIA"}, {"Dolphins"}, {{"Miami Dolphins", "MIA", 1966}}, {15, 3, 3, 3}},
      {{"MIN"}, {"Vikings"}, {{"Minnesota Vikings", "MIN", 1961}}, {5, 14, 15, 14}},
      {{"NE"},
       {"Patriots"},
       {{"Boston Patriots", "BOS", 1960, 1970}, {"New England Patriots", "NE", 1971}},
       {15, 4, 1, 4}},
      {{"NO"}, {"Saints"}, {{"New Orleans Saints", "NO", 1967}}, {14, 0, 0, 0}},
      {{"NYG"}, {"Giants"}, {{"New York Giants", "NYG", 1925}}, {1, 4, 8, 15}},
      {{"NYJ"}, {"Jets"}, {{"New York Jets", "NYJ", 1963}}, {2, 15, 15, 15}},
      {{"PHI"}, {"Eagles"}, {{"Philadelphia Eagles", "PHI", 1933}}, {3, 15, 0, 15}},
      {{"PIT"}, {"Steelers"}, {{"Pittsburgh Steelers", "PIT", 1933}}, {0, 14, 0, 14}},
      {{"SF"}, {"49ers"}, {{"San Francisco 49ers", "SF", 1946}}, {14, 4, 4, 4}},
      {{"SEA"}, {"Seahawks"}, {{"Seattle Seahawks", "SEA", 1976}}, {1, 10, 8, 10}},
      {{"TB"}, {"Buccaneers"}, {{"Tampa Bay Buccaneers", "TB", 1976}}, {8, 4, 0, 12}},
      {{"TEN"},
       {"Oilers", "Titans"},
       {{"Houston Oilers", "HOU", 1960, 1996},
        {"Tennessee Oilers", "TEN", 1997, 1998},
        {"Tennessee Titans", "TEN", 1999}},
       {9, 4, 1, 15}},
      {{"WAS"},
       {"Redskins", "Football Team", "Commanders"},
       {{"Washington Redskins", "WAS", 1937, 2019},
        {"Washington Football Team", "WAS", 2020, 2021},
        {"Washington Commanders", "WAS", 2022}},
       {6, 14, 14, 14}},
  };
}

}  // namespace

std::span<const Franchise> Franchises() {
  // Built on the first call and kept until the program ends, so the span returned here and the
  // pointers FranchisesNamed hands out stay valid.
  static const std::vector<Franchise> franchises = MakeFranchises();
  return franchises;
}

// Both sides of each comparison must be in NameKey form: the table's names are converted here, the
// caller converts `key`. The result follows the table's order and is empty when nothing matches.
std::vector<const Franchise*> FranchisesNamed(std::string_view key) {
  std::vector<const Franchise*> found;
  for (const Franchise& franchise : Franchises()) {
    // One flag for the whole franchise keeps it from being found twice, as the Browns would be
    // with the same name in both of their eras.
    bool named = false;
    for (std::string_view id : franchise.ids) named = named || NameKey(id) == key;
    for (std::string_view name : franchise.short_names) named = named || NameKey(name) == key;
    // Only an era's name is compared, not its letters: "BAL" finds the Ravens by their id and not
    // the Colts, whose first era carries the same letters.
    for (const ClubEra& era : franchise.eras) named = named || NameKey(era.name) == key;
    if (named) found.push_back(&franchise);
  }
  return found;
}

std::optional<ClubEra> EraOf(const Franchise& franchise, int season) {
  for (const ClubEra& era : franchise.eras) {
    // Both ends count: for the Rams 1994 is still the first Los Angeles era and 1995 already the
    // St. Louis one.
    if (season >= era.first_season && season <= era.last_season) return era;
  }
  // Reached for a season before the first era or in a gap between two, such as 1997 for the
  // Browns.
  return std::nullopt;
}
