// The sixteen records as text, CSV or JSON, for export and import.
//
// CSV: the header team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,
// BirthDay, then one row per record: the team by its name, the member 1 to 4.
// JSON: an array of objects with the same fields. An imported table may hold
// any subset of the records, each at most once. A value it changes must lie
// within its column's editor range; a value equal to the one in the ROM is
// taken as it is, so a ROM's own export always imports back. Text is UTF-8,
// with or without a byte-order mark.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "roster/roster.h"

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

// Every fault of a table, the first MaxReportedFaults of them kept and shown.
class ETableError : public std::runtime_error {
public:
    static constexpr std::size_t MaxReportedFaults = 20;

    ETableError(const std::string& source, std::vector<TTableFault> faults, std::size_t total);
    const std::vector<TTableFault>& Faults() const { return faults_; }
    std::size_t TotalFaults() const { return total_; }

private:
    std::vector<TTableFault> faults_;
    std::size_t total_;
};

// JSON objects and arrays nested deeper than this are refused unread.
inline constexpr std::size_t MaxJsonDepth = 16;

// Reads a CSV or JSON table (JSON when its first non-blank character is "["
// or "{") against current, the records the ROM holds now. Checks every row
// and value first and throws ETableError naming each fault; source names the
// table in the message.
std::vector<TStatRow> ParseTable(const std::string& text, const std::string& source,
                                 const roster::TStatsTable& current);

}  // namespace cli
