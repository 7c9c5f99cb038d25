// Edit > Preferences and File > Open Backup Folder: the user's choices, and
// the window following them, from start-up on.
#pragma once

#include <QObject>

namespace ui {

class TEditorWindow;
struct TPreferences;

class TPreferencesFeature : public QObject {
    Q_OBJECT

public:
    // Takes the preferences as they are kept.
    TPreferencesFeature(TEditorWindow& window, QObject* parent);

    // The dialog, with the emulator's field to fill in where atEmulator;
    // the window takes what is accepted at once. True when accepted.
    bool EditPreferences(bool atEmulator);

private:
    // The theme, and backups on or off.
    void TakePreferences(const TPreferences& preferences);
    // Shows the folder of backups (made if missing) in the file manager.
    void OpenBackupFolder();

    TEditorWindow& window_;
};

}  // namespace ui
