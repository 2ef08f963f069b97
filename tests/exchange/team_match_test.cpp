/*
 * Checks how a written club name becomes a team number: a TeamMatcher is built from the names of a
 * team table, and Match returns the 1-based place in that table, or 0 with a reason. The expected
 * answers come from three sources that build on each other: the table's own names, the franchise
 * table with its ids and eras, and aliases the user adds. Aliases change later matches of the same
 * matcher, so the test that adds them builds its own.
 */
#include "exchange/team_match.h"

#include <gtest/gtest.h>

#include "exchange/franchises.h"
#include "exchange_test_support.h"

namespace {

TEST(TeamMatch, TableNamesNicknamesCityWordsAndEveryNameOfAFranchise) {
  TeamMatcher matcher(kLeague);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"new england patriots", "New England Patriots"},
      {"  Green   Bay Packers ", "Green Bay Packers"},
      {"Patriots", "New England Patriots"},
      {"Chicago", "Chicago Bears"},
      {"NE", "New England Patriots"},          // abbreviation
      {"Houston Oilers", "Tennessee Oilers"},  // former name, same nickname
      {"TEN", "Tennessee Oilers"},
      {"Titans", "Tennessee Oilers"},  // a later name
      {"Los Angeles Raiders", "Oakland Raiders"},
      {"LVR", "Oakland Raiders"},  // today's id in the scores-and-lines file, any season
      {"LV", "Oakland Raiders"},   // today's id in the team statistics files
      {"Las Vegas Raiders", "Oakland Raiders"},
      {"Phoenix Cardinals", "Arizona Cardinals"},
      {"STL", "St. Louis Rams"},  // the games layout's abbreviation
      {"LA", "St. Louis Rams"},
      {"LAR", "St. Louis Rams"},
      {"LAC", "San Diego Chargers"},
      {"Los Angeles Chargers", "San Diego Chargers"},
      {"Baltimore Colts", "Indianapolis Colts"},
      {"Washington Commanders", "Washington Redskins"}};
  for (const auto& [name, team] : cases) {
    EXPECT_EQ(matcher.Match(name).team, TeamOf(team)) << name;
  }
  // A failed match still tells two cases apart. "HOU" is an id the franchise table knows, but its
  // club is not in this team table, while "XYZ" is known nowhere.
  const std::vector<std::pair<std::string, std::string>> unmatched = {
      {"New York", "no team of the team table has this name"},
      {"Cleveland Browns", "no team of the team table is that club"},
      {"HOU", "no team of the team table is that club"},  // the Texans, not the Oilers
      {"", "no team named"},
      {"XYZ", "no team of the team table has this name"}};
  for (const auto& [name, reason] : unmatched) {
    const TeamMatch match = matcher.Match(name);
    EXPECT_EQ(match.team, 0) << name;
    EXPECT_EQ(match.reason, reason) << name;
  }
}

TEST(TeamMatch, EveryAbbreviationAndEraOfTheFranchiseTableNamesItsClub) {
  // A table of today's names: every id and every former name finds the
  // franchise's one team, and no id names two franchises.
  std::vector<std::string> today;
  for (const Franchise& franchise : Franchises()) {
    // The last era holds the newest name, so team f + 1 of this table is the franchise at index f,
    // which the loops below rely on.
    today.push_back(std::string(franchise.eras.back().name));
  }
  ASSERT_EQ(today.size(), 32u);
  TeamMatcher matcher(today);
  for (std::size_t f = 0; f < today.size(); ++f) {
    const Franchise& franchise = Franchises()[f];
    for (std::string_view id : franchise.ids) {
      EXPECT_EQ(matcher.Match(id).team, static_cast<int>(f) + 1) << id;
    }
    for (const ClubEra& era : franchise.eras) {
      EXPECT_EQ(matcher.Match(era.name).team, static_cast<int>(f) + 1) << era.name;
    }
  }
  // These two checks pick franchises by position, so reordering the franchise table breaks them
  // even when its contents are right.
  EXPECT_EQ(EraOf(Franchises()[17], 2005)->name, "St. Louis Rams");
  EXPECT_FALSE(EraOf(Franchises()[7], 1997));  // no Browns in 1996-1998
}

TEST(TeamMatch, AnIdThatNamesTwoTeamsOfTheTableIsRefusedWithBoth) {
  std::vector<std::string> names = kLeague;
  // Team 1 now shares a franchise with the table's Tennessee Oilers. The id "TEN" fits both, and
  // the reason lists them in table order.
  names[0] = "Houston Oilers";  // two teams of one franchise
  TeamMatcher matcher(names);
  const TeamMatch match = matcher.Match("TEN");
  EXPECT_EQ(match.team, 0);
  EXPECT_EQ(match.reason,
            "it could be \"Houston Oilers\" or \"Tennessee Oilers\" of the team table");
}

TEST(TeamMatch, UserAliasesNameTableTeamsOrAnyNameOfAClub) {
  TeamMatcher matcher(kLeague);
  const std::vector<std::string> refusals = matcher.AddAliases(
      "name,team\nCleveland Browns,Baltimore Ravens\nNE,Miami Dolphins\nBig Apple,New York "
      "Jets\nSilver and Black,Las Vegas Raiders\nBolts,LAC\nOops,Nowhere Team\njust one field\n");
  EXPECT_EQ(matcher.Match("Cleveland Browns").team, TeamOf("Baltimore Ravens"));
  // The alias wins over the built-in abbreviation, which gives New England when no alias is added.
  EXPECT_EQ(matcher.Match("NE").team, TeamOf("Miami Dolphins"));
  EXPECT_EQ(matcher.Match("Big Apple").team, TeamOf("New York Jets"));
  EXPECT_EQ(matcher.Match("Silver and Black").team, TeamOf("Oakland Raiders"));
  EXPECT_EQ(matcher.Match("Bolts").team, TeamOf("San Diego Chargers"));
  // A team table name is matched before any alias.
  EXPECT_EQ(matcher.Match("New England Patriots").team, TeamOf("New England Patriots"));
  ASSERT_EQ(refusals.size(), 2u);
  EXPECT_EQ(refusals[0],
            "line 7: \"Nowhere Team\" is no team of the team table nor a name of a club");
  EXPECT_NE(refusals[1].find("line 8:"), std::string::npos);
}

}  // namespace
