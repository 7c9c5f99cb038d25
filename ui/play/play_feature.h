// File > Play in Emulator: the ROM as edited, unsaved edits included, in a
// copy that the emulator the user chose plays, started detached.
#pragma once

#include <QObject>

namespace ui {

class TEditorWindow;
class TPreferencesFeature;

class TPlayFeature : public QObject {
    Q_OBJECT

public:
    TPlayFeature(TEditorWindow& window, TPreferencesFeature& preferences, QObject* parent);

private:
    // Without an emulator, asks for one in Preferences first.
    void PlayInEmulator();

    TEditorWindow& window_;
    TPreferencesFeature& preferences_;
};

}  // namespace ui
