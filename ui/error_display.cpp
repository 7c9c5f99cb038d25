#include "ui/error_display.h"

#include <QMessageBox>

#include "ui/message_box.h"

namespace ui {

QString WithClosingFullStop(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}

void ShowErrorMessage(const QString& message) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle, WithClosingFullStop(message),
                    QMessageBox::Ok);
    PrepareMessageBox(box);
    box.exec();
}

}  // namespace ui
