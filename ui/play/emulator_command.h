// The command Play in Emulator runs: the program the user chose and its
// arguments, each %1 in them replaced by the ROM's path. It is started
// without a shell, so a ROM's name is one argument whatever it holds.
#pragma once

#include <QString>
#include <QStringList>

namespace ui {

struct TEmulatorCommand {
    QString program;
    QStringList arguments;
};

// arguments is split as a command line is, double quotes keeping an
// argument with spaces whole; %% is a literal % (so %%1 a literal %1), and
// without a %1 anywhere the ROM comes last.
TEmulatorCommand EmulatorCommand(const QString& program, const QString& arguments, const QString& rom);

// The command as a person would type it, for messages.
QString CommandText(const TEmulatorCommand& command);

}  // namespace ui
