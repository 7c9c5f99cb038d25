// Writing a ROM's records as a command changed them: into the ROM itself,
// to a new file, or to standard output, through the document the window
// edits, so that a team is written whole in one write and records another
// program changed meanwhile are never overwritten. Shared by the commands
// that change records (import, randomize).
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "roster/rom_check.h"
#include "roster/roster.h"
#include "text/message.h"

namespace cli {

struct TRomWrite {
    // A new file (or "-", standard output); none writes into the ROM.
    std::optional<std::string> outFile;
    bool force = false;
    // Where the copy of a file replaced or written into goes; none keeps none.
    std::optional<std::string> backupFolder;
};

// Writes edited, the records of rom (whose contents were read and judged),
// as where says, as one step named stepName (roster/step_names.h). A copy
// kept is said on notes. Throws ECliError where another program changed
// the records meanwhile: nothing was written then.
void WriteEditedRom(const std::string& rom, const roster::TRomContents& contents, const roster::TStatsTable& edited,
                    const text::TMessage& stepName, const TRomWrite& where, std::ostream& out, std::ostream& notes);

}  // namespace cli
