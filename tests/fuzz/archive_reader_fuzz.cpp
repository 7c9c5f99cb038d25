// Any bytes as a ZIP archive and as a gzip file: refused with EArchiveError
// or read, never a crash, a hang or more than the limit inflated.
#include <cstddef>
#include <cstdint>
#include <span>

#include "archive/archive_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    constexpr std::size_t Limit = 1u << 20;
    try {
        for (const archive::TZipEntry& entry : archive::ZipEntries(bytes)) {
            try {
                if (archive::ZipEntryBytes(bytes, entry, Limit).size() > Limit) __builtin_trap();
            } catch (const archive::EArchiveError&) {
            }
        }
    } catch (const archive::EArchiveError&) {
    }
    try {
        if (archive::Gunzip(bytes, Limit).size() > Limit) __builtin_trap();
    } catch (const archive::EArchiveError&) {
    }
    return 0;
}
