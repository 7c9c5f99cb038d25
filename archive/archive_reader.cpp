/*
 * Recognises ZIP and gzip data held in memory and unpacks it. ZipEntries finds the end record,
 * walks the directory it points to and returns the entries that pass its checks; ZipEntryBytes
 * then takes one of them, with the same zip bytes, and copies or inflates its data. Gunzip has no
 * directory to read and goes straight to Inflate, which both share. Offsets taken from the archive
 * go through Within before they are read. A failed check ends in Refuse, which throws, so a caller
 * gets a whole result or none.
 */
#include "archive/archive_reader.h"

#include <zlib.h>

#include <algorithm>
#include <memory>

#include "text/message.h"
#include "text/utf8.h"

namespace archive {
namespace {

using text::TMessage;

constexpr text::TPattern DirectoryPastTheEnd =
    ZEMBRIT_TEXT("Archives", "the ZIP archive is cut short or damaged: its directory lies past its end");
constexpr text::TPattern EntryPastTheEnd =
    ZEMBRIT_TEXT("Archives", "the ZIP archive is cut short or damaged: an entry lies past its end");

[[noreturn]] void Refuse(text::TPattern pattern, std::vector<TMessage> values = {}) {
    throw EArchiveError(TMessage(pattern, std::move(values)));
}

constexpr std::uint32_t LocalHeaderSignature = 0x04034b50;
constexpr std::uint32_t CentralHeaderSignature = 0x02014b50;
constexpr std::uint32_t EndSignature = 0x06054b50;
// These three sizes count only the fixed part of each record; names, extra fields and comments
// follow it, with their lengths given inside it.
constexpr std::size_t EndSize = 22;
constexpr std::size_t CentralHeaderSize = 46;
constexpr std::size_t LocalHeaderSize = 30;
constexpr std::uint16_t Stored = 0;
constexpr std::uint16_t Deflated = 8;

// Little-endian, as ZIP stores its numbers: the bytes 34 12 give 0x1234. Neither reader checks
// bounds, so the caller must have made sure that at + 2, or at + 4 for Read32, lies within bytes.
std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Each byte is widened to unsigned first; as a plain int, a high byte of 0x80 or more would be
    // shifted into the sign bit.
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The bytes [at, at + length) of whole, or a refusal where they lie past its end.
std::span<const std::uint8_t> Within(std::span<const std::uint8_t> whole, std::uint64_t at, std::uint64_t length,
                                     text::TPattern pastTheEnd) {
    // Compared by subtraction because at + length could wrap for large values. With 100 bytes, at
    // 90 and length 20, the test is 20 > 10 and refuses; at 100 with length 0 passes and gives an
    // empty span.
    if (at > whole.size() || length > whole.size() - at) {
        Refuse(pastTheEnd);
    }
    return whole.subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(length));
}

// A name shown and matched, never used as a path; refused where it could
// mislead one that is (climbing out of a folder, an absolute path) or a
// terminal (control characters).
void CheckName(const std::string& name) {
    // The empty name has to go first: front() below and back() in ZipEntries need at least one
    // character.
    if (name.empty() || !text::IsUtf8(name)) {
        Refuse(ZEMBRIT_TEXT("Archives", "the ZIP archive holds an entry whose name is empty or not text"));
    }
    // The cast matters where char is signed: the bytes of a UTF-8 letter such as "é" would be
    // negative there and count as control characters.
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
        Refuse(ZEMBRIT_TEXT("Archives", "the ZIP archive holds an entry whose name has control characters"));
    }
    std::string path = name;
    // Only this copy is changed, so that both kinds of separator are caught by one test; the entry
    // keeps its name as spelled.
    std::replace(path.begin(), path.end(), '\\', '/');
    // The second test catches drive letters, "C:game.nes" as well as "C:\game.nes".
    if (path.front() == '/' || (path.size() > 1 && path[1] == ':')) {
        Refuse(ZEMBRIT_TEXT("Archives", "the ZIP archive holds an entry with an absolute path"));
    }
    // Goes through the parts between slashes. In "a/../b" the parts start at 0 and 2, and the
    // second, 2 to 4, is refused; "a/..b" passes, since the whole part must match. A name ending
    // in a slash gives an empty last part with start equal to the size, which compare still
    // accepts.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0) {
            Refuse(ZEMBRIT_TEXT("Archives", "the ZIP archive holds an entry whose path climbs out of its folder (\"..\")"));
        }
        start = end + 1;
    }
}

