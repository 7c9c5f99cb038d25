// The iNES header reader on any bytes, including fewer than a header.
#include <cstdint>
#include <cstdlib>

#include "roster/ines_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const roster::TInesHeader header = roster::ReadInesHeader({data, size});
    if (!header.hasMagic && (header.prgBytes != std::uint64_t{0} || header.chrBytes != std::uint64_t{0} || header.mapper != 0)) {
        std::abort();
    }
    if (header.mapper < 0 || header.mapper > 4095) {
        std::abort();
    }
    return 0;
}
