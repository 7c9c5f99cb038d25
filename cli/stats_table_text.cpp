#include "stats_table_text.h"

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace cli {
namespace {

constexpr int FieldCount = 2 + roster::StatsPerFighter;

std::string FieldName(int field) {
    if (field == 0) return "team";
    if (field == 1) return "member";
    return std::string(roster::StatColumns[static_cast<std::size_t>(field - 2)].field);
}

std::string TeamName(int team) {
    return std::string(roster::TeamNames[static_cast<std::size_t>(team)]);
}

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::optional<int> TeamIndex(const std::string& name) {
    for (int team = 0; team < roster::TeamCount; ++team) {
        if (Lower(name) == Lower(TeamName(team))) return team;
    }
    return std::nullopt;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<long long> Integer(const std::string& text) {
    long long value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+') ++begin;
    const auto [rest, error] = std::from_chars(begin, end, value);
    if (begin == end || error != std::errc() || rest != end) return std::nullopt;
    return value;
}

// Checks one value of one field and stores it in row; returns a fault text or "".
std::string CheckValue(int field, long long value, TStatRow& row) {
    if (field == 1) {
        if (value < 1 || value > roster::MembersPerTeam) return "member must be 1 to 4, not " + std::to_string(value);
        row.member = static_cast<int>(value) - 1;
        return "";
    }
    const roster::TStatColumn& column = roster::StatColumns[static_cast<std::size_t>(field - 2)];
    if (value < column.minimum || value > column.maximum) {
        return std::string(column.field) + " must be " + std::to_string(column.minimum) + " to " +
               std::to_string(column.maximum) + ", not " + std::to_string(value);
    }
    row.stats[static_cast<std::size_t>(field - 2)] = static_cast<std::uint8_t>(value);
    return "";
}

std::string NoSuchTeam(const std::string& name) {
    return "no team is named \"" + name + "\"";
}

// One CSV line into fields; quoted fields may hold commas and doubled quotes.
std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

struct TRowChecker {
    std::vector<TStatRow> rows;
    std::vector<TTableFault> faults;
    std::map<std::pair<int, int>, std::string> seen;  // record -> where it stood first

    void Fault(std::string where, std::string what) { faults.push_back({std::move(where), std::move(what)}); }

    void Accept(const TStatRow& row, const std::string& where) {
        const auto record = std::make_pair(row.team, row.member);
        const auto [first, inserted] = seen.emplace(record, where);
        if (!inserted) {
            Fault(where, TeamName(row.team) + " member " + std::to_string(row.member + 1) +
                             " is already given at " + first->second);
            return;
        }
        rows.push_back(row);
    }
};

std::string CsvPlace(std::size_t line, int field) {
    return "line " + std::to_string(line) + ", column " + std::to_string(field + 1);
}

std::vector<TStatRow> ParseCsv(const std::string& text, const std::string& source) {
    TRowChecker checker;
    std::istringstream lines(text);
    std::string line;
    std::size_t lineNumber = 0;
    std::array<int, FieldCount> fieldAt{};  // position in the file -> field
    bool header = true;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (Trim(line).empty()) continue;
        std::vector<std::string> cells = SplitCsvLine(line);
        for (std::string& cell : cells) cell = Trim(cell);
        if (header) {
            header = false;
            std::array<bool, FieldCount> given{};
            for (std::size_t i = 0; i < cells.size(); ++i) {
                int field = -1;
                for (int f = 0; f < FieldCount; ++f) {
                    if (cells[i] == FieldName(f)) field = f;
                }
                if (field < 0 || i >= FieldCount || given[static_cast<std::size_t>(field)]) {
                    checker.Fault(CsvPlace(lineNumber, static_cast<int>(i)),
                                  "the header must name team, member and the eight stats once each, not \"" +
                                      cells[i] + "\"");
                    throw ETableError(source, checker.faults);
                }
                given[static_cast<std::size_t>(field)] = true;
                fieldAt[i] = field;
            }
            if (cells.size() != FieldCount) {
                checker.Fault("line " + std::to_string(lineNumber), "the header names " +
                              std::to_string(cells.size()) + " columns, not " + std::to_string(FieldCount));
                throw ETableError(source, checker.faults);
            }
            continue;
        }
        if (cells.size() != FieldCount) {
            checker.Fault("line " + std::to_string(lineNumber),
                          "expected " + std::to_string(FieldCount) + " values, found " + std::to_string(cells.size()));
            continue;
        }
        TStatRow row{};
        bool good = true;
        for (int i = 0; i < FieldCount; ++i) {
            const int field = fieldAt[static_cast<std::size_t>(i)];
            const std::string& cell = cells[static_cast<std::size_t>(i)];
            std::string fault;
            if (field == 0) {
                const std::optional<int> team = TeamIndex(cell);
                if (team) row.team = *team; else fault = NoSuchTeam(cell);
            } else if (const std::optional<long long> value = Integer(cell)) {
                fault = CheckValue(field, *value, row);
            } else {
                fault = FieldName(field) + " must be a whole number, not \"" + cell + "\"";
            }
            if (!fault.empty()) {
                checker.Fault(CsvPlace(lineNumber, i), fault);
                good = false;
            }
        }
        if (good) checker.Accept(row, "line " + std::to_string(lineNumber));
    }
    if (header) {
        checker.Fault("line 1", "the table is empty; it needs at least its header");
    }
    if (!checker.faults.empty()) throw ETableError(source, checker.faults);
    return checker.rows;
}

std::vector<TStatRow> ParseJson(const std::string& text, const std::string& source) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        std::string message = error.what();
        const auto detail = message.find("parse error");
        throw ETableError(source, {{"$", detail == std::string::npos ? message : message.substr(detail)}});
    }
    TRowChecker checker;
    if (!document.is_array()) {
        checker.Fault("$", "expected an array of records");
        throw ETableError(source, checker.faults);
    }
    for (std::size_t i = 0; i < document.size(); ++i) {
        const std::string place = "$[" + std::to_string(i) + "]";
        const nlohmann::json& object = document[i];
        if (!object.is_object()) {
            checker.Fault(place, "expected an object");
            continue;
        }
        TStatRow row{};
        bool good = true;
        for (const auto& [key, value] : object.items()) {
            bool known = false;
            for (int f = 0; f < FieldCount; ++f) known = known || key == FieldName(f);
            if (!known) {
                checker.Fault(place + "." + key, "no such field");
                good = false;
            }
        }
        for (int field = 0; field < FieldCount; ++field) {
            const std::string name = FieldName(field);
            const std::string where = place + "." + name;
            std::string fault;
            if (!object.contains(name)) {
                fault = "missing";
            } else if (field == 0) {
                const nlohmann::json& team = object[name];
                const std::optional<int> index = team.is_string() ? TeamIndex(team.get<std::string>()) : std::nullopt;
                if (index) row.team = *index;
                else fault = team.is_string() ? NoSuchTeam(team.get<std::string>()) : "team must be a team's name";
            } else if (object[name].is_number_integer()) {
                fault = CheckValue(field, object[name].get<long long>(), row);
            } else {
                fault = name + " must be a whole number, not " + object[name].dump();
            }
            if (!fault.empty()) {
                checker.Fault(where, fault);
                good = false;
            }
        }
        if (good) checker.Accept(row, place);
    }
    if (!checker.faults.empty()) throw ETableError(source, checker.faults);
    return checker.rows;
}

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

}  // namespace

