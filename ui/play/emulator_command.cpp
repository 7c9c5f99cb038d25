#include "ui/play/emulator_command.h"

#include <QDir>
#include <QProcess>

namespace ui {

TEmulatorCommand EmulatorCommand(const QString& program, const QString& arguments, const QString& rom) {
    TEmulatorCommand command{program, QProcess::splitCommand(arguments)};
    const QString native = QDir::toNativeSeparators(rom);
    bool placed = false;
    for (QString& argument : command.arguments) {
        // One pass: %1 is the ROM, %% a literal %, so %%1 is a literal %1;
        // nothing in the ROM's own name is read again.
        QString spelled;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            if (argument[i] == u'%' && i + 1 < argument.size() && argument[i + 1] == u'1') {
                spelled += native;
                placed = true;
                ++i;
            } else if (argument[i] == u'%' && i + 1 < argument.size() && argument[i + 1] == u'%') {
                spelled += u'%';
                ++i;
            } else {
                spelled += argument[i];
            }
        }
        argument = spelled;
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
