// CRC-32 (IEEE 802.3, as in zip and PNG), the checksum ROM hackers quote.
#pragma once

#include <cstdint>
#include <span>

namespace rompatch {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

}  // namespace rompatch
