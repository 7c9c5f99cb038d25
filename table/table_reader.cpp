/*
 * Chooses the parser for a table's text and later copies the parsed rows into the stats.
 * ParseTable removes a UTF-8 mark, refuses UTF-16 and passes the rest on as JSON or CSV. ApplyRows
 * does no checks of its own and relies on rows that ParseTable returned.
 */
#include "table/table_reader.h"

#include <algorithm>
#include <string_view>

#include "table/csv_table.h"
#include "table/json_table.h"

namespace table {
namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

}  // namespace

std::vector<TStatRow> ParseTable(const std::string& text, const std::string& source,
                                 const roster::TStatsTable& current) {
    // Spreadsheet programs mark "CSV UTF-8" with a byte-order mark.
    const std::string body = text.rfind(Utf8Mark, 0) == 0 ? text.substr(Utf8Mark.size()) : text;
    const bool utf16Mark = body.rfind("\xFF\xFE", 0) == 0 || body.rfind("\xFE\xFF", 0) == 0;
    // find gives npos, which is not below 2, when there is no NUL.
    const bool nulAtStart = body.find('\0') < 2;  // "t\0e\0..." or "\0t\0e..."
    if (utf16Mark || nulAtStart) {
        throw ETableError(source,
                          {{{ZEMBRIT_TEXT("Tables", "line %1"), {text::TMessage::Number(1)}},
                            ZEMBRIT_TEXT("Tables", "the table is UTF-16 text; save it as UTF-8")}},
                          1);
    }
    const auto first = body.find_first_not_of(" \t\r\n");
    // An empty or blank text has no first character and goes to the CSV parser.
    const bool json = first != std::string::npos && (body[first] == '[' || body[first] == '{');
    return json ? ParseJson(body, source, current) : ParseCsv(body, source, current);
}

std::vector<roster::TRecordId> ApplyRows(const std::vector<TStatRow>& rows, roster::TStatsTable& stats) {
    std::vector<roster::TRecordId> changed;
    for (const TStatRow& row : rows) {
        const auto record = roster::RecordBytes(stats, row.team, row.member);
        // Compared before copying, so a row equal to the stored record is not listed as changed.
        if (!std::equal(record.begin(), record.end(), row.stats.begin())) {
            changed.push_back({row.team, row.member});
            std::copy(row.stats.begin(), row.stats.end(), record.begin());
        }
    }
    return changed;
}

}  // namespace table
