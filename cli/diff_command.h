// zembrit diff A B: each stat that differs between two ROMs' records.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "cli/command.h"
#include "table/table_format.h"

namespace cli {

// Each stat whose value differs between the records of a and b, one a line
// ("Wrestler 1 HP: 96 -> 120"), or as a CSV table or a JSON array; only the
// records are compared. A file that does not look like this game's ROM is
// refused unless anyRom. Returns whether any differs.
bool RunDiff(const std::string& a, const std::string& b, std::optional<table::TTableFormat> format, bool anyRom,
             std::ostream& out);
std::unique_ptr<TCommand> MakeDiffCommand();

}  // namespace cli
