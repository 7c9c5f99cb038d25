/*
 * Boils a base down to size and CRC32 pairs, then sets them against the source sum in a BPS
 * header. Sums taken once can serve several checks, as CheckBase never touches the base's bytes.
 */
#include "patch_stack/base_check.h"

#include "patch/crc32.h"
#include "roster/ines_header.h"

namespace patch_stack {

TFileSum SumOf(std::span<const std::uint8_t> bytes) { return {bytes.size(), patch::Crc32(bytes)}; }

TBaseSums SumsOf(std::span<const std::uint8_t> base) {
    return SumsOf(base, patch::TStretchCrc(base));
}

TBaseSums SumsOf(std::span<const std::uint8_t> base, const patch::TStretchCrc& crc) {
    TBaseSums sums{{base.size(), crc.Whole()}, std::nullopt};
    // The size is tested first, so the header is read only from a base long enough to hold one.
    if (base.size() >= roster::InesHeaderSize && roster::ReadInesHeader(base).hasMagic) {
        sums.withoutHeader = TFileSum{base.size() - roster::InesHeaderSize, crc.Of(roster::InesHeaderSize, base.size())};
    }
    return sums;
}

TBaseCheck CheckBase(const patch::TBpsHeader& patch, const TBaseSums& base, bool ignoreMismatch) {
    TBaseCheck check;
    check.expected = {patch.sourceSize, patch.sourceCrc};
    check.found = base.whole;
    check.foundWithoutHeader = base.withoutHeader;
    using enum TBaseCheck::TStatus;
    if (check.found == check.expected) {
        check.status = Matches;
    } else if (check.foundWithoutHeader == check.expected) {
        // A base without a header has no value here, which never equals expected, so it falls
        // through to the mismatch.
        check.status = MatchesWithoutHeader;
    } else {
        check.status = ignoreMismatch ? MismatchIgnored : Mismatch;
    }
    return check;
}

}  // namespace patch_stack
