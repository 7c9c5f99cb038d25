// The question asked when the copy of a ROM that goes before its first save
// cannot be made (no home folder, a full disk, a file too large to copy): a
// save without one is the user's choice, never the default.
#pragma once

#include <QString>

class QWidget;

namespace ui {

// "rom.nes has not been saved yet: its backup could not be written to … (Disk full).
// Save without a backup?"
QString BackupQuestion(const QString& why);

// True for Save Without Backup; No is the default and Escape.
bool AskToSaveWithoutBackup(QWidget* parent, const QString& why);

}  // namespace ui
