// Import Table: a table file read, checked whole and laid over the records,
// as both front ends import one. Writing the result (into the ROM, a new
// file, or the window's history) is the front end's.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "roster/roster.h"

namespace table {

struct TImportedTable {
    // The records with every row of the table laid over them.
    roster::TStatsTable stats{};
    // How many records the table gave, and those whose bytes it changed.
    std::size_t rows = 0;
    std::vector<roster::TRecordId> changed;
};

// Reads the table file at path (at most MaxTableSize bytes), checks it
// against fileStats, the records as the ROM's file holds them (so a value
// the file keeps beyond its column's range may stay), and lays it over
// records. Throws file_io::EFileError where the file cannot be read and
// ETableError, naming shownName, for every fault in it; then nothing is
// imported.
TImportedTable ImportTableFile(const std::string& path, const std::string& shownName,
                               const roster::TStatsTable& fileStats, const roster::TStatsTable& records);

}  // namespace table
