/*
 * Builds small patches in memory against one synthetic ROM, stacks them, and checks the resulting
 * bytes, the conflicts, the refusals and the wording shown to a user. The helpers make edited
 * copies of the shared base and turn a pair of images into an IPS or BPS patch, so a test controls
 * both what a patch changes and which base it was made for. That second part decides whether a BPS
 * patch is accepted, since it carries the checksum of its source, while an IPS patch carries none.
 * Later tests leave the stack and compare two ways of reading an IPS patch's changes, then cover
 * the notes a BPS patch can hold.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "patch/bps.h"
#include "patch/crc32.h"
#include "patch/ips.h"
#include "patch/patch_maker.h"
#include "patch_stack/patch_changes.h"
#include "patch_stack/stack_report.h"
#include "roster/rom_layout.h"
#include "table/table_fields.h"
#include "tests/support/error_message.h"
#include "tests/support/synthetic_rom.h"

namespace {

using patch::TBytes;
using patch_stack::TPatchInput;
using patch_stack::TStackOutcome;
using testing_support::ErrorMessageOf;

// Shared by the tests and never modified: the helpers copy it before editing. It is 262160 bytes
// long, a 16-byte header and 262144 bytes of data, and several expected messages below spell out
// sizes and offsets derived from that.
const TBytes Base = testing_support::RomWithStats(testing_support::TypicalRomSize, testing_support::InRangeStats());

// Team, member and stat count from zero, while the names shown count members from one: At(0, 1,
// Punch) belongs to "Wrestler 2" and At(3, 3, 7) is the BirthDay of "Judo Fighter 4", at file
// offset 68592.
std::size_t At(int team, int member, int stat) {
    return roster::RecordOffset(team, member) + static_cast<std::size_t>(stat);
}
constexpr int Punch = 1;
constexpr int Speed = 5;
const std::size_t Wrestler2Punch = At(0, 1, Punch);

// base with each byte set.
TBytes Edited(const TBytes& base, std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes) {
    // Works on a copy, so the base stays usable for other patches. Offsets are not checked, so
    // each must lie below the size of the base; to change bytes in a grown file, resize first and
    // edit afterwards.
    TBytes edited = base;
    for (const auto& [offset, value] : bytes) edited[offset] = value;
    return edited;
}

TBytes Resized(const TBytes& base, std::size_t size) {
    TBytes edited = base;
    // The filler only matters when growing. Two files grown from the same base agree wherever both
    // have added bytes, so patches made from them differ in size alone and yield a single size
    // conflict.
    edited.resize(size, 0x5A);
    return edited;
}

// The patch holds only what differs between the two images and says nothing of the image it came
// from, so it can be applied to another base without complaint.
TPatchInput Ips(std::string name, const TBytes& from, const TBytes& to) {
    return {std::move(name), patch::CreateIps(from, to)};
}
// The CRC32 of the first image is stored in the patch, so passing anything but the ROM being
// patched here is how a test provokes a base mismatch.
TPatchInput Bps(std::string name, const TBytes& from, const TBytes& to) {
    return {std::move(name), patch::CreateBps(from, to)};
}

// Gives the data as a patcher sees it that leaves the 16-byte iNES header out. The ROM must hold
// at least 16 bytes, or the range would start past its end.
TBytes WithoutHeader(const TBytes& rom) { return TBytes(rom.begin() + 16, rom.end()); }

// Conflicts are compared as finished English text, which checks the order of the patches, the
// names and the values in one go.
std::vector<std::string> ConflictTexts(const TStackOutcome& outcome) {
    std::vector<std::string> texts;
    for (const auto& conflict : outcome.conflicts) texts.push_back(patch_stack::ConflictText(outcome, conflict).English());
    return texts;
}

// An absent result with conflicts listed means the patches disagree; an absent result with no
// conflicts means a patch was refused because of its base.
struct TCase {
    const char* name;
    std::vector<TPatchInput> patches;
    patch_stack::TStackOptions options;
    // The file written, or none.
    std::optional<TBytes> result;
    // The texts must match in number and order, so an empty list asserts that no conflict was
    // reported.
    std::vector<std::string> conflicts;
};

TEST(PatchStack, AppliesMergesAndRefusesAsEachCaseSays) {
    const TBytes punch40 = Edited(Base, {{Wrestler2Punch, 40}});
    const TBytes punch45 = Edited(Base, {{Wrestler2Punch, 45}});
    // This edit and the next agree on 0x8000 and differ on the two bytes after it. The conflict
    // must therefore start at 0x08001 and count 2 bytes, not 3.
    const TBytes outside = Edited(Base, {{0x8000, 1}, {0x8001, 2}, {0x8002, 3}});
    const TBytes outsideOther = Edited(Base, {{0x8000, 1}, {0x8001, 9}, {0x8002, 9}});
    // The sizes appear in the expected text: 262160 + 8192 = 270352 here, and 262160 + 4096 =
    // 266256 for the other.
    const TBytes grown = Resized(Base, Base.size() + 8192);
    const TBytes grownOther = Resized(Base, Base.size() + 4096);
    // Leaves 258064 bytes, so the edit at 262160 - 10 = 262150, which is 0x40006, lies in the part
    // cut away.
    const TBytes cut = Resized(Base, Base.size() - 4096);
    const TBytes nearEnd = Edited(Base, {{Base.size() - 10, 7}});
    const TBytes bothEdits = Edited(Base, {{Wrestler2Punch, 40}, {0x8000, 1}, {0x8001, 2}, {0x8002, 3}});
    // Builds on the result of another patch. A BPS patch from punch40 to this matches only when
    // the stack runs in order and the first patch has already been applied; merged, it is checked
    // against Base and refused.
    const TBytes onPunch40 = Edited(punch40, {{At(1, 0, Speed), 3}});
    // Same length as Base, so only the checksum can tell the two apart. With the checksum ignored,
    // the result keeps Base's own byte at 0x9000, because the patch copies unchanged bytes from
    // the file it is given.
    const TBytes otherBase = Edited(Base, {{0x9000, 0xEE}});
    const TBytes grownWithPunch = Edited(grown, {{Wrestler2Punch, 40}});
    // Without inOrder, each patch is read against the same base and the changes are merged, so
    // order does not settle a disagreement. With inOrder, each patch works on the result before it
    // and the later value wins: 40 and then 45 gives 45.
    TCase cases[] = {
        {"disjoint patches merge", {Ips("a.ips", Base, punch40), Bps("b.bps", Base, outside)}, {}, bothEdits, {}},
        {"the same change twice is no conflict", {Ips("a.ips", Base, punch40), Bps("b.bps", Base, punch40)}, {},
         punch40, {}},
        {"a conflict inside the records names fighter and stat",
         {Ips("a.ips", Base, punch40), Bps("b.bps", Base, punch45)}, {}, std::nullopt,
         {"a.ips and b.bps both change Wrestler 2 Punch: 40 and 45"}},
        {"a conflict outside the records names the bytes",
         {Ips("a.ips", Base, outside), Ips("b.ips", Base, outsideOther)}, {}, std::nullopt,
         {"a.ips and b.ips both change the 2 bytes from 0x08001 on, differently"}},
        {"one patch grows the file, another changes a stat", {Ips("a.ips", Base, grown), Ips("b.ips", Base, punch40)},
         {}, grownWithPunch, {}},
        {"two sizes conflict", {Bps("a.bps", Base, grown), Bps("b.bps", Base, grownOther)}, {}, std::nullopt,
         {"a.bps and b.bps both change the file's size: to 270352 and to 266256 bytes"}},
        {"a cut conflicts with a change past it", {Ips("a.ips", Base, cut), Ips("b.ips", Base, nearEnd)}, {},
         std::nullopt, {"a.ips cuts the file to 258064 bytes, and b.ips changes the byte at 0x40006 beyond that"}},
        {"a cut inside the records conflicts with a stat past it, named",
         {Ips("a.ips", Base, Resized(Base, At(3, 3, 7))), Ips("b.ips", Base, Edited(Base, {{At(3, 3, 7), 9}}))}, {},
         std::nullopt, {"a.ips cuts the file to 68592 bytes, and b.ips changes Judo Fighter 4 BirthDay beyond that"}},
        {"a BPS patch for another base is refused", {Ips("a.ips", Base, punch40), Bps("b.bps", otherBase, outside)},
         {}, std::nullopt, {}},
        {"with the checksum ignored it applies all the same",
         {Bps("b.bps", otherBase, Edited(otherBase, {{Wrestler2Punch, 40}}))}, {.ignoreChecksum = true},
         Edited(Base, {{Wrestler2Punch, 40}}), {}},
        {"a BPS patch made for the data without its header keeps the header",
         {Bps("h.bps", WithoutHeader(Base), WithoutHeader(punch40))}, {}, punch40, {}},
        {"in order, each applies to the result before",
         {Ips("a.ips", Base, punch40), Bps("b.bps", punch40, onPunch40)}, {.inOrder = true}, onPunch40, {}},
        {"merged, a patch made for another's result is refused",
         {Ips("a.ips", Base, punch40), Bps("b.bps", punch40, onPunch40)}, {}, std::nullopt, {}},
        {"in order, a conflict is no conflict: the later wins",
         {Ips("a.ips", Base, punch40), Ips("b.ips", Base, punch45)}, {.inOrder = true}, punch45, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TStackOutcome outcome = patch_stack::StackPatches(Base, c.patches, c.options, "out.nes");
        EXPECT_EQ(ConflictTexts(outcome), c.conflicts);
        EXPECT_EQ(outcome.result, c.result);
        // Being blocked and having a result exclude each other, whether the cause is a conflict or
        // a refused base.
        EXPECT_EQ(patch_stack::Blocked(outcome), !c.result);
        // The judgement describes the finished file, so it exists only when there is one.
        EXPECT_EQ(outcome.judgement.has_value(), c.result.has_value());
    }
}

TEST(PatchStack, EachPatchsEffectIsToldInTheGamesTerms) {
    // Edits come before the resize, so they all fall inside the original length. They touch two
    // stats and three other bytes, and the 16 added bytes bring the size to 262176.
    const TBytes edited = Resized(Edited(Base, {{Wrestler2Punch, 40}, {At(3, 3, Speed), 14}, {0x200, 1}, {0x201, 2},
                                                {0x3FFF0, 3}}),
                                  Base.size() + 16);
    const TStackOutcome outcome =
        patch_stack::StackPatches(Base, {Ips("a.ips", Base, edited)}, {}, "out.nes");
    // Stops the test here when there is no effect, since the next line dereferences it.
    ASSERT_TRUE(outcome.patches.at(0).effect);
    const patch_stack::TPatchEffect& effect = *outcome.patches[0].effect;
    ASSERT_EQ(effect.stats.size(), 2u);
    EXPECT_EQ(table::CellNameText(effect.stats[0].cell).English(), "Wrestler 2 Punch");
    EXPECT_EQ(effect.stats[0].from, Base[Wrestler2Punch]);
    EXPECT_EQ(effect.stats[0].to, 40);
    EXPECT_EQ(table::CellNameText(effect.stats[1].cell).English(), "Judo Fighter 4 Speed");
    // 14 is too high for Speed, yet the patch still applies: an out-of-range value is something to
    // report, not a reason to refuse.
    EXPECT_TRUE(patch_stack::BeyondRange(effect.stats[1].cell, effect.stats[1].to));
    EXPECT_FALSE(patch_stack::BeyondRange(effect.stats[0].cell, effect.stats[0].to));
    // Counts 0x200, 0x201 and 0x3FFF0. The 16 bytes of growth are not included; the size text
    // tells of them.
    EXPECT_EQ(effect.otherBytes, 3u);
    // Neighbouring bytes join into one range, and a lone byte is written as a single offset.
    EXPECT_EQ(patch_stack::RangesText(effect.otherRanges), "0x00200-0x00201, 0x3FFF0");
    EXPECT_EQ(patch_stack::SizeText(effect).English(), "The file grows from 262160 to 262176 bytes");
    EXPECT_EQ(patch_stack::BaseText(outcome.patches[0], "rom.nes").English(),
              "a.ips is an IPS patch, which states nothing of the ROM it was made for");
    EXPECT_EQ(patch_stack::JudgementText(*outcome.judgement).English(), "The result looks like a ROM of this game");

    // Bytes between the records and beside them are no stat.
    const std::size_t gap = roster::RecordOffset(1, 0) + roster::StatsPerFighter;
    // Adds the two outer edges: the byte just before the first record and the byte just after the
    // last. The minimum size serves as an offset here because a file of that size ends with the
    // last stat.
    const TBytes outside = Edited(Base, {{gap, 1}, {roster::FirstRecordOffset - 1, 2}, {roster::MinimumRomSize, 3}});
    const TStackOutcome other = patch_stack::StackPatches(Base, {Bps("o.bps", Base, outside)}, {}, "out.nes");
    ASSERT_TRUE(other.patches.at(0).effect);
    EXPECT_TRUE(other.patches[0].effect->stats.empty());
    EXPECT_EQ(other.patches[0].effect->otherBytes, 3u);
}

// A patch that cuts the last stat off: that stat is a change, cut off, and
// the result's judgement names its own length, not the base's.
// In order, each patch's preview shows its own change; what applying writes
// is the stack's: a later patch's value stands, an earlier one's does not.
TEST(PatchStack, TheResultsStatsAreWhatTheWholeStackWrites) {
    const std::uint8_t before = Base[Wrestler2Punch];
    const TBytes punch40 = Edited(Base, {{Wrestler2Punch, 40}});
    // Made from Base, not from punch40, so the patch knows nothing of the 40. It is accepted in
    // order because IPS does not check its base.
    const TBytes punch45 = Edited(Base, {{Wrestler2Punch, 45}, {At(3, 3, Speed), 9}});
    const TStackOutcome outcome = patch_stack::StackPatches(
        Base, {Ips("a.ips", Base, punch40), Ips("b.ips", Base, punch45)}, {.inOrder = true}, "out.nes");
    ASSERT_TRUE(outcome.result.has_value());
    ASSERT_EQ(outcome.patches[0].effect->stats.size(), 1u);
    EXPECT_EQ(outcome.patches[0].effect->stats[0].to, 40);
    ASSERT_EQ(outcome.resultStats.size(), 2u);
    EXPECT_EQ(outcome.resultStats[0].cell, roster::CellIndex(0, 1, Punch));
    // The old value is the one in Base, not the 40 that the first patch left in between.
    EXPECT_EQ(outcome.resultStats[0].from, before);
    EXPECT_EQ(outcome.resultStats[0].to, 45);
    EXPECT_EQ(outcome.resultStats[1].cell, roster::CellIndex(3, 3, Speed));
    // A patch that puts the value back changes nothing in the result.
    const TStackOutcome back = patch_stack::StackPatches(
        Base, {Ips("a.ips", Base, punch40), Ips("b.ips", punch40, Base)}, {.inOrder = true}, "out.nes");
    // The first patch writes 40 and the second writes Base's value again. Comparing the final file
    // with Base finds no difference, though each patch made a change of its own.
    EXPECT_TRUE(back.resultStats.empty());
}

TEST(PatchStack, AValueBeyondItsColumnAndACutStatAreNamedSo) {
    const int punch = roster::CellIndex(0, 1, Punch);
    EXPECT_EQ(patch_stack::StatValueText(punch, 99).English(), "99");
    // The range includes both ends: 99 is shown bare, 150 gets the remark.
    EXPECT_EQ(patch_stack::StatValueText(punch, 150).English(), "150 (outside the range 0–99)");
    // The fields are the cell, the old value, the new value and whether the stat was cut off. When
    // it was, the new value means nothing, so the 0 must not be shown.
    EXPECT_EQ(patch_stack::ChangedValueText({punch, 40, 0, true}).English(), "cut off");
    EXPECT_EQ(patch_stack::ChangedValueText({punch, 40, 200, false}).English(), "200 (outside the range 0–99)");
}

TEST(PatchStack, StatsCutOffAreChangesAndTheResultIsJudgedOnItsOwn) {
    // Using the last stat's offset as the size keeps bytes 0 to 68591, which removes exactly that
    // one stat.
    const TBytes cut = Resized(Base, At(3, 3, 7));
    const TStackOutcome outcome = patch_stack::StackPatches(Base, {Ips("cut.ips", Base, cut)}, {}, "the result");
    ASSERT_TRUE(outcome.patches.at(0).effect);
    const patch_stack::TPatchEffect& effect = *outcome.patches[0].effect;
    ASSERT_EQ(effect.stats.size(), 1u);
    EXPECT_EQ(table::CellNameText(effect.stats[0].cell).English(), "Judo Fighter 4 BirthDay");
    EXPECT_TRUE(effect.stats[0].cutOff);
    EXPECT_EQ(effect.stats[0].from, Base[At(3, 3, 7)]);
    // Cutting into the records does not block the stack: a result is still made, and its judgement
    // says that 68592 bytes are one too few.
    ASSERT_TRUE(outcome.judgement);
    EXPECT_EQ(patch_stack::JudgementText(*outcome.judgement).English(),
              "The result does not look like a ROM of this game: it is 68592 bytes long, too short for the records, "
              "which need 68593");
}

TEST(PatchStack, TheBaseCheckSaysWhatWasExpectedAndFound) {
    const TBytes otherBase = Edited(Base, {{0x9000, 0xEE}});
    const TStackOutcome outcome =
        patch_stack::StackPatches(Base, {Bps("b.bps", otherBase, Base)}, {}, "out.nes");
    const patch_stack::TBaseCheck& check = outcome.patches.at(0).base;
    EXPECT_EQ(check.status, patch_stack::TBaseCheck::TStatus::Mismatch);
    // The changes of a patch are not worked out when its base does not match.
    EXPECT_FALSE(outcome.patches[0].effect);
    const std::string text = patch_stack::BaseText(outcome.patches[0], "rom.nes").English();
    // The ROM is described twice, whole and without its header, because a patch may have been made
    // for either form. Both checksums are computed here from the same images, so the text does not
    // depend on fixed CRC values.
    EXPECT_EQ(text, "b.bps was made for another ROM: it expects 262160 bytes with CRC32 " +
                        patch::FormatCrc32(patch::Crc32(otherBase)) + ", and rom.nes has 262160 bytes with CRC32 " +
                        patch::FormatCrc32(patch::Crc32(Base)) + ", or 262144 bytes with CRC32 " +
                        patch::FormatCrc32(patch::Crc32(WithoutHeader(Base))) + " without its 16-byte header");

    // Source and target are the same, which leaves the base check as the only thing under test.
    const TStackOutcome headerless =
        patch_stack::StackPatches(Base, {Bps("h.bps", WithoutHeader(Base), WithoutHeader(Base))}, {}, "out.nes");
    EXPECT_EQ(headerless.patches.at(0).base.status, patch_stack::TBaseCheck::TStatus::MatchesWithoutHeader);
}

TEST(PatchStack, InOrderAPatchAfterARefusedOneIsNotReached) {
    const TBytes otherBase = Edited(Base, {{0x9000, 0xEE}});
    const TStackOutcome outcome = patch_stack::StackPatches(
        Base, {Bps("a.bps", otherBase, otherBase), Ips("b.ips", Base, Base)}, {.inOrder = true}, "out.nes");
    EXPECT_EQ(outcome.patches.at(0).base.status, patch_stack::TBaseCheck::TStatus::Mismatch);
    // The refused patch produced nothing for this one to work on, so it is neither matched nor
    // mismatched, even though it is a valid patch made from Base.
    EXPECT_EQ(outcome.patches.at(1).base.status, patch_stack::TBaseCheck::TStatus::NotReached);
    EXPECT_FALSE(outcome.result);
}

TEST(PatchStack, ABrokenPatchAnywhereInTheListIsNamedAndNothingIsMade) {
    const TBytes punch40 = Edited(Base, {{Wrestler2Punch, 40}});
    TBytes cutShort = patch::CreateIps(Base, punch40);
    // Removes the three bytes of the EOF marker and one more, so the last record loses data as
    // well.
    cutShort.resize(cutShort.size() - 4);
    TBytes corrupt = patch::CreateBps(Base, punch40);
    // This byte lies in the stored source size, just after the four-byte signature. The error must
    // still be about the patch's own CRC32 and not about a size that does not fit.
    corrupt[6] ^= 1;
    const struct {
        TPatchInput broken;
        // Only the start of the message is compared, so for the IPS case just the name of the
        // patch is fixed and the rest is free.
        std::string message;
    } cases[] = {
        {{"b.ips", cutShort}, "b.ips: "},
        {{"b.bps", corrupt}, "b.bps: the BPS patch is corrupt or cut short (its own CRC32 does not match)"},
        {{"b.txt", {'h', 'i'}}, "b.txt: neither an IPS nor a BPS patch"},
    };
    for (const auto& c : cases) {
        for (const bool inOrder : {false, true}) {
            SCOPED_TRACE(c.message);
            // A refused first patch stops the others in order: the broken one is found all the same.
            const TBytes otherBase = Edited(Base, {{0x9000, 0xEE}});
            // An unreadable patch raises an error, unlike a mismatched base or a conflict, which
            // are reported in the outcome. The broken patch sits between two readable ones, so the
            // error has to name the right one.
            const std::string message = ErrorMessageOf<patch::EPatchError>([&] {
                patch_stack::StackPatches(Base, {Bps("a.bps", otherBase, otherBase), c.broken, Ips("c.ips", Base, punch40)},
                                          {.inOrder = inOrder}, "out.nes");
            });
            EXPECT_EQ(message.substr(0, c.message.size()), c.message);
        }
    }
}

}  // namespace

// What an IPS patch changes is read from its records alone, without a copy
// of the base; it must be what comparing the whole result with the base
// finds, for the records no tool of ours writes too: overlapping ones (the
// later holds), runs, bytes written as they were, growth past a gap, and a
// cut.
TEST(PatchChanges, AnIpsPatchsRecordsChangeWhatItsWholeResultDoes) {
    const TBytes base = testing_support::PatternBytes(1000, 3);
    // An IPS record is a three-byte offset and a two-byte length, both high byte first, and then
    // the data. The length's high byte is fixed at 0 here, so a record may hold 1 to 255 bytes; a
    // length of 0 would be read as a run.
    const auto record = [](std::size_t offset, std::initializer_list<std::uint8_t> bytes) {
        TBytes out = {static_cast<std::uint8_t>(offset >> 16), static_cast<std::uint8_t>(offset >> 8),
                      static_cast<std::uint8_t>(offset), 0, static_cast<std::uint8_t>(bytes.size())};
        out.insert(out.end(), bytes);
        return out;
    };
    // A length of 0 marks a run: a two-byte count and the value to repeat follow. run(19, 300, 7)
    // writes the count as 1 and 44, since 256 + 44 = 300, and covers offsets 19 to 318.
    const auto run = [](std::size_t offset, std::size_t length, std::uint8_t value) {
        return TBytes{static_cast<std::uint8_t>(offset >> 16), static_cast<std::uint8_t>(offset >> 8),
                      static_cast<std::uint8_t>(offset), 0, 0, static_cast<std::uint8_t>(length >> 8),
                      static_cast<std::uint8_t>(length), value};
    };
    // The optional cut is a three-byte size placed after the EOF marker.
    const auto patch = [](std::initializer_list<TBytes> records, std::optional<std::size_t> cut = std::nullopt) {
        TBytes out = {'P', 'A', 'T', 'C', 'H'};
        for (const TBytes& r : records) out.insert(out.end(), r.begin(), r.end());
        out.insert(out.end(), {'E', 'O', 'F'});
        if (cut) out.insert(out.end(), {static_cast<std::uint8_t>(*cut >> 16), static_cast<std::uint8_t>(*cut >> 8),
                                        static_cast<std::uint8_t>(*cut)});
        return out;
    };
    // In the first case 1, 2, 3, 4 are written from offset 10 and 9, 9 from offset 12, leaving 1,
    // 2, 9, 9. In the case with growth and a cut, the record at 1100 extends the file to 1101
    // bytes, but the cut to 800 removes it again and only the change at offset 5 remains.
    const struct {
        const char* name;
        TBytes patch;
    } cases[] = {
        {"overlapping records, the later holding", patch({record(10, {1, 2, 3, 4}), record(12, {9, 9})})},
        {"a run over a record", patch({record(20, {1, 2, 3}), run(19, 300, 7)})},
        {"bytes written as the base holds them", patch({record(30, {base[30], base[31], 5})})},
        {"growth past a gap of zeros", patch({record(1200, {1, 2})})},
        {"growth and a cut below the base's end", patch({record(1100, {1}), record(5, {6})}, 800)},
        {"a cut past the end, which cuts nothing", patch({record(0, {base[0]})}, 5000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const patch_stack::TPatchChanges read = patch_stack::ChangesOfIps(base, patch::ReadIpsRecords(c.patch));
        // The reference answer: the patch is applied in full and the result compared with the base
        // byte by byte.
        const patch_stack::TPatchChanges found = patch_stack::ChangesBetween(base, patch::ApplyIps(c.patch, base));
        EXPECT_EQ(read.size, found.size);
        // The count must match before the loop, which indexes both lists by the same number.
        ASSERT_EQ(read.runs.size(), found.runs.size());
        for (std::size_t i = 0; i < read.runs.size(); ++i) {
            EXPECT_EQ(read.runs[i].offset, found.runs[i].offset);
            EXPECT_EQ(read.runs[i].bytes, found.runs[i].bytes);
        }
        // Also checks the way back: the changes alone, put on a copy of the base, must rebuild the
        // whole result, including its size.
        TBytes applied = base;
        patch_stack::ApplyChanges(applied, read);
        EXPECT_EQ(applied, patch::ApplyIps(c.patch, base));
    }
}

namespace {

// A BPS patch put together by hand as the format's description gives it,
// as another patcher writes one with a manifest: the sizes, the metadata,
// one SourceRead of the whole file, a TargetRead of one byte at its end,
// then the three CRC-32s.
TBytes HandMadeBps(const TBytes& source, std::uint8_t lastByte, const std::string& metadata) {
    // The source needs at least two bytes, or the length of the SourceRead below would wrap
    // around.
    TBytes target = source;
    target.back() = lastByte;
    TBytes patch{'B', 'P', 'S', '1'};
    patch::AppendBpsNumber(patch, source.size());
    patch::AppendBpsNumber(patch, target.size());
    patch::AppendBpsNumber(patch, metadata.size());
    patch.insert(patch.end(), metadata.begin(), metadata.end());
    // A BPS action is one number: the length minus one, shifted left by two, with the action's
    // kind in the low two bits. For a source of 262160 bytes the run is 262159 long, giving 262158
    // * 4 + 0 = 1048632.
    patch::AppendBpsNumber(patch, (source.size() - 1 - 1) << 2 | 0);  // SourceRead, all but the last byte
    patch::AppendBpsNumber(patch, (1 - 1) << 2 | 1);                  // TargetRead, one byte
    // A TargetRead takes its bytes from the patch itself, so the literal must follow its action
    // directly.
    patch.push_back(lastByte);
    const auto crc = [&](std::uint32_t value) {
        // Lowest byte first, the reverse of the order IPS uses for its numbers.
        for (int i = 0; i < 4; ++i) patch.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    crc(patch::Crc32(source));
    crc(patch::Crc32(target));
    // Has to come last: this checksum covers everything before it, the two other checksums
    // included. It is computed before the call appends its first byte.
    crc(patch::Crc32(patch));
    return patch;
}

// A BPS patch's notes are its metadata, read as they stand, from another
// patcher's and from this one's; shown, every line is cleaned as names are.
TEST(PatchNotes, ABpsPatchsMetadataIsItsNotesShownCleaned) {
    const std::string manifest = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<patch>Faster judoka</patch>\n";
    const TBytes theirs = HandMadeBps(Base, 0x42, manifest);
    const TBytes edited = Edited(Base, {{Wrestler2Punch, 9}});
    const TBytes ours = patch::CreateBps(Base, edited, "v2 by \x1b[31mme\n\n");
    // Notes must not affect what the patch does.
    EXPECT_EQ(patch::ApplyBps(ours, Base), edited);
    // These three can be merged: the first changes only the last byte of the file, and the other
    // two make the same change to one stat, which is no conflict.
    const TStackOutcome outcome = patch_stack::StackPatches(
        Base, {{"theirs.bps", theirs}, {"ours.bps", ours}, Ips("plain.ips", Base, edited)}, {false, false}, "the result");
    ASSERT_EQ(outcome.patches.size(), 3u);
    EXPECT_EQ(outcome.patches[0].notes, manifest);
    // The raw notes keep their line endings, but the shown lines lose the carriage return and the
    // empty line at the end.
    EXPECT_EQ(patch_stack::NotesLines(outcome.patches[0].notes),
              (std::vector<std::string>{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<patch>Faster judoka</patch>"}));
    // The escape character is spelled out as text, so notes cannot send control sequences to a
    // terminal.
    EXPECT_EQ(patch_stack::NotesLines(outcome.patches[1].notes), std::vector<std::string>{"v2 by \\x1B[31mme"});
    EXPECT_EQ(outcome.patches[2].notes, "");
    ASSERT_TRUE(outcome.result.has_value());
    EXPECT_EQ(outcome.result->back(), 0x42);

    // Long notes are cut, never shown whole.
    const std::vector<std::string> many = patch_stack::NotesLines(std::string(100, 'x') + std::string(60, '\n') + "end");
    ASSERT_EQ(many.size(), 41u);
    EXPECT_EQ(many.back(), "\u2026");
    // A single long line is limited too. The size is compared with what Visible returns for a
    // width of 200, so the test does not depend on how a shortened line is marked.
    EXPECT_EQ(patch_stack::NotesLines(std::string(1000, 'y')).front().size(), table::Visible(std::string(1000, 'y'), 200).size());
}

// IPS has no place for notes: nothing is added after its end, where some
// patchers would read records.
TEST(PatchNotes, AnIpsPatchTakesNoNotes) {
    const TBytes edited = Edited(Base, {{Wrestler2Punch, 9}});
    // Notes given for an IPS patch raise an error instead of being dropped silently, and the
    // message points to the format that can keep them.
    EXPECT_EQ(ErrorMessageOf<patch::EPatchError>([&] { patch::MakeCheckedPatch(patch::TPatchFormat::Ips, Base, edited, "hi"); }),
              "an IPS patch has no place for notes; make a BPS patch to keep them");
}

}  // namespace
