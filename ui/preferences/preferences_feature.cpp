/*
 * Reads the stored preferences, applies them to the window at construction, and does so again each
 * time the dialog is accepted. EditPreferences runs the dialog, writes its result and hands it to
 * TakePreferences, the one place here where theme and backups take effect. OpenBackupFolder serves
 * both the File menu and the dialog's button, and reports failure by throwing.
 */
#include "ui/preferences/preferences_feature.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <stdexcept>

#include "roster/rom_backups.h"
#include "ui/editor_window.h"
#include "ui/feature_command.h"
#include "ui/preferences/preferences.h"
#include "ui/preferences/preferences_dialog.h"
#include "ui/preferences/theme.h"
#include "ui/roster_path.h"
#include "ui/session/rom_session.h"

namespace ui {

TPreferencesFeature::TPreferencesFeature(TEditorWindow& window, QObject* parent) : QObject(parent), window_(window) {
    // This already uses the window's palette and session, so both must be usable before the
    // feature is constructed.
    TakePreferences(TPreferences::Read());
    const auto always = [] { return true; };
    AddCommand(window_, this,
               {"PreferencesAction", ZEMBRIT_TEXT("TMainForm", "Prefere&nces…"), {}, {TMenu::Edit, 500},
                [this] { EditPreferences(false); }, always, false, QAction::PreferencesRole});
    AddCommand(window_, this,
               {"OpenBackupFolderAction", ZEMBRIT_TEXT("TMainForm", "Open &Backup Folder"), {}, {TMenu::File, 400},
                [this] { OpenBackupFolder(); }, always});
}

bool TPreferencesFeature::EditPreferences(bool atEmulator) {
    // Preferences are read anew for each dialog, since this class keeps no copy. The dialog lives
    // on the stack, and its callback holds this only while exec runs.
    TPreferencesDialog dialog(WithInstalledEmulator(TPreferences::Read()), QtPath(roster::TRomBackups::StandardFolder()),
                              [this] { OpenBackupFolder(); }, window_.Widget());
    if (atEmulator) {
        dialog.FocusEmulator();
    }
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const TPreferences preferences = dialog.Preferences();
    preferences.Write();
    TakePreferences(preferences);
    return true;
}

void TPreferencesFeature::TakePreferences(const TPreferences& preferences) {
    ApplyTheme(preferences.theme);
    // Not every platform tells a window its application's palette changed.
    window_.FollowPalette();
    // The change set is empty: only the place for backups is set, or cleared with nullopt, and no
    // records are touched.
    window_.Session().Modify({}, [&](roster::TRomDocument& document) {
        document.SetBackups(preferences.backups
                                ? std::optional(roster::TRomBackups(roster::TRomBackups::StandardFolder()))
                                : std::nullopt);
    });
}

void TPreferencesFeature::OpenBackupFolder() {
    const QString folder = QtPath(roster::TRomBackups::StandardFolder());
    // The empty path is ruled out before mkpath is tried. mkpath also succeeds when the folder
    // already exists, so only a real failure throws.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        throw std::runtime_error(tr("There is no folder for backups: %1").arg(folder.isEmpty() ? tr("no home folder is set") : folder).toStdString());
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        throw std::runtime_error(tr("No program could show %1").arg(QDir::toNativeSeparators(folder)).toStdString());
    }
}

}  // namespace ui
