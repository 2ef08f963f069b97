/*
 * Turns a club name from outside into a team number by comparing normalised keys. The constructor
 * splits the table's names into parallel lists of full names, nicknames and cities, where index n
 * stands for team n + 1. Match looks in the cache first and otherwise lets MatchUncached try those
 * lists, then the aliases, then the franchise table. AddAliases changes what a name may mean, so
 * it also empties the cache.
 */
#include "exchange/team_match.h"

#include "exchange/csv.h"
#include "exchange/franchises.h"

std::string NameKey(std::string_view name) {
  const std::string lower = LowerCase(name);
  std::string key;
  for (char c : Trim(lower)) {
    const bool blank = c == ' ' || c == '\t';
    // A blank is dropped at the start or after another blank, so "New \t York" becomes "new york".
    // Tabs count as blanks and are written as spaces.
    if (blank && (key.empty() || key.back() == ' ')) continue;
    key += blank ? ' ' : c;
  }
  while (!key.empty() && key.back() == ' ') key.pop_back();
  return key;
}

TeamMatcher::TeamMatcher(std::vector<std::string> team_names) : names_(std::move(team_names)) {
  for (const std::string& name : names_) {
    const std::string key = NameKey(name);
    const std::size_t blank = key.rfind(' ');
    full_.push_back(key);
    // A one-word name is its own nickname and has an empty city. That empty city matches nothing,
    // because MatchUncached turns an empty key away first.
    nickname_.push_back(blank == std::string::npos ? key : key.substr(blank + 1));
    city_.push_back(blank == std::string::npos ? std::string() : key.substr(0, blank));
  }
}

std::vector<std::string> TeamMatcher::AddAliases(std::string_view csv_text) {
  std::vector<std::string> refusals;
  const CsvFile file = ParseCsv(csv_text);
  if (file.open_quote_line) {
    refusals.push_back("line " + std::to_string(*file.open_quote_line) +
                       ": a quoted field is never closed");
  }
  // Names already met in this call. The first good row for a name clears targets left by an
  // earlier call, and further rows for it add to the list, so one name can point to several clubs.
  std::set<std::string> replaced;
  for (std::size_t i = 0; i < file.rows.size(); ++i) {
    const CsvRow& row = file.rows[i];
    const std::string alias = NameKey(CsvField(row, 0));
    const std::string target = NameKey(CsvField(row, 1));
    if (i == 0 && alias == "name" && target == "team") continue;
    const std::string where = "line " + std::to_string(row.line) + ": ";
    if (row.fields.size() != 2 || alias.empty() || target.empty()) {
      refusals.push_back(where + "a row holds a name and a team table name, two fields");
      continue;
    }
    bool known = false;
    // The target is checked here, while the line number is at hand to report. A bad row is refused
    // alone and the rows after it are still read.
    for (const std::string& full : full_) known = known || full == target;
    known = known || !FranchisesNamed(target).empty();
    if (!known) {
      refusals.push_back(where + "\"" + std::string(CsvField(row, 1)) +
                         "\" is no team of the team table nor a name of a club");
      continue;
    }
    std::vector<std::string>& targets = aliases_[alias];
    if (replaced.insert(alias).second) targets.clear();
    targets.push_back(target);
  }
  // Answers found before these aliases may no longer hold.
  cache_.clear();
  return refusals;
}

TeamMatch TeamMatcher::Match(std::string_view name) {
  const std::string key = NameKey(name);
  const auto cached = cache_.find(key);
  if (cached != cache_.end()) return cached->second;
  TeamMatch match = MatchUncached(key);
  cache_.emplace(key, match);
  return match;
}

// Collects the teams whose full name equals the name of any era of the franchises found. The set
// keeps a team reached through two eras from looking like two answers.
std::set<int> TeamMatcher::FranchiseTeams(const std::string& key, bool& known) const {
  std::set<int> teams;
  const std::vector<const Franchise*> franchises = FranchisesNamed(key);
  known = !franchises.empty();
  for (const Franchise* franchise : franchises) {
    for (const ClubEra& era : franchise->eras) {
      const std::string era_key = NameKey(era.name);
      for (std::size_t n = 0; n < full_.size(); ++n) {
        if (full_[n] == era_key) teams.insert(static_cast<int>(n) + 1);
      }
    }
  }
  return teams;
}

std::set<int> TeamMatcher::TargetTeams(const std::string& target) const {
  for (std::size_t n = 0; n < full_.size(); ++n) {
    // The table's own name wins before the franchise table is asked, so such a target gives a
    // single team.
    if (full_[n] == target) return {static_cast<int>(n) + 1};
  }
  bool known = false;
  return FranchiseTeams(target, known);
}

TeamMatch TeamMatcher::FromTeams(const std::set<int>& teams, const std::string& none) const {
  if (teams.size() == 1) return {*teams.begin(), ""};
  if (teams.empty()) return {0, none};
  std::string both;
  // With several teams the number stays 0 and the reason lists them all, joined by "or", in team
  // order.
  for (int team : teams) {
    both += std::string(both.empty() ? "" : " or ") + "\"" + names_[team - 1] + "\"";
  }
  return {0, "it could be " + both + " of the team table"};
}

TeamMatch TeamMatcher::MatchUncached(const std::string& key) const {
  if (key.empty()) return {0, "no team named"};
  // Each way of naming a team counts only when exactly one team answers.
  for (const std::vector<std::string>* names : {&full_, &nickname_, &city_}) {
    int found = 0;
    int count = 0;
    for (std::size_t n = 0; n < names->size(); ++n) {
      if ((*names)[n] == key) {
        if (found == 0) found = static_cast<int>(n) + 1;
        ++count;
      }
    }
    // A full name held twice gives the lower team number, while a shared nickname or city decides
    // nothing. With two New York teams in the table, "new york" counts 2 in the cities and goes on
    // to the aliases.
    if (count == 1 || (count > 1 && names == &full_)) return {found, ""};
  }
  const auto alias = aliases_.find(key);
  // An alias settles the matter even when it leads to no team or to several; the franchise table
  // is not asked about the name itself afterwards.
  if (alias != aliases_.end()) {
    std::set<int> teams;
    for (const std::string& target : alias->second) teams.merge(TargetTeams(target));
    return FromTeams(teams, "no team of the team table is the club its alias names");
  }
  bool known = false;
  const std::set<int> teams = FranchiseTeams(key, known);
  return FromTeams(teams, known ? "no team of the team table is that club"
                                : "no team of the team table has this name");
}
