#include "file_io/labelled_name.h"
#include "ui/save_dialog.h"

#include <QFileDialog>
#include <QDir>
#include <QFileInfo>

#include "ui/last_folders.h"
#include "ui/open_dialog.h"

namespace ui {
namespace {

// "*.ips" -> "ips"; "" for a pattern that names no single extension.
QString SuffixOf(const QString& pairs, int index) {
    const QString pattern = pairs.split(u'|').value(2 * index + 1);
    return pattern.startsWith(QStringLiteral("*.")) && !pattern.contains(u';') ? pattern.mid(2) : QString();
}

// The type whose extension name has, or fallback.
int TypeOfName(const QString& pairs, const QString& name, int fallback) {
    const QString suffix = QFileInfo(name).suffix();
    for (int i = 0; !suffix.isEmpty() && i < static_cast<int>(pairs.count(u'|') + 1) / 2; ++i) {
        if (suffix.compare(SuffixOf(pairs, i), Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return fallback;
}

}  // namespace

QString FreeFileName(const QString& folder, const QString& base, const QString& label, const QString& extension) {
    const QDir dir(folder);
    for (int number = 1;; ++number) {
        const QString name = QString::fromStdString(
            file_io::LabelledName(QStringLiteral("%1.%2").arg(base, extension).toStdString(), label.toStdString(), number));
        // A link, even a broken one, takes its name as a file does.
        if (!QFileInfo(dir.filePath(name)).exists() && !QFileInfo(dir.filePath(name)).isSymLink()) {
            return dir.filePath(name);
        }
    }
}

TSaveDialog::TSaveDialog(QObject* parent) : QObject(parent) {}

void TSaveDialog::SuggestName(const QString& source) {
    if (FileName.isEmpty() || source != suggestedFor_) {
        const QFileInfo info(source);
        const QString lastFolder = FolderKind.isEmpty() ? QString() : LastFolder(FolderKind);
        const QDir folder = lastFolder.isEmpty() ? info.dir() : QDir(lastFolder);
        FileName = folder.filePath(info.completeBaseName() + u'.' + SuffixOf(Filter, FilterIndex));
        suggestedFor_ = source;
    }
}

bool TSaveDialog::Execute(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = NameFiltersFromPairs(Filter);
    dialog.setNameFilters(filters);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (!Title.isEmpty()) {
        dialog.setWindowTitle(Title);  // else the platform's own ("Open", "Save As")
    }
    const auto useFilter = [&](int index) { dialog.setDefaultSuffix(SuffixOf(Filter, index)); };
    // A name's own extension picks its type, as most save dialogs do.
    const int index = TypeOfName(Filter, FileName, std::max(0, FilterIndex));
    dialog.selectNameFilter(filters.value(index));
    useFilter(index);
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&](const QString& filter) { useFilter(static_cast<int>(filters.indexOf(filter))); });
    if (!FileName.isEmpty()) {
        // The folder set first and plainly: a name with a folder would
        // otherwise race the dialog's own memory of the last folder visited.
        const QFileInfo proposed(FileName);
        if (proposed.isAbsolute()) {
            dialog.setDirectory(proposed.absolutePath());
            dialog.selectFile(proposed.fileName());
        } else {
            dialog.selectFile(FileName);
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    FileName = dialog.selectedFiles().constFirst();
    if (!FolderKind.isEmpty()) {
        RememberFolderOf(FolderKind, FileName);
    }
    // A typed extension of another listed type wins over the list's choice.
    FilterIndex = TypeOfName(Filter, FileName, std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))));
    return true;
}

}  // namespace ui
