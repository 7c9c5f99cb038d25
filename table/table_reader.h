// Reading a table of records, CSV or JSON, for an import.
//
// A table may hold any subset of the sixteen records, each at most once. A
// value it changes must lie within its column's editor range; a value equal
// to the one the ROM holds is taken as it is, so a ROM's own export always
// imports back. Text is UTF-8, with or without a byte-order mark.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "roster/roster.h"
#include "table/table_error.h"

namespace table {

struct TStatRow {
    int team;    // 0-based
    int member;  // 0-based
    std::array<std::uint8_t, roster::StatsPerFighter> stats;
};

// JSON objects and arrays nested deeper than this are refused unread.
inline constexpr std::size_t MaxJsonDepth = 16;

// Tables of this kind are a few kilobytes; anything near this is no table.
inline constexpr std::size_t MaxTableSize = std::size_t{1} << 20;

// Reads a CSV or JSON table (JSON when its first non-blank character is "["
// or "{") against current, the records the ROM holds now. Checks every row
// and value first and throws ETableError naming each fault; source names the
// table in the message.
std::vector<TStatRow> ParseTable(const std::string& text, const std::string& source,
                                 const roster::TStatsTable& current);

// Applies rows to stats; returns the records whose bytes changed.
std::vector<roster::TRecordId> ApplyRows(const std::vector<TStatRow>& rows, roster::TStatsTable& stats);

}  // namespace table
