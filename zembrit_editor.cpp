// Start-up: the application, its title, the one window, the event loop, and
// a ROM named on the command line.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include "ui/command_line_roms.h"
#include "ui/error_display.h"
#include "ui/main.h"
#include "ui/play/play_copy.h"
#include "ui/portable.h"
#include "ui/preferences/preferences.h"
#include "ui/preferences/theme.h"
#include "ui/translations.h"
#include "ui/user_text.h"

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("zembrit_editor"));
    // Where QSettings keeps the recent ROMs and the preferences:
    // ~/.config/Zembrit/zembrit_editor.conf, or the registry's
    // HKEY_CURRENT_USER\Software\Zembrit on Windows (in portable mode,
    // Zembrit/zembrit_editor.ini beside the program).
    QCoreApplication::setOrganizationName(QStringLiteral("Zembrit"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEMBRIT_VERSION));

    // Read before the application exists, so that --help and --version work
    // without a display.
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Edit the fighters' stats of a NES ROM."));
    const QCommandLineOption help = options.addHelpOption();
    const QCommandLineOption version = options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("rom"), QStringLiteral("The ROM file to open (optional)."),
                                  QStringLiteral("[rom]"));
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const ui::TCommandLineRoms named(argc, argv);
    if (options.parse(arguments) && (options.isSet(help) || options.isSet(QStringLiteral("help-all")))) {
        ui::ShowUserText(options.helpText().replace(QStringLiteral("<executable_name>"),
                                                     QCoreApplication::applicationName()));
        return 0;
    }
    if (options.isSet(version)) {
        ui::ShowUserText(QStringLiteral("zembrit_editor " ZEMBRIT_VERSION "\n"));
        return 0;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(ui::ApplicationTitle);
    ui::UsePortableSettings();
    const ui::TPreferences preferences = ui::TPreferences::Read();
    // The language chosen, or the user's where the window speaks it, else English.
    const ui::TTranslations translations(ui::LanguageChosen(preferences));
    ui::ApplyTheme(preferences.theme);
    // Again, now without the options Qt itself took (-platform, -style ...).
    options.process(application);
    TMainForm MainForm;
    MainForm.show();
    // No emulator of this run can be playing a copy yet; after the first frame.
    QTimer::singleShot(0, [] { ui::ClearPlayCopies(); });
    if (const QStringList roms = options.positionalArguments(); !roms.isEmpty()) {
        // Read before the first frame, which then shows its values; the
        // window is up, so an error box or a question has it as its parent.
        ui::RunGuarded([&] { MainForm.OpenRomFile(named.ToOpen(roms)); });
        if (const QString notOpened = ui::TCommandLineRoms::NotOpened(roms); !notOpened.isEmpty()) {
            ui::ShowErrorMessage(notOpened);
        }
    }
    return QApplication::exec();
}
