/*
 * Makes IPS and BPS patches from a generated file and an edited copy, applies them, and expects
 * the edited copy back byte for byte. Pattern builds the original and Edit derives the other file
 * from a TRoundTrip case; both formats share the cases that keep the length. The remaining tests
 * pin the checksum and number coding on their own, and require EPatchError for edits a format
 * cannot express and for patches that are cut, altered or applied to another file.
 */
#include <gtest/gtest.h>

#include <string>

#include "bps.h"
#include "crc32.h"
#include "error_message.h"
#include "ips.h"

namespace {

using testing_support::ErrorMessageOf;

using rompatch::TBytes;

// The i >> 9 term keeps the 256-byte cycle of i * 31 from repeating unchanged: byte 0 is the seed,
// byte 512 the seed plus 1. Data copied from a wrong offset is therefore likely to show.
TBytes Pattern(std::size_t size, std::uint8_t seed) {
    TBytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>((i * 31 + (i >> 9) + seed) & 0xFF);
    }
    return bytes;
}


TEST(PatchChecksums, Crc32MatchesThePublishedCheckValue) {
    const std::string check = "123456789";
    EXPECT_EQ(rompatch::Crc32(std::span(reinterpret_cast<const std::uint8_t*>(check.data()), check.size())),
              0xCBF43926u);
    EXPECT_EQ(rompatch::Crc32({}), 0u);
}

