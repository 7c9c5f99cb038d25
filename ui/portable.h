// Portable mode, for the Windows ZIP: a file named "portable" beside the
// program keeps its settings in an INI file and its backups in a folder
// beside it, so the whole program lives in one folder (on a USB stick, say).
#pragma once

#include <QString>

namespace ui {

// The program's folder in portable mode, else "".
QString PortableFolder();
// At start-up, before anything reads a setting.
void UsePortableSettings();

}  // namespace ui
