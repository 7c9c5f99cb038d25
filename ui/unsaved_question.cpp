/*
 * Words the questions about unsaved edits and runs them as modal boxes. Team numbers become names
 * through TeamNames, TeamList joins those into a phrase, and each Ask function blocks until a
 * button is chosen and returns the choice; saving or discarding is left to the caller.
 */
#include "ui/unsaved_question.h"

#include <QMessageBox>

#include "roster/rom_layout.h"
#include "ui/message_box.h"

namespace ui {

QStringList TeamNames(const std::vector<int>& teams) {
    // Each number must be a valid index into roster::TeamNames.
    QStringList names;
    for (int team : teams) {
        names << QString::fromLatin1(roster::TeamNames[static_cast<std::size_t>(team)]);
    }
    return names;
}

QString TeamList(const QStringList& teams) {
    // value(0) gives an empty string for an empty list. Three names A, B, C become "A, B and C";
    // two become "A and B".
    QString names = teams.value(0);
    for (qsizetype i = 1; i < teams.size(); ++i) {
        names +=
            (i + 1 == teams.size() ? QStringLiteral(" and ") : QStringLiteral(", ")) + teams[i];
    }
    return names;
}

QString UnsavedQuestion(const QStringList& teams, const QString& before) {
    // Both arguments go in at one pass, so a "%2" inside a team name would stay as it is.
    return QStringLiteral("Save changes to %1 %2?").arg(TeamList(teams), before);
}

TUnsavedAnswer AskAboutUnsaved(QWidget* parent, const QStringList& teams, const QString& before) {
    QMessageBox box(QMessageBox::Warning, QString(), UnsavedQuestion(teams, before),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    PrepareMessageBox(box);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save: return TUnsavedAnswer::Save;
        case QMessageBox::Discard: return TUnsavedAnswer::Discard;
        // Escape arrives here as Cancel, through the escape button set above.
        default: return TUnsavedAnswer::Cancel;
    }
}

bool AskToSaveFirst(QWidget* parent, const QStringList& teams, const QString& before) {
    QMessageBox box(QMessageBox::Warning, QString(), UnsavedQuestion(teams, before),
                    QMessageBox::Save | QMessageBox::Cancel, parent);
    PrepareMessageBox(box);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Save;
}

bool AskToDiscardForReload(QWidget* parent, const QStringList& teams) {
    QMessageBox box(QMessageBox::Warning, QString(),
                    QStringLiteral("Discard changes to %1 and reload the file?").arg(TeamList(teams)),
                    QMessageBox::Discard | QMessageBox::Cancel, parent);
    PrepareMessageBox(box);
    // Enter keeps the edits here, as this box offers no way to save them.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Discard;
}

}  // namespace ui
