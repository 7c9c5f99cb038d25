// Making a patch from two files and applying it must give back the edited
// file exactly, in both formats. The input is split into an original and an
// edit, taken as they are (lengths may differ) and also laid over a copy of
// the original (same length, scattered changes).
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "patch/bps.h"
#include "patch/ips.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::size_t split = std::min<std::size_t>(size - 2, std::size_t{data[0]} << 8 | data[1]);
    const patch::TBytes original(data + 2, data + 2 + split);
    const patch::TBytes other(data + 2 + split, data + size);

    // The edit XORs its bytes into the original from an offset the edit names.
    patch::TBytes sameLength = original;
    if (!other.empty() && !sameLength.empty()) {
        const std::size_t from = other[0] % sameLength.size();
        for (std::size_t i = 1; i < other.size() && from + i - 1 < sameLength.size(); ++i) {
            sameLength[from + i - 1] ^= other[i];
        }
    }
    if (patch::ApplyIps(patch::CreateIps(original, sameLength), original) != sameLength) {
        std::abort();
    }
    if (patch::ApplyIps(patch::CreateIps(original, other), original) != other) {
        std::abort();
    }
    if (patch::ApplyBps(patch::CreateBps(original, other), original) != other) {
        std::abort();
    }
    if (patch::ApplyBps(patch::CreateBps(original, sameLength), original) != sameLength) {
        std::abort();
    }
    return 0;
}
