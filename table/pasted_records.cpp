/*
 * Turns fighters' records into clipboard text and back. CopiedRecords writes them through
 * RecordLine; PastedRecords hands the present bytes to ParsePastedRecords and lays the result over
 * a copy of the table. Parsing first reduces the text to rows of cells, then, once the number of
 * rows fits, checks the cells against the columns and the present bytes. A fault throws
 * EPasteError before any table is returned.
 */
#include "table/pasted_records.h"

#include <algorithm>

#include "table/table_fields.h"

namespace table {
namespace {

// Blanks go first, then one enclosing pair of quotes. Blanks inside the quotes stay, and a lone
// quote is left as it is.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    std::string cell(text.substr(first, last - first + 1));
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') cell = cell.substr(1, cell.size() - 2);
    return cell;
}

// A spreadsheet separates by tabs; a CSV by commas or semicolons; a person
// typing, by spaces.
std::vector<std::string> Cells(std::string_view line) {
    // One separator is chosen for the whole line, in this order, so a comma in a line that also
    // has a tab stays part of its cell.
    const char separator = line.find('\t') != std::string_view::npos   ? '\t'
                           : line.find(',') != std::string_view::npos  ? ','
                           : line.find(';') != std::string_view::npos  ? ';'
                                                                        : ' ';
    std::vector<std::string> cells;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(separator, start);
        const std::string cell = Trimmed(line.substr(start, end == std::string_view::npos ? end : end - start));
        // Several spaces in a row count as one gap, so "1  3" gives two cells. With the other
        // separators an empty cell is a value left out and must stay: "1,,3" gives three.
        if (separator != ' ' || !cell.empty()) cells.push_back(cell);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Some spreadsheets end every copied row with its separator.
    if (cells.size() > 1 && cells.back().empty()) cells.pop_back();
    return cells;
}

// One cell reading "hp" in any case is enough, since a row of numbers cannot hold it.
bool IsHeader(const std::vector<std::string>& cells) {
    for (const std::string& cell : cells) {
        if (Lower(cell) == "hp") return true;
    }
    return false;
}

}  // namespace

// The bytes are promoted to int by std::to_string, so they come out as decimal numbers and not as
// characters.
std::string RecordLine(std::span<const std::uint8_t, roster::StatsPerFighter> values) {
    std::string line;
    for (std::size_t stat = 0; stat < values.size(); ++stat) {
        line += (stat ? "\t" : "") + std::to_string(values[stat]);
    }
    return line;
}

