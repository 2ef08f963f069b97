/*
 * Checks how a team name from an imported file is turned into a team number, with 0 and a reason
 * when no single team fits. The first test uses the matcher as built from the league table; the
 * second adds a user's alias text and checks both the new matches and the refused lines.
 */
#include "exchange/team_match.h"

#include <gtest/gtest.h>

#include "exchange_test_support.h"

namespace {

TEST(TeamMatch, TableNamesNicknamesCityWordsAndShippedAliases) {
  TeamMatcher matcher(kLeague);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"new england patriots", "New England Patriots"},
      {"  Green   Bay Packers ", "Green Bay Packers"},
      {"Patriots", "New England Patriots"},
      {"Chicago", "Chicago Bears"},
      {"NE", "New England Patriots"},          // abbreviation
      {"Houston Oilers", "Tennessee Oilers"},  // former name, same nickname
      {"TEN", "Tennessee Oilers"},
      {"Los Angeles Raiders", "Oakland Raiders"},
      {"Phoenix Cardinals", "Arizona Cardinals"},
      {"STL", "St. Louis Rams"},  // the games layout's abbreviation
      {"LAC", "San Diego Chargers"},
      {"Baltimore Colts", "Indianapolis Colts"}};
  for (const auto& [name, team] : cases) {
    EXPECT_EQ(matcher.Match(name).team, TeamOf(team)) << name;
  }
  // New York fits both the Giants and the Jets, so the matcher must refuse it rather than choose
  // one.
  for (const char* name : {"New York", "Cleveland Browns", "Houston Texans", "", "XYZ"}) {
    const TeamMatch match = matcher.Match(name);
    EXPECT_EQ(match.team, 0) << name;
    EXPECT_FALSE(match.reason.empty()) << name;
  }
}

TEST(TeamMatch, UserAliasesAddAndReplaceAndNameRealTeams) {
  TeamMatcher matcher(kLeague);
  const std::vector<std::string> refusals = matcher.AddAliases(
      "name,team\nCleveland Browns,Baltimore Ravens\nNE,Miami Dolphins\nBig Apple,New York "
      "Jets\nOops,Nowhere Team\njust one field\n",
      true);
  EXPECT_EQ(matcher.Match("Cleveland Browns").team, TeamOf("Baltimore Ravens"));
  // NE matched New England through the shipped aliases in the test above; the user's row replaces
  // that.
  EXPECT_EQ(matcher.Match("NE").team, TeamOf("Miami Dolphins"));
  EXPECT_EQ(matcher.Match("Big Apple").team, TeamOf("New York Jets"));
  // A team table name is matched before any alias.
  EXPECT_EQ(matcher.Match("New England Patriots").team, TeamOf("New England Patriots"));
  ASSERT_EQ(refusals.size(), 2u);
  EXPECT_EQ(refusals[0], "line 5: \"Nowhere Team\" is no team of the team table");
  EXPECT_NE(refusals[1].find("line 6:"), std::string::npos);
}

}  // namespace
