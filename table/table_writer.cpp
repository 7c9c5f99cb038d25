/*
 * Writes the whole stats table as JSON or CSV, team by team and member by member. Both forms take
 * their field names from FieldName, so their columns share one order and one spelling.
 */
#include "table/table_writer.h"

#include <nlohmann/json.hpp>

#include "table/table_fields.h"

namespace table {

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        // A quote inside a quoted field is doubled: a"b becomes "a""b".
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

namespace {

std::uint8_t Stat(const roster::TStatsTable& stats, int team, int member, int stat) {
    return stats[static_cast<std::size_t>(roster::CellIndex(team, member, stat))];
}

}  // namespace

std::string ExportTable(const roster::TStatsTable& stats, TTableFormat format) {
    if (format == TTableFormat::Json) {
        // The ordered form keeps keys as they are inserted, team and member first; the plain json
        // type would sort them by name.
        nlohmann::ordered_json records = nlohmann::ordered_json::array();
        for (int team = 0; team < roster::TeamCount; ++team) {
            for (int member = 0; member < roster::MembersPerTeam; ++member) {
                nlohmann::ordered_json record;
                record["team"] = TeamName(team);
                // Members are 0-based here and 1-based in the text.
                record["member"] = member + 1;
                for (int stat = 0; stat < roster::StatsPerFighter; ++stat) {
                    // Stats follow the team and member fields, so stat 0 is field 2.
                    record[FieldName(stat + FirstStatField)] = Stat(stats, team, member, stat);
                }
                records.push_back(record);
            }
        }
        return records.dump(2) + "\n";
    }
    std::string csv;
    for (int field = 0; field < FieldCount; ++field) {
        csv += (field ? "," : "") + FieldName(field);
    }
    csv += "\n";
    for (int team = 0; team < roster::TeamCount; ++team) {
        for (int member = 0; member < roster::MembersPerTeam; ++member) {
            csv += CsvField(TeamName(team)) + "," + std::to_string(member + 1);
            for (int stat = 0; stat < roster::StatsPerFighter; ++stat) {
                // to_string takes the byte as an int and so writes its digits, not a character.
                csv += "," + std::to_string(Stat(stats, team, member, stat));
            }
            csv += "\n";
        }
    }
    return csv;
}

}  // namespace table
