// Copies of a ROM as it was before this program first wrote into it in a
// session, kept in one folder as "NAME-TAG-YYYYMMDDTHHMMSSZ.EXT": the ROM's
// name, a tag of eight hex digits drawn from the folder the ROM lies in (so
// game.nes in one folder never prunes the copies of game.nes in another),
// and the time in UTC (no clock change reorders them), "-2", "-3"... added
// for further copies in the same second, each numbered above every copy of
// that second, so names keep the order in which copies were made. The newest
// of each ROM are kept, as many as the user chose for the folder, older ones
// deleted; age is read from the time and number in the name, as numbers.
// Only regular files named so are ever deleted. A backup is written whole
// or not at all, as every new file is.
//
// How many copies are kept is the folder's own setting, in a small file
// beside the copies ("copies-kept.txt", the number alone), so that every
// program that backs up into the folder (the window, zembrit) keeps the
// count the user chose, and none prunes by a count of its own. Where that
// file holds anything but a number from 1 to MostKept, nothing is pruned.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "roster/rom_check.h"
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
    static constexpr std::size_t MaxRomSize = roster::MaxRomSize;

    using TClock = std::function<std::time_t()>;

    // Backups go to folder, made when the first one is; clock gives the
    // time in their names (tests move it).
    explicit TRomBackups(std::string folder, TClock clock = [] { return std::time(nullptr); });

    // The folder every front end backs up into: "backups" in the program's
    // data folder (beside the program in portable mode); empty when the
    // environment names no home.
    static std::string StandardFolder();

    const std::string& Folder() const { return folder_; }
    // How many copies of each ROM stay: Kept until the user chose, nothing
    // when the folder's setting cannot be read or holds no such count.
    std::optional<int> KeptCopies() const;
    // Whether the folder holds a count of its own, whatever it says.
    bool CountChosen() const;
    // Makes kept (1 to MostKept) the folder's count for every program.
    // Throws EBackupError when it cannot be written.
    void SetKeptCopies(int kept) const;

    // "game-1f03a9c2-": how every copy of the ROM at romPath begins.
    static std::string NamePrefix(const std::string& romPath);

    // The rule Keep follows, for a caller that keeps copies elsewhere (the
    // web page keeps them in the browser's storage), given the names of the
    // copies there: the name of a new copy of the ROM at romPath made at
    // when, numbered above every copy of that ROM made in that second; and
    // of names, those of the ROM's copies that go once newName is kept.
    // Names of anything else are never among them.
    static std::string NewCopyName(const std::string& romPath, std::time_t when, const std::vector<std::string>& names);
    static std::vector<std::string> CopiesBeyondKept(const std::string& romPath, const std::vector<std::string>& names,
                                                     const std::string& newName, int kept);
    // Whether name is one of a copy of the ROM at romPath.
    static bool IsCopyOf(const std::string& romPath, const std::string& name);

    // A copy of a ROM kept in the folder: its file name, its path, and when
    // it was made as its name says ("2027-01-05 14:03:00 UTC").
    struct TKeptCopy {
        std::string name;
        std::string path;
        std::string madeAt;
    };
    // The copies of the ROM at romPath in the folder, the newest first.
    std::vector<TKeptCopy> CopiesOf(const std::string& romPath) const;

    // Copies the file at romPath into the folder as it is now, then deletes
    // the oldest of that ROM's copies beyond those kept; the new copy is never one
    // of them. Returns the backup's path. Throws EBackupError ("rom.nes was
    // not saved: its backup could not be written to FOLDER (why)"), having
    // written nothing, when the copy cannot be made.
    std::string Keep(const std::string& romPath) const;

private:
    std::string folder_;
    TClock clock_;
};

}  // namespace roster
