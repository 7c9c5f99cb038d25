// The one set of rules every table record passes, whichever text form it came
// in: the team by name, the member 1 to 4, each stat a whole number within its
// column's range unless it equals the ROM's own byte, each record once.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "table/table_error.h"
#include "table/table_fields.h"
#include "table/table_reader.h"

namespace table {

// One field's value as its table gave it.
struct TFieldValue {
    std::optional<std::string> text;  // set when the value is text (a team's name must be)
    TNumber number;                   // whole only when the value is a number
    text::TMessage shown;             // the value as a message shows it
};

// One record as its table gave it; a field it lacks has no value.
struct TRecordFields {
    text::TMessage place;                            // "line 3", "$[2]"
    std::array<text::TMessage, FieldCount> where{};  // each field's place
    std::array<std::optional<TFieldValue>, FieldCount> values{};
};

// Collects rows and faults; keeps every row once and the first faults only.
class TRecordChecker {
public:
    TRecordChecker(const std::string& source, const roster::TStatsTable& current)
        : source_(source), current_(current) {}

    void Fault(text::TMessage where, text::TMessage what);
    [[noreturn]] void Throw() const;

    // Checks every field of record, team and member first (the stats are
    // checked against that record's bytes), and keeps the row when all
    // pass and faultFree.
    void Check(const TRecordFields& record, bool faultFree = true);

    // The rows of the whole table, or ETableError with every fault.
    std::vector<TStatRow> Rows() const;

private:
    void Accept(const TStatRow& row, const text::TMessage& place);

    const std::string& source_;
    const roster::TStatsTable& current_;
    std::vector<TStatRow> rows_;
    std::vector<TTableFault> faults_;
    std::size_t total_ = 0;
    std::map<std::pair<int, int>, text::TMessage> seen_;  // record -> where it stood first
};

}  // namespace table
