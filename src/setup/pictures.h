#pragma once
// The pictures of an installation, drawn as code: the three icon libraries
// and the title picture.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/palette.h"
#include "setup/canvas.h"
#include "setup/team_roster.h"
#include "toolkit/picture_names.h"

constexpr int kIconRows = 32;       // every library image is 32 lines
constexpr int kTeamLogoWidth = 31;  // room for the name 45 pixels on, and for
                                    // the panels that start 32 pixels on
constexpr int kMenuPictureWidth = 33;
constexpr int kSymbolWidth = 32;

Canvas DrawTeamLogo(const TeamLook& team);
std::vector<Canvas> TeamLogos(const League& league);  // images 1..N of teams.lib
std::vector<Canvas> MenuPictures();                   // images 1..25 of menu.lib
std::vector<Canvas> GeneralSymbols();                 // images 1..10 of general.lib

// The text lines of a library holding the images in order.
std::vector<std::string> IconLibraryLines(std::span<const Canvas> images);

// The title picture: 640 x 480 palette indices, drawn for the standard
// 16-colour palette.
Canvas TitlePicture();

// The colours the pictures are drawn for and the title picture carries: the
// screen's standard palette.
inline constexpr const std::array<Rgb63, 16>& kPicturePalette = kStandardPalette;

// A 4-bit uncompressed Windows bitmap of the canvas (at most 16 colours),
// rows bottom-up, each padded to a multiple of 4 bytes. Palette entry i is
// palette[i] scaled to 0..255 with a zero reserved byte; entry 0 of the
// standard palette is therefore 0,0,0,0.
std::vector<std::uint8_t> EncodeBitmap4(const Canvas& canvas, std::span<const Rgb63, 16> palette);
