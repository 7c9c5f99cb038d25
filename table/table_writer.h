// The sixteen records as text, CSV or JSON, in the one form both front ends
// write and read back.
//
// CSV: the header team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,
// BirthDay, then one row per record: the team by its name, the member 1 to 4.
// JSON: an array of objects with the same fields.
#pragma once

#include <string>

#include "roster/roster.h"
#include "table/table_format.h"

namespace table {

// The text as one CSV field: in double quotes where it holds a separator,
// a quote or a line break.
std::string CsvField(const std::string& text);

std::string ExportTable(const roster::TStatsTable& stats, TTableFormat format);

}  // namespace table
