// zembrit export ROM: the sixteen records as CSV or JSON.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "cli/command.h"
#include "table/table_format.h"

namespace cli {

// To a new file outFile, or to out; a warning to notes.
void RunExport(const std::string& rom, table::TTableFormat format, const std::optional<std::string>& outFile,
               bool force, std::ostream& out, std::ostream& notes, const std::string& entry = {});
std::unique_ptr<TCommand> MakeExportCommand();

}  // namespace cli
