/*
 * Asks whether to open a doubtful file, naming the file and the doubts, and reports the answer
 * without opening anything.
 */
#include "ui/questions/rom_check_question.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

#include "ui/message_box.h"

namespace ui {

QString RomCheckQuestion(const QString& fileName, const QString& doubts) {
    // One arg call for both texts, so a percent sign in the file's name is not taken for a place
    // to fill.
    return QCoreApplication::translate("Questions", "%1 does not look like a ROM of this game: %2. Open it anyway?")
        .arg(fileName, doubts);
}

bool AskToOpenAnyway(QWidget* parent, const QString& fileName, const QString& doubts) {
    QMessageBox box(QMessageBox::Warning, QString(), RomCheckQuestion(fileName, doubts),
                    QMessageBox::Open | QMessageBox::Cancel, parent);
    PrepareMessageBox(box);
    box.button(QMessageBox::Open)->setText(QCoreApplication::translate("Questions", "Open Anyway"));
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Open;
}

}  // namespace ui
