/*
 * Keeps the raw bytes of each argument that does not survive the way to text and back, and refuses
 * the first ROM if its name came from such bytes. On Windows the list stays empty, so no name is
 * refused there.
 */
#include "ui/command_line_roms.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <stdexcept>

#include "table/table_fields.h"

namespace ui {

TCommandLineRoms::TCommandLineRoms(int argc, char** argv) {
#ifndef _WIN32
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        // In UTF-8, for example, a lone byte E9 decodes to the replacement character, which
        // encodes as the three bytes EF BF BD; the two differ, so the argument is kept.
        if (QFile::encodeName(QFile::decodeName(bytes)) != bytes) {
            unkept_.append(bytes);
        }
    }
#else
    // Qt reads Windows' own UTF-16 command line, which keeps every name.
    static_cast<void>(argc);
    static_cast<void>(argv);
#endif
}

QString TCommandLineRoms::ToOpen(const QStringList& roms) const {
    if (roms.isEmpty()) {
        return {};
    }
    for (const QByteArray& bytes : unkept_) {
        // The name arrives only as text, so the kept bytes are decoded the same way to find it
        // again. The other ROMs are not checked, since they are not opened.
        if (QFile::decodeName(bytes) == roms.front()) {
            throw std::runtime_error(
                QCoreApplication::translate("ui::TCommandLineRoms",
                                            "The name %1 holds bytes that are not text in this system's encoding, "
                                            "so it cannot be opened without the risk of writing another file. "
                                            "Rename the file, then open it.")
                    .arg(QString::fromStdString(table::Visible(bytes.toStdString(), std::string::npos)))
                    .toStdString());
        }
    }
    return roms.front();
}

QString TCommandLineRoms::NotOpened(const QStringList& roms) {
    if (roms.size() < 2) {
        return {};
    }
    QStringList others;
    for (qsizetype i = 1; i < roms.size(); ++i) {
        others.append(QDir::toNativeSeparators(roms[i]));
    }
    return QCoreApplication::translate("ui::TCommandLineRoms",
                                       "The window edits one ROM at a time, so only %1 was opened. Not opened: %2.")
        .arg(QDir::toNativeSeparators(roms.front()), others.join(QStringLiteral(", ")));
}

}  // namespace ui
