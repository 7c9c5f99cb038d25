#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "archive/archive_reader.h"
#include "tests/support/error_message.h"
#include "tests/support/synthetic_rom.h"

namespace {

using archive::TBytes;
using testing_support::ErrorMessageOf;

// An entry as an archive made here holds it; the fields a hostile archive
// gets wrong can be set apart from the bytes.
struct TMadeEntry {
    std::string name;
    TBytes bytes;
    bool deflate = true;
    std::uint16_t flags = 0;
    // Where set, the size the directory states instead of the true one.
    std::optional<std::uint32_t> statedSize;
};

TMadeEntry Entry(std::string name, TBytes bytes, bool deflate = true, std::uint16_t flags = 0,
                 std::optional<std::uint32_t> statedSize = std::nullopt) {
    return {std::move(name), std::move(bytes), deflate, flags, statedSize};
}

void Put16(TBytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}
void Put32(TBytes& out, std::uint32_t value) {
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

TBytes RawDeflate(const TBytes& bytes) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    TBytes out(deflateBound(&z, static_cast<uLong>(bytes.size())));
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// A ZIP archive as archivers write one; change alters the end record.
TBytes MakeZip(const std::vector<TMadeEntry>& entries, const std::function<void(TBytes&, std::size_t)>& change = {}) {
    TBytes zip, directory;
    for (const TMadeEntry& entry : entries) {
        const TBytes data = entry.deflate ? RawDeflate(entry.bytes) : entry.bytes;
        const std::uint32_t crc = crc32(0, entry.bytes.data(), static_cast<uInt>(entry.bytes.size()));
        const std::uint32_t size = entry.statedSize.value_or(static_cast<std::uint32_t>(entry.bytes.size()));
        const auto offset = static_cast<std::uint32_t>(zip.size());
        Put32(zip, 0x04034b50);
        Put16(zip, 20); Put16(zip, entry.flags); Put16(zip, entry.deflate ? 8 : 0); Put16(zip, 0); Put16(zip, 0);
        Put32(zip, crc); Put32(zip, static_cast<std::uint32_t>(data.size())); Put32(zip, size);
        Put16(zip, static_cast<std::uint32_t>(entry.name.size())); Put16(zip, 0);
        zip.insert(zip.end(), entry.name.begin(), entry.name.end());
        zip.insert(zip.end(), data.begin(), data.end());
        Put32(directory, 0x02014b50);
        Put16(directory, 20); Put16(directory, 20); Put16(directory, entry.flags); Put16(directory, entry.deflate ? 8 : 0);
        Put16(directory, 0); Put16(directory, 0);
        Put32(directory, crc); Put32(directory, static_cast<std::uint32_t>(data.size())); Put32(directory, size);
        Put16(directory, static_cast<std::uint32_t>(entry.name.size())); Put16(directory, 0); Put16(directory, 0);
        Put16(directory, 0); Put16(directory, 0); Put32(directory, 0); Put32(directory, offset);
        directory.insert(directory.end(), entry.name.begin(), entry.name.end());
    }
    const auto start = static_cast<std::uint32_t>(zip.size());
    zip.insert(zip.end(), directory.begin(), directory.end());
    const std::size_t end = zip.size();
    Put32(zip, 0x06054b50);
    Put16(zip, 0); Put16(zip, 0);
    Put16(zip, static_cast<std::uint32_t>(entries.size())); Put16(zip, static_cast<std::uint32_t>(entries.size()));
    Put32(zip, static_cast<std::uint32_t>(directory.size())); Put32(zip, start); Put16(zip, 0);
    if (change) change(zip, end);
    return zip;
}

const TBytes Rom = testing_support::RomWithStats(testing_support::TypicalRomSize, testing_support::InRangeStats());
constexpr std::size_t Limit = 64u << 20;

// Stored and deflated, with a folder beside: each file's bytes as they went in.
TEST(ArchiveReader, AZipsFilesComeOutAsTheyWentIn) {
    const TBytes notes{'h', 'i'};
    const TBytes zip = MakeZip({Entry("roms/", {}, false), Entry("roms/game.nes", Rom), Entry("readme.txt", notes, false)});
    EXPECT_EQ(archive::ArchiveKindOf(zip), archive::TArchiveKind::Zip);
    const std::vector<archive::TZipEntry> entries = archive::ZipEntries(zip);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "roms/game.nes");
    EXPECT_EQ(archive::ZipEntryBytes(zip, entries[0], Limit), Rom);
    EXPECT_EQ(archive::ZipEntryBytes(zip, entries[1], Limit), notes);
}

TEST(ArchiveReader, AGzippedFileComesOutAsItWentIn) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
    TBytes gz(deflateBound(&z, static_cast<uLong>(Rom.size())) + 32);
    z.next_in = const_cast<Bytef*>(Rom.data());
    z.avail_in = static_cast<uInt>(Rom.size());
    z.next_out = gz.data();
    z.avail_out = static_cast<uInt>(gz.size());
    deflate(&z, Z_FINISH);
    gz.resize(z.total_out);
    deflateEnd(&z);
    EXPECT_EQ(archive::ArchiveKindOf(gz), archive::TArchiveKind::Gzip);
    EXPECT_EQ(archive::Gunzip(gz, Limit), Rom);
    // Two members, or anything after the end, is not one file.
    TBytes twice = gz;
    twice.insert(twice.end(), gz.begin(), gz.end());
    EXPECT_EQ(ErrorMessageOf<archive::EArchiveError>([&] { archive::Gunzip(twice, Limit); }),
              "the gzip file holds more than one file, or bytes after its end");
    EXPECT_EQ(ErrorMessageOf<archive::EArchiveError>([&] { archive::Gunzip(std::span(gz).first(gz.size() / 2), Limit); }),
              "the compressed data is cut short");
    EXPECT_EQ(archive::ArchiveKindOf(Rom), archive::TArchiveKind::None);
}

