// File > Play in Emulator: the ROM as edited reaches the emulator as a copy,
// each argument whole whatever it holds, never through a shell; the ROM
// itself is not written. A stand-in emulator writes down what it received.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QDeadlineTimer>
#include <QProcess>
#include <QScopeGuard>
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

// Runs Play in Emulator with a small program in the emulator's place, which writes the arguments
// it receives to the file named in ZEMBRIT_STAND_IN_OUT. A child process inherits the environment
// as it is when started, so the variables are set before the action is triggered; the test then
// waits for the file and finds the copy's path in it. Later tests look at the folders of copies
// themselves: one per running editor, named by its process id, with a folder per ROM inside and a
// list of the emulators started. The last tests check how a command is split and shown, without
// starting a process.
class PlayInEmulatorTest : public QObject, testing_support::TEditorFixture {
    Q_OBJECT
    QTemporaryDir home_;

    // Reads the preferences first and changes three of them, so the others keep their values.
    // emulatorChosen is set for an empty program as well.
    void SetEmulator(const QString& program, const QString& arguments) {
        ui::TPreferences preferences = ui::TPreferences::Read();
        preferences.emulator = program;
        preferences.emulatorArguments = arguments;
        preferences.emulatorChosen = true;
        preferences.Write();
    }
    // This running editor's folder of copies.
    static QString SessionFolder() {
        // A folder's name is the process id, a dash and a suffix. The dash matters: for process
        // 432 the pattern 432-* does not match the folder of process 4321.
        const QStringList mine = QDir(ui::PlayCopiesFolder())
                                     .entryList({QStringLiteral("%1-*").arg(QCoreApplication::applicationPid())},
                                                QDir::Dirs | QDir::NoDotAndDotDot);
        // Empty when there is no such folder yet, and also when there are several, so a test
        // relying on a single one fails.
        return mine.size() == 1 ? ui::PlayCopiesFolder() + u'/' + mine.constFirst() : QString();
    }
    static QStringList RomFolders() {
        const QString session = SessionFolder();
        // An empty path would make QDir list the current directory, so a missing session folder is
        // answered with an empty list.
        return session.isEmpty() ? QStringList() : QDir(session).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
    // The id of a process that has ended.
    static qint64 EndedProcess() {
        qint64 process = 0;
        qunsetenv("ZEMBRIT_STAND_IN_OUT");  // so it ends at once
        // A detached process leaves no QProcess object to wait on, so the loop below asks after
        // its id every 50 ms. 0 means it could not be started.
        if (!QProcess::startDetached(QStringLiteral(ZEMBRIT_STAND_IN_EMULATOR), {}, QString(), &process)) return 0;
        QDeadlineTimer deadline(LoadedMachineRoomMs);
        while (ui::ProcessRunning(process) && !deadline.hasExpired()) QTest::qWait(50);
        return process;
    }
    // One argument per line. A file that cannot be opened gives an empty list, so callers that
    // take the last argument first wait for the file to exist.
    QStringList Received(const QString& file) {
        QFile out(file);
        if (!out.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromUtf8(out.readAll()).split(u'\n');
        // Each line ends with a line break, so splitting leaves an empty piece at the end:
        // "a\nb\n" gives a, b and an empty string.
        lines.removeLast();
        return lines;
    }

private slots:
    // One home serves the whole class, and the process id stays the same, so folders of copies can
    // remain from one test to the next. Tests that count them compare with the count before.
    void initTestCase() { UseOwnHome(home_); }
    void init() { OpenWindow(); }
    void cleanup() {
        QCOMPARE(answerer_->TakeMessages(), QStringList());
        // Several tests leave an edit unsaved, so closing may ask; Discard lets the window go
        // without writing the ROM.
        answerer_->QueueQuestionAnswer(QMessageBox::Discard);
        CloseWindow();
        // Cleared once the window is closed, so nothing stored during the test or at closing
        // reaches the next one.
        QSettings().clear();
    }

    void theEditedRomReachesTheEmulatorAsOneArgumentEach() {
        // Spaces, letters beyond ASCII and a shell's characters in the ROM's name.
        const char* name = "a; $(touch x) 'b' \u00fc\u65e5.nes";
        // The same name goes through loading, copying and starting the emulator, so each of these
        // has to keep it whole.
        const QString rom = MakeRom(name, testing_support::InRangeStats());
        const TBytes before = ReadBytes(dir_->File(name));
        const QString out = PathOf("received.txt");
        qputenv("ZEMBRIT_STAND_IN_OUT", QFile::encodeName(QDir::toNativeSeparators(out)));
        // %1 stands twice, inside an argument and alone. Split at spaces outside quotes, the line
        // gives six arguments, with $(touch and y) as two separate ones.
        SetEmulator(QStringLiteral(ZEMBRIT_STAND_IN_EMULATOR),
                    QStringLiteral("--rom=%1 \"two words\" $(touch y) -- %1"));
        answerer_->QueueOpenAnswer(rom);
        Action("LoadRomAction")->trigger();
        Reactivate();
        // Left unsaved on purpose: the copy has to come from the window's records and not from the
        // ROM's file.
        TypeInto(1, "222");
        Action("PlayInEmulatorAction")->trigger();
        // The emulator runs on its own, so its file appears some time after trigger() returns.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), LoadedMachineRoomMs);

        const QStringList received = Received(out);
        QCOMPARE(received.size(), 6);
        const QString copy = received.last();
        // The copy's path is not known beforehand, so it is taken from the last argument and used
        // to build the expected list. That it is the right file is checked below, by its name and
        // its bytes.
        QCOMPARE(received, QStringList({QStringLiteral("--rom=") + copy, QStringLiteral("two words"),
                                        QStringLiteral("$(touch"), QStringLiteral("y)"), QStringLiteral("--"), copy}));
        QVERIFY2(copy.endsWith(QDir::toNativeSeparators(u'/' + QString::fromUtf8(name))), qPrintable(copy));
        TBytes stats = testing_support::InRangeStats();
        // Field 1 is the first cell of the table, so the copy is the loaded ROM with this one byte
        // changed.
        stats[0] = 222;
        QCOMPARE(ReadBytes(copy.toStdString()), RomWithStats(TypicalRomSize, stats));
        QCOMPARE(ReadBytes(dir_->File(name)), before);  // the ROM itself is not written
        QVERIFY(form_->isWindowModified());              // and the edit is still unsaved
        // x would come from the ROM's name and y from the arguments, so both ways into a command
        // line are covered.
        QVERIFY(!QFile::exists(PathOf("x")) && !QFile::exists(PathOf("y")));
    }

    void withoutAnEmulatorPreferencesOpenAtItsField() {
        SetEmulator(QString(), QStringLiteral("%1"));
        answerer_->QueueOpenAnswer(MakeRom("rom.nes", testing_support::InRangeStats()));
        Action("LoadRomAction")->trigger();
        Reactivate();
        QString focused;
        // The focused widget's name is read before the dialog is closed. focusWidget() reports the
        // dialog's own focus child, which does not depend on the window being active.
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            QVERIFY(qobject_cast<ui::TPreferencesDialog*>(dialog) != nullptr);
            if (QWidget* focus = dialog->focusWidget()) focused = focus->objectName();
            dialog->reject();
        });
        Action("PlayInEmulatorAction")->trigger();
        Reactivate();
        QCOMPARE(focused, QStringLiteral("EmulatorEdit"));
    }

