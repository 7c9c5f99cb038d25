// CRC-32 (IEEE 802.3, as in zip and PNG), the checksum ROM hackers quote.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace patch {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
// The CRC-32 of crc's bytes followed by more.
std::uint32_t Crc32Continued(std::uint32_t crc, std::span<const std::uint8_t> more);
// The CRC-32 of two spans one after the other, from theirs and the second's length.
std::uint32_t Crc32Joined(std::uint32_t first, std::uint32_t second, std::uint64_t secondLength);

// The CRC-32 of any stretch of bytes without reading it again: the CRCs of
// every prefix that ends at a block's end are taken once (as one pass over
// the bytes costs), and a stretch's is joined from two of them and its
// partial blocks, so a stretch costs at most two blocks' reading.
class TStretchCrc {
public:
    static constexpr std::size_t BlockSize = 4096;

    explicit TStretchCrc(std::span<const std::uint8_t> bytes);

    std::uint32_t Whole() const { return Of(0, bytes_.size()); }
    // Of bytes [begin, end), begin <= end <= size.
    std::uint32_t Of(std::size_t begin, std::size_t end) const;

private:
    std::span<const std::uint8_t> bytes_;
    // prefix_[k]: the CRC-32 of the first k blocks.
    std::vector<std::uint32_t> prefix_;
};

// Eight upper-case hexadecimal digits, as checksums are quoted.
std::string FormatCrc32(std::uint32_t crc);

}  // namespace patch
