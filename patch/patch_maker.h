// Making a patch of either format, checked before anyone keeps it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "patch/patch_error.h"
#include "patch/patch_format.h"

namespace patch {

// The patch that turns original into edited, or nothing when applying it to
// original would not give edited back byte for byte. Throws EPatchError
// where the format cannot express the change, and for notes given to an
// IPS patch, which has no place for them (nothing is ever added after its
// end, where some patchers would read it as records).
std::optional<TBytes> MakeCheckedPatch(TPatchFormat format, std::span<const std::uint8_t> original,
                                       std::span<const std::uint8_t> edited, std::string_view notes = {});

}  // namespace patch
