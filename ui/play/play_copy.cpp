/*
 * Writes the ROM as edited into a new run folder below the cache folder, and at start-up deletes
 * the run folders left there. Writing and clearing meet only through PlayCopiesFolder and the run-
 * prefix, so a change to either must be made in both. Clearing takes every run folder it finds,
 * even one just written, so it has to come before the first play.
 */
#include "ui/play/play_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <stdexcept>

#include "file_io/whole_file.h"
#include "roster/rom_document.h"
#include "ui/roster_path.h"
#include "ui/translated_message.h"

namespace ui {

QString PlayCopiesFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? cache : cache + QStringLiteral("/play");
}

QString WritePlayCopy(const roster::TRomDocument& document) {
    const QString folder = PlayCopiesFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        throw std::runtime_error(QCoreApplication::translate("TMainForm", "There is no folder for the copy to play: %1")
                                     .arg(folder.isEmpty() ? QCoreApplication::translate("TMainForm", "no home folder is set")
                                                           : QDir::toNativeSeparators(folder))
                                     .toStdString());
    }
    // Qt replaces the XXXXXX with characters that make a new folder, so playing the same ROM twice
    // gives two copies with the same file name.
    QTemporaryDir run(folder + QStringLiteral("/run-XXXXXX"));
    if (!run.isValid()) {
        throw std::runtime_error(QCoreApplication::translate("TMainForm", "The copy to play cannot be written to %1: %2")
                                     .arg(QDir::toNativeSeparators(folder), run.errorString())
                                     .toStdString());
    }
    run.setAutoRemove(false);  // the emulator reads it after this returns
    const QString copy = run.path() + u'/' + QFileInfo(QtPath(document.Path())).fileName();
    static_cast<void>(file_io::WriteNewFile(RosterPath(copy), document.EditedImage(), false, {document.Path()}));
    return copy;
}

void ClearPlayCopies() {
    const QString folder = PlayCopiesFolder();
    if (folder.isEmpty()) {
        return;
    }
    // Only the folders this program made; whatever else is there stays.
    for (const QFileInfo& run : QDir(folder).entryInfoList({QStringLiteral("run-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Clearing through a link would empty the folder it points to, which may lie anywhere.
        if (!run.isSymLink()) {
            QDir(run.absoluteFilePath()).removeRecursively();
        }
    }
}

}  // namespace ui
