// ROMs and patches as they are passed around: inside a ZIP archive, or
// gzipped. The archive is read from memory, its directory checked against
// every limit before anything is inflated, and an entry inflated only up to
// the size it declares and the core's limit, its CRC-32 checked. Anything
// an attacker could make of the format is refused whole with EArchiveError:
// encryption, an archive split over several disks, ZIP64, entries that
// overlap or lie outside the archive, names that climb out of a folder or
// hold control characters, more entries than anyone packs, an entry larger
// than it says, and a method other than stored or deflated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "text/message.h"

namespace archive {

// Its text is a message, shown in the reader's language.
class EArchiveError : public text::EMessageError {
public:
    using text::EMessageError::EMessageError;
};

using TBytes = std::vector<std::uint8_t>;

enum class TArchiveKind { None, Zip, Gzip };

// What bytes are, by their first bytes.
TArchiveKind ArchiveKindOf(std::span<const std::uint8_t> bytes);

struct TZipEntry {
    // As the archive spells it, checked: UTF-8 or ASCII, no control
    // character, no absolute path, no "..".
    std::string name;
    std::uint64_t size = 0;
    std::uint64_t compressedSize = 0;
    std::uint32_t crc = 0;
    std::uint16_t method = 0;
    std::uint64_t localHeader = 0;
};

// At most this many entries; a ROM's archive holds a few.
inline constexpr std::size_t MostEntries = 1000;

// The files of a ZIP archive (folders left out), in the directory's order.
std::vector<TZipEntry> ZipEntries(std::span<const std::uint8_t> zip);

// entry (one of ZipEntries(zip)) inflated, at most limit bytes.
TBytes ZipEntryBytes(std::span<const std::uint8_t> zip, const TZipEntry& entry, std::size_t limit);

// A gzip file's one member inflated, at most limit bytes; a file of several
// members, or with bytes after its end, is refused.
TBytes Gunzip(std::span<const std::uint8_t> gz, std::size_t limit);

}  // namespace archive
