// Edit > Preferences: every choice kept across a restart, the language a
// restart brings, the theme at once, backups off meaning no copy, and a
// settings store holding anything at all.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QSettings>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/synthetic_rom.h"
#include "tests/ui/editor_fixture.h"
#include "ui/main.h"
#include "ui/preferences/preferences.h"
#include "ui/preferences/preferences_dialog.h"
#include "ui/field_marks.h"
#include "ui/preferences/theme.h"
#include "ui/translations.h"

// Drives the Preferences dialog through queued answers and checks what it leaves in QSettings, in
// the backups folder and in the application's look. Each test gets its own data folder and window,
// while the settings location serves the whole run and is emptied after each test. An answer has
// to be queued before the action that opens its dialog is triggered. Results are carried out of
// the dialog in captured variables and compared afterwards.
class PreferencesTest : public QObject, testing_support::TEditorFixture {
    Q_OBJECT
    QTemporaryDir home_;
    // Replaced before each test, so copies and a kept count left in one test's backups folder
    // can't reach the next.
    std::unique_ptr<QTemporaryDir> data_;

    // Opens Preferences, lets change set its controls, and confirms.
    void ChangePreferences(const std::function<void(QDialog*)>& change) {
        // The answer holds its own copy of change and confirms only after the controls are set, so
        // OK sees the new values.
        answerer_->QueueDialogAnswer([change](QDialog* dialog) {
            change(dialog);
            dialog->accept();
        });
        Action("PreferencesAction")->trigger();
        Reactivate();
    }
    template <typename TWidget>
    static TWidget* Control(QDialog* dialog, const char* name) {
        // Matches object name and type together and gives null if either differs, so a control
        // renamed in the dialog must be renamed here too.
        return dialog->findChild<TWidget*>(QLatin1String(name));
    }
    void Restart() {
        // Queued first, so that a question asked on closing is answered and the window does close.
        // The process stays the same: only the window is built anew, so a test that needs another
        // language must load the translations itself.
        answerer_->QueueQuestionAnswer(QMessageBox::Discard);
        CloseWindow();
        OpenWindow();
    }
    QStringList Backups() const {
        // Looks in both folder names and joins the results. A folder that doesn't exist gives an
        // empty list, so no copies at all reads as empty, not as an error.
        return QDir(data_->filePath(QStringLiteral("zembrit-editor/backups"))).entryList(QDir::Files) +
               QDir(data_->filePath(QStringLiteral("Zembrit Editor/backups"))).entryList(QDir::Files);
    }

private slots:
    void initTestCase() { UseOwnSettings(home_.filePath(QStringLiteral("config"))); }
    void init() {
        // The assignment deletes the previous test's folder. The new one is in place before the
        // window opens.
        data_ = std::make_unique<QTemporaryDir>();
        UseOwnDataFolder(data_->path());
        OpenWindow();
    }
    void cleanup() {
        // A message that the test did not take itself fails it here, even when its own comparisons
        // passed.
        QCOMPARE(answerer_->TakeMessages(), QStringList());
        answerer_->QueueQuestionAnswer(QMessageBox::Discard);
        CloseWindow();
        // Emptied only after the window has closed, so anything stored on closing goes as well.
        QSettings().clear();
        // Style and palette belong to the application and outlive the window, so a theme chosen in
        // one test has to be put back here.
        ui::ApplyTheme(ui::TTheme::System);
    }

