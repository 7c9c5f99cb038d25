// Text the user asked for (--help, --version) from a window program, where a
// user can read it: standard output when it goes somewhere, else the console
// the program was started from, else (a Windows program started from
// Explorer has neither) a message box.
#pragma once

#include <QString>

namespace ui {

void ShowUserText(const QString& text);

}  // namespace ui
