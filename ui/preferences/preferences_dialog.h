// Edit > Preferences: the window's language and theme, backups, and the
// emulator Play in Emulator starts. The dialog only edits a copy of the
// preferences; the window takes them when it is accepted.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "ui/preferences/preferences.h"

namespace Ui {
class TPreferencesDialog;
}

namespace ui {

class TPreferencesDialog : public QDialog {
    Q_OBJECT

public:
    // backupFolder is shown; openBackupFolder shows it in the file manager.
    TPreferencesDialog(const TPreferences& preferences, const QString& backupFolder,
                       std::function<void()> openBackupFolder, QWidget* parent);
    ~TPreferencesDialog() override;

    TPreferences Preferences() const;
    // Opens with the emulator's program to fill in.
    void FocusEmulator();

private:
    void Browse();

    std::unique_ptr<Ui::TPreferencesDialog> form_;
    // As the dialog opened with them: an emulator offered, not yet chosen.
    TPreferences shown_;
};

}  // namespace ui
