// The sixteen records as text, CSV or JSON, for export and import.
//
// CSV: the header team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,
// BirthDay, then one row per record: the team by its name, the member 1 to 4.
// JSON: an array of objects with the same fields. An imported table may hold
// any subset of the records, each at most once, with every value an integer
// within its column's editor range.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "roster.h"

namespace cli {

enum class TTableFormat { Csv, Json };

std::string ExportTable(const roster::TStatsTable& table, TTableFormat format);

struct TStatRow {
    int team;    // 0-based
    int member;  // 0-based
    std::array<std::uint8_t, roster::StatsPerFighter> stats;
};

struct TTableFault {
    std::string where;  // "line 3, column 5" or "$[2].Kick"
    std::string what;
};

class ETableError : public std::runtime_error {
public:
    ETableError(const std::string& source, std::vector<TTableFault> faults);
    const std::vector<TTableFault>& Faults() const { return faults_; }

private:
    std::vector<TTableFault> faults_;
};

// Reads a CSV or JSON table (JSON when its first non-blank character is "["
// or "{"). Checks every row and value first and throws ETableError naming
// each fault; source names the table in the message.
std::vector<TStatRow> ParseTable(const std::string& text, const std::string& source);

}  // namespace cli
