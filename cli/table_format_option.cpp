#include "cli/table_format_option.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace cli {

std::vector<std::string> TableFormatNames() {
    return {"csv", "json"};
}

table::TTableFormat TableFormatNamed(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name == "csv") {
        return table::TTableFormat::Csv;
    }
    if (name == "json") {
        return table::TTableFormat::Json;
    }
    throw std::invalid_argument("no table format is named " + name);
}

}  // namespace cli
