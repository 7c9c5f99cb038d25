/*
 * Keeps one settings entry per kind under a shared prefix, storing the absolute folder of a used
 * file and handing it back only while it is still a directory.
 */
#include "ui/last_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace ui {
namespace {

QString Key(const QString& kind) {
    return QStringLiteral("LastFolders/") + kind;
}

}  // namespace

QString LastFolder(const QString& kind) {
    const QString folder = QSettings().value(Key(kind)).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void RememberFolderOf(const QString& kind, const QString& path) {
    QSettings().setValue(Key(kind), QFileInfo(path).absolutePath());
}

}  // namespace ui
