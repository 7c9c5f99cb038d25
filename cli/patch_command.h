// zembrit patch ORIGINAL EDITED: the IPS or BPS patch that turns one ROM
// into the other.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "cli/command.h"
#include "patch/patch_maker.h"

namespace cli {

// Identical files still make a patch (one that changes nothing), with a
// warning to warnings. notes go into a BPS patch's metadata.
void RunPatch(const std::string& original, const std::string& edited, patch::TPatchFormat format,
              const std::string& patchFile, bool force, std::ostream& out, std::ostream& warnings,
              const std::string& notes = {});
std::unique_ptr<TCommand> MakePatchCommand();

}  // namespace cli
