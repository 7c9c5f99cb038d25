// The text rules of the stat fields (roster/field_text.h) for Qt's strings:
// what a text reads as, how a number is clamped, and
// which typed characters a field accepts.
#pragma once

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

namespace ui {

// The signed 32-bit integer the whole text spells: optional leading blanks, an
// optional sign, then decimal digits, or hexadecimal digits after "$", "x",
// "X" or "0x". A number beyond 32 bits reads as the nearest 32-bit value, so
// that it clamps to a field's limit like any other number too large; anything
// else spells no integer.
std::optional<std::int32_t> ParseSpinInteger(const QString& text);

// Below the minimum gives the minimum, above the maximum the maximum; equal
// limits mean no limit at all.
std::int64_t ClampSpinValue(std::int64_t value, std::int32_t minimum, std::int32_t maximum);

// Digits, signs, the locale's decimal separator and control characters other
// than carriage return. Everything else is refused with a beep.
bool IsAcceptedSpinCharacter(QChar character, QChar decimalSeparator);

}  // namespace ui
