// The save-file dialog for files the window writes (tables, patches).
//
// The filter is written as description|pattern pairs, as the open dialog's.
// The file type the user picks decides the file's kind: FilterIndex says
// which, and a name typed without an extension gets that type's. The
// dialog asks before replacing an existing file, as the platform's does.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace ui {

// "hack (copy).nes" in folder, or "hack (copy 2).nes" and so on: the first
// such name that no file takes, for base "hack", label "copy" and
// extension "nes". A name proposed for a ROM never points at another file.
QString FreeFileName(const QString& folder, const QString& base, const QString& label, const QString& extension);

class TSaveDialog : public QObject {
    Q_OBJECT

public:
    explicit TSaveDialog(QObject* parent = nullptr);

    QString Title;
    QString Filter;
    QString FileName;
    int FilterIndex = 0;  // of the pair chosen, from 0
    QString FolderKind;   // "table", "patch"; none remembered when empty

    // Sets FileName to source's base name with the chosen type's extension,
    // in the folder last used for this kind of file or else source's, unless
    // a name was chosen since the last suggestion for this same source:
    // another ROM gets a name of its own, never the last one's.
    void SuggestName(const QString& source);

    // Modal to the application; true with FileName and FilterIndex set when
    // the user confirmed a name, false when cancelled (nothing changes).
    bool Execute(QWidget* parent);

private:
    QString suggestedFor_;
};

}  // namespace ui
