/*
 * Reads a stat field's text as a number and fits numbers to their column. ParseFieldInteger keeps
 * oversized numbers at the 32-bit limits instead of refusing them, so that ClampToColumn can then
 * bring them down to the column's own limit. IsAcceptedFieldCharacter works apart from both, on
 * single typed characters.
 */
#include "roster/field_text.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "roster/fighter_stats.h"

namespace roster {

std::optional<std::int32_t> ParseFieldInteger(std::string_view text) {
    std::size_t at = 0;
    const std::size_t size = text.size();
    while (at < size && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    bool negative = false;
    if (at < size && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    int base = 10;
    if (at < size && (text[at] == '$' || text[at] == 'x' || text[at] == 'X')) {
        base = 16;
        // The sign comes before the prefix: "-$10" reads as -16. A lone "0" has no character after
        // it and stays decimal.
        ++at;
    } else if (at + 1 < size && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        base = 16;
        at += 2;
    }
    // Catches an empty text, blanks alone, and a sign or prefix with no digits, such as "-" or
    // "0x".
    if (at == size) {
        return std::nullopt;
    }
    // One past the largest magnitude, so that "-2147483648" still fits;
    // a larger magnitude saturates there.
    constexpr std::int64_t Limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; at < size; ++at) {
        const char c = text[at];
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        // Capping at every digit keeps the 64-bit product from overflowing, however long the text.
        // The loop still runs to the end, so a stray character or trailing blank after a huge
        // number is refused.
        magnitude = std::min(magnitude * base + digit, Limit);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // "3000000000" stops at 2147483648 and is lowered by one here; "-3000000000" gives
    // -2147483648, which fits.
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

std::int64_t ClampFieldValue(std::int64_t value, std::int32_t minimum, std::int32_t maximum) {
    if (minimum == maximum) {
        return value;
    }
    return std::clamp<std::int64_t>(value, minimum, maximum);
}

std::uint8_t ClampToColumn(std::int64_t value, int stat) {
    // stat indexes StatColumns unchecked, so it must be 0 to 7. Every column's limits lie within 0
    // to 255, so the cast loses nothing: 150 for Punch gives 99, and -5 gives 0.
    const TStatColumn& column = StatColumns[static_cast<std::size_t>(stat)];
    return static_cast<std::uint8_t>(ClampFieldValue(value, column.minimum, column.maximum));
}

bool IsAcceptedFieldCharacter(char32_t character, char32_t decimalSeparator) {
    if (character < 32) {
        return character != U'\r';
    }
    return (character >= U'0' && character <= U'9') || character == U'+' || character == U'-' ||
           character == decimalSeparator;
}

}  // namespace roster
