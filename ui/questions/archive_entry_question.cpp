/*
 * Lets the user pick one of an archive's entries from a modal list, and gives the picked name
 * back, or nothing when the dialog is not accepted.
 */
#include "ui/questions/archive_entry_question.h"

#include <QCoreApplication>
#include <QInputDialog>

#include "ui/error_display.h"

namespace ui {

std::optional<QString> AskWhichRomOfArchive(QWidget* parent, const QString& archiveName,
                                            const QStringList& entries) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(ApplicationTitle);
    dialog.setLabelText(QCoreApplication::translate(
                            "Questions", "%1 holds several ROMs. Which one do you want to open?")
                            .arg(archiveName));
    dialog.setComboBoxItems(entries);
    // With typing off, the text returned is one of the entries exactly as passed in.
    dialog.setComboBoxEditable(false);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}

}  // namespace ui
