// The application's display of errors that end an event handler.
//
// Qt cannot let an exception cross its event dispatch, so every handler runs
// inside RunGuarded(), which hands an escaping error to ShowErrorMessage();
// nothing else catches. The event loop then goes on with whatever state the
// handler reached.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>

#include "ui/translated_message.h"

namespace ui {

inline const QString ApplicationTitle = QStringLiteral("Zembrit Editor");

// The message as shown: a full stop (the language's own) is appended when
// the text is not empty, its last character's code is above that of ".",
// and it does not already end with that stop.
QString WithClosingFullStop(const QString& message);
// The message as a sentence that another follows: closed by a full stop
// whatever its last character.
QString AsSentence(const QString& message);

// Two whole sentences one after the other, as the language joins them.
QString JoinSentences(const QString& first, const QString& second);

// A modal box over the whole application: the message, the application's
// title as caption, the error icon and one OK button.
void ShowErrorMessage(const QString& message);

template <typename Handler>
void RunGuarded(Handler&& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorMessage(ErrorText(error));
    } catch (...) {
        ShowErrorMessage(QCoreApplication::translate("Errors", "Unknown error"));
    }
}

}  // namespace ui
