#pragma once
// Club names of public data matched to the team table. A name is tried, case
// and surrounding blanks ignored, against every team's full name, then its
// nickname (the last word), then its city words (all before the last blank),
// each only when exactly one team answers; then against the user's alias
// file (a CSV of a name and a club: "Big Apple,New York Jets"); then against
// the franchise table (franchises.h): any name or abbreviation of a club, of
// any season, names the team of the table that is that club, whichever of
// its names the table holds.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct TeamMatch {
  int team = 0;        // TeamNumber, 0 when no team or more than one answers
  std::string reason;  // why there is no match
};

class TeamMatcher {
 public:
  // `team_names`: the name lines of the team table, team 1 first.
  explicit TeamMatcher(std::vector<std::string> team_names);

  // Adds the user's alias rows (two columns; a first row "name,team" is its
  // header). The second field is a team table name or any name or
  // abbreviation of a club; the rows for a name replace what the franchise
  // table says of it. Returns one refusal per bad row ("line 3: ...").
  std::vector<std::string> AddAliases(std::string_view csv_text);

  TeamMatch Match(std::string_view name);

 private:
  TeamMatch MatchUncached(const std::string& key) const;
  // The teams a key names through the franchise table; `known` tells
  // whether the key is a name of a club at all.
  std::set<int> FranchiseTeams(const std::string& key, bool& known) const;
  // A table name gives its team; any other name the franchise's teams.
  std::set<int> TargetTeams(const std::string& target) const;
  TeamMatch FromTeams(const std::set<int>& teams, const std::string& none) const;

  std::vector<std::string> names_;  // as the table writes them
  std::vector<std::string> full_;   // lower case, blanks collapsed
  std::vector<std::string> nickname_;
  std::vector<std::string> city_;
  std::map<std::string, std::vector<std::string>> aliases_;  // key -> targets (keys)
  std::map<std::string, TeamMatch> cache_;
};

// A name in lower case with its blanks trimmed and runs of blanks made one.
std::string NameKey(std::string_view name);
