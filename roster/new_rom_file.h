// A whole ROM written as a new file (Save As, a patched ROM, an import into
// another file), all or nothing as every new file is. A ROM file it replaces
// is copied into the backups first, as a save in place copies the file it
// writes, so replacing a file never loses what it held.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "roster/rom_backups.h"
#include "text/message.h"

namespace roster {

struct TNewRomFile {
    // file_io::WriteNewFile's warning, when a step after the naming failed.
    std::optional<text::TMessage> warning;
    // The copy kept of the file replaced, or empty.
    std::string backup;
};

// Writes image to path, replacing an existing file only with replace, and
// checking path against inputs as file_io::WriteNewFile does. With backups,
// a regular file at path is kept there first: EBackupError, nothing
// written, when that copy cannot be made.
TNewRomFile WriteNewRomFile(const std::string& path, std::span<const std::uint8_t> image, bool replace,
                            const std::vector<std::string>& inputs, const TRomBackups* backups);

}  // namespace roster
