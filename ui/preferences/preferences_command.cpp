// Edit > Preferences, and the preferences the window takes at start-up.
#include "ui/main.h"
#include "ui/preferences/preferences_dialog.h"
#include "ui/preferences/theme.h"
#include "ui/roster_path.h"

void TMainForm::PreferencesClick() {
    EditPreferences(false);
}

// Returns true only once the choices are stored and in effect; a cancelled dialog changes neither
// settings nor window.
bool TMainForm::EditPreferences(bool atEmulator) {
    // An emulator found installed is only proposed here; it is not stored unless the dialog is
    // accepted.
    ui::TPreferencesDialog dialog(ui::WithInstalledEmulator(ui::TPreferences::Read()), ui::QtPath(roster::TRomBackups::StandardFolder()),
                                  [this] { OpenBackupFolderClick(); }, this);
    if (atEmulator) {
        dialog.FocusEmulator();
    }
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const ui::TPreferences preferences = dialog.Preferences();
    // Written before they take effect: if the backup count cannot be stored, this throws and the
    // window keeps its present theme and backups.
    preferences.Write();
    TakePreferences(preferences);
    return true;
}

void TMainForm::TakePreferences(const ui::TPreferences& preferences) {
    ui::ApplyTheme(preferences.theme);
    // Not every platform tells a window its application's palette changed.
    FollowApplicationPalette();
    MarkTeams();
    // With backups off the document is given no backups folder at all.
    session_.Modify({}, [&](roster::TRomDocument& document) {
        document.SetBackups(preferences.backups
                                ? std::optional(roster::TRomBackups(roster::TRomBackups::StandardFolder()))
                                : std::nullopt);
    });
}
