// What one patch does to the file it applies to, as the bytes it changes:
// read from an IPS patch's records without a copy of the file, or found
// between a base and a whole result (a BPS patch gives one).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "patch/ips.h"
#include "patch/patch_error.h"

namespace patch_stack {

struct TChangedRun {
    std::uint64_t offset = 0;
    patch::TBytes bytes;
};

struct TPatchChanges {
    // The result's length.
    std::uint64_t size = 0;
    // In order and apart, within the result: each byte differs from the
    // base's, or lies past the base's end (a grown file's new bytes, zero
    // where nothing was written).
    std::vector<TChangedRun> runs;
};

TPatchChanges ChangesOfIps(std::span<const std::uint8_t> base, const patch::TIpsRecords& patch);
TPatchChanges ChangesBetween(std::span<const std::uint8_t> base, std::span<const std::uint8_t> result);

// image, the base the changes were found on, becomes the result.
void ApplyChanges(patch::TBytes& image, const TPatchChanges& changes);

}  // namespace patch_stack
