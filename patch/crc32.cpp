/*
 * Folds a byte span of any length into one zlib CRC-32, and prints such a value as fixed-width
 * text.
 */
#include "patch/crc32.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace patch {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most a uInt at a time.
    constexpr std::size_t Chunk = std::numeric_limits<uInt>::max();
    for (std::size_t at = 0; at < bytes.size(); at += Chunk) {
        const auto n = static_cast<uInt>(std::min(Chunk, bytes.size() - at));
        crc = crc32(crc, bytes.data() + at, n);
    }
    return static_cast<std::uint32_t>(crc);
}

std::string FormatCrc32(std::uint32_t crc) {
    // Eight digits and the terminating null; a CRC of 0x1A2B prints as 00001A2B.
    char text[9];
    std::snprintf(text, sizeof text, "%08X", crc);
    return text;
}

}  // namespace patch
