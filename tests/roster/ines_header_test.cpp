// The iNES header as every command and the window read it.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "roster/ines_header.h"
#include "tests/support/synthetic_rom.h"

namespace {

using testing_support::TBytes;

// NES 2.0 writes large sizes as 2^E × (2M + 1); the largest exceed 64 bits.
TEST(InesHeader, ExponentSizesFitOrSaySoAndNeverWrap) {
    struct TCase {
        const char* name;
        std::uint8_t sizeByte;
        std::optional<std::uint64_t> bytes;
    };
    const TCase cases[] = {
        {"2^0 x 1", 0x00, 1},
        {"2^10 x 3", 10 << 2 | 1, 3072},
        {"2^62 x 3, the largest with exponent 62", 62 << 2 | 1, std::uint64_t{3} << 62},
        {"2^62 x 5", 62 << 2 | 2, std::nullopt},
        {"2^63 x 1", 63 << 2 | 0, std::uint64_t{1} << 63},
        {"2^63 x 7", 63 << 2 | 3, std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TBytes file(roster::InesHeaderSize);
        file[0] = 'N', file[1] = 'E', file[2] = 'S', file[3] = 0x1A;
        file[4] = c.sizeByte;
        file[5] = c.sizeByte;
        file[7] = 0x08;  // NES 2.0
        file[9] = 0xFF;  // both sizes in exponent form
        const roster::TInesHeader header = roster::ReadInesHeader(file);
        EXPECT_EQ(header.prgBytes, c.bytes);
        EXPECT_EQ(header.chrBytes, c.bytes);
    }
}

}  // namespace
