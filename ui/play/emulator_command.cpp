#include "ui/play/emulator_command.h"

#include <QDir>
#include <QProcess>

namespace ui {

TEmulatorCommand EmulatorCommand(const QString& program, const QString& arguments, const QString& rom) {
    TEmulatorCommand command{program, QProcess::splitCommand(arguments)};
    const QString native = QDir::toNativeSeparators(rom);
    bool placed = false;
    for (QString& argument : command.arguments) {
        if (argument.contains(QLatin1String("%1"))) {
            argument.replace(QLatin1String("%1"), native);
            placed = true;
        }
    }
    if (!placed) {
        command.arguments << native;
    }
    return command;
}

QString CommandText(const TEmulatorCommand& command) {
    QStringList words;
    for (const QString& word : QStringList{QDir::toNativeSeparators(command.program)} + command.arguments) {
        // Quoted as the arguments' field reads them back (QProcess::splitCommand):
        // a quote inside quotes is written three times.
        words << (word.isEmpty() || word.contains(u' ') || word.contains(u'"')
                      ? u'"' + QString(word).replace(u'"', QStringLiteral("\"\"\"")) + u'"'
                      : word);
    }
    return words.join(u' ');
}

}  // namespace ui
