/*
 * Writes the stats as CSV or JSON text and reads either form back into rows, each checked against
 * the current stats. ParseTable picks the format from the first character that is not blank and
 * hands the text to ParseCsv or ParseJson. Both collect rows and faults in one TRowChecker, whose
 * Rows throws if there was a fault, so a caller gets either all rows or an ETableError. JSON takes
 * two steps: TJsonTableReader gathers records from the parser's events, then CheckJsonRecord
 * judges them. Team and member must be checked before the stats, which are compared with the
 * record those two name.
 */
#include "cli/stats_table_text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string_view>

namespace cli {
namespace {

// Both formats share one numbering of fields: 0 is the team, 1 the member, and stat s is field s +
// 2. Code that goes from a field to a stat therefore subtracts 2.
constexpr int FieldCount = 2 + roster::StatsPerFighter;
constexpr int TeamField = 0;
constexpr int MemberField = 1;
// Echoed values are cut to this many characters.
constexpr std::size_t ExcerptLength = 32;

std::string FieldName(int field) {
    if (field == TeamField) return "team";
    if (field == MemberField) return "member";
    return std::string(roster::StatColumns[static_cast<std::size_t>(field - 2)].field);
}

std::string TeamName(int team) {
    return std::string(roster::TeamNames[static_cast<std::size_t>(team)]);
}

// Changes ASCII letters only, whatever the locale, so the bytes of longer UTF-8 sequences pass
// through as they are.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The whole name must match, with ASCII letters in either case. Nothing is trimmed here: ParseCsv
// trims its cells beforehand, while a JSON name with a space around it is not found.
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

// Characters a reader cannot see or would take for others: C1 controls,
// unusual spaces, zero-width and direction marks, the byte-order mark, and
// full-width digits and signs.
bool LooksLikeSomethingElse(char32_t c) {
    return (c >= 0x80 && c <= 0xA0) || c == 0xAD || c == 0x34F || c == 0x61C || c == 0x115F ||
           c == 0x1160 || c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x2212 ||
           c == 0x3000 || c == 0x3164 || c == 0xFEFF || c == 0xFFA0 || (c >= 0xFFF9 && c <= 0xFFFB) ||
           (c >= 0xFF01 && c <= 0xFF1F) || (c >= 0xE0000 && c <= 0xE007F);
}

// The code point of the UTF-8 sequence at text[i] and its length, or nothing
// for a byte that starts no valid sequence.
std::optional<std::pair<char32_t, std::size_t>> DecodeUtf8(std::string_view text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 && byte < 0xF5 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    // The mask keeps the payload bits of the first byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. C2 A0 gives 2, then 2 << 6 | 0x20, which is U+00A0.
    char32_t c = length == 1 ? byte : byte & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = c << 6 | (next & 0x3F);
    }
    // Indexed by length. A value below the entry was written with more bytes than it needs, as E0
    // 80 80 for 0, and is refused, as are surrogates and values past the end of Unicode.
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < Smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return std::pair{c, length};
}

// Text from the table as a message may show it: ASCII control characters and
// bytes that are no UTF-8 as \xNN, characters that look like nothing or like
// others as <U+00A0>, and no more than limit characters.
std::string Visible(std::string_view text, std::size_t limit = ExcerptLength) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Counts characters of the text, not of the output, so an escape such as \x0A counts as
        // one. A text of exactly limit characters ends the loop first and gets no dots.
        if (characters++ == limit) {
            return shown + "...";
        }
        const auto decoded = DecodeUtf8(text, i);
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!decoded || byte < 0x20 || byte == 0x7F) {
            shown += "\\x";
            shown += Digits[byte >> 4];
            shown += Digits[byte & 15];
            // Only one byte is passed over, so decoding starts afresh at the next and a valid
            // character after a broken byte is still shown.
            ++i;
            continue;
        }
        const auto [c, length] = *decoded;
        if (LooksLikeSomethingElse(c)) {
            char code[16];
            std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(c));
            shown += code;
        } else {
            shown.append(text.substr(i, length));
        }
        i += length;
    }
    return shown;
}