// Frees zlib's state however Inflate is left, also when Refuse throws. open stays false until
// inflateInit2 has succeeded, so inflateEnd is not called on a stream that was never set up.
struct TInflater {
    z_stream stream{};
    bool open = false;
    ~TInflater() {
        if (open) inflateEnd(&stream);
    }
};

// in inflated with windowBits (raw deflate, or gzip), stopping one byte
// past limit: a result longer than limit is a bomb, for the caller to
// refuse. How much of in was consumed is left in consumed.
TBytes Inflate(std::span<const std::uint8_t> in, int windowBits, std::size_t limit, std::size_t& consumed) {
    TInflater inflater;
    if (inflateInit2(&inflater.stream, windowBits) != Z_OK) {
        Refuse(ZEMBRIT_TEXT("Archives", "not enough memory to inflate the archive"));
    }
    inflater.open = true;
    TBytes out;
    // Grown as it fills, up to one byte past the limit: that byte shows a bomb.
    out.resize(std::min<std::size_t>(limit + 1, std::max<std::size_t>(in.size() * 4, 64 * 1024)));
    // A reference, not a copy: the destructor must end the same stream that was used.
    z_stream& z = inflater.stream;
    z.next_in = const_cast<Bytef*>(in.data());
    std::size_t fed = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (z.avail_in == 0) {
            // zlib's counts are 32 bits: the input goes in slices.
            const std::size_t slice = std::min<std::size_t>(in.size() - fed, 1u << 30);
            z.next_in = const_cast<Bytef*>(in.data() + fed);
            z.avail_in = static_cast<uInt>(slice);
            fed += slice;
        }
        // With a limit of 100000 and 1000 bytes of input, out starts at 65536, grows to 100001
        // and, once that is full, the loop ends with one byte too many. A result of exactly 100000
        // leaves a byte free, so zlib can still report the end of the stream.
        if (z.total_out == out.size()) {
            if (out.size() > limit) break;
            out.resize(std::min<std::size_t>(limit + 1, out.size() * 2));
        }
        z.next_out = out.data() + z.total_out;
        z.avail_out = static_cast<uInt>(std::min<std::size_t>(out.size() - z.total_out, 1u << 30));
        status = inflate(&z, Z_NO_FLUSH);
        // There is room for output at each call, so a buffer error with all the input fed means
        // the stream wants bytes that do not exist. Without this test a truncated stream would
        // loop forever.
        if (status == Z_BUF_ERROR && z.avail_in == 0 && fed == in.size()) {
            Refuse(ZEMBRIT_TEXT("Archives", "the compressed data is cut short"));
        }
        // A buffer error that gets this far is no damage: the next round brings more input.
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
            Refuse(ZEMBRIT_TEXT("Archives", "the compressed data is damaged"));
        }
    }
    // What zlib was given less what it left unread; Gunzip uses this to find bytes after the end
    // of the stream.
    consumed = fed - z.avail_in;
    out.resize(z.total_out);
    return out;
}

}  // namespace

TArchiveKind ArchiveKindOf(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= 4 && Read32(bytes, 0) == LocalHeaderSignature) return TArchiveKind::Zip;
    // An archive with no entries starts directly with its end record.
    if (bytes.size() >= 4 && Read32(bytes, 0) == EndSignature) return TArchiveKind::Zip;
    if (bytes.size() >= 2 && bytes[0] == 0x1f && bytes[1] == 0x8b) return TArchiveKind::Gzip;
    return TArchiveKind::None;
}