ETableError::ETableError(const std::string& source, std::vector<TTableFault> faults)
    : std::runtime_error(source + ": " + faults.front().where + ": " + faults.front().what +
                         (faults.size() > 1 ? " (and " + std::to_string(faults.size() - 1) + " more)" : "")),
      faults_(std::move(faults)) {}

std::string ExportTable(const roster::TStatsTable& table, TTableFormat format) {
    if (format == TTableFormat::Json) {
        nlohmann::ordered_json records = nlohmann::ordered_json::array();
        for (int team = 0; team < roster::TeamCount; ++team) {
            for (int member = 0; member < roster::MembersPerTeam; ++member) {
                nlohmann::ordered_json record;
                record["team"] = TeamName(team);
                record["member"] = member + 1;
                for (int stat = 0; stat < roster::StatsPerFighter; ++stat) {
                    record[FieldName(stat + 2)] = table[static_cast<std::size_t>(roster::CellIndex(team, member, stat))];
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
                csv += "," + std::to_string(table[static_cast<std::size_t>(roster::CellIndex(team, member, stat))]);
            }
            csv += "\n";
        }
    }
    return csv;
}

std::vector<TStatRow> ParseTable(const std::string& text, const std::string& source) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const bool json = first != std::string::npos && (text[first] == '[' || text[first] == '{');
    return json ? ParseJson(text, source) : ParseCsv(text, source);
}

}  // namespace cli
