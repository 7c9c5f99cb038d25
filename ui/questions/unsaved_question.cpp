/*
 * Builds the questions about unsaved edits and shows them in message boxes. Team numbers become
 * names, the names one phrase, and the phrase goes into a sentence that fits the moment. The
 * functions only return the answer; saving or discarding is the caller's work.
 */
#include "ui/questions/unsaved_question.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "ui/roster_names.h"
#include "ui/message_box.h"

namespace ui {

QStringList TeamNames(const std::vector<int>& teams) {
    QStringList names;
    for (int team : teams) {
        names << TeamName(team);
    }
    return names;
}

QString TeamList(const QStringList& teams) {
    // An empty list gives an empty phrase, as value(0) does not fail where teams[0] would.
    QString names = teams.value(0);
    for (qsizetype i = 1; i < teams.size(); ++i) {
        // The phrase grows by one name a turn: for A, B and C it is "A", then "A, B", then "A, B
        // and C". Joining through translated patterns lets each language place its own comma and
        // word for "and".
        names = i + 1 == teams.size() ? QCoreApplication::translate("Questions", "%1 and %2").arg(names, teams[i])
                                      : QCoreApplication::translate("Questions", "%1, %2").arg(names, teams[i]);
    }
    return names;
}

QString UnsavedQuestion(const QStringList& teams, TUnsavedMoment moment) {
    // Without a default, compilers can warn when a new moment has no sentence.
    switch (moment) {
    case TUnsavedMoment::Closing:
        return QCoreApplication::translate("Questions", "Save changes to %1 before closing?").arg(TeamList(teams));
    case TUnsavedMoment::Loading:
        return QCoreApplication::translate("Questions", "Save changes to %1 before loading another ROM?")
            .arg(TeamList(teams));
    case TUnsavedMoment::CreatingPatch:
        return QCoreApplication::translate("Questions", "Save changes to %1 before creating a patch?")
            .arg(TeamList(teams));
    case TUnsavedMoment::ApplyingPatches:
        return QCoreApplication::translate("Questions", "Save changes to %1 before applying patches to the file?")
            .arg(TeamList(teams));
    }
    // Reached only by a value outside the enum.
    return QString();
}

TUnsavedAnswer AskAboutUnsaved(QWidget* parent, const QStringList& teams, TUnsavedMoment moment) {
    QMessageBox box(QMessageBox::Warning, QString(), UnsavedQuestion(teams, moment),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    PrepareMessageBox(box);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save: return TUnsavedAnswer::Save;
        case QMessageBox::Discard: return TUnsavedAnswer::Discard;
        // Cancel, Escape and closing the box all keep the edits and stop the command.
        default: return TUnsavedAnswer::Cancel;
    }
}

bool AskToSaveFirst(QWidget* parent, const QStringList& teams, TUnsavedMoment moment) {
    QMessageBox box(QMessageBox::Warning, QString(), UnsavedQuestion(teams, moment),
                    QMessageBox::Save | QMessageBox::Cancel, parent);
    PrepareMessageBox(box);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // False means the command should not go on; the edits are still unsaved then.
    return box.exec() == QMessageBox::Save;
}

bool AskToDiscardForReload(QWidget* parent, const QStringList& teams) {
    QMessageBox box(QMessageBox::Warning, QString(),
                    QCoreApplication::translate("Questions", "Discard changes to %1 and reload the file?")
                        .arg(TeamList(teams)),
                    QMessageBox::Discard | QMessageBox::Cancel, parent);
    PrepareMessageBox(box);
    // Unlike the boxes above, Enter must not lead on here, since the one way forward loses the
    // edits.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Discard;
}

}  // namespace ui
