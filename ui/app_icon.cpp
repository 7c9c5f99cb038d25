/*
 * Paints the character art pixel by pixel, then enlarges it to each installed size for the
 * window's icon.
 */
#include "ui/app_icon.h"

#include "ui/icon_art.h"

namespace ui {

QImage AppIconImage(int size) {
    QImage art(IconArtSize, IconArtSize, QImage::Format_ARGB32);
    for (int y = 0; y < IconArtSize; ++y) {
        for (int x = 0; x < IconArtSize; ++x) {
            // The colour is already 0xAARRGGBB, the layout of Format_ARGB32, so it goes in
            // unconverted.
            art.setPixel(x, y, IconArtColour(IconArt[static_cast<std::size_t>(y)][x]));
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

}  // namespace ui