    void anEmulatorThatCannotStartIsNamedWithItsCommand() {
        // The path lies in the test's own folder, where no such file is made, and holds spaces, so
        // the message has to quote it.
        SetEmulator(PathOf("no such emulator"), QStringLiteral("-fullscreen %1"));
        answerer_->QueueOpenAnswer(MakeRom("rom.nes", testing_support::InRangeStats()));
        Action("LoadRomAction")->trigger();
        Reactivate();
        Action("PlayInEmulatorAction")->trigger();
        const QStringList messages = answerer_->TakeMessages();
        QCOMPARE(messages.size(), 1);
        // The text after the bracket is the reason for the failure and is left out of the
        // comparison.
        QVERIFY2(messages[0].startsWith(QStringLiteral("The emulator could not be started (")), qPrintable(messages[0]));
        // Ends just before the ROM's argument, as the copy's path is not known here.
        QVERIFY2(messages[0].contains(u'"' + QDir::toNativeSeparators(PathOf("no such emulator")) + QStringLiteral("\" -fullscreen ")),
                 qPrintable(messages[0]));
    }

    // Another editor starting clears only the folders of editors that have
    // closed and whose emulators have all ended: never this running one's,
    // nor one whose emulator still plays, nor anything not made so.
    void aSecondEditorKeepsTheCopiesAnEmulatorPlays() {
        const QString out = PathOf("received.txt");
        const QString stop = PathOf("stop");
        qputenv("ZEMBRIT_STAND_IN_OUT", QFile::encodeName(QDir::toNativeSeparators(out)));
        qputenv("ZEMBRIT_STAND_IN_UNTIL", QFile::encodeName(QDir::toNativeSeparators(stop)));
        // A failed check returns from the test at once. The guard still makes the stop file then,
        // so the emulator does not run on, and unsets the variable for the tests that follow.
        const auto stopEmulator = qScopeGuard([&] {
            QFile(stop).open(QIODevice::WriteOnly);
            qunsetenv("ZEMBRIT_STAND_IN_UNTIL");
        });
        SetEmulator(QStringLiteral(ZEMBRIT_STAND_IN_EMULATOR), QStringLiteral("%1"));
        answerer_->QueueOpenAnswer(MakeRom("rom.nes", testing_support::InRangeStats()));
        Action("LoadRomAction")->trigger();
        Reactivate();
        Action("PlayInEmulatorAction")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), LoadedMachineRoomMs);
        // The path was received with the system's separators; Qt's are used from here on.
        const QString copy = QDir::fromNativeSeparators(Received(out).constLast());
        const QString folder = ui::PlayCopiesFolder();
        const QString session = SessionFolder();
        // The session's own list of the emulators it started, a process id on each line. Its bytes
        // are reused below, so the made-up folder has the format the editor itself writes.
        QFile emulators(session + QStringLiteral("/emulators"));
        QVERIFY(emulators.open(QIODevice::ReadOnly));
        const QByteArray playing = emulators.readAll();
        // An ended process stands for the closed editor in the folder names below. It is called
        // once the emulator has written its file, as it removes the variable that names that file.
        const qint64 gone = EndedProcess();

        // A closed editor whose emulator plays on, and one whose emulator ended.
        const QString stillPlayed = folder + QStringLiteral("/%1-AAAAAA").arg(gone);
        // Both folders carry the same ended editor's id, so only their lists of emulators tell
        // them apart.
        const QString done = folder + QStringLiteral("/%1-BBBBBB").arg(gone);
        for (const QString& closed : {stillPlayed, done}) {
            QVERIFY(QDir().mkpath(closed + QStringLiteral("/1")));
            QFile(closed + QStringLiteral("/1/rom.nes")).open(QIODevice::WriteOnly);
        }
        QFile played(stillPlayed + QStringLiteral("/emulators"));
        QVERIFY(played.open(QIODevice::WriteOnly));
        played.write(playing);
        played.close();
        QFile ended(done + QStringLiteral("/emulators"));
        QVERIFY(ended.open(QIODevice::WriteOnly));
        // Here the emulator has ended as well as the editor, which makes this the one folder due
        // to be cleared.
        ended.write(QByteArray::number(gone) + '\n');
        ended.close();
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/run-old1")));  // not of this kind: kept
        // A plain file among the folders has to survive too.
        QFile other(folder + QStringLiteral("/notes.txt"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();

        ui::ClearPlayCopies();  // as the second editor's start-up does
        // Kept on two grounds at this point: its editor runs and so does its emulator. The last
        // check of the test leaves just the first.
        QVERIFY(QFileInfo::exists(copy));
        QVERIFY(QFileInfo::exists(stillPlayed + QStringLiteral("/1/rom.nes")));
        QVERIFY(!QFileInfo::exists(done));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/run-old1")));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/notes.txt")));

        // Once the game ends, its closed editor's copies go at the next start.
        QFile(stop).open(QIODevice::WriteOnly);
        bool isNumber = false;
        // The last line is the emulator started last. Lines before it may come from earlier tests
        // in this process: "4100\n4200\n" gives 4200.
        const qint64 emulator = playing.trimmed().split('\n').constLast().toLongLong(&isNumber);
        QVERIFY(isNumber);
        QTRY_VERIFY_WITH_TIMEOUT(!ui::ProcessRunning(emulator), LoadedMachineRoomMs);
        ui::ClearPlayCopies();
        QVERIFY(!QFileInfo::exists(stillPlayed));
        QVERIFY(QFileInfo::exists(copy));  // this editor still runs
    }

    // Pressed again and again for one ROM, F5 writes the copy anew in the
    // same folder, each time with the edits of the moment.
    void pressingF5AgainMakesNoNewFolder() {
        SetEmulator(QStringLiteral(ZEMBRIT_STAND_IN_EMULATOR), QStringLiteral("%1"));
        answerer_->QueueOpenAnswer(MakeRom("again.nes", testing_support::InRangeStats()));
        Action("LoadRomAction")->trigger();
        Reactivate();
        // Earlier tests may have left folders in this session, so the count at the end is compared
        // with this one.
        const QStringList before = RomFolders();
        QString copy;
        for (int press = 1; press <= 10; ++press) {
            // A new file for each press. With one name for all, the file of the press before would
            // end the wait at once and its old contents would be read.
            const QString out = PathOf(QStringLiteral("received%1.txt").arg(press).toStdString().c_str());
            qputenv("ZEMBRIT_STAND_IN_OUT", QFile::encodeName(QDir::toNativeSeparators(out)));
            // Runs from 101 to 110, a new value each time, so a copy left from the press before
            // would be noticed.
            TypeInto(1, QString::number(100 + press));
            Action("PlayInEmulatorAction")->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), LoadedMachineRoomMs);
            const QString received = QDir::fromNativeSeparators(Received(out).constLast());
            // The first press has nothing to compare with; from the second on, the path has to be
            // the same.
            QVERIFY(copy.isEmpty() || received == copy);
            copy = received;
            QCOMPARE(ReadBytes(copy.toStdString())[roster::RecordOffset(0, 0)], 100 + press);
        }
        // Ten presses add one folder, the one for again.nes.
        QCOMPARE(RomFolders().size(), before.size() + 1);
    }

    // Another program changes a team the user did not touch: F5 asks, as
    // Save does, before the copy gets the records shown; Cancel starts
    // nothing.
    void F5AsksAboutAnotherProgramsChange() {
        SetEmulator(QStringLiteral(ZEMBRIT_STAND_IN_EMULATOR), QStringLiteral("%1"));
        const QString rom = MakeRom("changed.nes", testing_support::InRangeStats());
        answerer_->QueueOpenAnswer(rom);
        Action("LoadRomAction")->trigger();
        Reactivate();
        // An edit of the user's own in team 0, apart from the other program's change in team 3, so
        // that the copy can be checked for both.
        TypeInto(1, "77");
        TBytes changed = ReadBytes(rom.toStdString());
        const std::uint8_t shownHp = changed[roster::RecordOffset(3, 0)];
        // Adding 1 always gives a different byte; 255 would wrap to 0.
        changed[roster::RecordOffset(3, 0)] = static_cast<std::uint8_t>(shownHp + 1);
        testing_support::WriteBytes(rom.toStdString(), changed);
        const QString out = PathOf("received-changed.txt");
        qputenv("ZEMBRIT_STAND_IN_OUT", QFile::encodeName(QDir::toNativeSeparators(out)));
        answerer_->QueueQuestionAnswer(QMessageBox::Cancel);
        Action("PlayInEmulatorAction")->trigger();
        Reactivate();
        QCOMPARE(answerer_->TakeMessages(),
                 QStringList{"Another program has changed Judo Fighter in changed.nes since it was loaded or saved "
                             "here. Use the records shown here in place of its changes, or reload the file?"});
        // After Cancel no emulator has written its file, so the same name can serve for the second
        // try.
        QVERIFY(!QFile::exists(out));
        // The answer Cancel settles nothing, so the second press asks again. Save here means using
        // the records shown.
        answerer_->QueueQuestionAnswer(QMessageBox::Save);
        Action("PlayInEmulatorAction")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), LoadedMachineRoomMs);
        QCOMPARE(answerer_->TakeMessages().size(), 1);
        const TBytes played = ReadBytes(QDir::fromNativeSeparators(Received(out).constLast()).toStdString());
        // The HP from before the other program's change, together with the unsaved 77 of the next
        // line: the copy holds the window's records throughout.
        QCOMPARE(played[roster::RecordOffset(3, 0)], shownHp);
        QCOMPARE(played[roster::RecordOffset(0, 0)], 77);
        // The other program's HP is still there, so this Save concerned the copy alone.
        QCOMPARE(ReadBytes(rom.toStdString()), changed);  // the ROM's file is not written
    }

    // A copy no emulator could start on leaves no folder behind.
    void aFailedStartLeavesNoCopy() {
        SetEmulator(PathOf("no such emulator"), QStringLiteral("%1"));
        answerer_->QueueOpenAnswer(MakeRom("failed.nes", testing_support::InRangeStats()));
        Action("LoadRomAction")->trigger();
        Reactivate();
        // Taken after loading and before the start, so a folder made for the attempt and left
        // behind would be an extra entry.
        const QStringList before = RomFolders();
        Action("PlayInEmulatorAction")->trigger();
        QCOMPARE(answerer_->TakeMessages().size(), 1);
        // Compares the names and not just the number, so swapping one folder for another would
        // fail too.
        QCOMPARE(RomFolders(), before);
    }

    // The command named in an error reads back, split as the arguments'
    // field is, as the very words that were tried.
    void theCommandShownReadsBackAsItsWords_data() {
        // The first word is the program and the rest its arguments. The rows go from words that
        // need no quotes to an argument that is nothing but a quote.
        QTest::addColumn<QStringList>("words");
        QTest::newRow("plain") << QStringList{"emu", "-f", "R"};
        QTest::newRow("spaces") << QStringList{"my emu", "a b", "R"};
        QTest::newRow("a quote in the program") << QStringList{"a\"b emu", "R"};
        QTest::newRow("quotes in an argument") << QStringList{"emu", "--title=\"x\"", "\""};
    }
    void theCommandShownReadsBackAsItsWords() {
        QFETCH(QStringList, words);
        const ui::TEmulatorCommand command{words.first(), words.mid(1)};
        QStringList expected = words;
        // The program is shown with the system's separators, so the expected word is converted
        // too. The rows hold no slash, so here the conversion changes nothing.
        expected.first() = QDir::toNativeSeparators(expected.first());
        // QProcess::splitCommand() undoes the quoting of CommandText(): words with spaces or
        // quotes have to come back as single words with the same characters.
        QCOMPARE(QProcess::splitCommand(ui::CommandText(command)), expected);
    }

    void argumentsSplitAsACommandLineDoes_data() {
        // R stands for the ROM's path, so an R in the expected list shows where the path went.
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("the ROM alone") << "%1" << QStringList{"R"};
        QTest::newRow("no %1: the ROM last") << "-f" << QStringList{"-f", "R"};
        QTest::newRow("%1 inside an argument") << "--rom=%1 -x" << QStringList{"--rom=R", "-x"};
        QTest::newRow("quotes keep spaces") << "\"a b\" %1" << QStringList{"a b", "R"};
        QTest::newRow("shell characters are letters") << "; rm %1 | x" << QStringList{";", "rm", "R", "|", "x"};
        QTest::newRow("nothing") << "" << QStringList{"R"};
        // Each %% becomes one %, so 50%% gives 50%, and %%1 gives the text %1 and not the ROM. The
        // plain %1 at the end is the one replaced.
        QTest::newRow("%% is a literal %, and %%1 a literal %1") << "--size=50%% --tag=%%1 %1" << QStringList{"--size=50%", "--tag=%1", "R"};
        // An escaped %1 does not count as a place for the ROM, so the ROM is added at the end as
        // if there were none.
        QTest::newRow("only a literal %1: the ROM last") << "%%1" << QStringList{"%1", "R"};
        QTest::newRow("a lone % stays") << "50% %1" << QStringList{"50%", "R"};
    }
    void argumentsSplitAsACommandLineDoes() {
        QFETCH(QString, arguments);
        QFETCH(QStringList, expected);
        // Compares the arguments alone; nothing is started, so the program's name need not exist.
        QCOMPARE(ui::EmulatorCommand(QStringLiteral("emu"), arguments, QStringLiteral("R")).arguments, expected);
    }
};

QTEST_MAIN(PlayInEmulatorTest)
#include "play_in_emulator_test.moc"
