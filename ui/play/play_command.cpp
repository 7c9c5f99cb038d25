// File > Play in Emulator: the ROM as edited, in the emulator the user chose.
#include <QDir>
#include <QProcess>
#include <stdexcept>

#include "ui/main.h"
#include "ui/play/emulator_command.h"
#include "ui/play/play_copy.h"
#include "ui/preferences/preferences.h"
#include "ui/questions/outside_change_question.h"
#include "ui/questions/unsaved_question.h"
#include "ui/roster_path.h"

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
    // The copy holds what the window shows; where another program changed
    // the file's records meanwhile, the user says whose go in.
    const roster::TEditedImage edited = document_.EditedImage();
    if (!edited.changedOutside.empty()) {
        switch (ui::AskAboutOutsideChange(this, RomDisplayName(), ui::TeamNames(edited.changedOutside),
                                          ui::TOutsideChangeMoment::Copying)) {
        case ui::TOutsideChangeAnswer::Overwrite: break;
        case ui::TOutsideChangeAnswer::Reload: ReloadRom(); return;
        case ui::TOutsideChangeAnswer::Cancel: return;
        }
    }
    const QString copy = ui::WritePlayCopy(ui::QtPath(document_.Path()), edited.bytes);
    const ui::TEmulatorCommand command =
        ui::EmulatorCommand(preferences.emulator, preferences.emulatorArguments, copy);
    // Detached: closing the window leaves the game running, and the other way round.
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    qint64 emulator = 0;
    if (!process.startDetached(&emulator)) {
        ui::DropPlayCopy(copy);
        throw std::runtime_error(tr("The emulator could not be started (%1): %2")
                                     .arg(process.errorString(), ui::CommandText(command))
                                     .toStdString());
    }
    ui::NotePlayingEmulator(emulator);
}
