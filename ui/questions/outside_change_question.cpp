/*
 * Builds the question from the file's name and the changed teams, shows it in a message box and
 * turns the button pressed into one of three answers. It only asks: overwriting or reloading is
 * left to the caller.
 */
#include "ui/questions/outside_change_question.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/message_box.h"
#include "ui/questions/unsaved_question.h"

namespace ui {

QString OutsideChangeQuestion(const QString& fileName, const QStringList& teams) {
    // The teams fill %1 and the file %2. Both go into one arg call, which replaces them in a
    // single pass, so a file name holding "%1" is shown as it is.
    return QCoreApplication::translate("Questions",
                                       "Another program has changed %1 in %2 since it was loaded or saved here. "
                                       "Overwrite the file's records with the ones shown here, or reload the file?")
        .arg(TeamList(teams), fileName);
}

TOutsideChangeAnswer AskAboutOutsideChange(QWidget* parent, const QString& fileName,
                                           const QStringList& teams) {
    // Standard buttons, renamed, keep the platform's button order and keys.
    QMessageBox box(QMessageBox::Warning, QString(), OutsideChangeQuestion(fileName, teams),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    PrepareMessageBox(box);
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("Questions", "Overwrite"));
    box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("Questions", "Reload"));
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save: return TOutsideChangeAnswer::Overwrite;
        case QMessageBox::Discard: return TOutsideChangeAnswer::Reload;
        // Escape and closing the box end here too, as Cancel is the escape button.
        default: return TOutsideChangeAnswer::Cancel;
    }
}

}  // namespace ui
