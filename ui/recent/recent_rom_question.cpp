/*
 * Asks whether a recent ROM that failed to open should leave the list. The list itself is not
 * touched here: the caller removes the entry on true.
 */
#include "ui/recent/recent_rom_question.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

#include "ui/error_display.h"
#include "ui/message_box.h"

namespace ui {

QString ForgetRecentRomQuestion(const QString& path, const QString& why) {
    // The reason is made a sentence first because another one follows it.
    return QCoreApplication::translate("Questions", "%1 could not be opened: %2 Take it off the list of recent ROMs?")
        .arg(path, AsSentence(why));
}

bool AskToForgetRecentRom(QWidget* parent, const QString& path, const QString& why) {
    QMessageBox box(QMessageBox::Warning, QString(), ForgetRecentRomQuestion(path, why),
                    QMessageBox::Yes | QMessageBox::No, parent);
    PrepareMessageBox(box);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("Questions", "Take Off List"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("Questions", "Keep"));
    box.setDefaultButton(QMessageBox::No);
    // Escape or closing the box keeps the entry, which may open again later.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace ui