std::vector<TZipEntry> ZipEntries(std::span<const std::uint8_t> zip) {
    // The end record: the last signature within its size and the longest comment.
    if (zip.size() < EndSize) {
        Refuse(ZEMBRIT_TEXT("Archives", "the ZIP archive is cut short"));
    }
    std::size_t end = zip.size() - EndSize;
    // A comment's length is a 16-bit number, so the search goes back at most 65535 bytes from the
    // last possible place: for a file of 70000 bytes, down to 4443.
    const std::size_t earliest = zip.size() >= EndSize + 0xffff ? zip.size() - EndSize - 0xffff : 0;
    // The signature may also turn up by chance inside a comment, so the record's own comment must
    // end exactly where the file does. In a file of 100 bytes with a 5-byte comment the match is
    // at 73: 73 + 22 + 5 = 100.
    while (Read32(zip, end) != EndSignature || end + EndSize + Read16(zip, end + 20) != zip.size()) {
        if (end == earliest) {
            Refuse(ZEMBRIT_TEXT("Archives", "the ZIP archive is cut short or damaged: it has no directory"));
        }
        --end;
    }
    const std::uint16_t disk = Read16(zip, end + 4);
    const std::uint16_t directoryDisk = Read16(zip, end + 6);
    const std::uint16_t entriesHere = Read16(zip, end + 8);
    const std::uint16_t entries = Read16(zip, end + 10);
    const std::uint32_t directorySize = Read32(zip, end + 12);
    const std::uint32_t directoryStart = Read32(zip, end + 16);
    if (disk != 0 || directoryDisk != 0 || entriesHere != entries) {
        Refuse(ZEMBRIT_TEXT("Archives", "the ZIP archive is split over several files; join it into one first"));
    }
    // All bits set in these fields means that the real value is in a ZIP64 record. This comes
    // before the count check, which would otherwise report 65535 as too many entries.
    if (entries == 0xffff || directorySize == 0xffffffff || directoryStart == 0xffffffff) {
        Refuse(ZEMBRIT_TEXT("Archives", "the ZIP archive is a ZIP64 one, which no ROM needs"));
    }
    if (entries > MostEntries) {
        Refuse(ZEMBRIT_TEXT("Archives", "the ZIP archive holds more than %1 entries"),
               {TMessage::Number(static_cast<long long>(MostEntries))});
    }
    // Only the bytes before the end record are offered, so the directory cannot run into it.
    const std::span<const std::uint8_t> directory = Within(zip.first(end), directoryStart, directorySize, DirectoryPastTheEnd);
    std::vector<TZipEntry> found;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;
    std::size_t at = 0;
    for (std::uint16_t i = 0; i < entries; ++i) {
        const std::span<const std::uint8_t> header = Within(directory, at, CentralHeaderSize, DirectoryPastTheEnd);
        if (Read32(header, 0) != CentralHeaderSignature) {
            Refuse(ZEMBRIT_TEXT("Archives", "the ZIP archive's directory is damaged"));
        }
        const std::uint16_t flags = Read16(header, 8);
        const std::uint16_t nameLength = Read16(header, 28);
        const std::uint16_t extraLength = Read16(header, 30);
        const std::uint16_t commentLength = Read16(header, 32);
        const std::span<const std::uint8_t> nameBytes = Within(directory, at + CentralHeaderSize, nameLength, DirectoryPastTheEnd);
        TZipEntry entry;
        entry.name.assign(nameBytes.begin(), nameBytes.end());
        entry.method = Read16(header, 10);
        entry.crc = Read32(header, 16);
        entry.compressedSize = Read32(header, 20);
        entry.size = Read32(header, 24);
        entry.localHeader = Read32(header, 42);
        // The extra field and comment are skipped unread; if their lengths lead past the
        // directory, Within refuses the next header.
        at += CentralHeaderSize + nameLength + extraLength + commentLength;
        if ((flags & 0x0001) != 0 || (flags & 0x0040) != 0) {
            Refuse(ZEMBRIT_TEXT("Archives", "the ZIP archive is encrypted; unpack it with the password first"));
        }
        if (entry.compressedSize == 0xffffffff || entry.size == 0xffffffff || entry.localHeader == 0xffffffff) {
            Refuse(ZEMBRIT_TEXT("Archives", "the ZIP archive is a ZIP64 one, which no ROM needs"));
        }
        // Folders are checked too, as this comes before they are skipped.
        CheckName(entry.name);
        if (entry.name.back() == '/') {
            continue;  // a folder
        }
        if (entry.method != Stored && entry.method != Deflated) {
            Refuse(ZEMBRIT_TEXT("Archives", "the ZIP archive holds %1 packed by a method other than deflate"),
                   {TMessage::Verbatim(entry.name)});
        }
        if (entry.method == Stored && entry.compressedSize != entry.size) {
            Refuse(ZEMBRIT_TEXT("Archives", "the ZIP archive's directory is damaged"));
        }
        // The local header and the data, inside the archive and overlapping no other.
        const std::span<const std::uint8_t> local = Within(zip, entry.localHeader, LocalHeaderSize, EntryPastTheEnd);
        if (Read32(local, 0) != LocalHeaderSignature) {
            Refuse(ZEMBRIT_TEXT("Archives", "the ZIP archive is damaged: an entry's header is missing"));
        }
        // The lengths come from the local header, since its extra field may differ from the
        // directory's. A header at 0 with an 8-letter name and no extra field puts the data at 30
        // + 8 = 38. The sum is 64 bits wide and cannot wrap.
        const std::uint64_t dataStart = entry.localHeader + LocalHeaderSize + Read16(local, 26) + Read16(local, 28);
        static_cast<void>(Within(zip, dataStart, entry.compressedSize, EntryPastTheEnd));
        // Kept as start and one past the end, header included, so even two empty files sharing one
        // header overlap.
        spans.emplace_back(entry.localHeader, dataStart + entry.compressedSize);
        found.push_back(std::move(entry));
    }
    std::sort(spans.begin(), spans.end());
    // Once sorted by start, comparing neighbours is enough. (0, 138) and (138, 300) only touch and
    // pass; a second span starting at 137 is refused.
    for (std::size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].first < spans[i - 1].second) {
            Refuse(ZEMBRIT_TEXT("Archives", "the ZIP archive's entries overlap, as only a made-up archive's do"));
        }
    }
    return found;
}

