#include "patch/crc32.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace patch {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    // The CRC-32 of nothing is 0.
    return Crc32Continued(0, bytes);
}

std::uint32_t Crc32Continued(std::uint32_t crc, std::span<const std::uint8_t> more) {
    uLong sum = crc;
    // zlib takes at most a uInt at a time.
    constexpr std::size_t Chunk = std::numeric_limits<uInt>::max();
    for (std::size_t at = 0; at < more.size(); at += Chunk) {
        const auto n = static_cast<uInt>(std::min(Chunk, more.size() - at));
        sum = crc32(sum, more.data() + at, n);
    }
    return static_cast<std::uint32_t>(sum);
}

std::uint32_t Crc32Joined(std::uint32_t first, std::uint32_t second, std::uint64_t secondLength) {
    // z_off_t is 32 bits on some systems (WebAssembly, Windows): enough for
    // any file this reads (MaxImageSize), and crc32_combine64 is not in every build.
    return static_cast<std::uint32_t>(crc32_combine(first, second, static_cast<z_off_t>(secondLength)));
}

TStretchCrc::TStretchCrc(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
    prefix_.reserve(bytes.size() / BlockSize + 1);
    prefix_.push_back(0);
    for (std::size_t at = 0; at + BlockSize <= bytes.size(); at += BlockSize) {
        prefix_.push_back(Crc32Continued(prefix_.back(), bytes.subspan(at, BlockSize)));
    }
}

std::uint32_t TStretchCrc::Of(std::size_t begin, std::size_t end) const {
    const std::size_t firstWhole = (begin + BlockSize - 1) / BlockSize;
    const std::size_t endWhole = end / BlockSize;
    if (firstWhole >= endWhole) {
        return Crc32(bytes_.subspan(begin, end - begin));
    }
    // The whole blocks between: the prefix to their end with the prefix
    // before them taken out (a CRC joined with what follows is that CRC
    // shifted over it, added; adding again takes it out).
    const std::uint64_t wholeLength = (endWhole - firstWhole) * BlockSize;
    const std::uint32_t whole = Crc32Joined(prefix_[firstWhole], prefix_[endWhole], wholeLength);
    const std::size_t wholeBegin = firstWhole * BlockSize;
    const std::size_t wholeEnd = endWhole * BlockSize;
    std::uint32_t crc = Crc32Joined(Crc32(bytes_.subspan(begin, wholeBegin - begin)), whole, wholeLength);
    return Crc32Joined(crc, Crc32(bytes_.subspan(wholeEnd, end - wholeEnd)), end - wholeEnd);
}

std::string FormatCrc32(std::uint32_t crc) {
    // Eight digits and the terminating null; a CRC of 0x1A2B prints as 00001A2B.
    char text[9];
    std::snprintf(text, sizeof text, "%08X", crc);
    return text;
}

}  // namespace patch
