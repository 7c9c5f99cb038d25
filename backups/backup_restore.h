// The copies kept of a ROM before its saves, held against the file as it is
// now, and one of them put back in the file's place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "roster/rom_backups.h"

namespace roster {

struct TCopyAgainstFile {
    TRomBackups::TKeptCopy copy;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    // The teams whose records differ between the copy and the file now;
    // every team where either cannot hold the records.
    std::vector<int> teamsDiffering;
};

// Each copy of the ROM at romPath, the newest first, with what it holds
// otherwise than the file. Throws as reading the file does; a copy that
// cannot be read is left out.
std::vector<TCopyAgainstFile> CopiesAgainstFile(const TRomBackups& backups, const std::string& romPath);

// Puts the copy named copyName (one of the ROM's own copies in the folder)
// in the file's place, whole or not at all, after keeping a copy of the file
// as it is now where keepFirst: the name of that copy, or empty. A save of
// the file by an editor or zembrit meanwhile waits, and then finds the
// change. Throws EFileError for a name that is no copy of this ROM's, and
// EBackupError, nothing written, where the copy first cannot be kept.
std::string RestoreCopy(const TRomBackups& backups, const std::string& romPath, const std::string& copyName,
                        bool keepFirst);

}  // namespace roster
