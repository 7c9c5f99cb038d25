// What one patch does to the file it applies to, as the bytes it changes:
// read from an IPS patch's records or a BPS patch's actions without a copy
// of the file, or found between a base and a whole result.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "patch/bps.h"
#include "patch/crc32.h"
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
// A BPS patch's, from its actions, without a copy of the base or of the
// target: its source is base without its first skip bytes (an iNES header
// the patch was made without, which the result keeps), and only the bytes
// the actions write are looked at. The target's CRC32 is joined from
// baseCrc's where the actions read the source; with checked, a target
// whose CRC32 is not the patch's is refused (EPatchError), as ApplyBps
// refuses it, and so is a patch that reads past the source's end.
TPatchChanges ChangesOfBps(std::span<const std::uint8_t> base, std::size_t skip, std::span<const std::uint8_t> patch,
                           const patch::TBpsHeader& header, bool checked, const patch::TStretchCrc& baseCrc);
TPatchChanges ChangesBetween(std::span<const std::uint8_t> base, std::span<const std::uint8_t> result);

// image, the base the changes were found on, becomes the result.
void ApplyChanges(patch::TBytes& image, const TPatchChanges& changes);

}  // namespace patch_stack
