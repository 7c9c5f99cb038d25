// The application's display of errors that end an event handler.
//
// Qt cannot let an exception cross its event dispatch, so every handler runs
// inside RunGuarded(), which hands an escaping error to ShowErrorMessage();
// nothing else catches. The event loop then goes on with whatever state the
// handler reached.
#pragma once

#include <QString>
#include <exception>

namespace ui {

inline const QString ApplicationTitle = QStringLiteral("Zembrit Editor");

// The message as shown: a full stop is appended when the text is not empty
// and its last character's code is above that of ".".
QString WithClosingFullStop(const QString& message);

// A modal box over the whole application: the message, the application's
// title as caption, the error icon and one OK button.
void ShowErrorMessage(const QString& message);

template <typename Handler>
void RunGuarded(Handler&& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorMessage(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorMessage(QStringLiteral("Unknown error"));
    }
}

}  // namespace ui