std::string Quoted(std::string_view text) {
    return "\"" + Visible(text) + "\"";
}

// A number as the table wrote it. whole: an optional sign and digits only;
// value: set when it also fits in a long long.
struct TNumber {
    std::string written;
    bool whole = false;
    std::optional<long long> value;
};

// Keeps "not a number" apart from "too large": "12a" is not whole, while a number of thirty digits
// is whole but has no value, so it gets the message about the range. An empty text or a lone sign
// is not whole.
TNumber NumberOfText(const std::string& text) {
    TNumber number{text, false, std::nullopt};
    const std::size_t digits = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    number.whole =
        digits < text.size() && text.find_first_not_of("0123456789", digits) == std::string::npos;
    if (number.whole) {
        long long value = 0;
        // from_chars takes a minus sign but no plus, so a plus is stepped over: "+5" gives 5.
        const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
        const auto [rest, error] = std::from_chars(begin, text.data() + text.size(), value);
        if (error == std::errc() && rest == text.data() + text.size()) number.value = value;
    }
    return number;
}

std::string NotAWholeNumber(int field, const std::string& shown) {
    return FieldName(field) + " must be a whole number, not " + shown;
}

// The member field; returns a fault text or "".
std::string CheckMember(const TNumber& number, const std::string& shown, TStatRow& row) {
    if (!number.whole) return NotAWholeNumber(MemberField, shown);
    if (!number.value || *number.value < 1 || *number.value > roster::MembersPerTeam) {
        return "member must be 1 to 4, not " + Visible(number.written);
    }
    row.member = static_cast<int>(*number.value) - 1;
    return "";
}

// A stat field. A value equal to the ROM's (current, when the record is
// known) is taken whatever it is; a changed one must lie in the column's range.
std::string CheckStat(int field, const TNumber& number, const std::string& shown,
                      std::optional<std::uint8_t> current, TStatRow& row) {
    if (!number.whole) return NotAWholeNumber(field, shown);
    const int stat = field - 2;
    const roster::TStatColumn& column = roster::StatColumns[static_cast<std::size_t>(stat)];
    // Without a known record or a value that fits, nothing counts as unchanged and the column's
    // range decides.
    const bool unchanged = number.value && current && *number.value == *current;
    if (!unchanged &&
        (!number.value || *number.value < column.minimum || *number.value > column.maximum)) {
        return std::string(column.field) + " must be " + std::to_string(column.minimum) + " to " +
               std::to_string(column.maximum) + ", not " + Visible(number.written);
    }
    // A value is present here, since the test above returns without one. It is either within the
    // column's range or equal to the byte already in the ROM.
    row.stats[static_cast<std::size_t>(stat)] = static_cast<std::uint8_t>(*number.value);
    return "";
}

std::string NoSuchTeam(const std::string& name) {
    return "no team is named " + Quoted(name);
}

// Collects rows and faults; keeps every row once and the first faults only.
class TRowChecker {
public:
    TRowChecker(const std::string& source, const roster::TStatsTable& current)
        : source_(source), current_(current) {}

    // Faults past the maximum are counted but not kept, so that the report can still say how many
    // more there are.
    void Fault(std::string where, std::string what) {
        if (faults_.size() < ETableError::MaxReportedFaults)
            faults_.push_back({std::move(where), std::move(what)});
        ++total_;
    }
    [[noreturn]] void Throw() const { throw ETableError(source_, faults_, total_); }
    bool HasFaults() const { return total_ > 0; }

    // While the record is unknown, the row's team and member may still be their initial zeros, and
    // a lookup would compare the stat with another record's.
    std::optional<std::uint8_t> Current(const TStatRow& row, bool recordKnown, int field) const {
        if (!recordKnown) return std::nullopt;
        return current_[static_cast<std::size_t>(
            roster::CellIndex(row.team, row.member, field - 2))];
    }

