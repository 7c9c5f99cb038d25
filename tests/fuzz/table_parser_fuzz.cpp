// The CSV/JSON table reader on any bytes: it either returns rows that name
// real records with bytes a ROM can hold, or throws ETableError.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "table/table_reader.h"

namespace {

roster::TStatsTable CurrentStats() {
    roster::TStatsTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = static_cast<std::uint8_t>(i * 37 + 11);  // some of them beyond their column
    }
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const roster::TStatsTable current = CurrentStats();
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        for (const table::TStatRow& row : table::ParseTable(text, "fuzz.csv", current)) {
            if (row.team < 0 || row.team >= roster::TeamCount || row.member < 0 ||
                row.member >= roster::MembersPerTeam) {
                std::abort();
            }
        }
    } catch (const table::ETableError& error) {
        if (error.Faults().empty() || error.Faults().size() > table::ETableError::MaxReportedFaults) {
            std::abort();
        }
    }
    return 0;
}
