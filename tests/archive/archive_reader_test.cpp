/*
 * Checks the archive reader against ZIP and gzip data built in memory by the test support code.
 * Sound archives must give back the bytes that went in. Damaged, unusual or oversized ones must
 * throw EArchiveError with the exact text expected here, whether the directory or an entry's data
 * gives them away. A ZIP is read in two steps: ZipEntries lists the files, then ZipEntryBytes
 * inflates one of them under a size limit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "archive/archive_reader.h"
#include "tests/support/error_message.h"
#include "tests/support/synthetic_rom.h"
#include "tests/support/zip_maker.h"

namespace {

using archive::TBytes;
using testing_support::Entry;
using testing_support::ErrorMessageOf;
using testing_support::MakeZip;
using testing_support::RawDeflate;
using testing_support::TMadeEntry;

const TBytes Rom = testing_support::RomWithStats(testing_support::TypicalRomSize, testing_support::InRangeStats());
// 64 MiB, far above the size of any entry made here, so a refusal under this limit has another
// cause; the tests of the limit itself pass 1 MiB.
constexpr std::size_t Limit = 64u << 20;

// Stored and deflated, with a folder beside: each file's bytes as they went in.
TEST(ArchiveReader, AZipsFilesComeOutAsTheyWentIn) {
    const TBytes notes{'h', 'i'};
    const TBytes zip = MakeZip({Entry("roms/", {}, false), Entry("roms/game.nes", Rom), Entry("readme.txt", notes, false)});
    EXPECT_EQ(archive::ArchiveKindOf(zip), archive::TArchiveKind::Zip);
    const std::vector<archive::TZipEntry> entries = archive::ZipEntries(zip);
    // Three entries went in, but the folder is not listed, so the ROM is entries[0] and the readme
    // entries[1].
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "roms/game.nes");
    EXPECT_EQ(archive::ZipEntryBytes(zip, entries[0], Limit), Rom);
    EXPECT_EQ(archive::ZipEntryBytes(zip, entries[1], Limit), notes);
}

TEST(ArchiveReader, AGzippedFileComesOutAsItWentIn) {
    const TBytes gz = testing_support::Gzipped(Rom);
    EXPECT_EQ(archive::ArchiveKindOf(gz), archive::TArchiveKind::Gzip);
    EXPECT_EQ(archive::Gunzip(gz, Limit), Rom);
    // Two members, or anything after the end, is not one file.
    TBytes twice = gz;
    // The gzip format allows several members in a row, and many tools join their contents; this
    // reader has to refuse them.
    twice.insert(twice.end(), gz.begin(), gz.end());
    EXPECT_EQ(ErrorMessageOf<archive::EArchiveError>([&] { archive::Gunzip(twice, Limit); }),
              "the gzip file holds more than one file, or bytes after its end");
    // Half of the data keeps the gzip header whole, so the refusal comes from the compressed
    // stream ending early.
    EXPECT_EQ(ErrorMessageOf<archive::EArchiveError>([&] { archive::Gunzip(std::span(gz).first(gz.size() / 2), Limit); }),
              "the compressed data is cut short");
    EXPECT_EQ(archive::ArchiveKindOf(Rom), archive::TArchiveKind::None);
}

// Every archive an attacker could make of the format, each refused with
// its reason before or while its entry is read.
TEST(ArchiveReader, HostileArchivesAreRefusedWhole) {
    std::vector<TMadeEntry> many;
    // One entry more than the 1000 the message allows; each is a single stored byte, which keeps
    // the archive small.
    for (int i = 0; i < 1001; ++i) many.push_back(Entry("f" + std::to_string(i), {1}, false));
    const struct {
        // The lambdas in the cases change the finished archive, with end as the offset of the
        // end-of-directory record. In that record byte 4 starts this disk's number and bytes 16 to
        // 19 hold the directory's offset, lowest byte first. Four 0xff bytes there are the ZIP64
        // mark, while 0x7f in byte 19 alone puts the directory almost 2 GiB in. The flag 0x0001 on
        // an entry is ZIP's encryption bit.
        const char* what;
        TBytes zip;
        std::string refusal;
    } cases[] = {
        {"encrypted", MakeZip({Entry("game.nes", Rom, true, 0x0001)}), "the ZIP archive is encrypted; unpack it with the password first"},
        {"split over disks", MakeZip({Entry("game.nes", Rom)}, [](TBytes& zip, std::size_t end) { zip[end + 4] = 1; }),
         "the ZIP archive is split over several files; join it into one first"},
        {"ZIP64", MakeZip({Entry("game.nes", Rom)}, [](TBytes& zip, std::size_t end) { std::fill_n(zip.begin() + end + 16, 4, 0xff); }),
         "the ZIP archive is a ZIP64 one, which no ROM needs"},
        {"a name that climbs out", MakeZip({Entry("../game.nes", Rom)}),
         "the ZIP archive holds an entry whose path climbs out of its folder (\"..\")"},
        {"a name deeper that climbs out", MakeZip({Entry("a/../../game.nes", Rom)}),
         "the ZIP archive holds an entry whose path climbs out of its folder (\"..\")"},
        {"an absolute name", MakeZip({Entry("/etc/game.nes", Rom)}), "the ZIP archive holds an entry with an absolute path"},
        {"a drive's name", MakeZip({Entry("C:\\game.nes", Rom)}), "the ZIP archive holds an entry with an absolute path"},
        {"control characters", MakeZip({Entry("game\x1b[2J.nes", Rom)}),
         "the ZIP archive holds an entry whose name has control characters"},
        {"a name that is no text", MakeZip({Entry("game\xff.nes", Rom)}), "the ZIP archive holds an entry whose name is empty or not text"},
        {"thousands of entries", MakeZip(many), "the ZIP archive holds more than 1000 entries"},
        {"cut short", [] { TBytes zip = MakeZip({Entry("game.nes", Rom)}); zip.resize(zip.size() / 2); return zip; }(),
         "the ZIP archive is cut short or damaged: it has no directory"},
        {"a directory past the end", MakeZip({Entry("game.nes", Rom)}, [](TBytes& zip, std::size_t end) { zip[end + 19] = 0x7f; }),
         "the ZIP archive is cut short or damaged: its directory lies past its end"},
        {"entries that overlap",
         MakeZip({Entry("a.nes", Rom), Entry("b.nes", Rom)}, [](TBytes& zip, std::size_t end) {
             // The second entry's directory record points at the first's data.
             const std::size_t second = (zip[end + 16] | zip[end + 17] << 8 | zip[end + 18] << 16) + 46 + 5;
             // A directory record has 46 fixed bytes, then the name, here the 5 of a.nes, so the
             // second record starts 51 bytes after the first. Its bytes 42 to 45 hold the offset
             // of the entry's local header; zero leads to the first entry.
             std::fill_n(zip.begin() + static_cast<std::ptrdiff_t>(second) + 42, 4, 0);
         }),
         "the ZIP archive's entries overlap, as only a made-up archive's do"},
        {"a method other than deflate",
         MakeZip({Entry("game.nes", Rom)}, [](TBytes& zip, std::size_t end) {
             // The three lower bytes of the offset are enough for an archive below 16 MiB.
             const std::size_t directory = zip[end + 16] | zip[end + 17] << 8 | zip[end + 18] << 16;
             zip[directory + 10] = 14;  // the directory's method: PPMd
         }),
         "the ZIP archive holds game.nes packed by a method other than deflate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Listing and reading both run inside the lambda, since some archives are refused by their
        // directory and others only when an entry is read.
        const std::string refused = ErrorMessageOf<archive::EArchiveError>([&] {
            for (const archive::TZipEntry& entry : archive::ZipEntries(c.zip)) archive::ZipEntryBytes(c.zip, entry, Limit);
        });
        EXPECT_EQ(refused, c.refusal);
    }
}

// An entry larger than it says, and one larger than the limit: nothing
// inflates past either.
TEST(ArchiveReader, NothingInflatesPastWhatItDeclaresOrTheLimit) {
    const TBytes zeros(8u << 20, 0);
    // The directory declares 1000 bytes for data that inflates to 8 MiB. Limit is 64 MiB, so the
    // declared size is what has to stop it.
    const TBytes liar = MakeZip({Entry("bomb.nes", zeros, true, 0, 1000)});
    const std::vector<archive::TZipEntry> entries = archive::ZipEntries(liar);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(ErrorMessageOf<archive::EArchiveError>([&] { archive::ZipEntryBytes(liar, entries[0], Limit); }),
              "bomb.nes in the ZIP archive inflates to more than its directory says");
    const TBytes honest = MakeZip({Entry("big.nes", zeros)});
    // This one declares its 8 MiB truthfully, so the 1 MiB limit has to refuse it; the message
    // takes its figure from the limit passed in.
    EXPECT_EQ(ErrorMessageOf<archive::EArchiveError>([&] { archive::ZipEntryBytes(honest, archive::ZipEntries(honest)[0], 1u << 20); }),
              "big.nes is larger than the 1 MiB a ROM or a patch may hold");
    // Raw deflate data has no gzip header, so it counts as damaged before its size matters.
    EXPECT_EQ(ErrorMessageOf<archive::EArchiveError>([&] { archive::Gunzip(RawDeflate(zeros), 1u << 20); }),
              "the compressed data is damaged");
    // A gzip bomb: 8 MiB of zeros in a few kilobytes, against a 1 MiB limit.
    const TBytes gz = testing_support::Gzipped(zeros);
    EXPECT_EQ(ErrorMessageOf<archive::EArchiveError>([&] { archive::Gunzip(gz, 1u << 20); }),
              "the gzip file inflates to more than the 1 MiB a ROM or a patch may hold");
}

}  // namespace
