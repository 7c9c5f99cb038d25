// Work that survives a crash: the journal written moments after a change
// and cleared by the save, and a gone editor's changes offered at the next
// start and at the next opening of their ROM, recovered as one unsaved step.
#include <QDeadlineTimer>

#include "recovery/held_journal.h"
#include "tests/ui/menu_fixture.h"

using namespace testing_support;

class RecoveryCommandsTest : public QObject, TMenuFixture {
    Q_OBJECT

    static QString Folder() { return QString::fromStdString(recovery::THeldJournal::StandardFolder()); }
    static QStringList Journals() { return QDir(Folder()).entryList({QStringLiteral("*.journal")}, QDir::Files); }

    // What an editor that was killed leaves: its journal of rom, with
    // Wrestler 1's HP at 250 and Judo Fighter 4's birth day at 9, unsaved.
    recovery::TJournal LeaveOrphan(const QString& rom) {
        recovery::TJournal journal;
        journal.path = rom.toStdString();
        journal.fileSize = TypicalRomSize;
        const TBytes table = GameTable();
        std::copy(table.begin(), table.end(), journal.saved.begin());
        journal.edited = journal.saved;
        journal.edited[roster::CellIndex(0, 0, 0)] = 250;
        journal.edited[roster::CellIndex(3, 3, 7)] = 9;
        journal.time = QDateTime::currentSecsSinceEpoch();
        recovery::THeldJournal::Claim(Folder().toStdString())->Write(journal);
        return journal;
    }

    // The texts of the message boxes shown from now until one was, waiting for it.
    QStringList MessagesOnceShown() {
        QStringList messages;
        for (QDeadlineTimer deadline(10000); messages.isEmpty() && !deadline.hasExpired(); QTest::qWait(20)) {
            messages += answerer_->TakeMessages();
        }
        return messages;
    }

    // Load Rom, and the question the opening brings.
    QStringList LoadAndAnswer(const QString& path) {
        answerer_->QueueOpenAnswer(path);
        Action("LoadRomAction")->trigger();
        const QStringList messages = MessagesOnceShown();
        Reactivate();
        return messages;
    }

    // The editor started anew, as after a crash.
    void Restart() {
        form_.reset();
        form_ = std::make_unique<TMainForm>(portraits_);
        form_->show();
        Reactivate();
    }

private slots:
    void initTestCase() { SetUpCase(); }
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    void aChangeIsJournaledMomentsAfterAndClearedBySaving() {
        const QString rom = MakeRom("rom.nes");
        Load(rom);
        TypeInto(1, "250");
        QTRY_COMPARE_WITH_TIMEOUT(Journals().size(), 1, 10000);
        QFile file(QDir(Folder()).filePath(Journals().value(0)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::optional<recovery::TJournal> journal = recovery::ParseJournal(file.readAll().toStdString());
        file.close();
        QVERIFY(journal);
        QCOMPARE(QString::fromStdString(journal->path), rom);
        QCOMPARE(journal->edited[roster::CellIndex(0, 0, 0)], 250);
        QCOMPARE(journal->UnsavedTeams(), std::vector<int>{0});
        // A second editor finds no orphan while this one runs.
        QVERIFY(recovery::THeldJournal::Orphans(Folder().toStdString()).empty());
        Action("SaveAllTeamsAction")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(Journals().isEmpty(), 10000);
    }

    void aGoneEditorsChangesAreOfferedAtTheNextStartAndRecoveredAsOneUnsavedStep() {
        const QString rom = MakeRom("rom.nes");
        const TBytes before = ReadBytes(rom.toStdString());
        LeaveOrphan(rom);
        const QString orphanName = Journals().value(0);
        answerer_->QueueQuestionAnswer(QMessageBox::Yes);
        Restart();
        QTRY_COMPARE_WITH_TIMEOUT(form_->Document().Path(), rom.toStdString(), 10000);
        const QStringList messages = answerer_->TakeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(QStringLiteral(
                     "Zembrit Editor closed before the changes to rom.nes were saved (Wrestler and Judo Fighter; at ")),
                 qPrintable(messages[0]));
        QVERIFY2(messages[0].endsWith(QStringLiteral("). Recover them?")), qPrintable(messages[0]));
        QCOMPARE(form_->Document().Stats()[roster::CellIndex(0, 0, 0)], 250);
        QCOMPARE(form_->Document().Stats()[roster::CellIndex(3, 3, 7)], 9);
        QCOMPARE(form_->Document().UnsavedTeams(), (std::vector<int>{0, 3}));
        QVERIFY(form_->isWindowModified());
        QCOMPARE(ReadBytes(rom.toStdString()), before);
        // One step, named; this editor's journal holds the changes now.
        QVERIFY2(Action("UndoAction")->text().contains(QStringLiteral("Recover Changes")), qPrintable(Action("UndoAction")->text()));
        QCOMPARE(Journals().size(), 1);
        QVERIFY(Journals().value(0) != orphanName);
        Action("UndoAction")->trigger();
        QVERIFY(form_->Document().UnsavedTeams().empty());
    }

    // Decide Later keeps the journal, for the next opening of its ROM; the
    // file changed meanwhile is said, and another program's change stays
    // where the user made none; Discard drops a journal for good.
    void laterTheRomsOpeningOffersItOverTheFileAsItIsNow() {
        const QString rom = MakeRom("rom.nes");
        LeaveOrphan(MakeRom("third.nes"));
        LeaveOrphan(rom);
        // Decide Later ends the questions of the start, however many editors crashed.
        answerer_->QueueQuestionAnswer(QMessageBox::Cancel);
        Restart();
        QCOMPARE(MessagesOnceShown().size(), 1);
        QTest::qWait(200);
        QCOMPARE(answerer_->TakeMessages(), QStringList());
        QVERIFY(form_->Document().Path().empty());
        QCOMPARE(Journals().size(), 2);

        TBytes changed = ReadBytes(rom.toStdString());
        changed[FileOffset(1, 0, 0)] = 77;  // Street Fighter 1's HP, by another program
        changed[FileOffset(0, 0, 0)] = 76;  // and Wrestler 1's, which the user changed too
        WriteBytes(rom.toStdString(), changed);
        answerer_->QueueQuestionAnswer(QMessageBox::Yes);
        const QStringList messages = LoadAndAnswer(rom);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(form_->Document().UnsavedTeams(), (std::vector<int>{0, 3}));
        QVERIFY2(messages[0].endsWith(QStringLiteral("Recover them?\n\nAnother program has changed the file since. "
                                                     "Recovered, your changes lie over it as it is now, and its other "
                                                     "changes stay.")),
                 qPrintable(messages[0]));
        QCOMPARE(form_->Document().Stats()[roster::CellIndex(0, 0, 0)], 250);
        QCOMPARE(form_->Document().Stats()[roster::CellIndex(1, 0, 0)], 77);

        // Another orphan, discarded when its ROM is opened: gone for good.
        Action("SaveAllTeamsAction")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(Journals().size(), 1, 10000);  // third.nes's
        LeaveOrphan(MakeRom("other.nes"));
        answerer_->QueueQuestionAnswer(QMessageBox::Discard);
        QCOMPARE(LoadAndAnswer(PathOf("other.nes")).size(), 1);
        QVERIFY(form_->Document().UnsavedTeams().empty());
        QTRY_COMPARE_WITH_TIMEOUT(Journals().size(), 1, 10000);
    }
};

QTEST_MAIN(RecoveryCommandsTest)
#include "recovery_commands_test.moc"
