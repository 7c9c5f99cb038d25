#include "ui/error_display.h"

#include <QMessageBox>

#include "ui/message_box.h"

namespace ui {

QString WithClosingFullStop(const QString& message) {
    //: The full stop that closes a message; Japanese closes with 。
    const QString stop = QCoreApplication::translate("Errors", ".");
    // "Not found" gets a stop, since "d" has a higher code than "."; "Failed!" stays as it is,
    // since "!" has a lower one.
    if (!message.isEmpty() && message.back().unicode() > u'.' && !message.endsWith(stop)) {
        return message + stop;
    }
    return message;
}

QString AsSentence(const QString& message) {
    const QString stop = QCoreApplication::translate("Errors", ".");
    return message.isEmpty() || message.endsWith(stop) ? message : message + stop;
}

QString JoinSentences(const QString& first, const QString& second) {
    //: Two sentences one after the other; Japanese joins them without a space
    return QCoreApplication::translate("Errors", "%1 %2").arg(first, second);
}

void ShowErrorMessage(const QString& message) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle, WithClosingFullStop(message),
                    QMessageBox::Ok);
    PrepareMessageBox(box);
    box.exec();
}

}  // namespace ui