std::vector<TRecordValues> ParsePastedRecords(std::string_view text, std::span<const TRecordValues> current) {
    const auto records = static_cast<int>(current.size());
    if (text.size() > MostPastedText) {
        throw EPasteError({ZEMBRIT_TEXT("Paste", "the clipboard holds over %1 KiB of text, far more than four records"),
                           {text::TMessage::Number(static_cast<long long>(MostPastedText / 1024))}});
    }
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    // The loop also runs with start at text.size(), which gives an empty last line after a closing
    // '\n'; it is skipped like any other blank line. The step to end + 1 then ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::vector<std::string> cells = Cells(text.substr(start, end - start));
        start = end + 1;
        // A header is looked for only until the first row is kept. Further down, a line with "hp"
        // counts as a record and fails the number check.
        if (cells.empty() || (cells.size() == 1 && cells.front().empty()) || (rows.empty() && IsHeader(cells))) {
            continue;
        }
        // zembrit export's team and member columns.
        if (cells.size() == 2 + roster::StatsPerFighter && TeamIndex(cells[0])) {
            // The member is checked for its range and then dropped along with the team. The order
            // of the rows alone decides where they land, so an export of one team can be pasted
            // onto another.
            const TNumber member = NumberOfText(cells[1]);
            if (!member.whole || !member.value || *member.value < 1 || *member.value > roster::MembersPerTeam) {
                throw EPasteError({ZEMBRIT_TEXT("Tables", "member must be 1 to 4, not %1"),
                                   {text::TMessage::Verbatim(Quoted(cells[1]))}});
            }
            cells.erase(cells.begin(), cells.begin() + 2);
        }
        rows.push_back(std::move(cells));
    }
    const auto lines = [](std::size_t n) {
        const text::TMessage count = text::TMessage::Number(static_cast<long long>(n));
        return n == 1 ? text::TMessage(ZEMBRIT_TEXT("Paste", "%1 line"), {count})
                      : text::TMessage(ZEMBRIT_TEXT("Paste", "%1 lines"), {count});
    };
    // This must come before the loop below, which uses the number of records parsed so far as its
    // index into current.
    if (rows.size() != static_cast<std::size_t>(records)) {
        throw EPasteError({ZEMBRIT_TEXT("Paste", "the clipboard holds %1, not %2 of 8 numbers"),
                           {lines(rows.size()), lines(static_cast<std::size_t>(records))}});
    }
    std::vector<TRecordValues> parsed;
    for (const std::vector<std::string>& cells : rows) {
        const TRecordValues& now = current[parsed.size()];
        if (cells.size() != roster::StatsPerFighter) {
            throw EPasteError({ZEMBRIT_TEXT("Paste", "a fighter is 8 numbers, HP to BirthDay, not %1: %2"),
                               {text::TMessage::Number(static_cast<long long>(cells.size())),
                                text::TMessage::Verbatim(Quoted(cells.empty() ? std::string() : cells.front()) +
                                                         (cells.size() > 1 ? "..." : ""))}});
        }
        TRecordValues values{};
        for (std::size_t stat = 0; stat < values.size(); ++stat) {
            const roster::TStatColumn& column = roster::StatColumns[stat];
            const TNumber number = NumberOfText(cells[stat]);
            // A number too large for 64 bits is whole but has no value. It passes here and is
            // refused below as outside the column.
            if (!number.whole) {
                throw EPasteError({ZEMBRIT_TEXT("Tables", "%1 must be a whole number, not %2"),
                                   {text::TMessage::Verbatim(std::string(column.field)),
                                    text::TMessage::Verbatim(Quoted(cells[stat]))}});
            }
            // The comparison is with the stored byte: where a column ends at 99 and the record
            // holds 120, 120 is accepted and 121 refused. Past the check that follows,
            // number.value is certain to be set.
            const bool unchanged = number.value && *number.value == now[stat];
            if (!unchanged && (!number.value || !column.Holds(*number.value))) {
                throw EPasteError(OutsideColumn(column, cells[stat]));
            }
            values[stat] = static_cast<std::uint8_t>(*number.value);
        }
        parsed.push_back(values);
    }
    return parsed;
}

// With several records the last line ends in '\n' too; ParsePastedRecords skips the blank line
// this leaves.
std::string CopiedRecords(const roster::TStatsTable& stats, int team, int member, int count) {
    if (count == 1) {
        return RecordLine(roster::RecordBytes(stats, team, member));
    }
    std::string lines;
    for (int n = 0; n < count; ++n) {
        lines += RecordLine(roster::RecordBytes(stats, team, member + n)) + '\n';
    }
    return lines;
}

roster::TStatsTable PastedRecords(const roster::TStatsTable& stats, int team, int member, int count, std::string_view text) {
    std::vector<TRecordValues> current(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
        const auto record = roster::RecordBytes(stats, team, member + n);
        std::copy(record.begin(), record.end(), current[static_cast<std::size_t>(n)].begin());
    }
    const std::vector<TRecordValues> records = ParsePastedRecords(text, current);
    roster::TStatsTable after = stats;
    for (int n = 0; n < count; ++n) {
        // Here record is a view into after, so copying into it changes the table to be returned.
        const auto record = roster::RecordBytes(after, team, member + n);
        std::copy(records[static_cast<std::size_t>(n)].begin(), records[static_cast<std::size_t>(n)].end(), record.begin());
    }
    return after;
}

}  // namespace table
