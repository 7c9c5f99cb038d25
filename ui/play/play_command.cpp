// File > Play in Emulator: the ROM as edited, in the emulator the user chose.
#include <QDir>
#include <QProcess>
#include <stdexcept>

#include "ui/main.h"
#include "ui/play/emulator_command.h"
#include "ui/play/play_copy.h"
#include "ui/preferences/preferences.h"

void TMainForm::PlayInEmulatorClick() {
    ui::TPreferences preferences = ui::WithInstalledEmulator(ui::TPreferences::Read());
    if (preferences.emulator.isEmpty()) {
        if (!EditPreferences(true)) {
            return;
        }
        preferences = ui::WithInstalledEmulator(ui::TPreferences::Read());
        if (preferences.emulator.isEmpty()) {
            return;
        }
    }
    const ui::TEmulatorCommand command =
        ui::EmulatorCommand(preferences.emulator, preferences.emulatorArguments, ui::WritePlayCopy(document_));
    // Detached: closing the window leaves the game running, and the other way round.
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    if (!process.startDetached()) {
        throw std::runtime_error(tr("The emulator could not be started (%1): %2")
                                     .arg(process.errorString(), ui::CommandText(command))
                                     .toStdString());
    }
}