    // emplace leaves an earlier entry as it is, so the fault can name where the record stood
    // first. Callers pass only rows without faults, so a repeat of a faulty row is not reported as
    // one.
    void Accept(const TStatRow& row, const std::string& where) {
        const auto [first, inserted] = seen_.emplace(std::make_pair(row.team, row.member), where);
        if (!inserted) {
            Fault(where, TeamName(row.team) + " member " + std::to_string(row.member + 1) +
                             " is already given at " + first->second);
            return;
        }
        rows_.push_back(row);
    }
    std::vector<TStatRow> Rows() const {
        if (HasFaults()) Throw();
        return rows_;
    }

private:
    // References, not copies: the source name and the current table must outlive the checker, as
    // they do while ParseCsv or ParseJson runs.
    const std::string& source_;
    const roster::TStatsTable& current_;
    std::vector<TStatRow> rows_;
    std::vector<TTableFault> faults_;
    std::size_t total_ = 0;
    std::map<std::pair<int, int>, std::string> seen_;  // record -> where it stood first
};

// The separator the header line uses: spreadsheets set to many European
// locales write ';', and some programs tabs. Commas win a tie.
char CsvSeparator(std::string_view text) {
    std::size_t commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A doubled quote flips this twice and so leaves it as it was.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' && commas + semicolons + tabs > 0) break;  // the first line with any
        commas += c == ',';
        semicolons += c == ';';
        tabs += c == '\t';
    }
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
    // A record starts with one empty field, so that fields.back() exists before the first
    // character is read.
    TCsvRecord record{1, std::vector<std::string>(1)};
    std::size_t line = 1;
    bool quoted = false;
    const auto finish = [&] {
        // The line feed has been counted by the time this runs, so the next record gets the number
        // of the line it starts on. Dropping the carriage return makes CRLF files read like LF
        // ones. The record must be set anew, as it was just moved from.
        std::string& last = record.fields.back();
        if (!last.empty() && last.back() == '\r') last.pop_back();
        records.push_back(std::move(record));
        record = TCsvRecord{line, std::vector<std::string>(1)};
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Counted inside quotes as well; otherwise the records after a field with a line break
        // would be reported on the wrong line.
        if (c == '\n') ++line;
        if (quoted) {
            // Tested before the closing quote, as both begin with the same character. The field "a
            // ""b""" in its quotes is read as a "b".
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
    // A last line without a line break still makes a record. After a final line break only one
    // empty field is left, and that makes none.
    if (record.fields.size() > 1 || !record.fields.front().empty()) finish();
    return records;
}

// The column here is the position of the field in the record, from 1; in TextPlace it is a
// position in the line of text.
std::string CsvPlace(std::size_t line, std::size_t field) {
    return "line " + std::to_string(line) + ", column " + std::to_string(field + 1);
}

std::vector<TStatRow> ParseCsv(const std::string& text, const std::string& source,
                               const roster::TStatsTable& current) {
    TRowChecker checker(source, current);
    // Filled from the header, so the columns may stand in any order; later lines find their cells
    // through it.
    std::array<std::size_t, FieldCount> columnOf{};  // field -> position in the line
    bool header = true;
    for (TCsvRecord& record : ReadCsvRecords(text, CsvSeparator(text))) {
        const std::size_t lineNumber = record.line;
        std::vector<std::string>& cells = record.fields;
        for (std::string& cell : cells) cell = Trim(cell);
        // Empty lines, and the rows of separators alone that spreadsheets write for them.
        if (std::all_of(cells.begin(), cells.end(), [](const std::string& cell) { return cell.empty(); })) {
            continue;
        }
        if (header) {
            header = false;
            std::array<bool, FieldCount> given{};
            for (std::size_t i = 0; i < cells.size(); ++i) {
                int field = -1;
                for (int f = 0; f < FieldCount; ++f) {
                    if (Lower(cells[i]) == Lower(FieldName(f))) field = f;  // as team names match
                }
                // A cell past the last field is refused like an unknown or repeated name. Header
                // faults throw at once, since no later line can be read without knowing its
                // columns.
                if (field < 0 || i >= FieldCount || given[static_cast<std::size_t>(field)]) {
                    checker.Fault(
                        CsvPlace(lineNumber, i),
                        "the header must name team, member and the eight stats once each, not " +
                            Quoted(cells[i]));
                    checker.Throw();
                }
                given[static_cast<std::size_t>(field)] = true;
                columnOf[static_cast<std::size_t>(field)] = i;
            }
            // Unknown, repeated and surplus names have thrown by now, so only a header with too
            // few names fails here. One that passes names every field exactly once.
            if (cells.size() != FieldCount) {
                checker.Fault("line " + std::to_string(lineNumber),
                              "the header names " + std::to_string(cells.size()) +
                                  " columns, not " + std::to_string(FieldCount));
                checker.Throw();
            }
            continue;
        }
        // With a wrong number of cells none can be matched to its column, so the line is left out.
        // Reading goes on, so that one run reports the faults of later lines too.
        if (cells.size() != FieldCount) {
            checker.Fault("line " + std::to_string(lineNumber),
                          "expected " + std::to_string(FieldCount) + " values, found " +
                              std::to_string(cells.size()));
            continue;
        }
        // Team and member first: the stats are checked against that record.
        TStatRow row{};
        bool good = true;
        const auto check = [&](int field, const std::string& fault) {
            if (fault.empty()) return;
            checker.Fault(CsvPlace(lineNumber, columnOf[static_cast<std::size_t>(field)]), fault);
            good = false;
        };
        const std::string& team = cells[columnOf[TeamField]];
        const std::optional<int> teamIndex = TeamIndex(team);
        if (teamIndex) row.team = *teamIndex;
        check(TeamField, teamIndex ? "" : NoSuchTeam(team));
        const std::string& member = cells[columnOf[MemberField]];
        check(MemberField, CheckMember(NumberOfText(member), Quoted(member), row));
        // Fixed before the stats are checked: a faulty stat clears good, but must not stop the
        // ones after it from being compared with the ROM.
        const bool recordKnown = good;
        for (int field = 2; field < FieldCount; ++field) {
            const std::string& cell = cells[columnOf[static_cast<std::size_t>(field)]];
            check(field, CheckStat(field, NumberOfText(cell), Quoted(cell),
                                   checker.Current(row, recordKnown, field), row));
        }
        if (good) checker.Accept(row, "line " + std::to_string(lineNumber));
    }
    // Still set when no line had any text. The fault makes Rows throw below, whereas a header
    // without rows is accepted and gives an empty list.
    if (header) {
        checker.Fault("line 1", "the table is empty; it needs at least its header");
    }
    return checker.Rows();
}

// A JSON value as the table reader keeps it: scalars whole, containers by kind only.
struct TJsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object } kind;
    std::string text;  // a string's contents, or "true" / "false"
    // Set for a number only. For other kinds it stays at its default, which is not whole.
    TNumber number;

    std::string Shown() const {
        switch (kind) {
            case Kind::Null: return "null";
            case Kind::Boolean: return text;
            case Kind::Number: return Visible(number.written);
            case Kind::String: return Quoted(text);
            case Kind::Array: return "an array";
            case Kind::Object: return "an object";
        }
        return "";
    }
};

