// The text rules of a stat field, the same in every front end: what a typed
// text reads as, how a number is clamped to its column, and which typed
// characters a field accepts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace roster {

// The signed 32-bit integer the whole text (UTF-8) spells: optional leading
// blanks, an optional sign, then decimal digits, or hexadecimal digits after
// "$", "x", "X" or "0x". A number beyond 32 bits reads as the nearest 32-bit
// value, so that it clamps to a field's limit like any other number too
// large; anything else spells no integer.
std::optional<std::int32_t> ParseFieldInteger(std::string_view text);

// Below the minimum gives the minimum, above the maximum the maximum; equal
// limits mean no limit at all.
std::int64_t ClampFieldValue(std::int64_t value, std::int32_t minimum, std::int32_t maximum);

// The byte a field of stat's column stores for value: clamped, never wrapped.
std::uint8_t ClampToColumn(std::int64_t value, int stat);

// Digits, signs, the locale's decimal separator and control characters other
// than carriage return. Everything else is refused.
bool IsAcceptedFieldCharacter(char32_t character, char32_t decimalSeparator);

}  // namespace roster
