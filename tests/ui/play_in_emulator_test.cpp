// File > Play in Emulator: the ROM as edited reaches the emulator as a copy,
// each argument whole whatever it holds, never through a shell; the ROM
// itself is not written. A stand-in emulator writes down what it received.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "roster/rom_layout.h"
#include "tests/support/synthetic_rom.h"
#include "tests/ui/editor_fixture.h"
#include "ui/main.h"
#include "ui/play/emulator_command.h"
#include "ui/play/play_copy.h"
#include "ui/preferences/preferences.h"
#include "ui/preferences/preferences_dialog.h"

using testing_support::ReadBytes;
using testing_support::RomWithStats;
using testing_support::TBytes;
using testing_support::TypicalRomSize;

namespace {

// Room for a loaded machine (Wine, sanitizers) to start a process.
constexpr int LoadedMachineRoomMs = 60000;

}  // namespace

class PlayInEmulatorTest : public QObject, testing_support::TEditorFixture {
    Q_OBJECT
    QTemporaryDir home_;

    // Reads the stored preferences first and changes two of them, so the others are written back
    // as they were. The action under test finds the emulator through this store, so call this
    // before triggering it.
    void SetEmulator(const QString& program, const QString& arguments) {
        ui::TPreferences preferences = ui::TPreferences::Read();
        preferences.emulator = program;
        preferences.emulatorArguments = arguments;
        preferences.Write();
    }
    QStringList Received(const QString& file) {
        QFile out(file);
        if (!out.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromUtf8(out.readAll()).split(u'\n');
        lines.removeLast();
        return lines;
    }

private slots:
    void initTestCase() {
        // These are set before the first window opens, so that settings, data and cache are looked
        // up under the temporary home and not under the user's own. LOCALAPPDATA does the same for
        // Windows.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath(QStringLiteral("data"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home_.filePath(QStringLiteral("cache"))));
        qputenv("LOCALAPPDATA", QDir::toNativeSeparators(home_.filePath(QStringLiteral("data"))).toLocal8Bit());
        // QSettings files its values under the organization's name. Where it uses the Windows
        // registry the folders above have no effect, so a name of its own keeps cleanup's clear()
        // away from other settings.
        QCoreApplication::setOrganizationName(QStringLiteral("Zembrit Test"));
        // Native dialogs are not Qt widgets; Qt's own can be found and answered from inside the
        // test.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }
    void init() { OpenWindow(); }
    void cleanup() {
        // A test that expects messages takes them itself, which empties the list, so whatever is
        // left here was unexpected and fails the test.
        QCOMPARE(answerer_->TakeMessages(), QStringList());
        // Closing with an unsaved edit asks a question, and the answer has to be waiting before
        // the window is closed.
        answerer_->QueueQuestionAnswer(QMessageBox::Discard);
        CloseWindow();
        QSettings().clear();
    }

    void theEditedRomReachesTheEmulatorAsOneArgumentEach() {
        // Spaces, letters beyond ASCII and a shell's characters in the ROM's name.
        const char* name = "a; $(touch x) 'b' \u00fc\u65e5.nes";
        const QString rom = MakeRom(name, testing_support::InRangeStats());
        const TBytes before = ReadBytes(dir_->File(name));
        const QString out = PathOf("received.txt");
        qputenv("ZEMBRIT_STAND_IN_OUT", QFile::encodeName(QDir::toNativeSeparators(out)));
        SetEmulator(QStringLiteral(ZEMBRIT_STAND_IN_EMULATOR),
                    QStringLiteral("--rom=%1 \"two words\" $(touch y) -- %1"));
        answerer_->QueueOpenAnswer(rom);
        form_->LoadRomAction->trigger();
        Reactivate();
        TypeInto(1, "222");
        form_->PlayInEmulatorAction->trigger();
        // The emulator runs beside the test, so its file is polled for while events go on being
        // handled, up to the full limit on a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), LoadedMachineRoomMs);

        const QStringList received = Received(out);
        QCOMPARE(received.size(), 6);
        // The copy's path is not known beforehand. The last argument is %1 alone and so gives it
        // whole, spaces included, and the comparison then demands the same path after --rom= in
        // the first.
        const QString copy = received.last();
        QCOMPARE(received, QStringList({QStringLiteral("--rom=") + copy, QStringLiteral("two words"),
                                        QStringLiteral("$(touch"), QStringLiteral("y)"), QStringLiteral("--"), copy}));
        QVERIFY2(copy.endsWith(QDir::toNativeSeparators(u'/' + QString::fromUtf8(name))), qPrintable(copy));
        TBytes stats = testing_support::InRangeStats();
        // Field 1 of the form is the first byte of the table, so typing 222 there must change
        // stats[0] and no other byte of the copy.
        stats[0] = 222;
        QCOMPARE(ReadBytes(copy.toStdString()), RomWithStats(TypicalRomSize, stats));
        QCOMPARE(ReadBytes(dir_->File(name)), before);  // the ROM itself is not written
        QVERIFY(form_->isWindowModified());              // and the edit is still unsaved
        // x and y are the names that the $(touch ...) texts in the ROM's name and in the arguments
        // would create if a shell ran them.
        QVERIFY(!QFile::exists(PathOf("x")) && !QFile::exists(PathOf("y")));
    }

    void withoutAnEmulatorPreferencesOpenAtItsField() {
        SetEmulator(QString(), QStringLiteral("%1"));
        answerer_->QueueOpenAnswer(MakeRom("rom.nes", testing_support::InRangeStats()));
        form_->LoadRomAction->trigger();
        Reactivate();
        QString focused;
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            QVERIFY(qobject_cast<ui::TPreferencesDialog*>(dialog) != nullptr);
            // The name is copied out while the dialog is open, as the widget need not outlive it.
            // The comparison waits until the dialog has been dismissed.
            if (QWidget* focus = dialog->focusWidget()) focused = focus->objectName();
            dialog->reject();
        });
        form_->PlayInEmulatorAction->trigger();
        Reactivate();
        QCOMPARE(focused, QStringLiteral("EmulatorEdit"));
    }

