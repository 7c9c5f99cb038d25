// The folder last used for each kind of file ("rom", "table", "patch"...),
// kept in the application's settings, where the open and save dialogs start
// the next time, after a restart too.
#pragma once

#include <QString>

namespace ui {

// The folder, or empty when none was used or it is gone.
QString LastFolder(const QString& kind);
// Remembers the folder of the file at path for kind.
void RememberFolderOf(const QString& kind, const QString& path);

}  // namespace ui
