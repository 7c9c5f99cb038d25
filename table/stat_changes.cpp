/*
 * Lists the stats in which two tables differ, as plain lines, CSV or JSON. WriteStatChanges
 * streams them in the order DifferingStats gives and returns whether there were any;
 * StatChangesText collects the same output in a string and drops that result.
 */
#include "table/stat_changes.h"

#include <sstream>

#include "roster/rom_layout.h"
#include "roster/stat_differences.h"

namespace table {

bool WriteStatChanges(const roster::TStatsTable& first, const roster::TStatsTable& second,
                      std::optional<TTableFormat> format, std::ostream& out) {
    if (format == TTableFormat::Csv) {
        out << "team,member,stat,a,b\n";
    }
    bool differs = false;
    for (const roster::TStatDifference& difference : roster::DifferingStats(first, second)) {
        const auto i = static_cast<std::size_t>(difference.cell);
        // Cells run by team, then member, then stat. With 32 cells to a team and 8 to a fighter,
        // cell 45 is team index 1, member 2 and stat index 5.
        const std::string_view team = roster::TeamNames[i / roster::CellsPerTeam].source;
        const int member = difference.cell % roster::CellsPerTeam / roster::StatsPerFighter + 1;
        const std::string_view stat = roster::StatColumns[i % roster::StatsPerFighter].field;
        const int from = difference.a, to = difference.b;
        if (!format) {
            out << team << ' ' << member << ' ' << stat << ": " << from << " -> " << to << '\n';
        } else if (*format == TTableFormat::Csv) {
            out << team << ',' << member << ',' << stat << ',' << from << ',' << to << '\n';
        } else {
            // At this point differs still tells whether an earlier entry was written, which
            // decides between the opening bracket and a comma.
            out << (differs ? ",\n  " : "[\n  ") << "{\"team\": \"" << team << "\", \"member\": " << member
                << ", \"stat\": \"" << stat << "\", \"a\": " << from << ", \"b\": " << to << '}';
        }
        differs = true;
    }
    if (format == TTableFormat::Json) {
        out << (differs ? "\n]\n" : "[]\n");
    }
    return differs;
}

std::string StatChangesText(const roster::TStatsTable& a, const roster::TStatsTable& b,
                            std::optional<TTableFormat> format) {
    std::ostringstream text;
    WriteStatChanges(a, b, format, text);
    return text.str();
}

}  // namespace table
