// teams.lib: one helmet in profile per club, facing right, in the club's
// colours, on the light grey of the boards that list games.

#include <array>

#include "setup/club_logos.h"
#include "setup/pictures.h"
#include "setup/pixel_font.h"

namespace {

constexpr int kBoard = 7;  // light grey, the bar behind logos on most screens
constexpr int kInk = 0;    // outline

// The shell is an ellipse whose lower front quarter is cut away for the
// face; the crown band is the same ellipse less one moved 3 pixels down.
constexpr int kShellX = 13, kShellY = 16, kShellRx = 13, kShellRy = 13;
constexpr int kChinY = 27;  // lowest row of the shell
constexpr int kFaceX = 19;  // the face opening starts right of this column
constexpr int kFaceY = 18;  // and below this row

void DrawShell(Canvas& logo, const TeamLook& team) {
  FillEllipse(logo, kShellX, kShellY, kShellRx, kShellRy, team.stripe);
  FillEllipse(logo, kShellX, kShellY + 3, kShellRx, kShellRy, team.shell);
  // The crown band narrows to the back and front, as a stripe over the top
  // of a round helmet looks from the side: keep it only over the middle.
  for (int y = 0; y < kIconRows; ++y) {
    for (int x = 0; x < kTeamLogoWidth; ++x) {
      if (PixelAt(logo, x, y) == team.stripe && team.stripe != team.shell &&
          (x < 4 || x > 24 || y > 13)) {
        Plot(logo, x, y, team.shell);
      }
    }
  }
  // Face opening and the flat chin edge.
  FillRect(logo, kFaceX + 1, kFaceY, kTeamLogoWidth - 1, kIconRows - 1, kBoard);
  FillRect(logo, 0, kChinY + 1, kTeamLogoWidth - 1, kIconRows - 1, kBoard);
}

void DrawFaceMask(Canvas& logo, const TeamLook& team) {
  // Two bars forward from the shell, joined by an upright at the front.
  DrawLine(logo, kFaceX - 1, kFaceY + 1, 29, kFaceY + 1, team.mask);
  DrawLine(logo, kFaceX - 1, kFaceY + 5, 29, kFaceY + 5, team.mask);
  DrawLine(logo, 29, kFaceY - 2, 29, kChinY, team.mask);
  DrawLine(logo, 28, kChinY, 24, kChinY, team.mask);
}

void DrawStar(Canvas& logo, int cx, int cy, int colour) {
  // Five points, outer radius 7, inner radius 3, pointing up.
  constexpr std::array<Point, 10> kStar = {
      {{0, -7}, {2, -2}, {7, -2}, {3, 1}, {5, 6}, {0, 3}, {-5, 6}, {-3, 1}, {-7, -2}, {-2, -2}}};
  std::array<Point, 10> points{};
  for (std::size_t i = 0; i < kStar.size(); ++i) {
    points[i] = {cx + kStar[i].x, cy + kStar[i].y};
  }
  FillPolygon(logo, points, colour);
}

void DrawBolt(Canvas& logo, int cx, int cy, int colour) {
  constexpr std::array<Point, 7> kBolt = {
      {{2, -8}, {-4, 1}, {0, 1}, {-3, 8}, {5, -2}, {1, -2}, {4, -8}}};
  std::array<Point, 7> points{};
  for (std::size_t i = 0; i < kBolt.size(); ++i) {
    points[i] = {cx + kBolt[i].x, cy + kBolt[i].y};
  }
  FillPolygon(logo, points, colour);
}

void DrawEmblem(Canvas& logo, const TeamLook& team) {
  // The side of the shell, behind the ear and above the chin.
  constexpr int kCentreX = 11, kCentreY = 17;
  switch (team.emblem) {
    case Emblem::Star:
      DrawStar(logo, kCentreX, kCentreY, team.emblem_colour);
      break;
    case Emblem::Bolt:
      DrawBolt(logo, kCentreX, kCentreY, team.emblem_colour);
      break;
    case Emblem::Letter:
      // A bold letter: the 5 x 7 glyph doubled in width and height.
      DrawGlyph(logo, kCentreX - 5, kCentreY - 7, team.letter, team.emblem_colour, 2);
      break;
  }
}

}  // namespace

Canvas DrawTeamLogo(const TeamLook& team) {
  Canvas logo = MakeCanvas(kTeamLogoWidth, kIconRows, kBoard);
  DrawShell(logo, team);
  DrawEmblem(logo, team);
  // A dark outline keeps light helmets apart from the grey board; the mask
  // is drawn after it so its thin bars stay one pixel wide.
  OutlineAll(logo, kBoard, kInk);
  DrawFaceMask(logo, team);
  return logo;
}

std::vector<Canvas> TeamLogos(const League& league) {
  const std::span<const TeamLook> roster = LeagueRoster(league);
  std::vector<Canvas> logos;
  logos.reserve(roster.size());
  for (const TeamLook& team : roster) logos.push_back(DrawTeamLogo(team));
  return logos;
}

std::vector<std::string> ClubLogoLibraryLines(std::span<const ClubLogo> clubs) {
  static_assert(kClubLogoRows == kIconRows);
  std::vector<Canvas> logos;
  for (const ClubLogo& club : clubs) {
    const TeamLook look{"", club.shell, club.stripe, club.mask, club.letters_colour, Emblem::Letter,
                        ' '};
    Canvas logo = MakeCanvas(kTeamLogoWidth, kIconRows, kBoard);
    DrawShell(logo, look);
    // The letters on the side of the shell, above the face opening, centred
    // on the emblem's place.
    const std::string letters = club.letters.substr(0, 3);
    DrawPixelText(logo, 11 - PixelTextWidth(letters) / 2, 10, letters, club.letters_colour);
    OutlineAll(logo, kBoard, kInk);
    DrawFaceMask(logo, look);
    logos.push_back(std::move(logo));
  }
  return IconLibraryLines(logos);
}
