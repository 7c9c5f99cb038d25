// The two text forms a table of the sixteen records takes.
#pragma once

namespace table {

enum class TTableFormat { Csv, Json };

}  // namespace table
