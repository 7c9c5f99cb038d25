/*
 * Runs four checksums over one span and lays them out as text; a file with the iNES magic is
 * measured twice, whole and past its header.
 */
#include "hashes/rom_hashes.h"

#include "patch/crc32.h"
#include "roster/ines_header.h"
#include "roster/rom_layout.h"

namespace hashes {

TDigests DigestsOf(std::span<const std::uint8_t> bytes) {
    return {patch::Crc32(bytes), Md5(bytes), Sha1(bytes), Sha256(bytes)};
}

std::string DigestLines(const TDigests& digests) {
    return "  CRC32   " + patch::FormatCrc32(digests.crc32) + "\n" +
           "  MD5     " + HexText(digests.md5) + "\n" +
           "  SHA-1   " + HexText(digests.sha1) + "\n" +
           "  SHA-256 " + HexText(digests.sha256) + "\n";
}

TRomHashes RomHashesOf(std::span<const std::uint8_t> file) {
    TRomHashes hashes{DigestsOf(file), std::nullopt};
    if (roster::ReadInesHeader(file).hasMagic) {
        // A file that is exactly a header gets the digests of zero bytes, not nullopt.
        hashes.data = DigestsOf(file.subspan(roster::InesHeaderSize));
    }
    return hashes;
}

}  // namespace hashes