struct TJsonRecord {
    std::string place;  // "$[3]"
    // A list rather than a map, so that a key given twice stays visible to CheckJsonRecord.
    std::vector<std::pair<std::string, TJsonValue>> fields;
};

// Line and column of the character at offset, both from 1.
std::string TextPlace(const std::string& text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// The parser's own words, without its exception's name and its place (ours is better).
std::string ParserMessage(const std::string& what) {
    std::string message = what;
    if (const auto bracket = message.find("] ");
        message.rfind("[json.exception.", 0) == 0 && bracket != std::string::npos) {
        message.erase(0, bracket + 2);
    }
    if (message.rfind("parse error", 0) == 0) {
        if (const auto colon = message.find(": "); colon != std::string::npos)
            message.erase(0, colon + 2);
    }
    return Visible(message, 200);
}

// Builds the records of a JSON table from the parser's events. The parser
// itself keeps its nesting on the heap; this reader stops it at MaxJsonDepth,
// so no later step ever walks a deep value.
class TJsonTableReader : public nlohmann::json_sax<nlohmann::json> {
public:
    TJsonTableReader(const std::string& text, TRowChecker& checker)
        : text_(text), checker_(checker) {}

    std::vector<TJsonRecord> records;

    bool null() override { return Scalar({TJsonValue::Kind::Null, "", {}}); }
    bool boolean(bool value) override {
        return Scalar({TJsonValue::Kind::Boolean, value ? "true" : "false", {}});
    }
    bool number_integer(number_integer_t value) override {
        return Scalar({TJsonValue::Kind::Number, "", {std::to_string(value), true, value}});
    }
    // A value above the largest long long keeps its digits but gets no value, so it is refused as
    // out of range rather than as no whole number.
    bool number_unsigned(number_unsigned_t value) override {
        TNumber number{std::to_string(value), true, std::nullopt};
        if (value <= static_cast<number_unsigned_t>(std::numeric_limits<long long>::max())) {
            number.value = static_cast<long long>(value);
        }
        return Scalar({TJsonValue::Kind::Number, "", number});
    }
    // "1.0" and "1e2" arrive here too and are judged by their text, so neither counts as a whole
    // number.
    bool number_float(number_float_t, const string_t& written) override {
        // Digits too many for 64 bits arrive here: still whole, just too large.
        return Scalar({TJsonValue::Kind::Number, "", NumberOfText(written)});
    }
    bool string(string_t& value) override { return Scalar({TJsonValue::Kind::String, value, {}}); }
    // The interface asks for this handler, but JSON text has no binary values.
    bool binary(binary_t&) override { return Scalar({TJsonValue::Kind::Null, "", {}}); }
    // Kept until the value arrives. Keys inside a nested object overwrite it, which does no harm:
    // Open has stored the outer field by then, and the next field brings its own key.
    bool key(string_t& name) override {
        key_ = name;
        return true;
    }
    bool start_object(std::size_t) override { return Open(TJsonValue::Kind::Object); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(TJsonValue::Kind::Array); }
    bool end_array() override { return Close(); }
    // position is just past the token the parser stopped at; the place shown
    // is where that token starts, when the token is text of the table (it may
    // also be a description such as "<end of input>").
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) override {
        // With position 7 and a token of three characters, the token is looked for at offset 4. If
        // the text there differs, the position itself is shown.
        const bool tokenIsText = token.size() <= position &&
                                 text_.compare(position - token.size(), token.size(), token) == 0;
        checker_.Fault(TextPlace(text_, tokenIsText ? position - token.size() : position),
                       ParserMessage(error.what()));
        return false;
    }

private:
    // levels_ holds one entry for each open container: Top first, then Record for an object
    // directly in the array. Whatever else is opened is Ignored, and so is everything inside it.
    enum class Level { Top, Record, Ignored };

    // Gives "$[3]" for an element of the array and "$[3].team" inside a record, so the result
    // depends on whether the level has been pushed yet.
    std::string Place() const {
        std::string place = "$[" + std::to_string(index_) + "]";
        if (levels_.size() >= 2 && levels_[1] == Level::Record) place += "." + Visible(key_);
        return place;
    }

    bool NotAnArray() {
        checker_.Fault("$", "expected an array of records");
        return false;
    }

    // The depth decides: outside the array the table is refused, directly in it the element is a
    // fault, in a record the value is stored, and any deeper it is dropped.
    bool Scalar(TJsonValue value) {
        if (levels_.empty()) return NotAnArray();
        if (levels_.size() == 1) {
            checker_.Fault(Place(), "expected an object");
            // A scalar has no closing event, so the index is moved on here; for containers Close
            // does it.
            ++index_;
        } else if (levels_.size() == 2 && levels_[1] == Level::Record) {
            records.back().fields.emplace_back(key_, std::move(value));
        }
        return true;
    }

    bool Open(TJsonValue::Kind kind) {
        // Tested before anything is pushed, so levels_ does not grow beyond MaxJsonDepth entries.
        if (levels_.size() >= MaxJsonDepth) {
            checker_.Fault(Place(),
                           "nested deeper than " + std::to_string(MaxJsonDepth) + " levels");
            return false;
        }
        if (levels_.empty()) {
            if (kind != TJsonValue::Kind::Array) return NotAnArray();
            levels_.push_back(Level::Top);
        } else if (levels_.size() == 1 && kind == TJsonValue::Kind::Object) {
            // The place is taken before the push; afterwards it would carry the last key of the
            // previous record.
            records.push_back({Place(), {}});
            levels_.push_back(Level::Record);
        } else {
            if (levels_.size() == 1) checker_.Fault(Place(), "expected an object");
            // Only the kind is kept of a container given as a field, enough for the message to say
            // "an array" or "an object".
            if (levels_.size() == 2 && levels_[1] == Level::Record) {
                records.back().fields.emplace_back(key_, TJsonValue{kind, "", {}});
            }
            levels_.push_back(Level::Ignored);
        }
        return true;
    }

    bool Close() {
        levels_.pop_back();
        // One level left means that an element of the top array has just ended. Closing something
        // nested leaves more, and closing the array itself leaves none.
        if (levels_.size() == 1) ++index_;
        return true;
    }

    const std::string& text_;
    TRowChecker& checker_;
    std::vector<Level> levels_;
    std::size_t index_ = 0;  // of the element being read in the top array
    std::string key_;
};

