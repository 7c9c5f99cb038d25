// The --format option of the commands that write a table: its names, in
// any case, and the form each stands for.
#pragma once

#include <string>
#include <vector>

#include "table/table_format.h"

namespace cli {

// "csv" and "json", as the option's check takes them.
std::vector<std::string> TableFormatNames();
// The form a name the option took stands for, in any case.
table::TTableFormat TableFormatNamed(const std::string& name);

}  // namespace cli
