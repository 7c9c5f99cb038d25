/*
 * Checks that a roster written as link text comes back unchanged on the same ROM, and that
 * everything else is refused. The tests share one synthetic ROM, and a helper spells out the
 * expected link, so each comparison covers the exact text and not just a round trip. A link is
 * first read, then checked against a base, and only then laid over that base's records. The last
 * test covers the second form, in which a randomizer seed and its options stand in for the list of
 * changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "patch/crc32.h"
#include "share/shared_link.h"
#include "roster/random_options_text.h"
#include "roster/rom_image.h"
#include "roster/stat_randomizer.h"
#include "tests/support/synthetic_rom.h"

namespace {

using patch::TBytes;
using share::ELinkError;
using share::ReadSharedLink;

// Its 0x40010 bytes give the 262160 that the literal links further down spell out.
const TBytes Base = testing_support::RomWithStats(testing_support::TypicalRomSize, testing_support::InRangeStats());

// Puts the link together by hand from the prefix, size, checksum and changes. It does not call
// SharedLinkText, so a change to the written format makes the comparisons fail.
std::string Link(const std::string& changes) {
    return "zembrit1." + std::to_string(Base.size()) + "." + patch::FormatCrc32(patch::Crc32(Base)) + "." + changes;
}

TEST(SharedLink, ReadsBackTheChangesItWritesAndAppliesThemToTheSameBase) {
    roster::TStatsTable edited = roster::RecordsIn(Base);
    // Cells count eight to a fighter, so 127 is 15 * 8 + 7, the last stat of the sixteenth
    // fighter. The base holds 1 in cell 0 and 38 in cell 127, so both edits are real changes.
    edited[0] = 250;   // Wrestler 1 HP
    edited[127] = 3;   // Judo Fighter 4 BirthDay
    const std::string text = share::SharedLinkText(Base, edited);
    EXPECT_EQ(text, Link("0:250,127:3"));
    const share::TSharedStats shared = ReadSharedLink(text);
    EXPECT_EQ(share::CheckSharedBase(shared, Base).status, patch_stack::TBaseCheck::TStatus::Matches);
    EXPECT_EQ(share::WithSharedStats(shared, roster::RecordsIn(Base)), edited);
}

TEST(SharedLink, AnotherBaseIsRefusedWithWhatWasExpectedAndFound) {
    const share::TSharedStats shared = ReadSharedLink(Link("5:1"));
    TBytes other = Base;
    // One flipped bit leaves the length alone, so only the checksum can tell the two ROMs apart.
    other[0x20000] ^= 1;
    const patch_stack::TBaseCheck check = share::CheckSharedBase(shared, other);
    ASSERT_EQ(check.status, patch_stack::TBaseCheck::TStatus::Mismatch);
    // The text gives the found ROM twice, whole and without its first 16 bytes.
    EXPECT_EQ(share::SharedBaseText(check, "the link", "mine.nes").English(),
              "the link was made for another ROM: it expects " + std::to_string(Base.size()) + " bytes with CRC32 " +
                  patch::FormatCrc32(patch::Crc32(Base)) + ", and mine.nes has " + std::to_string(other.size()) +
                  " bytes with CRC32 " + patch::FormatCrc32(patch::Crc32(other)) + ", or " + std::to_string(other.size() - 16) +
                  " bytes with CRC32 " + patch::FormatCrc32(patch::Crc32(std::span(other).subspan(16))) +
                  " without its 16-byte header");
}

TEST(SharedLink, AnythingButAWellFormedLinkIsRefusedWhole) {
    const std::string damaged = "This link is cut short or damaged, so nothing was applied";
    // Each row breaks one rule. Dropping nine characters removes "zembrit1.", and cutting at 20
    // leaves four of the eight checksum digits. Cells must rise, so 5 before 4 counts as damage,
    // while 5 twice gets a message of its own. Cell 128 is one past the last of the 128 cells.
    const struct {
        std::string text;
        std::string says;
    } cases[] = {
        {"", damaged},
        {"zembrit1.", damaged},
        {"zembrit2." + Link("0:1").substr(9), damaged},
        {Link("").substr(0, 20), damaged},
        {Link(""), "This link holds no stat change, so nothing was applied"},
        {Link("0:"), damaged},
        {Link("0:1,"), damaged},
        {Link("0:1,,2:3"), damaged},
        {Link("128:1"), damaged},
        {Link("-1:1"), damaged},
        {Link("+1:1"), damaged},
        {Link("5:1,4:2"), damaged},
        {Link("5:1,5:2"), "This link changes Wrestler 1 Speed twice, so nothing was applied"},
        {Link("1:100"), "This link sets Wrestler 1 Punch to 100, outside its range of 0 to 99, so nothing was applied"},
        {Link("0:256"), "This link sets Wrestler 1 HP to 256, outside its range of 0 to 255, so nothing was applied"},
        {Link("0:99999999999999999999"), damaged},
        {"zembrit1.99999999999999999999999.00000000.0:1", damaged},
        {"zembrit1.262160.4A23.0:1", damaged},
        {"zembrit1.262160.4A234EC2Z.0:1", damaged},
        {"zembrit1.70000000000.4A234EC2.0:1", damaged},
        {Link("0:1" + std::string(5000, ' ')), "This link is longer than 4096 characters, far more than one ROM's changes take, so nothing was applied"},
    };
    for (const auto& [text, says] : cases) {
        try {
            ReadSharedLink(text);
            // A failure recorded here does not end the test, so the remaining rows still run.
            // Cutting the text to 80 characters keeps the row with 5000 blanks readable in the
            // output.
            ADD_FAILURE() << "accepted: " << text.substr(0, 80);
        } catch (const ELinkError& error) {
            EXPECT_EQ(error.Message().English(), says) << text.substr(0, 80);
        }
    }
}

}  // namespace

namespace {

// A randomized roster goes as its seed where that is shorter, and opened on
// the same base gives the same records; once edited further, as changes; a
// seed link that no randomization would take is refused whole.
TEST(SharedLink, ARandomizedRosterGoesAsItsSeedWhereThatIsShorter) {
    const roster::TStatsTable base = roster::RecordsIn(Base);
    const share::TSharedSeed seed{"4417", "mode=balance;bounds=HP:80-200;tolerance=10"};
    const roster::TStatsTable randomized =
        roster::RandomizeStats(base, seed.seed, roster::ParseRandomOptions(seed.options)).stats;
    const std::string text = share::SharedLinkText(Base, randomized, seed);
    // The seed travels as the hex of its characters, so "4417" becomes 34 34 31 37, and the
    // options follow as plain text.
    EXPECT_EQ(text, Link("seed.34343137.mode=balance;bounds=HP:80-200;tolerance=10"));
    EXPECT_LT(text.size(), share::SharedLinkText(Base, randomized).size());
    const share::TSharedStats shared = ReadSharedLink(text);
    EXPECT_EQ(share::WithSharedStats(shared, base), randomized);

    roster::TStatsTable further = randomized;
    // One flipped bit is enough: the seed no longer yields these records, so passing it must make
    // no difference to the text.
    further[0] ^= 1;
    EXPECT_EQ(share::SharedLinkText(Base, further, seed), share::SharedLinkText(Base, further));
    // One change is shorter as a change.
    roster::TStatsTable one = base;
    one[0] = 7;
    EXPECT_EQ(share::SharedLinkText(Base, one, share::TSharedSeed{"x", ""}), Link("0:7"));

    // In order: no seed at all, half a hex pair, letters that are not hex, an unknown mode, a seed
    // holding a line feed, and no dot after the seed.
    for (const std::string bad : {"seed.", "seed.3.", "seed.zz.", "seed.3434.mode=wild", "seed.0a.", "seed.3434"}) {
        EXPECT_THROW(static_cast<void>(ReadSharedLink(Link(bad))), ELinkError) << bad;
    }
}

}  // namespace