void CheckJsonRecord(const TJsonRecord& record, TRowChecker& checker) {
    // Pointers into record.fields, which stays unchanged for the whole call.
    std::array<const TJsonValue*, FieldCount> values{};
    bool good = true;
    const auto fault = [&](const std::string& where, const std::string& what) {
        checker.Fault(where, what);
        good = false;
    };
    for (const auto& [key, value] : record.fields) {
        const std::string where = record.place + "." + Visible(key);
        int field = -1;
        for (int f = 0; f < FieldCount; ++f) {
            // Keys must match exactly, while the header of a CSV table may use either case.
            if (key == FieldName(f)) field = f;
        }
        if (field < 0) {
            fault(where, "no such field");
        } else if (values[static_cast<std::size_t>(field)]) {
            fault(where, "given twice");
        } else {
            values[static_cast<std::size_t>(field)] = &value;
        }
    }

    TStatRow row{};
    bool recordKnown = true;
    const auto check = [&](int field, const std::function<std::string(const TJsonValue&)>& rule) {
        const TJsonValue* value = values[static_cast<std::size_t>(field)];
        const std::string what = value ? rule(*value) : "missing";
        if (!what.empty()) {
            fault(record.place + "." + FieldName(field), what);
            // Only a fault in team or member makes the record unknown. A faulty stat leaves it
            // known, so the stats after it are still compared with the ROM.
            recordKnown = recordKnown && field >= 2;
        }
    };
    check(TeamField, [&](const TJsonValue& team) -> std::string {
        if (team.kind != TJsonValue::Kind::String)
            return "team must be a team's name, not " + team.Shown();
        const std::optional<int> index = TeamIndex(team.text);
        if (!index) return NoSuchTeam(team.text);
        row.team = *index;
        return "";
    });
    // Anything but a number becomes one that is not whole, so the string "12" is refused although
    // its text is a number.
    const auto numberOf = [](const TJsonValue& value) {
        return value.kind == TJsonValue::Kind::Number ? value.number : TNumber{};
    };
    check(MemberField, [&](const TJsonValue& member) {
        return CheckMember(numberOf(member), member.Shown(), row);
    });
    for (int field = 2; field < FieldCount; ++field) {
        // Read only after the checks above have filled in team and member.
        const std::optional<std::uint8_t> current = checker.Current(row, recordKnown, field);
        check(field, [&](const TJsonValue& value) {
            return CheckStat(field, numberOf(value), value.Shown(), current, row);
        });
    }
    if (good) checker.Accept(row, record.place);
}

