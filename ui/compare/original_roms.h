// The original (unedited) ROM the user chose to compare each ROM with, kept
// in the application's settings so the comparison is back when the ROM is
// opened again. With its path go its size and the CRC32 of its records as
// they were when chosen, so that a file put in its place is known for
// another. The most recently chosen are kept; a settings store that cannot
// be read, or holds anything else, reads as none chosen.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace ui {

struct TRememberedOriginal {
    QString path;
    std::uint64_t size = 0;
    std::uint32_t recordsCrc = 0;
};

class TOriginalRoms {
public:
    static constexpr int Kept = 32;

    // The original chosen for rom, or nothing.
    std::optional<TRememberedOriginal> For(const QString& rom) const;
    void Set(const QString& rom, const TRememberedOriginal& original);
    void Forget(const QString& rom);
};

}  // namespace ui
