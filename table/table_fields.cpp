/*
 * Names a table's columns, teams and cells for messages, and turns text taken from a table into a
 * form a message can show. Columns count team as 0, member as 1 and the stats from 2, while
 * TeamName and StatNameText take plain 0-based team and stat numbers. OutsideColumn and Quoted
 * pass the table's text through Visible, so its control bytes do not reach a message raw.
 */
#include "table/table_fields.h"

#include <charconv>
#include <cstdio>
#include <utility>

#include "text/utf8.h"

namespace table {
namespace {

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

}  // namespace

std::string FieldName(int field) {
    if (field == TeamField) return "team";
    if (field == MemberField) return "member";
    // Stat columns start at 2, so field 2 reads StatColumns[0]; field must lie from 0 to
    // FieldCount - 1.
    return std::string(roster::StatColumns[static_cast<std::size_t>(field - FirstStatField)].field);
}

std::string TeamName(int team) {
    return std::string(roster::TeamNames[static_cast<std::size_t>(team)].source);
}

text::TMessage TeamNameText(int team) {
    // The window translates it as the team list's own entry.
    return roster::TeamNames[static_cast<std::size_t>(team)];
}

text::TMessage StatNameText(int stat) {
    return text::TPattern{"StatFields", roster::StatColumns[static_cast<std::size_t>(stat)].field.data()};
}

text::TMessage CellNameText(int cell) {
    return {ZEMBRIT_TEXT("Tables", "%1 %2 %3"),
            {TeamNameText(roster::TeamOfCell(cell)), text::TMessage::Number(roster::MemberOfCell(cell) + 1),
             StatNameText(roster::StatOfCell(cell))}};
}

text::TMessage OutsideColumn(const roster::TStatColumn& column, std::string_view written) {
    return {ZEMBRIT_TEXT("Tables", "%1 must be %2 to %3, not %4"),
            {text::TMessage::Verbatim(std::string(column.field)), text::TMessage::Number(column.minimum),
             text::TMessage::Number(column.maximum), text::TMessage::Verbatim(Visible(written))}};
}

std::string Lower(std::string text) {
    for (char& c : text) {
        // ASCII letters only, whatever the locale; the bytes of longer UTF-8 characters lie
        // outside A to Z and stay as they are.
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

std::string Visible(std::string_view text, std::size_t limit) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Tested before the next character is read, so with the default limit 32 characters show
        // whole and a 33rd gives the dots. An escape such as \x07 counts as one character.
        if (characters++ == limit) {
            return shown + "...";
        }
        const auto decoded = text::DecodeUtf8(text, i);
        const auto byte = static_cast<unsigned char>(text[i]);
        // A byte that starts no valid UTF-8 is spelled out alone and the scan moves on by one, so
        // valid text after it still shows.
        if (!decoded || byte < 0x20 || byte == 0x7F) {
            shown += "\\x";
            shown += Digits[byte >> 4];
            shown += Digits[byte & 15];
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

TNumber NumberOfText(const std::string& text) {
    TNumber number{text, false, std::nullopt};
    const std::size_t digits = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    // Empty text and a lone sign are not whole, which is why text[0] can be read below without
    // another test.
    number.whole =
        digits < text.size() && text.find_first_not_of("0123456789", digits) == std::string::npos;
    if (number.whole) {
        long long value = 0;
        // from_chars takes a minus but no plus, so a plus is stepped over. 99999999999999999999
        // stays whole but gets no value.
        const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
        const auto [rest, error] = std::from_chars(begin, text.data() + text.size(), value);
        if (error == std::errc() && rest == text.data() + text.size()) number.value = value;
    }
    return number;
}

}  // namespace table
