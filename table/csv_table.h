// The CSV form of a table: a header naming the ten fields in any order, then
// a row per record; ',' ';' or tab between fields, as the header uses.
#pragma once

#include <string>
#include <vector>

#include "table/table_reader.h"

namespace table {

std::vector<TStatRow> ParseCsv(const std::string& text, const std::string& source,
                               const roster::TStatsTable& current);

}  // namespace table
