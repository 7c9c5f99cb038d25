// IPS patches: "PATCH", then records of a 3-byte big-endian offset, a 2-byte
// big-endian size and that many bytes (size 0: a 2-byte run length and one
// byte to repeat), then "EOF", optionally followed by a 3-byte length to
// truncate the result to.
#pragma once

#include <span>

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

// Throws EPatchError for a patch that is cut short or malformed.
TBytes ApplyIps(std::span<const std::uint8_t> patch, std::span<const std::uint8_t> rom);

}  // namespace patch
