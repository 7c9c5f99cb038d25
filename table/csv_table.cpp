/*
 * Turns CSV text into stat rows. CsvSeparator settles one separator for the whole text,
 * ReadCsvRecords splits it into records that remember their starting line, and ParseCsv takes the
 * first record that is not blank as the header. ReadHeader fills columnOf from it, and later
 * records are put into field order through that map before the checker sees them. A header fault
 * ends the parse at once, because no row can be read without the map; a row with the wrong number
 * of values is reported and the loop goes on.
 */
#include "table/csv_table.h"

#include <algorithm>
#include <string_view>

#include "table/record_checker.h"
#include "table/table_fields.h"

namespace table {
namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    // Some character other than a blank exists here, so the search from the end finds one too.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The separator the header line uses: spreadsheets set to many European
// locales write ';', and some programs tabs. Commas win a tie.
char CsvSeparator(std::string_view text) {
    std::size_t commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A doubled quote flips this twice, so separators later in the same field are still
        // ignored.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' && commas + semicolons + tabs > 0) break;  // the first line with any
        commas += c == ',';
        semicolons += c == ';';
        tabs += c == '\t';
    }
    // Semicolons win a tie with tabs but must outnumber the commas.
    if (semicolons > commas && semicolons >= tabs) return ';';
    if (tabs > commas && tabs > semicolons) return '\t';
    return ',';
}

// One record of a CSV table: the line it starts on and its fields.
struct TCsvRecord {
    std::size_t line;
    std::vector<std::string> fields;
};

// The records of a CSV text. Quoted fields may hold separators, doubled
// quotes and line breaks, as CSV allows; a record ends at a line break
// outside quotes.
std::vector<TCsvRecord> ReadCsvRecords(const std::string& text, char separator) {
    std::vector<TCsvRecord> records;
    // Starts with one empty field, so fields.back() is valid before any character is read.
    TCsvRecord record{1, std::vector<std::string>(1)};
    std::size_t line = 1;
    bool quoted = false;
    const auto finish = [&] {
        std::string& last = record.fields.back();
        // The carriage return of a CRLF line end was added to the last field like any other
        // character.
        if (!last.empty() && last.back() == '\r') last.pop_back();
        records.push_back(std::move(record));
        record = TCsvRecord{line, std::vector<std::string>(1)};
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                record.fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                record.fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            record.fields.emplace_back();
        } else if (c == '\n') {
            finish();
        } else {
            record.fields.back() += c;
        }
    }
    // The last record may lack a line break. Text that ends in one leaves a single empty field
    // here, which is no record.
    if (record.fields.size() > 1 || !record.fields.front().empty()) finish();
    return records;
}

// field counts from 0 and is shown from 1; line counts from 1 already.
text::TMessage CsvPlace(std::size_t line, std::size_t field) {
    return {ZEMBRIT_TEXT("Tables", "line %1, column %2"),
            {text::TMessage::Number(static_cast<long long>(line)), text::TMessage::Number(static_cast<long long>(field + 1))}};
}

text::TMessage LinePlace(std::size_t line) {
    return {ZEMBRIT_TEXT("Tables", "line %1"), {text::TMessage::Number(static_cast<long long>(line))}};
}

// Reads the header into columnOf (field -> position in the line), or
// reports its fault and throws.
void ReadHeader(const std::vector<std::string>& cells, std::size_t line, TRecordChecker& checker,
                std::array<std::size_t, FieldCount>& columnOf) {
    std::array<bool, FieldCount> given{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        int field = -1;
        for (int f = 0; f < FieldCount; ++f) {
            if (Lower(cells[i]) == Lower(FieldName(f))) field = f;  // as team names match
        }
        // Refuses an unknown name, a cell beyond the tenth and a repeated name, so the names that
        // pass all differ.
        if (field < 0 || i >= FieldCount || given[static_cast<std::size_t>(field)]) {
            checker.Fault(CsvPlace(line, i),
                          {ZEMBRIT_TEXT("Tables", "the header must name team, member and the eight stats once each, not %1"),
                           {text::TMessage::Verbatim(Quoted(cells[i]))}});
            checker.Throw();
        }
        given[static_cast<std::size_t>(field)] = true;
        columnOf[static_cast<std::size_t>(field)] = i;
    }
    // Only too few cells can fail here, since the loop refuses any surplus. Ten different names
    // mean that every entry of columnOf is set.
    if (cells.size() != FieldCount) {
        checker.Fault(LinePlace(line), {ZEMBRIT_TEXT("Tables", "the header names %1 columns, not %2"),
                                        {text::TMessage::Number(static_cast<long long>(cells.size())),
                                         text::TMessage::Number(FieldCount)}});
        checker.Throw();
    }
}

}  // namespace

std::vector<TStatRow> ParseCsv(const std::string& text, const std::string& source,
                               const roster::TStatsTable& current) {
    TRecordChecker checker(source, current);
    std::array<std::size_t, FieldCount> columnOf{};
    bool header = true;
    for (TCsvRecord& record : ReadCsvRecords(text, CsvSeparator(text))) {
        std::vector<std::string>& cells = record.fields;
        // The quotes are gone by now, so blanks at the ends of a quoted field are trimmed as well.
        for (std::string& cell : cells) cell = Trim(cell);
        // Empty lines, and the rows of separators alone that spreadsheets write for them.
        if (std::all_of(cells.begin(), cells.end(), [](const std::string& cell) { return cell.empty(); })) {
            continue;
        }
        if (header) {
            header = false;
            ReadHeader(cells, record.line, checker, columnOf);
            continue;
        }
        // The exact count keeps cells[column] below within the row.
        if (cells.size() != FieldCount) {
            checker.Fault(LinePlace(record.line), {ZEMBRIT_TEXT("Tables", "expected %1 values, found %2"),
                                                   {text::TMessage::Number(FieldCount),
                                                    text::TMessage::Number(static_cast<long long>(cells.size()))}});
            continue;
        }
        TRecordFields fields{LinePlace(record.line)};
        for (int field = 0; field < FieldCount; ++field) {
            const std::size_t column = columnOf[static_cast<std::size_t>(field)];
            const std::string& cell = cells[column];
            // Names the cell's position as written: a field the header puts third is reported as
            // column 3.
            fields.where[static_cast<std::size_t>(field)] = CsvPlace(record.line, column);
            fields.values[static_cast<std::size_t>(field)] =
                TFieldValue{cell, NumberOfText(cell), text::TMessage::Verbatim(Quoted(cell))};
        }
        checker.Check(fields);
    }
    // Still true when no record had a cell with text in it.
    if (header) {
        checker.Fault(LinePlace(1), ZEMBRIT_TEXT("Tables", "the table is empty; it needs at least its header"));
    }
    return checker.Rows();
}

}  // namespace table
