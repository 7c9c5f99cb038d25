// zembrit info ROM: what the file is (header, sizes, mapper, CRC32s) and
// whether it looks like this game's ROM.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "cli/command.h"

namespace cli {

void RunInfo(const std::string& rom, std::ostream& out);
std::unique_ptr<TCommand> MakeInfoCommand();

}  // namespace cli
