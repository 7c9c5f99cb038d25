/*
 * Reads a text as a 32-bit integer, clamps numbers to a field's limits and decides which typed
 * characters may pass. The functions keep no state and do not call one another: the parser knows
 * no field limits, so its callers clamp afterwards. Parser and character check differ on
 * purpose-built cases: "$1F" reads as 31 though "$" is refused as a typed character, and a decimal
 * separator is accepted but leaves a text that spells no integer.
 */
#include "ui/spin_text.h"

#include <algorithm>
#include <limits>

namespace ui {

std::optional<std::int32_t> ParseSpinInteger(const QString& text) {
    qsizetype at = 0;
    const qsizetype size = text.size();
    while (at < size && (text[at] == u' ' || text[at] == u'\t')) {
        ++at;
    }
    bool negative = false;
    if (at < size && (text[at] == u'+' || text[at] == u'-')) {
        negative = text[at] == u'-';
        ++at;
    }
    int base = 10;
    if (at < size && (text[at] == u'$' || text[at] == u'x' || text[at] == u'X')) {
        base = 16;
        ++at;
    } else if (at + 1 < size && text[at] == u'0' && (text[at + 1] == u'x' || text[at + 1] == u'X')) {
        base = 16;
        at += 2;
    }
    // Blanks, a sign or a prefix with nothing after them, such as "-" or "$", spell no integer.
    if (at == size) {
        return std::nullopt;
    }
    // One past the largest magnitude, so that "-2147483648" still fits;
    // a larger magnitude saturates there.
    constexpr std::int64_t Limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; at < size; ++at) {
        const char16_t c = text[at].unicode();
        int digit;
        if (c >= u'0' && c <= u'9') {
            digit = c - u'0';
        } else if (base == 16 && c >= u'a' && c <= u'f') {
            digit = c - u'a' + 10;
        } else if (base == 16 && c >= u'A' && c <= u'F') {
            digit = c - u'A' + 10;
        } else {
            return std::nullopt;
        }
        // Capped at every digit, so the product stays below 2^36 and cannot overflow, however long
        // the text is.
        magnitude = std::min(magnitude * base + digit, Limit);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Only the negative side may reach Limit; a positive 2147483648 comes down to 2147483647.
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

std::int64_t ClampSpinValue(std::int64_t value, std::int32_t minimum, std::int32_t maximum) {
    if (minimum == maximum) {
        return value;
    }
    if (value < minimum) {
        return minimum;
    }
    if (value > maximum) {
        return maximum;
    }
    return value;
}

bool IsAcceptedSpinCharacter(QChar character, QChar decimalSeparator) {
    const char16_t c = character.unicode();
    if (c < 32) {
        return c != u'\r';
    }
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || character == decimalSeparator;
}

}  // namespace ui
