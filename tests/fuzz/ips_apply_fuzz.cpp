// Applying any bytes as an IPS patch: a result or EPatchError, never more
// than IPS can address.
#include <cstdint>
#include <cstdlib>

#include "patch/ips.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const patch::TBytes rom = [] {
        patch::TBytes bytes(4096);
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
        return bytes;
    }();
    try {
        const patch::TBytes result = patch::ApplyIps({data, size}, rom);
        if (result.size() > patch::IpsMaxOffset + 0x10000) {
            std::abort();
        }
    } catch (const patch::EPatchError&) {
    }
    return 0;
}
