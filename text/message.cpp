/*
 * Builds messages as trees and renders them in English by recursion through sequence parts and
 * pattern values.
 */
#include "text/message.h"

namespace text {

TMessage::TMessage(TPattern pattern, std::vector<TMessage> values)
    : kind_(TKind::Pattern), pattern_(pattern), values_(std::move(values)) {}

TMessage TMessage::Verbatim(std::string text) {
    // A default message is already of kind Verbatim, so only its text needs setting.
    TMessage message;
    message.text_ = std::move(text);
    return message;
}

TMessage TMessage::Number(long long value) {
    return Verbatim(std::to_string(value));
}

TMessage TMessage::Sequence(std::vector<TMessage> parts) {
    TMessage message;
    message.kind_ = TKind::Sequence;
    message.values_ = std::move(parts);
    return message;
}

std::string TMessage::English() const {
    switch (kind_) {
    case TKind::Verbatim: return text_;
    case TKind::Sequence: {
        std::string text;
        for (const TMessage& part : values_) text += part.English();
        return text;
    }
    case TKind::Pattern: break;
    }
    // With values 5 and 3, "%2 of %1" gives "3 of 5"; a "%3" there would stay as written.
    return FillPattern(std::string(pattern_.source), values_, [](const TMessage& value) { return value.English(); });
}

// The base is initialised before message_, so English() reads the message before it is moved from.
EMessageError::EMessageError(TMessage message) : std::runtime_error(message.English()), message_(std::move(message)) {}

}  // namespace text
