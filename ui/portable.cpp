/*
 * Looks for a regular file named portable beside the program and, if it is there, sends
 * default-constructed QSettings to an INI file in that folder.
 */
#include "ui/portable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace ui {

QString PortableFolder() {
    const QString folder = QCoreApplication::applicationDirPath();
    return QFileInfo(folder + QStringLiteral("/portable")).isFile() ? folder : QString();
}

void UsePortableSettings() {
    if (const QString folder = PortableFolder(); !folder.isEmpty()) {
        // Zembrit/zembrit_editor.ini beside the program.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        // Settings objects that already exist keep their old place.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    }
}

}  // namespace ui
