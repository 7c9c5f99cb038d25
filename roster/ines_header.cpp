#include "roster/ines_header.h"

namespace roster {
namespace {

// NES 2.0 sizes: with the high nibble 0xF the low byte is an exponent and a
// multiplier (2^E × (2M + 1)); otherwise 12 bits of units.
std::optional<std::uint64_t> RomSize(std::uint8_t low, int highNibble, std::uint64_t unit) {
    if (highNibble == 0xF) {
        const std::uint64_t power = std::uint64_t{1} << (low >> 2);  // exponents reach 63 at most
        const std::uint64_t multiplier = (low & 3U) * 2 + 1;
        if (multiplier > UINT64_MAX / power) {
            return std::nullopt;
        }
        return power * multiplier;
    }
    return (static_cast<std::uint64_t>(highNibble) << 8 | low) * unit;
}

}  // namespace

TInesHeader ReadInesHeader(std::span<const std::uint8_t> file) {
    TInesHeader header;
    header.hasMagic = file.size() >= InesHeaderSize && file[0] == 'N' && file[1] == 'E' &&
                      file[2] == 'S' && file[3] == 0x1A;
    if (!header.hasMagic) {
        return header;
    }
    const std::uint8_t flags6 = file[6];
    const std::uint8_t flags7 = file[7];
    header.isNes2 = (flags7 & 0x0C) == 0x08;
    header.hasTrainer = (flags6 & 0x04) != 0;
    header.mapper = (flags6 >> 4) | (flags7 & 0xF0);
    if (header.isNes2) {
        header.mapper |= (file[8] & 0x0F) << 8;
        header.prgBytes = RomSize(file[4], file[9] & 0x0F, 16384);
        header.chrBytes = RomSize(file[5], file[9] >> 4, 8192);
    } else {
        header.prgBytes = file[4] * std::uint64_t{16384};
        header.chrBytes = file[5] * std::uint64_t{8192};
    }
    return header;
}

}  // namespace roster
