// Applying BPS patches built around fuzzed bytes. A random patch almost never
// carries the right checksums, so the target puts them right: the source's
// CRC-32 and the patch's own, and (for inputs whose first byte is even) a
// header naming this ROM's size. That way the action decoder and its bounds
// checks are what the fuzzer explores. The target CRC is left to the input.
#include <cstdint>
#include <cstdlib>

#include "patch/bps.h"
#include "patch/crc32.h"

namespace {

void AppendCrc(patch::TBytes& out, std::uint32_t crc) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const patch::TBytes rom = [] {
        patch::TBytes bytes(512);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 13 + (i >> 4));
        return bytes;
    }();
    if (size < 7) {
        return 0;
    }
    patch::TBytes patch = {'B', 'P', 'S', '1'};
    std::size_t at = 1;
    if (data[0] % 2 == 0) {
        patch::AppendBpsNumber(patch, rom.size());
        patch::AppendBpsNumber(patch,
                                  (std::size_t{data[1]} << 8 | data[2]) % 2048);  // target size
        patch::AppendBpsNumber(patch, 0);                                      // no metadata
        at = 3;
    }
    patch.insert(patch.end(), data + at, data + size - 4);
    AppendCrc(patch, patch::Crc32(rom));
    patch.insert(patch.end(), data + size - 4, data + size);  // the target's CRC, as the input says
    AppendCrc(patch, patch::Crc32(patch));
    try {
        const patch::TBytes result = patch::ApplyBps(patch, rom);
        if (result.size() > patch::MaxImageSize) {
            std::abort();
        }
    } catch (const patch::EPatchError&) {
    }
    return 0;
}
