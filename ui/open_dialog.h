// The open-file dialog for choosing a ROM.
//
// It remembers the path chosen last and opens with it filled in; without
// one, it starts in the folder last used for its kind of file. A typed name
// of a file or folder that does not exist is accepted: whoever opens the file
// reports that. The filter is written as description|pattern pairs, e.g.
// "NES Rom (*.nes)|*.nes".
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

class TOpenDialog : public QObject {
    Q_OBJECT

public:
    explicit TOpenDialog(QObject* parent = nullptr);

    QString Title;  // the platform's own when empty
    QString Filter;
    QString FileName;
    QString FolderKind;  // "rom", "table"...; none remembered when empty
    // Several existing files at once, all in FileNames (FileName the first).
    bool Multiple = false;
    QStringList FileNames;

    // Shows the dialog modal to the application; true with FileName set when
    // the user confirmed a path, false when cancelled (nothing changes).
    bool Execute(QWidget* parent);
};

// "Desc (*.a)|*.a|Other|*.b;*.c" as Qt name filters: one entry per pair,
// showing the description and matching the patterns.
QStringList NameFiltersFromPairs(const QString& filter);

}  // namespace ui
