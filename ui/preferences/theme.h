// The window's colours: the system's, or Qt's Fusion style with a light or
// a dark palette. The marks of changed and kept values take their colours
// from the palette they are drawn on, so they stay readable in each.
#pragma once

#include <QPalette>

#include "ui/preferences/preferences.h"

namespace ui {

QPalette DarkPalette();
// Whether the system asks applications for dark colours: on Windows its
// "apps use dark mode" setting, which this Qt does not read by itself.
bool SystemPrefersDark();
// Takes effect at once, for every window; the first call also notes the
// system's own style and palette, which System brings back.
void ApplyTheme(TTheme theme);

}  // namespace ui