// Every archive an attacker could make of the format, each refused with
// its reason before or while its entry is read.
TEST(ArchiveReader, HostileArchivesAreRefusedWhole) {
    std::vector<TMadeEntry> many;
    for (int i = 0; i < 1001; ++i) many.push_back(Entry("f" + std::to_string(i), {1}, false));
    const struct {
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
             std::fill_n(zip.begin() + static_cast<std::ptrdiff_t>(second) + 42, 4, 0);
         }),
         "the ZIP archive's entries overlap, as only a made-up archive's do"},
        {"a method other than deflate",
         MakeZip({Entry("game.nes", Rom)}, [](TBytes& zip, std::size_t end) {
             const std::size_t directory = zip[end + 16] | zip[end + 17] << 8 | zip[end + 18] << 16;
             zip[directory + 10] = 14;  // the directory's method: PPMd
         }),
         "the ZIP archive holds game.nes packed by a method other than deflate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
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
    const TBytes liar = MakeZip({Entry("bomb.nes", zeros, true, 0, 1000)});
    const std::vector<archive::TZipEntry> entries = archive::ZipEntries(liar);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(ErrorMessageOf<archive::EArchiveError>([&] { archive::ZipEntryBytes(liar, entries[0], Limit); }),
              "bomb.nes in the ZIP archive inflates to more than its directory says");
    const TBytes honest = MakeZip({Entry("big.nes", zeros)});
    EXPECT_EQ(ErrorMessageOf<archive::EArchiveError>([&] { archive::ZipEntryBytes(honest, archive::ZipEntries(honest)[0], 1u << 20); }),
              "big.nes is larger than the 1 MiB a ROM or a patch may hold");
    EXPECT_EQ(ErrorMessageOf<archive::EArchiveError>([&] { archive::Gunzip(RawDeflate(zeros), 1u << 20); }),
              "the compressed data is damaged");
    // A gzip bomb: 8 MiB of zeros in a few kilobytes, against a 1 MiB limit.
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
    TBytes gz(deflateBound(&z, static_cast<uLong>(zeros.size())) + 32);
    z.next_in = const_cast<Bytef*>(zeros.data());
    z.avail_in = static_cast<uInt>(zeros.size());
    z.next_out = gz.data();
    z.avail_out = static_cast<uInt>(gz.size());
    deflate(&z, Z_FINISH);
    gz.resize(z.total_out);
    deflateEnd(&z);
    EXPECT_EQ(ErrorMessageOf<archive::EArchiveError>([&] { archive::Gunzip(gz, 1u << 20); }),
              "the gzip file inflates to more than the 1 MiB a ROM or a patch may hold");
}

}  // namespace
