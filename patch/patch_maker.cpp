/*
 * Creates a patch in the chosen format, then applies it to the original in memory and compares the
 * outcome with edited before handing it over.
 */
#include "patch/patch_maker.h"

#include <algorithm>

#include "patch/bps.h"
#include "patch/ips.h"

namespace patch {

std::optional<TBytes> MakeCheckedPatch(TPatchFormat format, std::span<const std::uint8_t> original,
                                       std::span<const std::uint8_t> edited, std::string_view notes) {
    if (format == TPatchFormat::Ips && !notes.empty()) {
        throw EPatchError("an IPS patch has no place for notes; make a BPS patch to keep them");
    }
    TBytes patch = format == TPatchFormat::Ips ? CreateIps(original, edited) : CreateBps(original, edited, notes);
    const TBytes check = format == TPatchFormat::Ips ? ApplyIps(patch, original) : ApplyBps(patch, original);
    // Lengths count as well: a result that holds edited plus extra bytes fails.
    if (!std::equal(check.begin(), check.end(), edited.begin(), edited.end())) {
        return std::nullopt;
    }
    return patch;
}

}  // namespace patch
