// zembrit info ROM: what the file is (header, sizes, mapper, CRC32, MD5,
// SHA-1 and SHA-256 of the file and of its data) and whether it looks like
// this game's ROM, as text for people or as JSON.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "cli/command.h"

namespace cli {

void RunInfo(const std::string& rom, std::ostream& out, bool json = false, const std::string& entry = {});
std::unique_ptr<TCommand> MakeInfoCommand();

}  // namespace cli
