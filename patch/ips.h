// IPS patches: "PATCH", then records of a 3-byte big-endian offset, a 2-byte
// big-endian size and that many bytes (size 0: a 2-byte run length and one
// byte to repeat), then "EOF", optionally followed by a 3-byte length to
// truncate the result to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "patch/patch_error.h"

namespace patch {

// The largest offset a record can start at.
inline constexpr std::uint32_t IpsMaxOffset = 0xFFFFFF;
// A record starting here would read as the end marker "EOF".
inline constexpr std::uint32_t IpsEofOffset = 0x454F46;

// A patch that turns original into edited, with nearby changes merged into
// one record and long runs of one byte as run-length records. A longer
// edited file gets records past the original's end, a shorter one the
// truncation length after the end marker. Throws EPatchError when the files
// differ beyond the last offset IPS can address, or the result is shorter
// than the original and longer than a truncation length can say.
TBytes CreateIps(std::span<const std::uint8_t> original, std::span<const std::uint8_t> edited);

// One record of an IPS patch: the bytes it writes from offset on, given
// whole or as a run of one value.
struct TIpsRecord {
    std::size_t offset = 0;
    // Empty for a run.
    std::span<const std::uint8_t> data;
    std::size_t runLength = 0;
    std::uint8_t runValue = 0;

    std::size_t Size() const { return data.empty() ? runLength : data.size(); }
    std::uint8_t At(std::size_t i) const { return data.empty() ? runValue : data[i]; }
};

struct TIpsRecords {
    // In the patch's order: where two write one byte, the later one holds.
    std::vector<TIpsRecord> records;
    // The length the result is cut to, where shorter than it would be.
    std::optional<std::size_t> truncateTo;
};

// The records of patch, which they point into, read as ApplyIps reads
// them: what a patch does without a copy of the file it applies to. Throws
// EPatchError as ApplyIps does.
TIpsRecords ReadIpsRecords(std::span<const std::uint8_t> patch);

// Throws EPatchError for a patch that is cut short or malformed.
TBytes ApplyIps(std::span<const std::uint8_t> patch, std::span<const std::uint8_t> rom);

}  // namespace patch
