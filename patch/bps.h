// BPS patches: "BPS1", the source, target and metadata sizes as variable-length
// numbers, the actions, then the little-endian CRC-32s of the source, the
// target and the patch itself (all bytes before that last checksum).
//
// A variable-length number holds 7 bits a byte, least significant first; the
// last byte has its high bit set, and one is subtracted after each shift so
// that every number has exactly one encoding.
#pragma once

#include <span>

#include "patch/patch_error.h"

namespace patch {

void AppendBpsNumber(TBytes& out, std::uint64_t value);
// Reads a number at at, moving at past it; throws EPatchError when the bytes
// end first or the number does not fit in 64 bits.
std::uint64_t ReadBpsNumber(std::span<const std::uint8_t> bytes, std::size_t& at);

// Finds data anywhere in the source and earlier in the target (an index of
// 16-byte blocks), and also tries the plain byte-for-byte comparison; the
// smaller of the two patches is returned.
TBytes CreateBps(std::span<const std::uint8_t> original, std::span<const std::uint8_t> edited);

// Checks the patch's own checksum, that rom is the patch's source and that
// the result is its target; throws EPatchError otherwise. Reads all four
// kinds of action, so patches made by other tools apply too.
TBytes ApplyBps(std::span<const std::uint8_t> patch, std::span<const std::uint8_t> rom);

}  // namespace patch
