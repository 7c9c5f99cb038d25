// The question asked when a ROM of File > Open Recent cannot be opened: the
// entry is taken off the list only when the user says so.
#pragma once

#include <QString>

class QWidget;

namespace ui {

// "/roms/x.nes could not be opened: x.nes: File access denied. Take it off
// the list of recent ROMs?"
QString ForgetRecentRomQuestion(const QString& path, const QString& why);

// True for Take Off List; Keep is the default and Escape.
bool AskToForgetRecentRom(QWidget* parent, const QString& path, const QString& why);

}  // namespace ui
