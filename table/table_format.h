// The two text forms a table of the sixteen records takes, and the names
// every front end gives them ("csv", "json": the files' extensions,
// zembrit's --format, the page's choices).
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace table {

enum class TTableFormat { Csv, Json };

inline constexpr std::array<std::string_view, 2> TableFormatNames{"csv", "json"};

// The form a name stands for, in any case; nothing for another name.
std::optional<TTableFormat> TableFormatNamed(std::string_view name);

}  // namespace table