    void anEmulatorThatCannotStartIsNamedWithItsCommand() {
        // The path holds spaces and names nothing that exists, so the start fails and the message
        // has to show the program in quotes.
        SetEmulator(PathOf("no such emulator"), QStringLiteral("-fullscreen %1"));
        answerer_->QueueOpenAnswer(MakeRom("rom.nes", testing_support::InRangeStats()));
        form_->LoadRomAction->trigger();
        Reactivate();
        form_->PlayInEmulatorAction->trigger();
        // There is no wait here: the failure has to be reported by the time the action returns.
        const QStringList messages = answerer_->TakeMessages();
        QCOMPARE(messages.size(), 1);
        // The reason in the brackets is the system's and differs between platforms, so the text is
        // checked up to the bracket. The command is checked up to the ROM's argument, whose path
        // is not known here.
        QVERIFY2(messages[0].startsWith(QStringLiteral("The emulator could not be started (")), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(u'"' + QDir::toNativeSeparators(PathOf("no such emulator")) + QStringLiteral("\" -fullscreen ")),
                 qPrintable(messages[0]));
    }

    void copiesOfEarlierRunsAreClearedAndNothingElse() {
        const QString folder = ui::PlayCopiesFolder();
        // A leftover run folder with a file in it, so that clearing has to remove the contents as
        // well as the folder.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/run-old1")));
        QFile copy(folder + QStringLiteral("/run-old1/rom.nes"));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        // Closed first, because Windows does not delete a file that is still open.
        copy.close();
        QFile other(folder + QStringLiteral("/notes.txt"));  // not this program's
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/kept")));
        ui::ClearPlayCopies();
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/run-old1")));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/notes.txt")));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/kept")));
    }

    void argumentsSplitAsACommandLineDoes_data() {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QStringList>("expected");
        // R is the ROM's path in these rows. It replaces %1 where that stands, even within an
        // argument, and is added at the end when there is no %1.
        QTest::newRow("the ROM alone") << "%1" << QStringList{"R"};
        QTest::newRow("no %1: the ROM last") << "-f" << QStringList{"-f", "R"};
        QTest::newRow("%1 inside an argument") << "--rom=%1 -x" << QStringList{"--rom=R", "-x"};
        QTest::newRow("quotes keep spaces") << "\"a b\" %1" << QStringList{"a b", "R"};
        QTest::newRow("shell characters are letters") << "; rm %1 | x" << QStringList{";", "rm", "R", "|", "x"};
        // Empty arguments must not become an empty argument ahead of the ROM.
        QTest::newRow("nothing") << "" << QStringList{"R"};
    }
    void argumentsSplitAsACommandLineDoes() {
        QFETCH(QString, arguments);
        QFETCH(QStringList, expected);
        QCOMPARE(ui::EmulatorCommand(QStringLiteral("emu"), arguments, QStringLiteral("R")).arguments, expected);
    }
};

QTEST_MAIN(PlayInEmulatorTest)
#include "play_in_emulator_test.moc"
