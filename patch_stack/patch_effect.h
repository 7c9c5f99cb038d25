// What a patch does to the file it is applied to, in the game's terms where
// it can be: each stat it changes, and where it changes anything else.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "patch_stack/patch_changes.h"

namespace patch_stack {

struct TStatChange {
    // Into the stats table (roster::CellIndex).
    int cell = 0;
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    // The patch cuts the file short of the stat: it has no value after.
    bool cutOff = false;
};

// Whether value lies beyond the range of the cell's column in the editor.
bool BeyondRange(int cell, std::uint8_t value);

// Whether the change's value before or after lies beyond its column's range.
bool BeyondRange(const TStatChange& change);

struct TByteRange {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

struct TPatchEffect {
    // In the order of the records; a stat the result is too short to hold
    // is cut off.
    std::vector<TStatChange> stats;
    // Changed bytes outside the records, in the length both files share;
    // bytes added or cut off are the size change.
    std::vector<TByteRange> otherRanges;
    std::uint64_t otherBytes = 0;
    std::uint64_t sizeBefore = 0;
    std::uint64_t sizeAfter = 0;
};

// Whether base keeps its records where the editor reads them: an iNES file
// long enough to hold them all. Elsewhere no byte is named as a stat.
bool RecordsReadable(std::span<const std::uint8_t> base);

// The byte at offset as a cell of the stats table, where base's records are
// readable and offset is one of a record's eight bytes.
std::optional<int> CellAt(std::uint64_t offset);

// Where a cell's byte lies in an iNES file: CellAt's inverse.
std::uint64_t CellOffset(int cell);

// What changes do to base, in the game's terms.
TPatchEffect EffectOf(std::span<const std::uint8_t> base, const TPatchChanges& changes);

}  // namespace patch_stack