std::vector<TStatRow> ParseJson(const std::string& text, const std::string& source,
                                const roster::TStatsTable& current) {
    TRowChecker checker(source, current);
    TJsonTableReader reader(text, checker);
    // A stopped parse throws the faults found so far, and the records already gathered are not
    // checked.
    if (!nlohmann::json::sax_parse(text, &reader)) {
        checker.Throw();
    }
    // Elements that were no objects have left their faults in the checker already, so they are
    // reported together with those of the records.
    for (const TJsonRecord& record : reader.records) {
        CheckJsonRecord(record, checker);
    }
    return checker.Rows();
}

// The field A "B", C is written as "A ""B"", C", which ReadCsvRecords turns back into the same
// text.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

// A single fault goes on the line of the source name, several on a line each. With 25 faults of
// which 20 were kept, the last line says "... and 5 more".
std::string FaultList(const std::vector<TTableFault>& faults, std::size_t total) {
    if (total == 1) return faults.front().where + ": " + faults.front().what;
    std::string text = std::to_string(total) + " faults:";
    for (const TTableFault& fault : faults) text += "\n  " + fault.where + ": " + fault.what;
    if (total > faults.size())
        text += "\n  ... and " + std::to_string(total - faults.size()) + " more";
    return text;
}

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

}  // namespace

