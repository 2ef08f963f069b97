/*
 * Gives screens their common notices, prompts and drawing steps, taking texts and places as plain
 * data. Both the notice and the prompt go through MessageBox, and the week check shows its notice
 * only when a week holds no games. The drawing helpers change the current colour or fill style and
 * do not put it back, so a caller that needs its own must set it again.
 */
#include "toolkit/screen_kit.h"

#include <array>

#include "seasondb/seasondb.h"
#include "toolkit/toolkit.h"

namespace {

constexpr std::array<Label, 6> kLegendHints = {{
    {543, 75, "Favorites are"},
    {543, 90, "shown in RED."},
    {543, 110, "Spreads are "},
    {543, 125, "shown ATS on"},
    {543, 140, "top - TOTALS"},
    {543, 155, "on bottom."},
}};
constexpr std::array<Label, 3> kLegendContinue = {{
    {543, 180, "Click either"},
    {543, 195, "MOUSE button"},
    {543, 210, "to continue."},
}};

}  // namespace

void ShowNotice(const BoxPlace& box, std::string_view message) {
  std::string answer;
  MessageBox(answer, box.x, box.y, box.library, box.title, box.icon, message, BoxInput::Notice);
}

bool WeekHasGames(const League& league, std::string_view matchup_line, const BoxPlace& box,
                  std::string_view message) {
  if (WeekGamesState(league, matchup_line) != WeekGames::None) return true;
  ShowNotice(box, message);
  return false;
}

int AskUntilValid(const BoxPlace& box, std::string_view message,
                  const std::function<std::optional<int>(std::string_view)>& parse) {
  // Only a value from parse ends the loop; each refused answer opens the box again with an empty
  // string. The test is on the optional, so a parsed 0 is accepted too.
  for (;;) {
    std::string answer;
    MessageBox(answer, box.x, box.y, box.library, box.title, box.icon, message, BoxInput::Prompt);
    if (const std::optional<int> value = parse(answer)) return *value;
  }
}

void DrawLabels(std::span<const Label> labels) {
  for (const Label& label : labels) {
    if (label.text != nullptr) OutTextXY(label.x, label.y, label.text);
  }
}

void DrawSegments(std::span<const Segment> segments) {
  for (const Segment& segment : segments) Line(segment.x1, segment.y1, segment.x2, segment.y2);
}

void DrawResultsLegend() {
  SetColor(Colour::Yellow);
  DrawLabels(kLegendHints);
  // Light red is still the drawing colour when the legend returns.
  SetColor(Colour::LightRed);
  DrawLabels(kLegendContinue);
}

void DrawTeamTile(const Rect& cell, int team) {
  DrawTeamTile(cell, team, 32);
}

void DrawTeamTile(const Rect& cell, int team, int logo_rows) {
  SetFillStyle(SolidFill, Colour::LightGrey);
  // The fill must come before the logo, which it would otherwise cover. DrawIcon starts one pixel
  // right of its x, so the cell's first column stays grey.
  Bar(cell.left, cell.top, cell.right, cell.bottom);
  DrawIcon(kTeamsLibrary, cell.left, cell.top, team, logo_rows);
}
