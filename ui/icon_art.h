// The program's icon as pixel art, with no Qt, so that tools which write it
// in other formats (the Windows .ico) need nothing but the C++ library.
#pragma once

#include <array>
#include <cstdint>

namespace ui {

// One character per pixel: G grey shell, d dark edge, W white label,
// R, Y, B the three stat bars, c gold contacts, . transparent.
inline constexpr int IconArtSize = 16;
inline constexpr std::array<const char*, IconArtSize> IconArt{
    "................",  //
    ".dddddddddddddd.",  //
    ".dGGGGGGGGGGGGd.",  //
    ".dGWWWWWWWWWWGd.",  //
    ".dGWRRRRRRRWWGd.",  //
    ".dGWRRRRRRRWWGd.",  //
    ".dGWWWWWWWWWWGd.",  //
    ".dGWYYYYYWWWWGd.",  //
    ".dGWYYYYYWWWWGd.",  //
    ".dGWWWWWWWWWWGd.",  //
    ".dGWBBBBBBBBWGd.",  //
    ".dGWBBBBBBBBWGd.",  //
    ".dGWWWWWWWWWWGd.",  //
    ".dGGGGGGGGGGGGd.",  //
    ".ddcdcdcdcdcdcd.",  //
    "..c.c.c.c.c.c...",
};

// 0xAARRGGBB of one pixel of the art.
constexpr std::uint32_t IconArtColour(char pixel) {
    switch (pixel) {
    case 'G': return 0xFF96969E;
    case 'd': return 0xFF3C3C44;
    case 'W': return 0xFFFAFAF5;
    case 'R': return 0xFFDC2828;
    case 'Y': return 0xFFF0BE1E;
    case 'B': return 0xFF285ADC;
    case 'c': return 0xFFC8A03C;
    default: return 0x00000000;
    }
}

// Every size the icon is installed at.
inline constexpr int AppIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace ui
