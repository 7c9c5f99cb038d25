/*
 * Reads a table file, parses it against the file's records, then applies its rows to a copy of the
 * caller's.
 */
#include "table/table_import.h"

#include "file_io/whole_file.h"
#include "table/table_reader.h"

namespace table {

TImportedTable ImportTableFile(const std::string& path, const std::string& shownName,
                               const roster::TStatsTable& fileStats, const roster::TStatsTable& records) {
    const file_io::TBytes bytes = file_io::ReadWholeFile(path, MaxTableSize, ZEMBRIT_TEXT("Files", "a table"));
    const std::vector<TStatRow> rows = ParseTable(std::string(bytes.begin(), bytes.end()), shownName, fileStats);
    TImportedTable imported;
    imported.stats = records;
    imported.rows = rows.size();
    // ParseTable has thrown by now if the table has faults, so no partly applied result comes
    // back.
    imported.changed = ApplyRows(rows, imported.stats);
    return imported;
}

}  // namespace table
