// What the 16-byte iNES header of a cartridge image says.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace roster {

struct TInesHeader {
    bool hasMagic = false;  // "NES" 0x1A
    bool isNes2 = false;
    bool hasTrainer = false;  // 512 bytes between header and PRG ROM
    // Empty where an NES 2.0 exponent-multiplier size exceeds 64 bits.
    std::optional<std::uint64_t> prgBytes = 0;
    std::optional<std::uint64_t> chrBytes = 0;
    int mapper = 0;
};

inline constexpr std::size_t InesHeaderSize = 16;

// Fields other than hasMagic are read only when the magic is there.
TInesHeader ReadInesHeader(std::span<const std::uint8_t> file);

}  // namespace roster
