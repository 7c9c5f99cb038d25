/*
 * Sorts the bytes a patch changes into stats and plain byte ranges. EffectOf walks the runs up to
 * the shorter of the two lengths and asks CellAt whose byte each offset is; a second walk adds the
 * stats lost to a shorter result. Where RecordsReadable refuses the base, no byte is named and the
 * changes go to the ranges.
 */
#include "patch_stack/patch_effect.h"

#include <algorithm>

#include "roster/ines_header.h"
#include "roster/rom_layout.h"

namespace patch_stack {

bool BeyondRange(int cell, std::uint8_t value) {
    return !roster::StatColumns[static_cast<std::size_t>(roster::StatOfCell(cell))].Holds(value);
}

bool BeyondRange(const TStatChange& change) {
    // A cut-off stat has 0 in to as a mere filler, so its from alone is judged.
    return BeyondRange(change.cell, change.from) || (!change.cutOff && BeyondRange(change.cell, change.to));
}

bool RecordsReadable(std::span<const std::uint8_t> base) {
    return base.size() >= roster::MinimumRomSize && roster::ReadInesHeader(base).hasMagic;
}

std::optional<int> CellAt(std::uint64_t offset) {
    // Tested before the subtraction, which would wrap for an offset ahead of the first record.
    if (offset < roster::FirstRecordOffset || offset >= roster::MinimumRomSize) {
        return std::nullopt;
    }
    const std::uint64_t into = offset - roster::FirstRecordOffset;
    const auto stat = static_cast<int>(into % roster::RecordStride);
    if (stat >= roster::StatsPerFighter) {
        return std::nullopt;
    }
    const auto record = static_cast<int>(into / roster::RecordStride);
    // With eight stats to a fighter, stat 3 of record 2 is cell 2 * 8 + 3 = 19.
    return record * roster::StatsPerFighter + stat;
}

std::uint64_t CellOffset(int cell) {
    return roster::RecordOffset(roster::TeamOfCell(cell), roster::MemberOfCell(cell)) +
           static_cast<std::uint64_t>(roster::StatOfCell(cell));
}

TPatchEffect EffectOf(std::span<const std::uint8_t> base, const TPatchChanges& changes) {
    TPatchEffect effect;
    effect.sizeBefore = base.size();
    effect.sizeAfter = changes.size;
    const bool named = RecordsReadable(base);
    const std::uint64_t shared = std::min<std::uint64_t>(base.size(), changes.size);
    for (const TChangedRun& run : changes.runs) {
        for (std::size_t i = 0; i < run.bytes.size() && run.offset + i < shared; ++i) {
            const std::uint64_t offset = run.offset + i;
            if (const std::optional<int> cell = named ? CellAt(offset) : std::nullopt) {
                effect.stats.push_back({*cell, base[static_cast<std::size_t>(offset)], run.bytes[i]});
            } else {
                ++effect.otherBytes;
                // Runs come in ascending order, so comparing with the last range is enough to join
                // neighbours: 0x20 then 0x21 become one range of length 2.
                if (!effect.otherRanges.empty() &&
                    effect.otherRanges.back().offset + effect.otherRanges.back().length == offset) {
                    ++effect.otherRanges.back().length;
                } else {
                    effect.otherRanges.push_back({offset, 1});
                }
            }
        }
    }
    // Cut short: the stats past the new end are gone, a change like any other.
    if (named) {
        // Empty unless the result is shorter than the records need, as shared is then at least
        // MinimumRomSize.
        for (std::uint64_t offset = shared; offset < std::min<std::uint64_t>(base.size(), roster::MinimumRomSize); ++offset) {
            if (const std::optional<int> cell = CellAt(offset)) {
                effect.stats.push_back({*cell, base[static_cast<std::size_t>(offset)], 0, true});
            }
        }
    }
    return effect;
}

}  // namespace patch_stack
