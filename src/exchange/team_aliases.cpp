// The alias table gzr-data comes with: the abbreviations, short names and
// former names of the league's clubs, each paired with every full name the
// club has had, so that whichever of them the team table holds is found.
// The club abbreviations of the games layout (STL, LA, SD, LV) are included.

#include "exchange/team_match.h"

// Several rows may share a name, because Match looks up all their targets and needs exactly one
// team among them. With only Indianapolis Colts in the team table, IND finds that team and its
// Baltimore row finds nothing. A table holding both would make IND ambiguous. Rows from one full
// name to another serve data of a different era: San Diego Chargers finds a table's Los Angeles
// Chargers. A new name therefore needs a row for each full name the table might hold.
std::string_view ShippedAliases() {
  // The view points at a string literal, so it stays valid for the whole run. Everything between
  // the parentheses is data: a remark placed there would be parsed as a row. The heading must
  // remain the first row, since AddAliases skips it only there. Upper and lower case do not
  // matter, as both columns go through NameKey. The TeamMatcher constructor does not look at the
  // refusals for this table, so a row without exactly two filled fields would be left out without
  // a message.
  return R"(name,team
ARI,Arizona Cardinals
ARI,Phoenix Cardinals
ARI,St. Louis Cardinals
Arizona Cardinals,Phoenix Cardinals
Arizona Cardinals,St. Louis Cardinals
Phoenix Cardinals,Arizona Cardinals
Phoenix Cardinals,St. Louis Cardinals
St. Louis Cardinals,Arizona Cardinals
St. Louis Cardinals,Phoenix Cardinals
Cardinals,Arizona Cardinals
Cardinals,Phoenix Cardinals
Cardinals,St. Louis Cardinals
ATL,Atlanta Falcons
Falcons,Atlanta Falcons
BAL,Baltimore Ravens
Ravens,Baltimore Ravens
BUF,Buffalo Bills
Bills,Buffalo Bills
CAR,Carolina Panthers
Panthers,Carolina Panthers
CHI,Chicago Bears
Bears,Chicago Bears
CIN,Cincinnati Bengals
Bengals,Cincinnati Bengals
CLE,Cleveland Browns
Browns,Cleveland Browns
DAL,Dallas Cowboys
Cowboys,Dallas Cowboys
DEN,Denver Broncos
Broncos,Denver Broncos
DET,Detroit Lions
Lions,Detroit Lions
GB,Green Bay Packers
Packers,Green Bay Packers
HOU,Houston Texans
Texans,Houston Texans
IND,Baltimore Colts
IND,Indianapolis Colts
Baltimore Colts,Indianapolis Colts
Indianapolis Colts,Baltimore Colts
Colts,Baltimore Colts
Colts,Indianapolis Colts
JAX,Jacksonville Jaguars
Jaguars,Jacksonville Jaguars
KC,Kansas City Chiefs
Chiefs,Kansas City Chiefs
LAC,Los Angeles Chargers
LAC,San Diego Chargers
SD,Los Angeles Chargers
SD,San Diego Chargers
Los Angeles Chargers,San Diego Chargers
San Diego Chargers,Los Angeles Chargers
Chargers,Los Angeles Chargers
Chargers,San Diego Chargers
LAR,Los Angeles Rams
LAR,St. Louis Rams
STL,Los Angeles Rams
STL,St. Louis Rams
LA,Los Angeles Rams
LA,St. Louis Rams
Los Angeles Rams,St. Louis Rams
St. Louis Rams,Los Angeles Rams
Rams,Los Angeles Rams
Rams,St. Louis Rams
MIA,Miami Dolphins
Dolphins,Miami Dolphins
MIN,Minnesota Vikings
Vikings,Minnesota Vikings
NE,New England Patriots
NE,Boston Patriots
New England Patriots,Boston Patriots
Boston Patriots,New England Patriots
Patriots,New England Patriots
Patriots,Boston Patriots
NO,New Orleans Saints
Saints,New Orleans Saints
NYG,New York Giants
Giants,New York Giants
NYJ,New York Jets
Jets,New York Jets
OAK,Los Angeles Raiders
OAK,Oakland Raiders
LV,Los Angeles Raiders
LV,Oakland Raiders
Los Angeles Raiders,Oakland Raiders
Oakland Raiders,Los Angeles Raiders
Raiders,Los Angeles Raiders
Raiders,Oakland Raiders
PHI,Philadelphia Eagles
Eagles,Philadelphia Eagles
PIT,Pittsburgh Steelers
Steelers,Pittsburgh Steelers
SEA,Seattle Seahawks
Seahawks,Seattle Seahawks
SF,San Francisco 49ers
49ers,San Francisco 49ers
TB,Tampa Bay Buccaneers
Buccaneers,Tampa Bay Buccaneers
TEN,Houston Oilers
TEN,Tennessee Oilers
TEN,Tennessee Titans
Houston Oilers,Tennessee Oilers
Houston Oilers,Tennessee Titans
Tennessee Oilers,Houston Oilers
Tennessee Oilers,Tennessee Titans
Tennessee Titans,Houston Oilers
Tennessee Titans,Tennessee Oilers
Oilers,Houston Oilers
Oilers,Tennessee Oilers
Oilers,Tennessee Titans
Titans,Houston Oilers
Titans,Tennessee Oilers
Titans,Tennessee Titans
WAS,Washington Redskins
Redskins,Washington Redskins
)";
}
