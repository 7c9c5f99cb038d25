/*
 * Adds the F5 command to the File menu and runs a play from start to finish. An emulator is
 * settled first, then the image the window shows is written to a copy, and the emulator is started
 * on that copy. Each step needs the one before: the command holds the copy's path, and the process
 * id noted at the end exists only after a successful start.
 */
#include "ui/play/play_feature.h"

#include <QDir>
#include <QProcess>
#include <stdexcept>

#include "ui/editor_window.h"
#include "ui/feature_command.h"
#include "ui/image_as_shown.h"
#include "ui/play/emulator_command.h"
#include "ui/play/play_copy.h"
#include "ui/preferences/preferences.h"
#include "ui/preferences/preferences_feature.h"
#include "ui/roster_path.h"
#include "ui/session/rom_session.h"

namespace ui {

TPlayFeature::TPlayFeature(TEditorWindow& window, TPreferencesFeature& preferences, QObject* parent)
    : QObject(parent), window_(window), preferences_(preferences) {
    AddCommand(window_, this,
               {"PlayInEmulatorAction", ZEMBRIT_TEXT("TMainForm", "Play in E&mulator"), {QKeySequence(Qt::Key_F5)}, {TMenu::File, 300},
                [this] { PlayInEmulator(); }, {}, true});
}

void TPlayFeature::PlayInEmulator() {
    TPreferences preferences = WithInstalledEmulator(TPreferences::Read());
    if (preferences.emulator.isEmpty()) {
        if (!preferences_.EditPreferences(true)) {
            return;
        }
        // Read again because the dialog hands back only whether it was accepted; accepting it with
        // no emulator ends the play quietly.
        preferences = WithInstalledEmulator(TPreferences::Read());
        if (preferences.emulator.isEmpty()) {
            return;
        }
    }
    // The copy holds what the window shows.
    const std::optional<roster::TEditedImage> edited = ImageAsShown(window_);
    // Without an image the play ends before anything is written.
    if (!edited) {
        return;
    }
    const QString copy = WritePlayCopy(QtPath(window_.Session().Document().Path()), edited->bytes);
    // With arguments "-f %1" the emulator gets two arguments, "-f" and the copy's path, even where
    // that path holds spaces.
    const TEmulatorCommand command =
        EmulatorCommand(preferences.emulator, preferences.emulatorArguments, copy);
    // Detached: closing the window leaves the game running, and the other way round.
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    qint64 emulator = 0;
    if (!process.startDetached(&emulator)) {
        DropPlayCopy(copy);
        throw std::runtime_error(tr("The emulator could not be started (%1): %2")
                                     .arg(process.errorString(), CommandText(command))
                                     .toStdString());
    }
    // The noted id keeps a later editor's ClearPlayCopies from deleting the copy after this editor
    // has closed.
    NotePlayingEmulator(emulator);
}

}  // namespace ui
