// The checksums and digests a ROM's file is known by: CRC-32, MD5, SHA-1
// and SHA-256 of the whole file, and of its data without the 16-byte iNES
// header, which is what lists of known dumps hash.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "hashes/digests.h"

namespace hashes {

struct TDigests {
    std::uint32_t crc32 = 0;
    TMd5 md5{};
    TSha1 sha1{};
    TSha256 sha256{};
};

TDigests DigestsOf(std::span<const std::uint8_t> bytes);

// The four as ROM Information shows them, a line each, the algorithms' own
// names (the same in every language) and the values lined up:
// "  CRC32   FEDB1D41\n  MD5     ...\n".
std::string DigestLines(const TDigests& digests);

struct TRomHashes {
    TDigests file;
    // Of the bytes after the header, where the file begins with one.
    std::optional<TDigests> data;
};

TRomHashes RomHashesOf(std::span<const std::uint8_t> file);

}  // namespace hashes
