/*
 * Writes ZIP and gzip data in memory, with zlib doing the compression. MakeZip goes through the
 * entries once, appending each one's header and data to the archive while collecting its directory
 * record separately, then adds the directory and the end record. Little-endian helpers write the
 * number fields, and a final callback may alter the finished bytes.
 */
#include "tests/support/zip_maker.h"

#include <zlib.h>

namespace testing_support {
namespace {

// Low byte first, as ZIP stores numbers: 0x1234 becomes 34 12. Bits above the sixteenth are
// dropped.
void Put16(TArchiveBytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}
void Put32(TArchiveBytes& out, std::uint32_t value) {
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

}  // namespace

TMadeEntry Entry(std::string name, TArchiveBytes bytes, bool deflate, std::uint16_t flags,
                 std::optional<std::uint32_t> statedSize) {
    return {std::move(name), std::move(bytes), deflate, flags, statedSize};
}

TArchiveBytes RawDeflate(const TArchiveBytes& bytes) {
    // Negative window bits make zlib leave out its own header and checksum, because a ZIP entry
    // holds the bare deflate stream.
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the settings, so it is asked for after deflateInit2. A buffer of that
    // size lets the single Z_FINISH call below complete.
    TArchiveBytes out(deflateBound(&z, static_cast<uLong>(bytes.size())));
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

TArchiveBytes MakeZip(const std::vector<TMadeEntry>& entries, const std::function<void(TArchiveBytes&, std::size_t)>& change) {
    TArchiveBytes zip, directory;
    for (const TMadeEntry& entry : entries) {
        const TArchiveBytes data = entry.deflate ? RawDeflate(entry.bytes) : entry.bytes;
        // ZIP's checksum covers the uncompressed bytes, whichever way the entry is stored.
        const std::uint32_t crc = crc32(0, entry.bytes.data(), static_cast<uInt>(entry.bytes.size()));
        // A stated size goes into both the local header and the directory record, while the
        // compressed size stays true.
        const std::uint32_t size = entry.statedSize.value_or(static_cast<std::uint32_t>(entry.bytes.size()));
        // Taken before the local header is appended, because the directory record must point at
        // that header's first byte.
        const auto offset = static_cast<std::uint32_t>(zip.size());
        Put32(zip, 0x04034b50);
        // The version needed is 2.0, written as 20. Method 8 is deflate and 0 is stored, and the
        // time and date are left at zero.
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
    // Noted before the end record is written, so change can reach its fields by a fixed distance:
    // the total entry count, for one, is at end + 10.
    const std::size_t end = zip.size();
    Put32(zip, 0x06054b50);
    Put16(zip, 0); Put16(zip, 0);
    Put16(zip, static_cast<std::uint32_t>(entries.size())); Put16(zip, static_cast<std::uint32_t>(entries.size()));
    Put32(zip, static_cast<std::uint32_t>(directory.size())); Put32(zip, start); Put16(zip, 0);
    // Runs last, so nothing written afterwards can undo or recompute what it alters.
    if (change) change(zip, end);
    return zip;
}


TArchiveBytes Gzipped(const TArchiveBytes& bytes) {
    z_stream z{};
    // Adding 16 to the window bits asks zlib for a gzip header and trailer around the stream.
    deflateInit2(&z, 9, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
    TArchiveBytes out(deflateBound(&z, static_cast<uLong>(bytes.size())) + 32);
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

}  // namespace testing_support
