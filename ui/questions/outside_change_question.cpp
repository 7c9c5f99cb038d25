/*
 * Words and shows the warning about records changed by another program, and turns the pressed
 * button into a TOutsideChangeAnswer. The moment picks both the sentence and the label of the
 * overwriting button, so that the two agree; the answers are the same for either moment.
 */
#include "ui/questions/outside_change_question.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/message_box.h"
#include "ui/questions/unsaved_question.h"

namespace ui {

// Both placeholders are filled by one arg call, so a file name that itself contains "%1" is shown
// as it is and not filled in again. TeamList joins the names: teams Wrestler and Judo Fighter in
// rom.nes give "changed Wrestler and Judo Fighter in rom.nes".
QString OutsideChangeQuestion(const QString& fileName, const QStringList& teams, TOutsideChangeMoment moment) {
    return (moment == TOutsideChangeMoment::Saving
                ? QCoreApplication::translate("Questions",
                                              "Another program has changed %1 in %2 since it was loaded or saved "
                                              "here. Overwrite the file's records with the ones shown here, or "
                                              "reload the file?")
                : QCoreApplication::translate("Questions",
                                              "Another program has changed %1 in %2 since it was loaded or saved "
                                              "here. Use the records shown here in place of its changes, or reload "
                                              "the file?"))
        .arg(TeamList(teams), fileName);
}

TOutsideChangeAnswer AskAboutOutsideChange(QWidget* parent, const QString& fileName, const QStringList& teams,
                                           TOutsideChangeMoment moment) {
    // Standard buttons, renamed, keep the platform's button order and keys.
    QMessageBox box(QMessageBox::Warning, QString(), OutsideChangeQuestion(fileName, teams, moment),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    PrepareMessageBox(box);
    // button() finds these because the constructor was given the same standard buttons. Only the
    // labels change, so exec still returns Save or Discard, which the switch relies on.
    box.button(QMessageBox::Save)->setText(moment == TOutsideChangeMoment::Saving
                                               ? QCoreApplication::translate("Questions", "Overwrite")
                                               : QCoreApplication::translate("Questions", "Use Shown Records"));
    box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("Questions", "Reload"));
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save: return TOutsideChangeAnswer::Overwrite;
        case QMessageBox::Discard: return TOutsideChangeAnswer::Reload;
        // Closing the box counts as its escape button, so it ends here too and nothing is
        // overwritten.
        default: return TOutsideChangeAnswer::Cancel;
    }
}

}  // namespace ui
