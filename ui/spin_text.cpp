/*
 * Forwards the stat fields' text rules to the roster functions and converts only the types: a
 * QString is passed as UTF-8, a QChar as its UTF-16 code unit.
 */
#include "ui/spin_text.h"

#include "roster/field_text.h"

namespace ui {

std::optional<std::int32_t> ParseSpinInteger(const QString& text) {
    return roster::ParseFieldInteger(text.toStdString());
}

std::int64_t ClampSpinValue(std::int64_t value, std::int32_t minimum, std::int32_t maximum) {
    return roster::ClampFieldValue(value, minimum, maximum);
}

bool IsAcceptedSpinCharacter(QChar character, QChar decimalSeparator) {
    return roster::IsAcceptedFieldCharacter(character.unicode(), decimalSeparator.unicode());
}

}  // namespace ui
