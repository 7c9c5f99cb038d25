#include "patch_stack/base_check.h"

#include "patch/crc32.h"
#include "roster/ines_header.h"

namespace patch_stack {

TFileSum SumOf(std::span<const std::uint8_t> bytes) { return {bytes.size(), patch::Crc32(bytes)}; }

TBaseCheck CheckBase(const patch::TBpsHeader& patch, std::span<const std::uint8_t> base, bool ignoreMismatch) {
    TBaseCheck check;
    check.expected = {patch.sourceSize, patch.sourceCrc};
    check.found = SumOf(base);
    if (base.size() >= roster::InesHeaderSize && roster::ReadInesHeader(base).hasMagic) {
        check.foundWithoutHeader = SumOf(base.subspan(roster::InesHeaderSize));
    }
    using enum TBaseCheck::TStatus;
    if (check.found == check.expected) {
        check.status = Matches;
    } else if (check.foundWithoutHeader == check.expected) {
        check.status = MatchesWithoutHeader;
    } else {
        check.status = ignoreMismatch ? MismatchIgnored : Mismatch;
    }
    return check;
}

}  // namespace patch_stack
