#pragma once
// What the screens share beyond the toolkit's primitives, as functions over
// plain data: notices, the "week has no games" check, a prompt asked until
// its answer is valid, tables of texts and rules, the results legend and
// the team tile. Nothing here knows a screen; a screen passes in its texts
// and places.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "seasondb/league.h"
#include "toolkit/hit_rect.h"
#include "toolkit/picture_names.h"

// --- Notices and prompts -------------------------------------------------------------

// Where a message box stands and what it shows besides its message.
struct BoxPlace {
  int x = 200;
  int y = 200;
  std::string_view library = kGeneralLibrary;
  std::string_view title;
  std::string icon = {};  // the picture number as text (IconText), "" for none
};

// A message box that only informs: shown until a key or a button.
void ShowNotice(const BoxPlace& box, std::string_view message);

// True when the matchup line holds at least one game; otherwise the notice
// is shown and false comes back once it is dismissed.
bool WeekHasGames(const League& league, std::string_view matchup_line, const BoxPlace& box,
                  std::string_view message);

// Asks in a prompt box until `parse` takes the typed answer, and gives what
// it made of it.
int AskUntilValid(const BoxPlace& box, std::string_view message,
                  const std::function<std::optional<int>(std::string_view)>& parse);

// --- Tables of texts and rules ---------------------------------------------------------

// A text at a place of the layout, in the style and colour of the moment.
struct Label {
  int x = 0;
  int y = 0;
  const char* text = nullptr;  // nullptr: an unused row of a table
};
void DrawLabels(std::span<const Label> labels);

// A straight line from (x1, y1) to (x2, y2), in the line style of the moment.
struct Segment {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
};
void DrawSegments(std::span<const Segment> segments);

// --- Shared pieces of the game boards ------------------------------------------------------

// The legend of the week results beside a game board, at x = 543: where
// favourites, spreads and totals show (yellow) and how to go on (light red),
// in the current text style.
void DrawResultsLegend();

// A team's tile: the cell filled light grey, both corners inclusive, and the
// team's logo at its top left corner.
void DrawTeamTile(const Rect& cell, int team);
// The same with only the logo's first `logo_rows` rows, for rows lower than
// the 32 rows of a logo.
void DrawTeamTile(const Rect& cell, int team, int logo_rows);
