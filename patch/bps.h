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

// What a patch states about the file it was made for and the one it makes.
struct TBpsHeader {
    std::uint64_t sourceSize = 0;
    std::uint64_t targetSize = 0;
    std::uint32_t sourceCrc = 0;
    std::uint32_t targetCrc = 0;
    // Where the actions begin, past the metadata.
    std::size_t actionsStart = 0;
};

// Checks the patch's own checksum and the sizes it declares; throws
// EPatchError for a patch that is no BPS, is cut short or corrupt.
TBpsHeader ReadBpsHeader(std::span<const std::uint8_t> patch);

enum class TBaseChecks {
    // rom must be the patch's source, and the result its target.
    Required,
    // The caller has found rom to be the source; the result must be the target.
    TargetOnly,
    // For an expert who knows the base differs only where the patch does not
    // look: neither checksum is compared, the patch's own still is.
    Skipped,
};

// Throws EPatchError where a check fails or the patch is malformed. Reads
// all four kinds of action, so patches made by other tools apply too.
TBytes ApplyBps(std::span<const std::uint8_t> patch, std::span<const std::uint8_t> rom,
                TBaseChecks checks = TBaseChecks::Required);

}  // namespace patch
