#include "ui/preferences/preferences.h"

#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

#include "roster/rom_backups.h"
#include "ui/translations.h"

namespace ui {
namespace {

const QString Group = QStringLiteral("Preferences/");

// A text setting, or "" for one of another kind (a list, a number).
QString Text(const QSettings& settings, const QString& key) {
    const QVariant value = settings.value(Group + key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// The emulators for this game's console that Debian packages, by the name
// of their program.
QString InstalledEmulator() {
#ifdef Q_OS_WIN
    return QString();
#else
    for (const char* program : {"fceux", "nestopia", "mednafen"}) {
        // Debian puts games in /usr/games, which not every PATH holds.
        const QString found = QStandardPaths::findExecutable(QLatin1String(program));
        // Both places are tried for one program before the next: fceux in /usr/games wins over
        // nestopia on the PATH.
        if (!found.isEmpty()) return found;
        const QString games = QStandardPaths::findExecutable(QLatin1String(program), {QStringLiteral("/usr/games")});
        if (!games.isEmpty()) return games;
    }
    return QString();
#endif
}

// A count of copies kept in the settings, as the earlier Preferences wrote
// it (a number, or its digits as text), where it is one the folder could hold.
std::optional<int> EarlierBackupCount(const QSettings& settings) {
    const QVariant value = settings.value(Group + QStringLiteral("BackupsKept"));
    if (value.typeId() != QMetaType::Int && value.typeId() != QMetaType::QString &&
        value.typeId() != QMetaType::LongLong) {
        return std::nullopt;
    }
    const QString text = value.toString().trimmed();
    bool number = false;
    const int kept = text.size() <= 3 ? text.toInt(&number) : 0;
    return number && kept >= 1 && kept <= roster::TRomBackups::MostKept ? std::optional<int>(kept) : std::nullopt;
}

void CarryOverBackupCount(const QSettings& settings) {
    const std::optional<int> earlier = EarlierBackupCount(settings);
    const roster::TRomBackups folder(roster::TRomBackups::StandardFolder());
    if (!earlier || folder.Folder().empty() || folder.CountChosen()) {
        return;
    }
    try {
        folder.SetKeptCopies(*earlier);
    } catch (const roster::EBackupError&) {
        // A folder that cannot be written takes no copies either: the next
        // start tries again.
    }
}

}  // namespace

TPreferences TPreferences::Read() {
    const QSettings settings;
    TPreferences preferences;
    const QString language = Text(settings, QStringLiteral("Language"));
    if (language == QLatin1String("en") || TranslatedLanguages().contains(language)) {
        preferences.language = language;
    }
    const QString theme = Text(settings, QStringLiteral("Theme"));
    preferences.theme = theme == QLatin1String("dark")    ? TTheme::Dark
                        : theme == QLatin1String("light") ? TTheme::Light
                                                          : TTheme::System;
    const QString backups = Text(settings, QStringLiteral("Backups"));
    preferences.backups = backups != QLatin1String("false");
    // The backups folder's own count, which zembrit keeps too. The count
    // the earlier Preferences kept in the settings becomes the folder's the
    // first time the folder has none, so that no save prunes a copy the
    // user chose to keep.
    CarryOverBackupCount(settings);
    preferences.backupsKept =
        roster::TRomBackups(roster::TRomBackups::StandardFolder()).KeptCopies().value_or(roster::TRomBackups::Kept);
    if (settings.contains(Group + QStringLiteral("Emulator"))) {
        preferences.emulator = Text(settings, QStringLiteral("Emulator"));
        preferences.emulatorArguments = Text(settings, QStringLiteral("EmulatorArguments"));
        preferences.emulatorChosen = true;
    }
    return preferences;
}

void TPreferences::Write() const {
    // The count first: when it cannot be written, nothing is, and the
    // message says why.
    const roster::TRomBackups backupFolder(roster::TRomBackups::StandardFolder());
    if (backupFolder.KeptCopies() != backupsKept) {
        backupFolder.SetKeptCopies(backupsKept);
    }
    QSettings settings;
    settings.setValue(Group + QStringLiteral("Language"), language);
    settings.setValue(Group + QStringLiteral("Theme"), theme == TTheme::Dark    ? QStringLiteral("dark")
                                                       : theme == TTheme::Light ? QStringLiteral("light")
                                                                                : QStringLiteral("system"));
    settings.setValue(Group + QStringLiteral("Backups"), backups ? QStringLiteral("true") : QStringLiteral("false"));
    if (emulatorChosen) {
        settings.setValue(Group + QStringLiteral("Emulator"), emulator);
        settings.setValue(Group + QStringLiteral("EmulatorArguments"), emulatorArguments);
    } else {
        settings.remove(Group + QStringLiteral("Emulator"));
        settings.remove(Group + QStringLiteral("EmulatorArguments"));
    }
}

TPreferences WithInstalledEmulator(TPreferences preferences) {
    if (!preferences.emulatorChosen) {
        preferences.emulator = InstalledEmulator();
    }
    return preferences;
}

QString LanguageChosen(const TPreferences& preferences) {
    if (preferences.language.isEmpty()) {
        return LanguageFor(QLocale::system().uiLanguages());
    }
    // The empty string changes meaning here: in the preferences it follows the system, in the
    // result it is English.
    return preferences.language == QLatin1String("en") ? QString() : preferences.language;
}

}  // namespace ui
