/*
 * Runs an application-modal file dialog set up from the object's public fields and writes the
 * user's choice back into them. Callers fill in the fields and then call Execute, which changes
 * them only when it returns true.
 */
#include "ui/open_dialog.h"

#include <QFileDialog>

#include "ui/last_folders.h"

namespace ui {

QStringList NameFiltersFromPairs(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList nameFilters;
    // Parts are taken two at a time, so a last description without patterns is dropped: "A|*.a|B"
    // gives one entry, and an empty filter none.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt reads the patterns from the last parentheses of each entry.
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        const QString& description = parts[i];
        nameFilters << (description.endsWith(u'(' + patterns + u')')
                            ? description
                            : description + QStringLiteral(" (") + patterns + u')');
    }
    return nameFilters;
}

TOpenDialog::TOpenDialog(QObject* parent) : QObject(parent) {}

bool TOpenDialog::Execute(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(Multiple ? QFileDialog::ExistingFiles : QFileDialog::AnyFile);
    dialog.setNameFilters(NameFiltersFromPairs(Filter));
    dialog.setWindowModality(Qt::ApplicationModal);
    if (!Title.isEmpty()) {
        dialog.setWindowTitle(Title);  // else the platform's own ("Open", "Save As")
    }
    if (!FileName.isEmpty() && !Multiple) {
        // A path already in FileName wins over the remembered folder. With Multiple set it is
        // passed over, and the folder is used if there is one.
        dialog.selectFile(FileName);
    } else if (const QString folder = LastFolder(FolderKind); !FolderKind.isEmpty() && !folder.isEmpty()) {
        dialog.setDirectory(folder);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    FileNames = dialog.selectedFiles();
    FileName = FileNames.constFirst();
    if (!FolderKind.isEmpty()) {
        RememberFolderOf(FolderKind, FileName);
    }
    return true;
}

}  // namespace ui
