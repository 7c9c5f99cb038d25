#include "ui/app_icon.h"

#include <array>

namespace gui {
namespace {

// One character per pixel: G grey shell, d dark edge, W white label,
// R, Y, B the three stat bars, c gold contacts, . transparent.
constexpr std::array<const char*, 16> Art{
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

QRgb Colour(char pixel) {
    switch (pixel) {
    case 'G': return qRgb(150, 150, 158);
    case 'd': return qRgb(60, 60, 68);
    case 'W': return qRgb(250, 250, 245);
    case 'R': return qRgb(220, 40, 40);
    case 'Y': return qRgb(240, 190, 30);
    case 'B': return qRgb(40, 90, 220);
    case 'c': return qRgb(200, 160, 60);
    default: return qRgba(0, 0, 0, 0);
    }
}

}  // namespace

QImage AppIconImage(int size) {
    QImage art(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            art.setPixel(x, y, Colour(Art[static_cast<std::size_t>(y)][x]));
        }
    }
    // Pixel art stays crisp: every pixel a block, never blurred.
    return art.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon AppIcon() {
    QIcon icon;
    for (const int size : AppIconSizes) {
        icon.addPixmap(QPixmap::fromImage(AppIconImage(size)));
    }
    return icon;
}

}  // namespace gui
