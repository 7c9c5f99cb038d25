// The JSON form of a table: an array of objects with the ten fields.
#pragma once

#include <string>
#include <vector>

#include "table/table_reader.h"

namespace table {

std::vector<TStatRow> ParseJson(const std::string& text, const std::string& source,
                                const roster::TStatsTable& current);

}  // namespace table
