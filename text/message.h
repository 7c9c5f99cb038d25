// A text a user reads, kept as its English pattern and the values put into
// it, so that each front end shows it in its user's language: zembrit
// prints English, the window its translation.
//
// A pattern names its values %1 to %9, in whatever order a translation
// needs them; a value is a message itself, translated in turn, or verbatim
// text (a file name, a number) that no translation touches.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// Marks an English pattern for the translation tools, which read this macro
// as Qt's QT_TRANSLATE_NOOP: the context groups related texts for translators.
#define ZEMBRIT_TEXT(context, pattern) ::text::TPattern{context, pattern}

namespace text {

struct TPattern {
    const char* context;
    const char* source;
};

class TMessage {
public:
    // Nothing: English() is empty.
    TMessage() = default;
    TMessage(TPattern pattern, std::vector<TMessage> values = {});
    // Shown as it is, in every language.
    static TMessage Verbatim(std::string text);
    static TMessage Number(long long value);
    // The parts one after another, each shown in the reader's language.
    static TMessage Sequence(std::vector<TMessage> parts);

    enum class TKind { Pattern, Verbatim, Sequence };
    TKind Kind() const { return kind_; }
    const TPattern& Pattern() const { return pattern_; }
    const std::string& Text() const { return text_; }
    // The pattern's values, or the sequence's parts.
    const std::vector<TMessage>& Values() const { return values_; }

    std::string English() const;

private:
    TKind kind_ = TKind::Verbatim;
    TPattern pattern_{"", ""};
    std::string text_;
    std::vector<TMessage> values_;
};

// Puts each value's text in place of its %1..%9 in pattern, in one pass, so
// a value that holds "%1" itself is left as it is; text is any string type
// with size(), operator[] and +=.
template <typename TText, typename TValueText>
TText FillPattern(const TText& pattern, const std::vector<TMessage>& values, TValueText valueText) {
    const auto size = static_cast<std::size_t>(pattern.size());
    // The value "%N" at i names, or values.size() where there is none.
    const auto valueAt = [&](std::size_t i) {
        if (pattern[i] == u'%' && i + 1 < size) {
            for (std::size_t index = 0; index < 9 && index < values.size(); ++index) {
                if (pattern[i + 1] == static_cast<char16_t>(u'1' + index)) return index;
            }
        }
        return values.size();
    };
    TText filled;
    for (std::size_t i = 0; i < size; ++i) {
        if (const std::size_t index = valueAt(i); index < values.size()) {
            filled += valueText(values[index]);
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

// An error whose text is a message: what() is its English, Message() lets
// a front end show it in its user's language.
class EMessageError : public std::runtime_error {
public:
    explicit EMessageError(TMessage message);
    const TMessage& Message() const { return message_; }

private:
    TMessage message_;
};

}  // namespace text
