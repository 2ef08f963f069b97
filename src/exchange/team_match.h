#pragma once
// Club names of public data matched to the team table. A name is tried, case
// and surrounding blanks ignored, against every team's full name, then its
// nickname (the last word), then its city words (all before the last blank),
// each only when exactly one team answers; then against an alias table: a
// CSV of a name and a team table name ("NE,New England Patriots"). The table
// gzr-data comes with holds the league's abbreviations and former names; an
// alias file of the user's adds names, and its rows for a name replace the
// shipped rows for that name.

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The alias table gzr-data comes with, as CSV text with the header "name,team".
std::string_view ShippedAliases();

struct TeamMatch {
  int team = 0;        // TeamNumber, 0 when no team or more than one answers
  std::string reason;  // why there is no match
};

class TeamMatcher {
 public:
  // `team_names`: the 30 name lines of the team table, team 1 first.
  explicit TeamMatcher(std::vector<std::string> team_names);

  // Adds the rows of an alias CSV (two columns; a first row "name,team" is
  // its header). With `replace_shipped`, the rows for a name replace those
  // read before for it. Returns one refusal per bad row ("line 3: ...").
  std::vector<std::string> AddAliases(std::string_view csv_text, bool replace_shipped);

  TeamMatch Match(std::string_view name);

 private:
  TeamMatch MatchUncached(const std::string& key) const;

  std::vector<std::string> full_;  // lower case, blanks collapsed
  std::vector<std::string> nickname_;
  std::vector<std::string> city_;
  std::map<std::string, std::vector<std::string>> aliases_;  // key -> full names (lower case)
  std::map<std::string, TeamMatch> cache_;
};

// A name in lower case with its blanks trimmed and runs of blanks made one.
std::string NameKey(std::string_view name);
