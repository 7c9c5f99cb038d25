/*
 * Flattens a message tree into one string by recursion: a sequence is joined in order, and a
 * pattern is translated before its values are filled in.
 */
#include "ui/translated_message.h"

#include <QCoreApplication>

namespace ui {

QString Translated(const text::TMessage& message) {
    switch (message.Kind()) {
    case text::TMessage::TKind::Verbatim: return QString::fromStdString(message.Text());
    case text::TMessage::TKind::Sequence: {
        QString text;
        for (const text::TMessage& part : message.Values()) text += Translated(part);
        return text;
    }
    case text::TMessage::TKind::Pattern: break;
    }
    // Looked up before filling, since translators are keyed by the source pattern, not the
    // finished text.
    const QString pattern = QCoreApplication::translate(message.Pattern().context, message.Pattern().source);
    return text::FillPattern(pattern, message.Values(), [](const text::TMessage& value) { return Translated(value); });
}

QString ErrorText(const std::exception& error) {
    if (const auto* message = dynamic_cast<const text::EMessageError*>(&error)) {
        return Translated(message->Message());
    }
    return QString::fromUtf8(error.what());
}

}  // namespace ui