    void everyChoiceIsKeptAcrossARestart() {
        ChangePreferences([](QDialog* dialog) {
            auto* language = Control<QComboBox>(dialog, "LanguageSelect");
            // Found by its text, so its place in the list may change. A missing entry gives -1,
            // which selects nothing, and the comparison with "Deutsch" below then fails.
            language->setCurrentIndex(language->findText(QStringLiteral("Deutsch")));
            // Index 2 is the entry whose text is "Dark", as the comparison below confirms.
            Control<QComboBox>(dialog, "ThemeSelect")->setCurrentIndex(2);
            Control<QCheckBox>(dialog, "BackupsCheck")->setChecked(false);
            Control<QSpinBox>(dialog, "BackupsKeptEdit")->setValue(7);
            Control<QLineEdit>(dialog, "EmulatorEdit")->setText(QStringLiteral("/opt/emu/bin/emu"));
            Control<QLineEdit>(dialog, "ArgumentsEdit")->setText(QStringLiteral("--rom=%1 -f"));
        });
        Restart();
        QStringList shown;
        // Only reads the controls and then rejects, so this second visit stores nothing. The
        // comparison waits until the dialog is gone, because a failing QCOMPARE in here would
        // leave just the lambda, before reject().
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            // The emulator's path is turned back to forward slashes, since the field may show the
            // platform's own: on Windows \opt\emu\bin\emu still compares equal to
            // /opt/emu/bin/emu.
            shown << Control<QComboBox>(dialog, "LanguageSelect")->currentText()
                  << Control<QComboBox>(dialog, "ThemeSelect")->currentText()
                  << (Control<QCheckBox>(dialog, "BackupsCheck")->isChecked() ? "backups" : "no backups")
                  << QString::number(Control<QSpinBox>(dialog, "BackupsKeptEdit")->value())
                  << QDir::fromNativeSeparators(Control<QLineEdit>(dialog, "EmulatorEdit")->text())
                  << Control<QLineEdit>(dialog, "ArgumentsEdit")->text();
            dialog->reject();
        });
        Action("PreferencesAction")->trigger();
        Reactivate();
        QCOMPARE(shown, QStringList({"Deutsch", "Dark", "no backups", "7", "/opt/emu/bin/emu", "--rom=%1 -f"}));
        // The count is the backups folder's, so zembrit keeps it too.
        QCOMPARE(roster::TRomBackups(roster::TRomBackups::StandardFolder()).KeptCopies(), 7);
        // What is read back is the language's code, "de", not the name shown in the list.
        QCOMPARE(ui::LanguageChosen(ui::TPreferences::Read()), QStringLiteral("de"));
    }

    // OK keeps only what the user chose: an emulator found installed and
    // left as offered is looked for anew next time.
    void anEmulatorFoundIsNoChoiceUntilChanged() {
        ChangePreferences([](QDialog*) {});
        // The key must be absent, not just empty: its presence is what would mark the emulator as
        // chosen.
        QVERIFY(!QSettings().contains(QStringLiteral("Preferences/Emulator")));
        QVERIFY(!ui::TPreferences::Read().emulatorChosen);
        ChangePreferences([](QDialog* dialog) {
            Control<QLineEdit>(dialog, "EmulatorEdit")->setText(QStringLiteral("/opt/emu/bin/emu"));
        });
        QCOMPARE(QSettings().value(QStringLiteral("Preferences/Emulator")).toString(), QStringLiteral("/opt/emu/bin/emu"));
        ChangePreferences([](QDialog*) {});  // a choice stays one
        QCOMPARE(QSettings().value(QStringLiteral("Preferences/Emulator")).toString(), QStringLiteral("/opt/emu/bin/emu"));
    }

    void theChosenLanguageIsTheWindowsAfterARestart() {
        ChangePreferences([](QDialog* dialog) {
            auto* language = Control<QComboBox>(dialog, "LanguageSelect");
            language->setCurrentIndex(language->findText(QString::fromUtf8("日本語")));
        });
        // As start-up does: the translations of the language chosen, then the window.
        CloseWindow();
        {
            // The window is opened and closed inside this scope, so the translations exist before
            // its texts are made and outlive it.
            const ui::TTranslations translations(ui::LanguageChosen(ui::TPreferences::Read()));
            OpenWindow();
            QCOMPARE(form_->MainMenu->actions().constFirst()->text(), QString::fromUtf8("ファイル(&F)"));
            CloseWindow();
        }
        OpenWindow();
        // Index 1 is English, which gives an empty string here rather than "en".
        ChangePreferences([](QDialog* dialog) { Control<QComboBox>(dialog, "LanguageSelect")->setCurrentIndex(1); });
        QCOMPARE(ui::LanguageChosen(ui::TPreferences::Read()), QString());  // English, whatever the system speaks
    }

    void theThemeChangesAtOnce() {
        // No restart follows: the checks below look at the application and the window that were
        // already running.
        ChangePreferences([](QDialog* dialog) { Control<QComboBox>(dialog, "ThemeSelect")->setCurrentIndex(2); });
        QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
        QCOMPARE(QApplication::palette().color(QPalette::Base), ui::DarkPalette().color(QPalette::Base));
        // The window is checked apart from the application, because a widget with a palette of its
        // own would not follow the application's.
        QCOMPARE(form_->palette().color(QPalette::Base), ui::DarkPalette().color(QPalette::Base));
        // The form's background too: the buttons' colour of the palette in use.
        QCOMPARE(form_->palette().color(QPalette::Window), ui::DarkPalette().color(QPalette::Button));
        ChangePreferences([](QDialog* dialog) { Control<QComboBox>(dialog, "ThemeSelect")->setCurrentIndex(1); });
        QVERIFY(!ui::IsDarkPalette(QApplication::palette()));  // Fusion's light one
    }

    void systemFollowsWindowsDarkModeSetting() {
#ifdef Q_OS_WIN
        QSettings personalize(
            QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
            QSettings::NativeFormat);
        // This is the user's real setting, not one in the test's own store, so its value is noted
        // before it is overwritten.
        const QVariant before = personalize.value(QStringLiteral("AppsUseLightTheme"));
        personalize.setValue(QStringLiteral("AppsUseLightTheme"), 0);
        // Written out now, so that ApplyTheme finds the new value when it looks.
        personalize.sync();
        ui::ApplyTheme(ui::TTheme::System);
        // Taken while the setting is still 0 but compared only at the end: a failing QCOMPARE
        // returns at once and would leave the user's setting changed.
        const QColor base = QApplication::palette().color(QPalette::Base);
        // An invalid value means the entry did not exist, so it is removed again instead of being
        // left behind with some value.
        if (before.isValid()) {
            personalize.setValue(QStringLiteral("AppsUseLightTheme"), before);
        } else {
            personalize.remove(QStringLiteral("AppsUseLightTheme"));
        }
        personalize.sync();
        ui::ApplyTheme(ui::TTheme::Light);  // leaves the system's look for the next test's System
        QCOMPARE(base, ui::DarkPalette().color(QPalette::Base));
#else
        QSKIP("Windows' setting");
#endif
    }

    void withBackupsOffASaveKeepsNoCopy() {
        ChangePreferences([](QDialog* dialog) { Control<QCheckBox>(dialog, "BackupsCheck")->setChecked(false); });
        answerer_->QueueOpenAnswer(MakeRom("rom.nes", testing_support::InRangeStats()));
        Action("LoadRomAction")->trigger();
        Reactivate();
        TypeInto(1, "99");
        Action("SaveCurrentAction")->trigger();
        // Shows that the save reached the file. Without it, an empty backups folder could just
        // mean that nothing was saved.
        QCOMPARE(testing_support::ReadBytes(dir_->File("rom.nes"))[roster::RecordOffset(0, 0)], 99);
        // Joined into one string, so a failure prints the names of the copies found.
        QCOMPARE(Backups().join(u','), QString());

        // On again: the next session's first save keeps its copy.
        ChangePreferences([](QDialog* dialog) { Control<QCheckBox>(dialog, "BackupsCheck")->setChecked(true); });
        Restart();
        answerer_->QueueOpenAnswer(MakeRom("rom.nes", testing_support::InRangeStats()));
        Action("LoadRomAction")->trigger();
        Reactivate();
        TypeInto(1, "98");
        Action("SaveCurrentAction")->trigger();
        // Taken here so that a failure shows the messages' own text, ahead of the count of copies.
        const QStringList messages = answerer_->TakeMessages();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'|')));
        QCOMPARE(Backups().size(), 1);
    }

    // An earlier Preferences kept the count in the settings: the first time
    // the backups folder has no count of its own, that count becomes its
    // own, and a 26th copy prunes none of the first 25.
    void anEarlierCountInTheSettingsBecomesTheFoldersOwn() {
        // With the window closed, the Read below is what first meets the old count.
        CloseWindow();
        QSettings().setValue(QStringLiteral("Preferences/BackupsKept"), 100);
        const roster::TRomBackups folder(roster::TRomBackups::StandardFolder());
        QVERIFY(!folder.CountChosen());
        // Read does more than return the number: it hands the settings' count to the folder, so
        // the check of KeptCopies has to come after it.
        QCOMPARE(ui::TPreferences::Read().backupsKept, 100);
        QCOMPARE(folder.KeptCopies(), std::optional<int>(100));
        std::time_t now = 1767225600;
        // The clock reads now by reference, and the loop moves it on 60 seconds per save, so 26
        // copies get 26 different times without waiting.
        const roster::TRomBackups clocked(roster::TRomBackups::StandardFolder(), [&] { return now; });
        const std::string rom = data_->filePath(QStringLiteral("rom.nes")).toStdString();
        testing_support::WriteBytes(rom, testing_support::RomWithStats(testing_support::TypicalRomSize,
                                                                       testing_support::InRangeStats()));
        for (int save = 0; save < 26; ++save, now += 60) {
            static_cast<void>(clocked.Keep(rom));
        }
        // Counts only names containing "rom-", so another file in the folder would not be taken
        // for a copy.
        QCOMPARE(Backups().filter(QStringLiteral("rom-")).size(), 26);

        // The folder's own count stands from then on, whatever the settings say.
        QSettings().setValue(QStringLiteral("Preferences/BackupsKept"), 5);
        QCOMPARE(ui::TPreferences::Read().backupsKept, 100);
        // Opened again because cleanup closes a window.
        OpenWindow();
    }

    void settingsHoldingAnythingReadAsDefaults_data() {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("a list") << QVariant(QStringList{"dark", "de"});
        // Twenty digits, more than a 64-bit integer holds, so converting it to a number fails.
        QTest::newRow("a huge number") << QVariant(QStringLiteral("99999999999999999999"));
        QTest::newRow("control characters") << QVariant(QStringLiteral("\x1b[2J\n\t"));
        // The length is given because the middle byte is zero: without it the array would end
        // after the first byte.
        QTest::newRow("bytes") << QVariant(QByteArray("\xff\x00\xfe", 3));
        // Unlike the other rows this is a proper integer, so only a check of the range can turn it
        // down as a count.
        QTest::newRow("a negative count") << QVariant(-5);
    }
    void settingsHoldingAnythingReadAsDefaults() {
        QFETCH(QVariant, value);
        CloseWindow();
        {
            QSettings settings;
            // The same value goes under all five keys, so each setting meets types and contents
            // meant for another.
            for (const char* key : {"Language", "Theme", "Backups", "BackupsKept", "EmulatorArguments"}) {
                settings.setValue(QStringLiteral("Preferences/") + QLatin1String(key), value);
            }
        }
        OpenWindow();
        const ui::TPreferences read = ui::TPreferences::Read();
        QCOMPARE(read.language, QString());
        QCOMPARE(read.theme, ui::TTheme::System);
        // The data folder is new and has no count of its own, so this also shows that a bad count,
        // such as -5, is not handed over to it.
        QCOMPARE(read.backupsKept, roster::TRomBackups::Kept);
        QVERIFY(form_->isVisible());
        bool opened = false;
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {  // the dialog opens on them too
            opened = true;
            dialog->reject();
        });
        Action("PreferencesAction")->trigger();
        Reactivate();
        // Without this flag, a dialog that never opened would go unnoticed.
        QVERIFY(opened);
    }
};

QTEST_MAIN(PreferencesTest)
#include "preferences_test.moc"
