/*
 * Where file_io reports a portable folder, makes INI files below it the default store for
 * settings; otherwise Qt's usual store stays.
 */
#include "ui/portable.h"

#include <QSettings>

#include "file_io/data_folder.h"
#include "ui/roster_path.h"

namespace ui {

QString PortableFolder() {
    return QtPath(file_io::PortableFolder());
}

void UsePortableSettings() {
    if (const QString folder = PortableFolder(); !folder.isEmpty()) {
        // Zembrit/zembrit_editor.ini beside the program.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        // QSettings objects that already exist keep their old path.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    }
}

}  // namespace ui
