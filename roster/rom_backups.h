// Copies of a ROM as it was before this program first wrote into it in a
// session, kept in one folder as "NAME-TAG-YYYYMMDDTHHMMSSZ.EXT": the ROM's
// name, a tag of eight hex digits drawn from the folder the ROM lies in (so
// game.nes in one folder never prunes the copies of game.nes in another),
// and the time in UTC (no clock change reorders them), "-2", "-3"... added
// for a second copy in the same second. The newest Kept (or as many as
// set) of each ROM are kept, older ones deleted; age is read from the time
// and number in the name, as numbers. Only regular files named so are ever deleted. A backup
// is written whole or not at all, as every new file is.
#pragma once

#include <algorithm>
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
    // How many copies of each ROM are kept unless told otherwise, and at most.
    static constexpr int Kept = 20;
    static constexpr int MostKept = 999;
    // ROMs of this game are far smaller; a larger file is no ROM to copy.
    static constexpr std::size_t MaxRomSize = 64u << 20;

    using TClock = std::function<std::time_t()>;

    // Backups go to folder, made when the first one is; clock gives the
    // time in their names (tests move it).
    explicit TRomBackups(std::string folder, TClock clock = [] { return std::time(nullptr); });

    const std::string& Folder() const { return folder_; }
    // The newest kept of each ROM's copies stay (1 to MostKept).
    void SetKept(int kept) { kept_ = std::clamp(kept, 1, MostKept); }
    int KeptCopies() const { return kept_; }

    // "game-1f03a9c2-": how every copy of the ROM at romPath begins.
    static std::string NamePrefix(const std::string& romPath);

    // Copies the file at romPath into the folder as it is now, then deletes
    // the oldest of that ROM's copies beyond those kept; the new copy is never one
    // of them. Returns the backup's path. Throws EBackupError ("rom.nes was
    // not saved: its backup could not be written to FOLDER (why)"), having
    // written nothing, when the copy cannot be made.
    std::string Keep(const std::string& romPath) const;

private:
    std::string folder_;
    TClock clock_;
    int kept_ = Kept;
};

}  // namespace roster
