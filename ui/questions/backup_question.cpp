/*
 * Words the question about saving without a backup and shows it in a warning box whose Yes button
 * is renamed to say what it does.
 */
#include "ui/questions/backup_question.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

#include "ui/error_display.h"
#include "ui/message_box.h"

namespace ui {

QString BackupQuestion(const QString& why) {
    return QCoreApplication::translate("Questions", "%1 Save without a backup?").arg(AsSentence(why));
}

bool AskToSaveWithoutBackup(QWidget* parent, const QString& why) {
    QMessageBox box(QMessageBox::Warning, QString(), BackupQuestion(why), QMessageBox::Yes | QMessageBox::No, parent);
    PrepareMessageBox(box);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("Questions", "Save Without Backup"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    // Renaming a button leaves its value alone, so the result still compares with Yes.
    return box.exec() == QMessageBox::Yes;
}

}  // namespace ui
