// zembrit import ROM TABLE: the records of a CSV or JSON table written into
// ROM itself or into a new file; all or nothing.
//
// An import into the ROM itself writes the teams it changes in one write of
// their span, as the window saves, and refuses to when another program
// changed them since they were read.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "cli/command.h"

namespace cli {

struct TImportOptions {
    // A new file to write; without one, rom itself.
    std::optional<std::string> outFile;
    bool force = false;
    // A rom that does not look like this game's is refused unless anyRom;
    // a header-less copy always is.
    bool anyRom = false;
    // Where the copy of rom as it was goes before a write into it, or of a
    // file that outFile replaces (said on notes); none without.
    std::optional<std::string> backupFolder;
};

// Writes only the records the table changes.
void RunImport(const std::string& rom, const std::string& table, const TImportOptions& options, std::ostream& out,
               std::ostream& notes);
std::unique_ptr<TCommand> MakeImportCommand();

}  // namespace cli
