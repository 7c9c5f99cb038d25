#include "error_display.h"

#include <QMessageBox>

namespace gui {

QString WithClosingFullStop(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}

void ShowErrorMessage(const QString& message) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle, WithClosingFullStop(message),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace gui
