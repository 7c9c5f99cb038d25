// Making a patch of either format, checked before anyone keeps it.
#pragma once

#include <optional>
#include <span>

#include "patch/patch_error.h"
#include "patch/patch_format.h"

namespace patch {

// The patch that turns original into edited, or nothing when applying it to
// original would not give edited back byte for byte. Throws EPatchError
// where the format cannot express the change.
std::optional<TBytes> MakeCheckedPatch(TPatchFormat format, std::span<const std::uint8_t> original,
                                       std::span<const std::uint8_t> edited);

}  // namespace patch
