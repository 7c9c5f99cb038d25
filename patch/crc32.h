// CRC-32 (IEEE 802.3, as in zip and PNG), the checksum ROM hackers quote.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace patch {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

// Eight upper-case hexadecimal digits, as checksums are quoted.
std::string FormatCrc32(std::uint32_t crc);

}  // namespace patch
