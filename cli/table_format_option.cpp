/*
 * Passes the table formats' names on and turns a name into its format.
 */
#include "cli/table_format_option.h"

#include <stdexcept>

namespace cli {

std::vector<std::string> TableFormatNames() {
    return {table::TableFormatNames.begin(), table::TableFormatNames.end()};
}

table::TTableFormat TableFormatNamed(const std::string& name) {
    // The qualifier matters: without it this function would call itself.
    if (const std::optional<table::TTableFormat> format = table::TableFormatNamed(name)) {
        return *format;
    }
    throw std::invalid_argument("no table format is named " + name);
}

}  // namespace cli
