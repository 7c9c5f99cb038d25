// Applying any bytes as an IPS patch: a result or EPatchError, never more
// than IPS can address.
#include <cstdint>
#include <cstdlib>

#include "patch/ips.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const rompatch::TBytes rom = [] {
        rompatch::TBytes bytes(4096);
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
        return bytes;
    }();
    try {
        const rompatch::TBytes result = rompatch::ApplyIps({data, size}, rom);
        if (result.size() > rompatch::IpsMaxOffset + 0x10000) {
            std::abort();
        }
    } catch (const rompatch::EPatchError&) {
    }
    return 0;
}
