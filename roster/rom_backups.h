// Copies of a ROM as it was before this program first wrote into it in a
// session, kept in one folder: "NAME-YYYYMMDD-HHMMSS.EXT" after the ROM's
// name, the newest Kept of each ROM name, older ones deleted. A backup is
// written whole or not at all, as every new file is.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>

#include "text/message.h"

namespace roster {

// A backup that could not be written; what() says why.
class EBackupError : public text::EMessageError {
public:
    using text::EMessageError::EMessageError;
};

class TRomBackups {
public:
    static constexpr int Kept = 20;
    // ROMs of this game are far smaller; a larger file is no ROM to copy.
    static constexpr std::size_t MaxRomSize = 64u << 20;

    using TClock = std::function<std::time_t()>;

    // Backups go to folder, made when the first one is; clock gives the
    // time in their names (tests move it).
    explicit TRomBackups(std::string folder, TClock clock = [] { return std::time(nullptr); });

    const std::string& Folder() const { return folder_; }

    // Copies the file at romPath into the folder as it is now, then deletes
    // the oldest of its name beyond Kept. Returns the backup's path. Throws
    // EBackupError ("rom.nes was not saved: its backup could not be written
    // to FOLDER (why)"), having written nothing, when the copy cannot be made.
    std::string Keep(const std::string& romPath) const;

private:
    std::string folder_;
    TClock clock_;
};

}  // namespace roster
