// The colours that mark a field: its text when it shows a number other than
// the one its data holds (a byte kept beyond its column's range), its
// background when its value differs from the original game's. Each is
// chosen for the palette it is drawn on, light or dark, so the value stays
// readable on it; the two can be seen together.
#pragma once

#include <QColor>
#include <QIcon>

class QPalette;

namespace ui {

bool IsDarkPalette(const QPalette& palette);
QColor KeptTextColour(const QPalette& palette);
QColor ChangedBaseColour(const QPalette& palette);
// The notes that go with the marks, in tooltips and accessible descriptions:
// the byte a cell keeps beyond its column, the original game's value.
QString KeptNote(int stored);
QString OriginalNote(int original);
// The dot beside a team in the team list that differs from the original,
// or an empty space of the same size, so that names stay in line.
QIcon ChangedTeamIcon(const QPalette& palette, bool changed);

}  // namespace ui
