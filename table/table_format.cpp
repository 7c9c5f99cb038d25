/*
 * Maps a format's name to its enumerator, ignoring case; the order of TableFormatNames must match
 * the two comparisons.
 */
#include "table/table_format.h"

#include "text/ascii_case.h"

namespace table {

std::optional<TTableFormat> TableFormatNamed(std::string_view name) {
    if (text::SameIgnoringCase(name, TableFormatNames[0])) return TTableFormat::Csv;
    if (text::SameIgnoringCase(name, TableFormatNames[1])) return TTableFormat::Json;
    return std::nullopt;
}

}  // namespace table
