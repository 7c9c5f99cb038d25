// Whether a patch was made for the file it is applied to. A BPS patch states
// its source's size and CRC32; an IPS patch states nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "patch/bps.h"
#include "patch/crc32.h"

namespace patch_stack {

struct TFileSum {
    std::uint64_t size = 0;
    std::uint32_t crc = 0;

    bool operator==(const TFileSum&) const = default;
};

TFileSum SumOf(std::span<const std::uint8_t> bytes);

struct TBaseCheck {
    enum class TStatus {
        // IPS: nothing to check.
        NotStated,
        Matches,
        // The patch was made for the data without the 16-byte iNES header:
        // it applies to that data, and the header stays.
        MatchesWithoutHeader,
        Mismatch,
        // A mismatch, applied all the same as asked.
        MismatchIgnored,
        // Not applied: an earlier patch in the order could not be.
        NotReached,
    };
    TStatus status = TStatus::NotStated;
    TFileSum expected;
    TFileSum found;
    // The base without its iNES header, when it has one.
    std::optional<TFileSum> foundWithoutHeader;

    // Whether the patch is applied.
    bool Applies() const { return status != TStatus::Mismatch && status != TStatus::NotReached; }
};

// What CheckBase compares a patch's source with: the base's sums, with and
// without its iNES header where it has one.
struct TBaseSums {
    TFileSum whole;
    std::optional<TFileSum> withoutHeader;
};

TBaseSums SumsOf(std::span<const std::uint8_t> base);
// The same from the base's stretch CRCs, without reading it again.
TBaseSums SumsOf(std::span<const std::uint8_t> base, const patch::TStretchCrc& crc);

TBaseCheck CheckBase(const patch::TBpsHeader& patch, const TBaseSums& base, bool ignoreMismatch);

}  // namespace patch_stack
