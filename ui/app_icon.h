// The program's icon, drawn in code like the portraits: a grey cartridge
// whose label shows three stat bars. tools/make_icon writes it as the PNGs
// that are installed; the window sets the same drawing as its icon.
#pragma once

#include <QIcon>
#include <QImage>

#include "ui/icon_art.h"

namespace ui {

// The icon at size × size pixels, scaled from its 16 × 16 pixel art.
QImage AppIconImage(int size);

// Every installed size (AppIconSizes), for the window.
QIcon AppIcon();

}  // namespace ui