// The base class is initialized first, so FaultList reads the faults before they are moved into
// the member.
ETableError::ETableError(const std::string& source, std::vector<TTableFault> faults,
                         std::size_t total)
    : std::runtime_error(source + ": " + FaultList(faults, total)),
      faults_(std::move(faults)),
      total_(total) {}

std::string ExportTable(const roster::TStatsTable& table, TTableFormat format) {
    if (format == TTableFormat::Json) {
        // The ordered form writes keys in the order they were added, so records start with team
        // and member as the CSV columns do.
        nlohmann::ordered_json records = nlohmann::ordered_json::array();
        for (int team = 0; team < roster::TeamCount; ++team) {
            for (int member = 0; member < roster::MembersPerTeam; ++member) {
                nlohmann::ordered_json record;
                record["team"] = TeamName(team);
                record["member"] = member + 1;
                for (int stat = 0; stat < roster::StatsPerFighter; ++stat) {
                    record[FieldName(stat + 2)] =
                        table[static_cast<std::size_t>(roster::CellIndex(team, member, stat))];
                }
                records.push_back(record);
            }
        }
        return records.dump(2) + "\n";
    }
    std::string csv;
    for (int field = 0; field < FieldCount; ++field) {
        // Column names come from FieldName, by which ParseCsv also knows them, so an exported
        // header can be read back.
        csv += (field ? "," : "") + FieldName(field);
    }
    csv += "\n";
    for (int team = 0; team < roster::TeamCount; ++team) {
        for (int member = 0; member < roster::MembersPerTeam; ++member) {
            csv += CsvField(TeamName(team)) + "," + std::to_string(member + 1);
            for (int stat = 0; stat < roster::StatsPerFighter; ++stat) {
                csv += "," +
                       std::to_string(
                           table[static_cast<std::size_t>(roster::CellIndex(team, member, stat))]);
            }
            csv += "\n";
        }
    }
    return csv;
}

std::vector<TStatRow> ParseTable(const std::string& text, const std::string& source,
                                 const roster::TStatsTable& current) {
    // Spreadsheet programs mark "CSV UTF-8" with a byte-order mark.
    const std::string body = text.rfind(Utf8Mark, 0) == 0 ? text.substr(Utf8Mark.size()) : text;
    // Checked before choosing a parser, since both read single bytes and would report puzzling
    // faults for UTF-16 text.
    const bool utf16Mark = body.rfind("\xFF\xFE", 0) == 0 || body.rfind("\xFE\xFF", 0) == 0;
    // find returns npos, a huge number, when there is no NUL, so the comparison is then false.
    const bool nulAtStart = body.find('\0') < 2;  // "t\0e\0..." or "\0t\0e..."
    if (utf16Mark || nulAtStart) {
        throw ETableError(source, {{"line 1", "the table is UTF-16 text; save it as UTF-8"}}, 1);
    }
    const auto first = body.find_first_not_of(" \t\r\n");
    // An object at the top goes to the JSON parser as well, to be told that an array is expected
    // rather than to fail as a CSV header. A blank text goes to ParseCsv, which reports the table
    // as empty.
    const bool json = first != std::string::npos && (body[first] == '[' || body[first] == '{');
    // Both parsers get the text without its byte-order mark, so the places in faults are counted
    // from after it.
    return json ? ParseJson(body, source, current) : ParseCsv(body, source, current);
}

}  // namespace cli