// Each byte carries seven bits, lowest first, and 0x80 marks the last. Every further byte also
// adds its place value, so no number has two spellings: {0x7F, 0xFF} is 127 + 128 + 127 * 128 =
// 16511, and 16512 needs a third byte.
TEST(PatchChecksums, BpsNumbersHaveOneEncodingEach) {
    const struct {
        std::uint64_t value;
        TBytes bytes;
    } cases[] = {
        {0, {0x80}},          {1, {0x81}},          {127, {0xFF}},
        {128, {0x00, 0x80}},  {129, {0x01, 0x80}},  {16511, {0x7F, 0xFF}},
        {16512, {0x00, 0x00, 0x80}},                {0x10BE9, {0x69, 0x16, 0x83}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TBytes encoded;
        rompatch::AppendBpsNumber(encoded, c.value);
        EXPECT_EQ(encoded, c.bytes);
        std::size_t at = 0;
        EXPECT_EQ(rompatch::ReadBpsNumber(encoded, at), c.value);
        // The reader must stop just past the number, since the next field of a patch starts there.
        EXPECT_EQ(at, encoded.size());
    }
    for (std::uint64_t value : {std::uint64_t{1} << 40, ~std::uint64_t{0} >> 8}) {
        TBytes encoded;
        rompatch::AppendBpsNumber(encoded, value);
        std::size_t at = 0;
        EXPECT_EQ(rompatch::ReadBpsNumber(encoded, at), value);
    }
}

struct TRoundTrip {
    const char* name;
    std::size_t originalSize;
    std::size_t editedSize;
    std::vector<std::size_t> changedOffsets;
    std::size_t longRunAt = 0;  // with longRun > 0: that many changed bytes from here
    std::size_t longRun = 0;
};

// Growing pads with 0x77 and shrinking cuts the tail. Inverting a byte or XORing it with 0x5A
// always changes it, so each listed offset really differs; one listed twice would be restored.
// Offsets are not checked and must lie below editedSize.
TBytes Edit(const TBytes& original, const TRoundTrip& c) {
    TBytes edited = original;
    edited.resize(c.editedSize, 0x77);
    for (std::size_t at : c.changedOffsets) {
        edited[at] = static_cast<std::uint8_t>(~edited[at]);
    }
    for (std::size_t i = 0; i < c.longRun; ++i) {
        edited[c.longRunAt + i] ^= 0x5A;
    }
    return edited;
}

// 0x454F46 is "EOF" in ASCII, the mark that ends an IPS patch, so a record starting at that offset
// would be mistaken for the end. A record holds at most 0xFFFF bytes: the last long run starts
// exactly that far before the offset, so a plain split would put its second record there.
const TRoundTrip SameLengthCases[] = {
    {"a stat byte", 0x40010, 0x40010, {0x10AF9}},
    {"the header", 0x40010, 0x40010, {3, 6}},
    {"the first byte", 0x40010, 0x40010, {0}},
    {"the last byte", 0x40010, 0x40010, {0x4000F}},
    {"a change at 0x454F46", 0x500000, 0x500000, {0x454F46}},
    {"changes around 0x454F46", 0x500000, 0x500000, {0x454F40, 0x454F46, 0x454F4A}},
    {"nearby changes", 0x40010, 0x40010, {100, 102, 105, 111, 0x10AF9, 0x10B09}},
    {"a run longer than one record", 0x40010, 0x40010, {}, 0x100, 0x1A000},
    {"a long run reaching 0x454F46", 0x500000, 0x500000, {}, 0x454F46 - 0xFFFF, 0x20000},
    {"nothing", 0x40010, 0x40010, {}},
};

TEST(PatchRoundTrip, IpsReproducesTheEditedFile) {
    for (const TRoundTrip& c : SameLengthCases) {
        SCOPED_TRACE(c.name);
        const TBytes original = Pattern(c.originalSize, 1);
        const TBytes edited = Edit(original, c);
        const TBytes patch = rompatch::CreateIps(original, edited);
        // The walk starts after the five bytes of "PATCH" and stops before the three of "EOF". It
        // counts on records that carry their data in full, as a run-length record has size 0 and
        // three more bytes.
        EXPECT_EQ(rompatch::ApplyIps(patch, original), edited);
        // No record may start where its offset would read as "EOF".
        for (std::size_t at = 5; at < patch.size() - 3;) {
            const std::size_t offset = patch[at] << 16 | patch[at + 1] << 8 | patch[at + 2];
            const std::size_t size = patch[at + 3] << 8 | patch[at + 4];
            ASSERT_NE(offset, rompatch::IpsEofOffset);
            at += 5 + size;
        }
    }
}

TEST(PatchRoundTrip, BpsReproducesTheEditedFile) {
    std::vector<TRoundTrip> cases(std::begin(SameLengthCases), std::end(SameLengthCases));
    // These two are kept out of the shared list because CreateIps refuses files of different
    // lengths.
    cases.push_back({"a longer result", 0x40010, 0x40020, {5}});
    cases.push_back({"a shorter result", 0x40010, 0x30010, {0x10AF9}});
    for (const TRoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        const TBytes original = Pattern(c.originalSize, 2);
        const TBytes edited = Edit(original, c);
        const TBytes patch = rompatch::CreateBps(original, edited);
        EXPECT_EQ(rompatch::ApplyBps(patch, original), edited);
        // Six nearby changes must fit in under 64 + 16 * 6 = 160 bytes, though the file has
        // 262160. A long run is left out because its new bytes have to be stored in the patch.
        if (c.originalSize == c.editedSize && c.longRun == 0) {
            EXPECT_LT(patch.size(), 64u + 16 * c.changedOffsets.size()) << "nearby bytes should be read from the source";
        }
    }
}

TEST(PatchRefusals, IpsRefusesWhatItCannotDescribe) {
    const TBytes original = Pattern(0x1000010, 3);
    TBytes edited = original;
    edited[0x1000005] ^= 1;
    EXPECT_EQ(ErrorMessageOf<rompatch::EPatchError>([&] { rompatch::CreateIps(original, edited); }),
              "IPS cannot address changes beyond offset 0xFFFFFF");
    // The change beyond 0xFFFFFF is still there, so this message also shows that the lengths are
    // compared first.
    edited.push_back(0);
    EXPECT_EQ(ErrorMessageOf<rompatch::EPatchError>([&] { rompatch::CreateIps(original, edited); }),
              "IPS needs both files to have the same length (16777232 and 16777233 bytes)");
}

TEST(PatchRefusals, CutShortPatchesAreRefused) {
    const TBytes original = Pattern(0x40010, 4);
    TBytes edited = original;
    edited[0x10AF9] ^= 0xFF;
    edited[0x20000] ^= 0xFF;
    const TBytes ips = rompatch::CreateIps(original, edited);
    const TBytes bps = rompatch::CreateBps(original, edited);
    // Cuts between two records matter too: what remains is well formed except for the missing end
    // mark. An empty message counts as no refusal.
    for (std::size_t length = 0; length < ips.size(); ++length) {
        SCOPED_TRACE("IPS cut to " + std::to_string(length));
        EXPECT_NE(ErrorMessageOf<rompatch::EPatchError>([&] { rompatch::ApplyIps(std::span(ips).first(length), original); }), "");
    }
    for (std::size_t length = 0; length < bps.size(); ++length) {
        SCOPED_TRACE("BPS cut to " + std::to_string(length));
        EXPECT_NE(ErrorMessageOf<rompatch::EPatchError>([&] { rompatch::ApplyBps(std::span(bps).first(length), original); }), "");
    }
}

TEST(PatchRefusals, BpsRefusesAnotherRomAndACorruptPatch) {
    const TBytes original = Pattern(0x40010, 5);
    TBytes edited = original;
    // The pattern holds 177 here, so writing 0 is a real change.
    edited[0x10AF9] = 0;
    const TBytes patch = rompatch::CreateBps(original, edited);

    // The length stays the same, so only the contents can give the wrong ROM away.
    TBytes otherRom = original;
    otherRom[0] ^= 1;
    EXPECT_NE(ErrorMessageOf<rompatch::EPatchError>([&] { rompatch::ApplyBps(patch, otherRom); }).find("made for another ROM"),
              std::string::npos);

    TBytes corrupt = patch;
    corrupt[patch.size() / 2] ^= 0x10;
    EXPECT_NE(ErrorMessageOf<rompatch::EPatchError>([&] { rompatch::ApplyBps(corrupt, original); }).find("corrupt"), std::string::npos);
}

}  // namespace
