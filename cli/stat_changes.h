// Each stat whose value differs between two tables of the records, as
// zembrit prints it: one a line ("Wrestler 1 HP: 96 -> 120"), or a CSV
// table, or a JSON array. What diff prints, and randomize's list of the
// changes it makes.
#pragma once

#include <optional>
#include <ostream>

#include "roster/roster.h"
#include "table/table_format.h"

namespace cli {

// Returns whether any stat differs.
bool WriteStatChanges(const roster::TStatsTable& a, const roster::TStatsTable& b,
                      std::optional<table::TTableFormat> format, std::ostream& out);

}  // namespace cli
