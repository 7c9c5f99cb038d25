// Portable mode, for the Windows ZIP (file_io::PortableFolder): the
// window's settings in an INI file beside the program, as its backups and
// the copies it plays are.
#pragma once

#include <QString>

namespace ui {

// The program's folder in portable mode, else "".
QString PortableFolder();
// At start-up, before anything reads a setting.
void UsePortableSettings();

}  // namespace ui
