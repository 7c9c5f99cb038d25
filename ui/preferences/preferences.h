// The user's choices of Edit > Preferences, kept in the settings the window
// already uses, but for how many backups are kept: that is the backups
// folder's own setting, which zembrit follows too. Whatever the settings
// hold, what is read is a choice the dialog could have made: a value of
// another kind or out of range reads as the default.
#pragma once

#include <QString>

#include "roster/rom_backups.h"

namespace ui {

enum class TTheme { System, Light, Dark };

struct TPreferences {
    // "" follows the system; "en" or one of TranslatedLanguages().
    QString language;
    TTheme theme = TTheme::System;
    bool backups = true;
    int backupsKept = roster::TRomBackups::Kept;
    // The emulator's program, and its arguments with %1 for the ROM.
    QString emulator;
    QString emulatorArguments = QStringLiteral("%1");
    // Whether an emulator (or none) was ever chosen; until then, one
    // installed is offered (WithInstalledEmulator).
    bool emulatorChosen = false;

    static TPreferences Read();
    // Throws roster::EBackupError, having written nothing, when the count of
    // backups cannot be written.
    void Write() const;
};

// Where no emulator was ever chosen, one found installed (FCEUX, Nestopia,
// Mednafen on Linux); looked for only when an emulator is needed, not at
// start-up.
TPreferences WithInstalledEmulator(TPreferences preferences);

// The language the window speaks with these preferences: "" for English.
QString LanguageChosen(const TPreferences& preferences);

}  // namespace ui
