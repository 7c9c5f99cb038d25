// The ROMs named on the editor's command line. The window edits one ROM: the
// first named opens, and the user is told of the others. Qt turns every
// argument into text, so on Linux a name whose bytes are not the system's
// encoding (a byte that is no UTF-8) comes back from it as another name,
// which may be another file's: such a name is refused, never opened.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

class TCommandLineRoms {
public:
    // Before the application takes its own options out of argv: every
    // argument whose bytes Qt's text would not give back.
    TCommandLineRoms(int argc, char** argv);

    // The ROM to open of roms (the positional arguments, as Qt gives
    // them), or an empty name for none; throws std::runtime_error with the
    // window's text for one whose name was not kept.
    QString ToOpen(const QStringList& roms) const;
    // What to tell the user of the ROMs beyond the first, or nothing.
    static QString NotOpened(const QStringList& roms);

private:
    QList<QByteArray> unkept_;
};

}  // namespace ui
