// Each stat whose value differs between two tables of the records, one a
// line ("Wrestler 1 HP: 96 -> 120"), or a CSV table, or a JSON array: what
// zembrit diff prints, randomize's list of the changes it makes, and the
// change list (a "spoiler log") the window and the page export against the
// original. In the tables' English, whatever the reader's language, as
// every exported table is.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "roster/roster.h"
#include "table/table_format.h"

namespace table {

// Returns whether any stat differs.
bool WriteStatChanges(const roster::TStatsTable& a, const roster::TStatsTable& b,
                      std::optional<TTableFormat> format, std::ostream& out);
// The same as text.
std::string StatChangesText(const roster::TStatsTable& a, const roster::TStatsTable& b,
                            std::optional<TTableFormat> format);

}  // namespace table