TBytes ZipEntryBytes(std::span<const std::uint8_t> zip, const TZipEntry& entry, std::size_t limit) {
    // Judged by the declared size, before any memory is taken for the contents.
    if (entry.size > limit) {
        Refuse(ZEMBRIT_TEXT("Archives", "%1 is larger than the %2 MiB a ROM or a patch may hold"),
               {TMessage::Verbatim(entry.name), TMessage::Number(static_cast<long long>(limit >> 20))});
    }
    const std::span<const std::uint8_t> local = Within(zip, entry.localHeader, LocalHeaderSize, EntryPastTheEnd);
    const std::uint64_t dataStart = entry.localHeader + LocalHeaderSize + Read16(local, 26) + Read16(local, 28);
    const std::span<const std::uint8_t> data = Within(zip, dataStart, entry.compressedSize, EntryPastTheEnd);
    TBytes bytes;
    if (entry.method == Stored) {
        bytes.assign(data.begin(), data.end());
    } else {
        std::size_t consumed = 0;
        // No more than it declares: an entry larger than it says is refused.
        bytes = Inflate(data, -MAX_WBITS, static_cast<std::size_t>(entry.size), consumed);
        if (bytes.size() > entry.size) {
            Refuse(ZEMBRIT_TEXT("Archives", "%1 in the ZIP archive inflates to more than its directory says"), {TMessage::Verbatim(entry.name)});
        }
    }
    // For inflated data this catches an entry that ends early, as a longer one was refused above.
    if (bytes.size() != entry.size) {
        Refuse(ZEMBRIT_TEXT("Archives", "%1 in the ZIP archive is not the size its directory says"), {TMessage::Verbatim(entry.name)});
    }
    if (crc32(0, bytes.data(), static_cast<uInt>(bytes.size())) != entry.crc) {
        Refuse(ZEMBRIT_TEXT("Archives", "%1 in the ZIP archive is damaged (its CRC32 does not match)"), {TMessage::Verbatim(entry.name)});
    }
    return bytes;
}

TBytes Gunzip(std::span<const std::uint8_t> gz, std::size_t limit) {
    std::size_t consumed = 0;
    // Adding 16 makes zlib expect a gzip header and check the CRC32 and length in the trailer
    // itself, so no sum is compared here.
    TBytes bytes = Inflate(gz, MAX_WBITS + 16, limit, consumed);
    // Has to precede the test of consumed: inflating that stopped at the limit usually leaves
    // input unread, which would be reported as bytes after the end.
    if (bytes.size() > limit) {
        Refuse(ZEMBRIT_TEXT("Archives", "the gzip file inflates to more than the %1 MiB a ROM or a patch may hold"),
               {TMessage::Number(static_cast<long long>(limit >> 20))});
    }
    if (consumed != gz.size()) {
        Refuse(ZEMBRIT_TEXT("Archives", "the gzip file holds more than one file, or bytes after its end"));
    }
    return bytes;
}

}  // namespace archive
