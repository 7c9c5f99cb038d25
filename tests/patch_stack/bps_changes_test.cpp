// A BPS patch's changes read from its actions must be exactly those between
// the base and the whole target ApplyBps makes, for every kind of action,
// for a target that grows or shrinks, for a source without its header, and
// for a source the patch was not made for; and a target whose checksum is
// not the patch's is refused, as ApplyBps refuses it.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "patch/bps.h"
#include "patch/crc32.h"
#include "patch_stack/patch_changes.h"
#include "tests/support/error_message.h"
#include "tests/support/synthetic_rom.h"

namespace {

using patch::TBytes;
using patch_stack::TPatchChanges;

// Runs and sizes alike: what the stack merges and applies.
void ExpectSame(const TPatchChanges& actions, const TPatchChanges& whole) {
    ASSERT_EQ(actions.size, whole.size);
    ASSERT_EQ(actions.runs.size(), whole.runs.size());
    for (std::size_t i = 0; i < whole.runs.size(); ++i) {
        EXPECT_EQ(actions.runs[i].offset, whole.runs[i].offset) << "run " << i;
        EXPECT_EQ(actions.runs[i].bytes, whole.runs[i].bytes) << "run " << i;
    }
}

TPatchChanges FromActions(const TBytes& base, std::size_t skip, const TBytes& patch, bool checked) {
    const patch::TStretchCrc crc(base);
    return patch_stack::ChangesOfBps(base, skip, patch, patch::ReadBpsHeader(patch), checked, crc);
}

struct TEditCase {
    const char* what;
    // The edited file from the base.
    TBytes (*edit)(const TBytes& base);
};

TBytes FewBytes(const TBytes& base) {
    TBytes edited = base;
    edited[0x10AF9] = 7;
    edited[0x10B00] = 200;
    edited[100] = static_cast<std::uint8_t>(edited[100] + 1);
    return edited;
}
// A block moved elsewhere (a source copy) and a run of one value (a target copy).
TBytes MovedAndRepeated(const TBytes& base) {
    TBytes edited = base;
    std::copy_n(base.begin() + 0x8000, 5000, edited.begin() + 0x20000);
    std::fill_n(edited.begin() + 0x30000, 3000, std::uint8_t{0x5A});
    return edited;
}
TBytes Grown(const TBytes& base) {
    TBytes edited = base;
    edited.resize(base.size() + 9000, 0);
    std::copy_n(base.begin(), 4000, edited.begin() + static_cast<std::ptrdiff_t>(base.size()) + 10);
    return edited;
}
TBytes Shrunk(const TBytes& base) {
    TBytes edited(base.begin(), base.end() - 20000);
    edited[5] = 1;
    return edited;
}

class BpsChanges : public ::testing::TestWithParam<TEditCase> {};

TEST_P(BpsChanges, FromTheActionsAreThoseBetweenTheBaseAndTheWholeTarget) {
    const TBytes base = testing_support::RomWithStats(testing_support::TypicalRomSize, testing_support::InRangeStats());
    const TBytes edited = GetParam().edit(base);
    const TBytes bps = patch::CreateBps(base, edited);
    if (GetParam().edit == MovedAndRepeated) {
        // Every kind of action, so each is read as ApplyBps reads it.
        std::set<patch::TBpsAction::TKind> kinds;
        patch::ForEachBpsAction(bps, patch::ReadBpsHeader(bps), base.size(), true,
                                [&](const patch::TBpsAction& action, std::uint64_t) { kinds.insert(action.kind); });
        EXPECT_EQ(kinds.size(), 4U);
    }
    ExpectSame(FromActions(base, 0, bps, true), patch_stack::ChangesBetween(base, edited));
    // Made without the iNES header: the result keeps the base's header.
    const std::span<const std::uint8_t> data(base.begin() + 16, base.end());
    const TBytes withoutHeader = patch::CreateBps(data, std::span<const std::uint8_t>(edited).subspan(16));
    TBytes whole(base.begin(), base.begin() + 16);
    const TBytes target = patch::ApplyBps(withoutHeader, data);
    whole.insert(whole.end(), target.begin(), target.end());
    ExpectSame(FromActions(base, 16, withoutHeader, true), patch_stack::ChangesBetween(base, whole));
    // Another base, the checksum ignored: what the actions make of it.
    TBytes other = base;
    other[200] ^= 0xFF;
    ExpectSame(FromActions(other, 0, bps, false),
               patch_stack::ChangesBetween(other, patch::ApplyBps(bps, other, patch::TBaseChecks::Skipped)));
}

INSTANTIATE_TEST_SUITE_P(Edits, BpsChanges,
                         ::testing::Values(TEditCase{"few bytes", FewBytes}, TEditCase{"moved and repeated", MovedAndRepeated},
                                           TEditCase{"grown", Grown}, TEditCase{"shrunk", Shrunk}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& c : name) c = c == ' ' ? '_' : c;
                             return name;
                         });

// A patch whose own checksum holds but whose target's does not: made by a
// faulty tool, it is refused, not applied wrong.
TEST(BpsChangesOfAFaultyPatch, AWrongTargetChecksumIsRefusedAsApplyBpsRefusesIt) {
    const TBytes base = testing_support::RomWithStats(testing_support::TypicalRomSize, testing_support::InRangeStats());
    TBytes bps = patch::CreateBps(base, FewBytes(base));
    bps[bps.size() - 8] ^= 1;  // the target's CRC32
    const std::uint32_t own = patch::Crc32(std::span<const std::uint8_t>(bps).first(bps.size() - 4));
    for (int i = 0; i < 4; ++i) bps[bps.size() - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(own >> (8 * i));
    const std::string refused = testing_support::ErrorMessageOf<patch::EPatchError>([&] { FromActions(base, 0, bps, true); });
    EXPECT_EQ(refused, testing_support::ErrorMessageOf<patch::EPatchError>([&] { patch::ApplyBps(bps, base); }));
    EXPECT_EQ(refused, "the BPS patch is corrupt (its result does not match its target CRC32)");
}

// Any stretch's CRC32 from the blocks' prefixes is the stretch's own, where it
// starts or ends in a block, on a block's edge, or is empty.
TEST(StretchCrc, EveryStretchHasItsOwnChecksum) {
    constexpr std::size_t Block = patch::TStretchCrc::BlockSize;
    const TBytes bytes = testing_support::PatternBytes(5 * Block + 123, 9);
    const patch::TStretchCrc crc(bytes);
    EXPECT_EQ(crc.Whole(), patch::Crc32(bytes));
    for (const auto& [begin, end] : std::vector<std::pair<std::size_t, std::size_t>>{
             {0, 0}, {0, 1}, {7, 7}, {0, Block}, {1, Block - 1}, {Block, 2 * Block}, {Block - 1, Block + 1},
             {3, 4 * Block + 5}, {2 * Block, bytes.size()}, {Block + 17, bytes.size()}, {bytes.size(), bytes.size()}}) {
        EXPECT_EQ(crc.Of(begin, end), patch::Crc32(std::span<const std::uint8_t>(bytes).subspan(begin, end - begin)))
            << begin << ".." << end;
    }
}

}  // namespace
