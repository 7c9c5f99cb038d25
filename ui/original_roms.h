// The original (unedited) ROM the user chose to compare each ROM with, kept
// in the application's settings so the comparison is back when the ROM is
// opened again. The most recently chosen are kept; a settings store that
// cannot be read reads as none chosen.
#pragma once

#include <QString>

namespace ui {

class TOriginalRoms {
public:
    static constexpr int Kept = 32;

    // The original chosen for rom, or empty.
    QString For(const QString& rom) const;
    void Set(const QString& rom, const QString& original);
};

}  // namespace ui
