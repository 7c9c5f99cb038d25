#include "ui/save_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include "ui/open_dialog.h"

namespace gui {
namespace {

// "*.ips" -> "ips"; "" for a pattern that names no single extension.
QString SuffixOf(const QString& pairs, int index) {
    const QString pattern = pairs.split(u'|').value(2 * index + 1);
    return pattern.startsWith(QStringLiteral("*.")) && !pattern.contains(u';') ? pattern.mid(2) : QString();
}

}  // namespace

TSaveDialog::TSaveDialog(QObject* parent) : QObject(parent) {}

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
    int index = std::max(0, FilterIndex);
    for (int i = 0; i < filters.size(); ++i) {
        if (!FileName.isEmpty() && QFileInfo(FileName).suffix().compare(SuffixOf(Filter, i), Qt::CaseInsensitive) == 0) {
            index = i;
        }
    }
    dialog.selectNameFilter(filters.value(index));
    useFilter(index);
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&](const QString& filter) { useFilter(static_cast<int>(filters.indexOf(filter))); });
    if (!FileName.isEmpty()) {
        dialog.selectFile(FileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    FileName = dialog.selectedFiles().constFirst();
    FilterIndex = std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())));
    // A typed extension of another listed type wins over the list's choice.
    for (int i = 0; i < filters.size(); ++i) {
        if (QFileInfo(FileName).suffix().compare(SuffixOf(Filter, i), Qt::CaseInsensitive) == 0) {
            FilterIndex = i;
        }
    }
    return true;
}

}  // namespace gui
