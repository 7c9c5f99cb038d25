#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "patch/patch_format.h"
#include "patch/bps.h"
#include "patch/crc32.h"
#include "tests/support/error_message.h"
#include "patch/ips.h"

namespace {

using testing_support::ErrorMessageOf;

using patch::TBytes;

TBytes Pattern(std::size_t size, std::uint8_t seed) {
    TBytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>((i * 31 + (i >> 9) + seed) & 0xFF);
    }
    return bytes;
}


TEST(PatchChecksums, Crc32MatchesThePublishedCheckValue) {
    const std::string check = "123456789";
    EXPECT_EQ(patch::Crc32(std::span(reinterpret_cast<const std::uint8_t*>(check.data()), check.size())),
              0xCBF43926u);
    EXPECT_EQ(patch::Crc32({}), 0u);
}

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
        patch::AppendBpsNumber(encoded, c.value);
        EXPECT_EQ(encoded, c.bytes);
        std::size_t at = 0;
        EXPECT_EQ(patch::ReadBpsNumber(encoded, at), c.value);
        EXPECT_EQ(at, encoded.size());
    }
    for (std::uint64_t value : {std::uint64_t{1} << 40, ~std::uint64_t{0} >> 8}) {
        TBytes encoded;
        patch::AppendBpsNumber(encoded, value);
        std::size_t at = 0;
        EXPECT_EQ(patch::ReadBpsNumber(encoded, at), value);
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

const TRoundTrip LengthChangingCases[] = {
    {"a longer result", 0x40010, 0x40020, {5}},
    {"a shorter result", 0x40010, 0x30010, {0x10AF9}},
    {"an empty result", 0x40010, 0, {}},
    {"from nothing", 0, 0x100, {}},
};

TEST(PatchRoundTrip, IpsReproducesTheEditedFile) {
    std::vector<TRoundTrip> cases(std::begin(SameLengthCases), std::end(SameLengthCases));
    cases.insert(cases.end(), std::begin(LengthChangingCases), std::end(LengthChangingCases));
    for (const TRoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        const TBytes original = Pattern(c.originalSize, 1);
        const TBytes edited = Edit(original, c);
        const TBytes patch = patch::CreateIps(original, edited);
        EXPECT_EQ(patch::ApplyIps(patch, original), edited);
        // No record may start where its offset would read as "EOF". The
        // records end before the marker and, for a shorter result, the length.
        const std::size_t recordsEnd = patch.size() - 3 - (edited.size() < original.size() ? 3 : 0);
        for (std::size_t at = 5; at < recordsEnd;) {
            const std::size_t offset = patch[at] << 16 | patch[at + 1] << 8 | patch[at + 2];
            const std::size_t size = patch[at + 3] << 8 | patch[at + 4];
            ASSERT_NE(offset, patch::IpsEofOffset);
            at += 5 + (size > 0 ? size : 3);  // a run: its length and its byte
        }
    }
}

TEST(PatchRoundTrip, BpsReproducesTheEditedFile) {
    std::vector<TRoundTrip> cases(std::begin(SameLengthCases), std::end(SameLengthCases));
    cases.insert(cases.end(), std::begin(LengthChangingCases), std::end(LengthChangingCases));
    for (const TRoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        const TBytes original = Pattern(c.originalSize, 2);
        const TBytes edited = Edit(original, c);
        const TBytes patch = patch::CreateBps(original, edited);
        EXPECT_EQ(patch::ApplyBps(patch, original), edited);
        if (c.originalSize == c.editedSize && c.longRun == 0) {
            EXPECT_LT(patch.size(), 64u + 16 * c.changedOffsets.size()) << "nearby bytes should be read from the source";
        }
    }
}

TEST(PatchSize, IpsWritesLongRunsOfOneByteAsRunLengthRecords) {
    const struct {
        const char* name;
        std::size_t size;
        std::vector<std::size_t> runsAt;  // 16 KiB of one byte from each
        std::size_t bound;
    } cases[] = {
        {"three runs in 1 MiB", 1 << 20, {0x1000, 0x40000, 0xF0000}, 100},
        {"a run over 0x454F46, where no record may start", 0x500000, {0x454F46 - 0x2000}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TBytes original = Pattern(c.size, 6);
        TBytes edited = original;
        for (const std::size_t at : c.runsAt) {
            std::fill_n(edited.begin() + static_cast<std::ptrdiff_t>(at), 0x4000, static_cast<std::uint8_t>(at >> 12));
        }
        const TBytes patch = patch::CreateIps(original, edited);
        EXPECT_EQ(patch::ApplyIps(patch, original), edited);
        EXPECT_LT(patch.size(), c.bound);
    }
}

TBytes Random(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    TBytes bytes(size);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(generator());
    return bytes;
}

TBytes Concatenated(std::initializer_list<std::span<const std::uint8_t>> parts) {
    TBytes bytes;
    for (const auto part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// Random data around the changes, so that only a real match can shorten a patch.
TEST(PatchSize, BpsFindsDataThatMovedOrRepeats) {
    constexpr std::size_t Size = 1 << 20;
    const TBytes source = Random(Size, 7);
    const std::span<const std::uint8_t> all(source);
    const TBytes inserted = Random(4096, 8);
    TBytes runs = source;
    for (const std::size_t at : {0x1000u, 0x40000u, 0xF0000u}) {
        std::fill_n(runs.begin() + static_cast<std::ptrdiff_t>(at), 0x4000, static_cast<std::uint8_t>(at >> 12));
    }
    const struct {
        const char* name;
        TBytes original;
        TBytes edited;
        std::size_t bound;
    } cases[] = {
        {"4 KiB inserted", source, Concatenated({all.first(Size / 2), inserted, all.subspan(Size / 2)}), 4096 + 100},
        {"64 KiB deleted", source, Concatenated({all.first(Size / 2), all.subspan(Size / 2 + 0x10000)}), 100},
        {"a block moved", source,
         Concatenated({all.first(0x10000), all.subspan(0x20000, 0x80000), all.subspan(0x10000, 0x10000),
                       all.subspan(0xA0000)}),
         100},
        {"three 16 KiB runs of one byte", source, runs, 100},
        {"unrelated files", Random(Size / 4, 9), Random(Size / 4, 10), Size / 4 + Size / 4000 + 100},
        {"from nothing", {}, inserted, 4096 + 100},
        {"to nothing", source, {}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TBytes patch = patch::CreateBps(c.original, c.edited);
        EXPECT_EQ(patch::ApplyBps(patch, c.original), c.edited);
        EXPECT_LT(patch.size(), c.bound);
    }
}

TEST(PatchRefusals, IpsRefusesWhatItCannotDescribe) {
    const TBytes original = Pattern(0x1000010, 3);
    TBytes edited = original;
    edited[0x1000005] ^= 1;
    EXPECT_EQ(ErrorMessageOf<patch::EPatchError>([&] { patch::CreateIps(original, edited); }),
              "IPS cannot address changes beyond offset 0xFFFFFF");
    edited.push_back(0);  // growing past 16 MiB is the same fault
    EXPECT_EQ(ErrorMessageOf<patch::EPatchError>([&] { patch::CreateIps(original, edited); }),
              "IPS cannot address changes beyond offset 0xFFFFFF");
    const TBytes shorter(original.begin(), original.end() - 8);
    EXPECT_EQ(ErrorMessageOf<patch::EPatchError>([&] { patch::CreateIps(original, shorter); }),
              "IPS cannot cut a file to a length above 16 MiB (16777224 bytes)");
}

TEST(PatchRefusals, CutShortPatchesAreRefused) {
    const TBytes original = Pattern(0x40010, 4);
    TBytes edited = original;
    edited[0x10AF9] ^= 0xFF;
    edited[0x20000] ^= 0xFF;
    const TBytes ips = patch::CreateIps(original, edited);
    const TBytes bps = patch::CreateBps(original, edited);
    for (std::size_t length = 0; length < ips.size(); ++length) {
        SCOPED_TRACE("IPS cut to " + std::to_string(length));
        EXPECT_NE(ErrorMessageOf<patch::EPatchError>([&] { patch::ApplyIps(std::span(ips).first(length), original); }), "");
    }
    for (std::size_t length = 0; length < bps.size(); ++length) {
        SCOPED_TRACE("BPS cut to " + std::to_string(length));
        EXPECT_NE(ErrorMessageOf<patch::EPatchError>([&] { patch::ApplyBps(std::span(bps).first(length), original); }), "");
    }
}

TEST(PatchRefusals, BpsRefusesAnotherRomAndACorruptPatch) {
    const TBytes original = Pattern(0x40010, 5);
    TBytes edited = original;
    edited[0x10AF9] = 0;
    const TBytes patch = patch::CreateBps(original, edited);

    TBytes otherRom = original;
    otherRom[0] ^= 1;
    EXPECT_NE(ErrorMessageOf<patch::EPatchError>([&] { patch::ApplyBps(patch, otherRom); }).find("made for another ROM"),
              std::string::npos);

    TBytes corrupt = patch;
    corrupt[patch.size() / 2] ^= 0x10;
    EXPECT_NE(ErrorMessageOf<patch::EPatchError>([&] { patch::ApplyBps(corrupt, original); }).find("corrupt"), std::string::npos);
}

// IPS records by hand: offset (3 bytes), size (2), data; or size 0, a run
// length (2) and the byte to repeat.
void IpsRecord(TBytes& patch, std::uint32_t offset, const std::string& data) {
    patch.insert(patch.end(), {std::uint8_t(offset >> 16), std::uint8_t(offset >> 8), std::uint8_t(offset),
                               std::uint8_t(data.size() >> 8), std::uint8_t(data.size())});
    patch.insert(patch.end(), data.begin(), data.end());
}
void IpsRun(TBytes& patch, std::uint32_t offset, std::uint16_t length, char value) {
    patch.insert(patch.end(), {std::uint8_t(offset >> 16), std::uint8_t(offset >> 8), std::uint8_t(offset), 0, 0,
                               std::uint8_t(length >> 8), std::uint8_t(length), std::uint8_t(value)});
}
TBytes Bytes(const std::string& text) { return TBytes(text.begin(), text.end()); }

TEST(PatchDecoding, IpsRunsGrowthAndTruncation) {
    const TBytes rom = Bytes("ABCDEFGH");
    const struct {
        const char* name;
        std::function<void(TBytes&)> records;
        std::string tail;  // after the records: "EOF", maybe a length
        std::string result;
        std::string refusal;
    } cases[] = {
        {"a run-length record", [](TBytes& p) { IpsRun(p, 2, 3, 'z'); }, "EOF", "ABzzzFGH", ""},
        {"a record that grows the file", [](TBytes& p) { IpsRecord(p, 6, "wxyz"); }, "EOF", "ABCDEFwxyz", ""},
        {"a run past a gap", [](TBytes& p) { IpsRun(p, 10, 2, 'q'); }, "EOF", std::string("ABCDEFGH\0\0qq", 12), ""},
        {"truncation after the end marker", [](TBytes& p) { IpsRecord(p, 0, "a"); }, std::string("EOF\0\0\5", 6), "aBCDE", ""},
        {"a truncation length beyond the end", [](TBytes&) {}, std::string("EOF\0\0\x20", 6), "ABCDEFGH", ""},
        {"data after the end marker", [](TBytes&) {}, "EOFx", "", "the IPS patch has data after its end marker"},
        {"a run cut short", [](TBytes& p) { IpsRun(p, 2, 3, 'z'); p.pop_back(); }, "", "", "the IPS patch is cut short"},
        {"no end marker", [](TBytes& p) { IpsRecord(p, 1, "b"); }, "", "", "the IPS patch is cut short"},
        {"a run of length 0, which would only lengthen the file", [](TBytes& p) { IpsRun(p, 0x1FFFF, 0, 0); }, "EOF", "",
         "the IPS patch is broken: a run record of length 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TBytes patch = Bytes("PATCH");
        c.records(patch);
        patch.insert(patch.end(), c.tail.begin(), c.tail.end());
        if (c.refusal.empty()) {
            EXPECT_EQ(patch::ApplyIps(patch, rom), Bytes(c.result));
        } else {
            EXPECT_EQ(ErrorMessageOf<patch::EPatchError>([&] { patch::ApplyIps(patch, rom); }), c.refusal);
        }
    }
}

// A BPS action as the decoder reads it; copies move their cursor by offset.
struct TBpsAction {
    std::uint64_t kind;  // 0 source-read, 1 target-read, 2 source-copy, 3 target-copy
    std::uint64_t length;
    std::int64_t offset = 0;
    std::string data = {};
};

// A patch whose three checksums are right, so the decoder itself is what
// accepts or refuses it: source's CRC, result's CRC and its own.
TBytes BpsPatch(const TBytes& source, std::uint64_t targetSize, const std::vector<TBpsAction>& actions,
                const TBytes& result, std::uint64_t metadataSize = 0) {
    TBytes patch = Bytes("BPS1");
    patch::AppendBpsNumber(patch, source.size());
    patch::AppendBpsNumber(patch, targetSize);
    patch::AppendBpsNumber(patch, metadataSize);
    for (const TBpsAction& action : actions) {
        patch::AppendBpsNumber(patch, (action.length - 1) << 2 | action.kind);
        if (action.kind >= 2) {
            const std::uint64_t magnitude = static_cast<std::uint64_t>(action.offset < 0 ? -action.offset : action.offset);
            patch::AppendBpsNumber(patch, magnitude << 1 | (action.offset < 0 ? 1 : 0));
        }
        patch.insert(patch.end(), action.data.begin(), action.data.end());
    }
    for (const std::uint32_t crc : {patch::Crc32(source), patch::Crc32(result)}) {
        for (int i = 0; i < 4; ++i) patch.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    }
    const std::uint32_t own = patch::Crc32(patch);
    for (int i = 0; i < 4; ++i) patch.push_back(static_cast<std::uint8_t>(own >> (8 * i)));
    return patch;
}

TEST(PatchDecoding, BpsCopiesAndTheBoundsBehindAValidChecksum) {
    const TBytes source = Bytes("ABCDEFGHIJ");
    const std::string corrupt = "the BPS patch is corrupt";
    const struct {
        const char* name;
        std::uint64_t targetSize;
        std::vector<TBpsAction> actions;
        std::string result;
        std::string refusal;
    } cases[] = {
        {"source-copies forward and back", 5, {{2, 3, 5}, {2, 2, -8}}, "FGHAB", ""},
        {"a target-copy that overlaps what it writes", 8, {{1, 2, 0, "xy"}, {3, 6, 0}}, "xyxyxyxy", ""},
        {"a source-read then a target-copy", 6, {{0, 4}, {3, 2, 2}}, "ABCDCD", ""},
        {"a source-copy before the start", 3, {{2, 3, -1}}, "", corrupt},
        {"a source-copy past the end", 3, {{2, 3, 9}}, "", corrupt},
        // Results as a decoder that wrapped these distances would make them.
        {"a source-copy 2^62 + 5 ahead", 3, {{2, 3, (std::int64_t{1} << 62) + 5}}, "FGH", corrupt},
        {"a target-copy 2^62 back", 6, {{1, 3, 0, "xyz"}, {3, 3, -(std::int64_t{1} << 62)}}, "xyzxyz", corrupt},
        {"a target-copy of bytes not yet written", 2, {{1, 1, 0, "x"}, {3, 1, 1}}, "", corrupt},
        {"a target-copy before the start", 2, {{1, 1, 0, "x"}, {3, 1, -1}}, "", corrupt},
        {"an action longer than the target", 2, {{1, 3, 0, "xyz"}}, "", corrupt},
        {"a source-read beyond the source", 12, {{0, 12}}, "", corrupt},
        {"a target-read longer than the patch", 5, {{1, 5, 0, "xy"}}, "", "the BPS patch is cut short"},
        {"a result shorter than declared", 5, {{0, 3}}, "",
         "the BPS patch is corrupt (its result does not match its target CRC32)"},
        {"a declared result far too large", std::uint64_t{65} << 20, {{0, 3}}, "",
         "the BPS patch declares an impossibly large result"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TBytes patch = BpsPatch(source, c.targetSize, c.actions, Bytes(c.result));
        if (c.refusal.empty()) {
            EXPECT_EQ(patch::ApplyBps(patch, source), Bytes(c.result));
        } else {
            EXPECT_EQ(ErrorMessageOf<patch::EPatchError>([&] { patch::ApplyBps(patch, source); }), c.refusal);
        }
    }
    EXPECT_EQ(ErrorMessageOf<patch::EPatchError>([&] { patch::ApplyBps(BpsPatch(source, 1, {}, {}, 100), source); }),
              "the BPS patch is cut short");
}

}  // namespace

// The names every front end gives the formats, in any case, and no other.
TEST(PatchFormatNames, EachNameStandsForItsFormatInAnyCase) {
    EXPECT_EQ(patch::PatchFormatNamed("ips"), patch::TPatchFormat::Ips);
    EXPECT_EQ(patch::PatchFormatNamed("BPS"), patch::TPatchFormat::Bps);
    EXPECT_EQ(patch::PatchFormatNamed("ups"), std::nullopt);
    EXPECT_EQ(patch::PatchFormatNamed("ips "), std::nullopt);
    EXPECT_EQ(patch::PatchFormatName(patch::TPatchFormat::Bps), "bps");
}
