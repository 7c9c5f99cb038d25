// zembrit apply PATCH... ROM: IPS and BPS patches stacked onto a copy of
// ROM, merged or in order, with their conflicts named; or a preview.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "table/table_format.h"

namespace cli {

struct TApplyOptions {
    // The patched copy to write; none for a preview.
    std::optional<std::string> outFile;
    bool force = false;
    // Each patch applies to the one before's result, not all to rom.
    bool inOrder = false;
    // A BPS patch applies even to a file that is not its source.
    bool ignoreChecksum = false;
    // The preview's form, where there is a preview; text without.
    std::optional<table::TTableFormat> format;
    // Where the copy of a file outFile replaces goes (said on notes); none
    // without.
    std::optional<std::string> backupFolder;
    // The ROM to take where rom is a ZIP archive of several.
    std::string entry;
};

// Applies the patches to a copy of rom, merged or in order, and writes it
// to outFile; without one, prints what each patch does and writes nothing.
// Returns false, with the reasons on notes (or in the preview), where
// patches conflict or one was made for another file: nothing is written.
bool RunApply(const std::vector<std::string>& patches, const std::string& rom, const TApplyOptions& options,
              std::ostream& out, std::ostream& notes);
std::unique_ptr<TCommand> MakeApplyCommand();

}  // namespace cli
