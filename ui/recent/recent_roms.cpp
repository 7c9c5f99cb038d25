/*
 * Keeps the recent ROMs' paths in the settings, newest first and at most Kept of them; each change
 * reads the list afresh and stores it whole.
 */
#include "ui/recent/recent_roms.h"

#include <QSettings>

namespace ui {
namespace {

const QString Key = QStringLiteral("RecentRoms");

}  // namespace

QStringList TRecentRoms::Paths() const {
    QStringList paths = QSettings().value(Key).toStringList();
    paths.removeAll(QString());
    return paths.mid(0, Kept);
}

void TRecentRoms::Add(const QString& path) {
    QStringList paths = Paths();
    // A path already listed moves to the front instead of appearing twice.
    paths.removeAll(path);
    paths.prepend(path);
    Store(paths.mid(0, Kept));
}

void TRecentRoms::Remove(const QString& path) {
    QStringList paths = Paths();
    paths.removeAll(path);
    Store(paths);
}

void TRecentRoms::Clear() {
    Store({});
}

void TRecentRoms::Store(const QStringList& paths) {
    QSettings().setValue(Key, paths);
}

}  // namespace ui
