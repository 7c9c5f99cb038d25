#include "table/table_format.h"

#include <algorithm>
#include <cctype>

namespace table {

std::optional<TTableFormat> TableFormatNamed(std::string_view name) {
    for (std::size_t i = 0; i < TableFormatNames.size(); ++i) {
        const std::string_view known = TableFormatNames[i];
        if (name.size() == known.size() && std::equal(name.begin(), name.end(), known.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            })) {
            return i == 0 ? TTableFormat::Csv : TTableFormat::Json;
        }
    }
    return std::nullopt;
}

}  // namespace table
