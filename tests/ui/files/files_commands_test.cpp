// The files' commands: the recent ROMs, Save All Teams and Save As, the
// backups a save keeps, the question before editing another game's ROM,
// and the folders and names the dialogs offer.
#include <QInputDialog>
#include <QPlainTextEdit>

#include "patch/crc32.h"
#include "tests/support/zip_maker.h"
#include "tests/ui/menu_fixture.h"

using namespace testing_support;

// Stands in for the file manager that Open Backup Folder starts.
class TUrlCatcher : public QObject {
    Q_OBJECT

public:
    QUrl url;

public slots:
    void Catch(const QUrl& opened) { url = opened; }
};

class FilesCommandsTest : public QObject, TMenuFixture {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpCase(); }
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // A recent ROM that is now a folder is named, and leaves the list only
    // when the user says so.
    void aRecentRomThatCannotBeOpenedIsNamedAndMayLeaveTheList() {
        const QString path = MakeRom("rom.nes");
        Load(path);
        Load(MakeRom("other.nes"));
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        const QString question = QDir::toNativeSeparators(path) +
                                 " could not be opened: rom.nes: File access denied. Take it off the list of recent ROMs?";
        answerer_->QueueQuestionAnswer(QMessageBox::No);
        RecentMenu()->actions().at(1)->trigger();
        QCOMPARE(answerer_->TakeMessages(), QStringList{question});
        QCOMPARE(RecentTexts().value(1), QStringLiteral("&2 rom.nes"));
        answerer_->QueueQuestionAnswer(QMessageBox::Yes);
        RecentMenu()->actions().at(1)->trigger();
        QCOMPARE(answerer_->TakeMessages(), QStringList{question});
        QCOMPARE(RecentTexts(), QStringList({"&1 other.nes", QString(), "&Clear List"}));
        QCOMPARE(form_->Document().Path(), PathOf("other.nes").toStdString());
    }

    // Where no copy can be made (here the data folder is a file), a save
    // asks first; No, the default, writes nothing.
    void aSaveWhoseBackupCannotBeMadeAsksFirst() {
        const QString blocked = dataHome_->path() + QStringLiteral("/blocked");
        WriteBytes(blocked.toStdString(), {1});
        qputenv("XDG_DATA_HOME", QFile::encodeName(blocked));
        qputenv("LOCALAPPDATA", QDir::toNativeSeparators(blocked).toLocal8Bit());
        form_ = std::make_unique<TMainForm>(portraits_);
        form_->show();
        Reactivate();
        const QString path = MakeRom("rom.nes");
        const TBytes before = ReadBytes(path.toStdString());
        Load(path);
        TypeInto(1, "77");
        answerer_->QueueQuestionAnswer(QMessageBox::No);
        Action("SaveCurrentAction")->trigger();
        QStringList messages = answerer_->TakeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.front().startsWith(QStringLiteral("rom.nes has not been saved yet: its backup could not be written to ")),
                 qPrintable(messages.front()));
        QVERIFY2(messages.front().endsWith(QStringLiteral("). Save without a backup?")), qPrintable(messages.front()));
        QCOMPARE(ReadBytes(path.toStdString()), before);
        QVERIFY(form_->isWindowModified());

        answerer_->QueueQuestionAnswer(QMessageBox::Yes);
        Action("SaveCurrentAction")->trigger();
        QCOMPARE(answerer_->TakeMessages().size(), 1);
        QCOMPARE(ReadBytes(path.toStdString())[FileOffset(0, 0, 0)], 77);
        QVERIFY(!form_->isWindowModified());
        TypeInto(1, "78");
        Action("SaveCurrentAction")->trigger();  // asked once a session
        QCOMPARE(answerer_->TakeMessages(), QStringList());
        QCOMPARE(ReadBytes(path.toStdString())[FileOffset(0, 0, 0)], 78);
    }

    // Newest first, eight at most, kept for the next start; a ROM that is
    // gone is taken off when chosen.
    void recentRomsAreListedNewestFirstAndKept() {
        QCOMPARE(RecentTexts(), QStringList({QString(), QStringLiteral("&Clear List")}));
        QVERIFY(!RecentMenu()->isEnabled());
        for (int n = 1; n <= 9; ++n) {
            Load(MakeRom(qPrintable(QStringLiteral("rom%1.nes").arg(n))));
        }
        Load(PathOf("rom5.nes"));  // again: to the front, once
        QCOMPARE(RecentTexts(), QStringList({"&1 rom5.nes", "&2 rom9.nes", "&3 rom8.nes", "&4 rom7.nes", "&5 rom6.nes",
                                             "&6 rom4.nes", "&7 rom3.nes", "&8 rom2.nes", QString(), "&Clear List"}));
        QCOMPARE(RecentMenu()->actions().at(1)->statusTip(), QDir::toNativeSeparators(PathOf("rom9.nes")));

        // A new window, as after a restart, has the same list.
        form_ = std::make_unique<TMainForm>(portraits_);
        form_->show();
        Reactivate();
        QCOMPARE(RecentTexts().value(1), QStringLiteral("&2 rom9.nes"));
        RecentMenu()->actions().at(1)->trigger();
        QCOMPARE(form_->Document().Path(), PathOf("rom9.nes").toStdString());
        // The list's file is written once the new window has been drawn.
        QTRY_COMPARE(RecentTexts().value(0), QStringLiteral("&1 rom9.nes"));

        QVERIFY(QFile::remove(PathOf("rom8.nes")));
        RecentMenu()->actions().at(2)->trigger();
        QCOMPARE(answerer_->TakeMessages(),
                 QStringList{QDir::toNativeSeparators(PathOf("rom8.nes")) +
                             " no longer exists; it is taken off the list of recent ROMs."});
        QCOMPARE(RecentTexts().value(2), QStringLiteral("&3 rom7.nes"));
        QCOMPARE(form_->Document().Path(), PathOf("rom9.nes").toStdString());

        RecentMenu()->actions().last()->trigger();  // Clear List
        QCOMPARE(RecentTexts(), QStringList({QString(), QStringLiteral("&Clear List")}));
        QVERIFY(!RecentMenu()->isEnabled());
    }

    // The file as it was before the session's first save is kept, and the
    // menu shows where.
    void theFirstSaveKeepsABackupAndTheMenuShowsItsFolder() {
        const QString path = MakeRom("rom.nes");
        const TBytes before = ReadBytes(path.toStdString());
        Load(path);
        TypeInto(1, "77");
        Action("SaveCurrentAction")->trigger();
        TypeInto(1, "78");
        Action("SaveCurrentAction")->trigger();
        const QString folder = dataHome_->path() + (QDir(dataHome_->path()).exists("zembrit-editor")
                                                        ? QStringLiteral("/zembrit-editor/backups")
                                                        : QStringLiteral("/Zembrit Editor/backups"));
        const QStringList backups = QDir(folder).entryList(QDir::Files);
        QCOMPARE(backups.size(), 1);
        QVERIFY(backups.front().startsWith(QStringLiteral("rom-")));
        QCOMPARE(ReadBytes((folder + u'/' + backups.front()).toStdString()), before);

        TUrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Catch");
        Action("OpenBackupFolderAction")->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(QDir(catcher.url.toLocalFile()).canonicalPath(), QDir(folder).canonicalPath());
    }

    void saveAllTeamsWritesTheChangedTeamsAndNothingElse() {
        const QString path = MakeRom("rom.nes");
        const TBytes before = ReadBytes(path.toStdString());
        Load(path);
        TypeInto(2, "12");
        PickTeam(2);
        TypeInto(32, "9");
        QCOMPARE(form_->Document().UnsavedTeams(), (std::vector<int>{0, 2}));
        QTest::keySequence(form_.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        const TBytes after = ReadBytes(path.toStdString());
        QCOMPARE(DifferingOffsets(before, after), (std::vector<std::size_t>{FileOffset(0, 0, 1), FileOffset(2, 3, 7)}));
        QCOMPARE(after[FileOffset(0, 0, 1)], 12);
        QCOMPARE(after[FileOffset(2, 3, 7)], 9);
        QVERIFY(form_->Document().UnsavedTeams().empty());
        QVERIFY(!form_->isWindowModified());
    }

    void saveAsWritesTheEditsToANewFileAndGoesOnWithIt() {
        const QString rom = MakeRom("rom.nes");
        Load(rom);
        TypeInto(1, "250");
        PickTeam(2);
        TypeInto(1, "251");
        answerer_->QueueOpenAnswer(PathOf("copy.nes"));
        Action("SaveAsAction")->trigger();
        Reactivate();
        QCOMPARE(ReadBytes(rom.toStdString()), RomWithStats(TypicalRomSize, GameTable()));
        TBytes edited = GameTable();
        edited[roster::CellIndex(0, 0, 0)] = 250;
        edited[roster::CellIndex(2, 0, 0)] = 251;
        QCOMPARE(ReadBytes(dir_->File("copy.nes")), RomWithStats(TypicalRomSize, edited));
        QVERIFY(form_->windowTitle().startsWith(QStringLiteral("copy.nes")));
        QVERIFY(!form_->isWindowModified());
        QVERIFY(RecentTexts().value(0).endsWith(QStringLiteral("copy.nes")));
        // Still compared with the file first opened.
        QCOMPARE(Field(1)->OriginalNote(), QStringLiteral("original %1").arg(GameTable()[roster::CellIndex(2, 0, 0)]));
        // The history goes on, into the new file.
        Action("UndoAction")->trigger();
        Action("SaveAllTeamsAction")->trigger();
        edited[roster::CellIndex(2, 0, 0)] = GameTable()[roster::CellIndex(2, 0, 0)];
        QCOMPARE(ReadBytes(dir_->File("copy.nes")), RomWithStats(TypicalRomSize, edited));
        QCOMPARE(ReadBytes(rom.toStdString()), RomWithStats(TypicalRomSize, GameTable()));
    }

    // A ROM inside an archive opens for editing, the user choosing one of
    // several; Save Current says the archive is never written and saves the
    // edits through Save As, under the ROM's own name beside the archive.
    void anArchivesRomIsEditedAndSavedAsARomOfItsOwn() {
        TBytes other = GameTable();
        other[roster::CellIndex(1, 0, 0)] = 77;
        const QString zip = PathOf("two.zip");
        WriteBytes(zip.toStdString(), MakeZip({Entry("a.nes", RomWithStats(TypicalRomSize, GameTable())),
                                               Entry("b.nes", RomWithStats(TypicalRomSize, other))}));
        const TBytes archive = ReadBytes(zip.toStdString());
        QStringList offered;
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            auto* which = qobject_cast<QInputDialog*>(dialog);
            QVERIFY(which != nullptr);
            offered = which->comboBoxItems();
            which->setTextValue(QStringLiteral("b.nes"));
            which->accept();
        });
        form_->OpenRomFile(zip);
        Reactivate();
        QCOMPARE(offered, QStringList({"a.nes", "b.nes"}));
        QVERIFY2(form_->windowTitle().startsWith(QStringLiteral("two.zip (b.nes)")), qPrintable(form_->windowTitle()));
        QCOMPARE(form_->Document().Stats()[roster::CellIndex(1, 0, 0)], 77);
        // ROM Information gives the ROM's own digests, not the archive's.
        QString shown;
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            shown = dialog->findChild<QPlainTextEdit*>(QStringLiteral("HashesText"))->toPlainText();
            dialog->reject();
        });
        Action("RomInformationAction")->trigger();
        QVERIFY2(shown.contains(QString::fromStdString(patch::FormatCrc32(patch::Crc32(RomWithStats(TypicalRomSize, other))))),
                 qPrintable(shown));

        TypeInto(1, "250");
        answerer_->QueueOpenAnswer(PathOf("b edited.nes"));
        form_->SaveButton->click();
        Reactivate();
        QCOMPARE(answerer_->TakeMessages(),
                 QStringList{"two.zip (b.nes) is inside an archive, which is never written; Save As writes the edits to "
                             "a ROM of their own."});
        QCOMPARE(QDir::fromNativeSeparators(answerer_->LastOpenDialogPrefill()), PathOf("b.nes"));
        QCOMPARE(ReadBytes(zip.toStdString()), archive);
        other[roster::CellIndex(0, 0, 0)] = 250;
        QCOMPARE(ReadBytes(dir_->File("b edited.nes")), RomWithStats(TypicalRomSize, other));
        QVERIFY(form_->windowTitle().startsWith(QStringLiteral("b edited.nes")));
        QVERIFY(!form_->Document().IsArchived());
        QVERIFY(!form_->isWindowModified());
    }

    // Save As proposes a free name beside the open file, whatever folder a
    // ROM was last opened from, and keeps a copy of a ROM it replaces.
    void saveAsProposesANewNameBesideTheFileAndKeepsWhatItReplaces() {
        QVERIFY(QDir().mkpath(PathOf("B")));
        const QString elsewhere = PathOf("B/rom.nes");
        QVERIFY(QFile::copy(MakeRom("other.nes"), elsewhere));
        ui::RememberFolderOf(QStringLiteral("rom"), elsewhere);
        const QString rom = MakeRom("rom.nes");
        // Opened by name: the open dialog, starting in B, would offer B's rom.nes.
        form_->OpenRomFile(rom);
        Reactivate();
        QCOMPARE(form_->Document().Path(), rom.toStdString());
        TypeInto(1, "250");
        answerer_->QueueOpenAnswer(TModalAnswerer::Cancel);
        Action("SaveAsAction")->trigger();
        Reactivate();
        QCOMPARE(QDir::fromNativeSeparators(answerer_->LastOpenDialogPrefill()), PathOf("rom (copy).nes"));
        MakeRom("rom (copy).nes");
        answerer_->QueueOpenAnswer(TModalAnswerer::Cancel);
        Action("SaveAsAction")->trigger();
        Reactivate();
        QCOMPARE(QDir::fromNativeSeparators(answerer_->LastOpenDialogPrefill()), PathOf("rom (copy 2).nes"));

        // Replacing another ROM, with its "replace?" answered Yes: its copy is kept.
        const QString other = PathOf("other.nes");
        const TBytes before = ReadBytes(other.toStdString());
        answerer_->QueueOpenAnswer(other);
        answerer_->QueueQuestionAnswer(QMessageBox::Yes);
        Action("SaveAsAction")->trigger();
        Reactivate();
        answerer_->TakeMessages();  // the file dialog's own question
        const QStringList copies = QDir(dataHome_->filePath(QStringLiteral("zembrit-editor/backups"))).entryList(QDir::Files) +
                                   QDir(dataHome_->filePath(QStringLiteral("Zembrit Editor/backups"))).entryList(QDir::Files);
        QCOMPARE(copies.size(), 1);
        QVERIFY2(copies[0].startsWith(QStringLiteral("other-")), qPrintable(copies[0]));
        const QString backups = QDir(dataHome_->filePath(QStringLiteral("zembrit-editor/backups"))).exists()
                                    ? dataHome_->filePath(QStringLiteral("zembrit-editor/backups"))
                                    : dataHome_->filePath(QStringLiteral("Zembrit Editor/backups"));
        QCOMPARE(ReadBytes((backups + u'/' + copies[0]).toStdString()), before);
        QCOMPARE(ReadBytes(other.toStdString())[roster::RecordOffset(0, 0)], 250);
        QCOMPARE(ReadBytes(elsewhere.toStdString()), before);  // B's ROM of the same name untouched
    }

    // A Save As that writes nothing leaves the folder last used as it was:
    // the next dialog does not start where nothing was saved.
    void aFailedSaveAsIsNotRememberedAsTheLastFolder() {
        QVERIFY(QDir().mkpath(PathOf("B")));
        ui::RememberFolderOf(QStringLiteral("rom"), PathOf("B/any.nes"));
        const QString rom = MakeRom("rom.nes");
        form_->OpenRomFile(rom);
        Reactivate();
        TypeInto(1, "250");
        // Another program cuts the file: it is no longer the one opened.
        TBytes cut = ReadBytes(rom.toStdString());
        cut.resize(cut.size() - 16);
        testing_support::WriteBytes(rom.toStdString(), cut);
        answerer_->QueueOpenAnswer(PathOf("copy.nes"));
        Action("SaveAsAction")->trigger();
        Reactivate();
        QCOMPARE(answerer_->TakeMessages().size(), 1);
        QVERIFY(!QFileInfo::exists(PathOf("copy.nes")));
        QCOMPARE(QDir::fromNativeSeparators(ui::LastFolder(QStringLiteral("rom"))), PathOf("B"));
    }

    // Edit Wrestler; another program writes Judo Fighter 1's HP and a byte
    // outside the records. Save As asks, as Save does, before it writes
    // the old HP shown here; told to, it writes the records shown.
    void saveAsAsksAboutAnotherProgramsChange() {
        const QString rom = MakeRom("rom.nes");
        Load(rom);
        TypeInto(1, "250");
        TBytes changed = ReadBytes(rom.toStdString());
        changed[roster::RecordOffset(3, 0)] = 77;
        changed[0x200] ^= 0xFF;
        testing_support::WriteBytes(rom.toStdString(), changed);
        answerer_->QueueOpenAnswer(PathOf("copy.nes"));
        answerer_->QueueQuestionAnswer(QMessageBox::Cancel);
        Action("SaveAsAction")->trigger();
        Reactivate();
        QCOMPARE(answerer_->TakeMessages(),
                 QStringList{"Another program has changed Judo Fighter in rom.nes since it was loaded or saved here. "
                             "Use the records shown here in place of its changes, or reload the file?"});
        QVERIFY(!QFileInfo::exists(PathOf("copy.nes")));
        answerer_->QueueOpenAnswer(PathOf("copy.nes"));
        answerer_->QueueQuestionAnswer(QMessageBox::Save);
        Action("SaveAsAction")->trigger();
        Reactivate();
        QCOMPARE(answerer_->TakeMessages().size(), 1);
        const TBytes written = ReadBytes(dir_->File("copy.nes"));
        QCOMPARE(written[0x200], changed[0x200]);
        QCOMPARE(written[roster::RecordOffset(3, 0)], GameTable()[roster::CellIndex(3, 0, 0)]);
        QCOMPARE(written[roster::RecordOffset(0, 0)], 250);
    }

    void romCheckAsksBeforeShowingAnotherGamesRom_data() {
        QTest::addColumn<QByteArray>("stats");
        QTest::addColumn<QString>("question");
        std::mt19937 generator(7);
        QByteArray random(128, 0);
        for (char& byte : random) byte = static_cast<char>(generator());
        roster::TStatsTable randomStats;
        std::copy(random.begin(), random.end(), randomStats.begin());
        QTest::newRow("0xFF-filled") << QByteArray(128, '\xFF')
                                     << "ff.nes does not look like a ROM of this game: 80 of 128 stats lie outside "
                                        "their columns' ranges. Open it anyway?";
        QTest::newRow("zero-filled") << QByteArray(128, '\0')
                                     << "ff.nes does not look like a ROM of this game: all 128 stats are 0. Open it anyway?";
        QTest::newRow("random") << random
                                << QStringLiteral("ff.nes does not look like a ROM of this game: %1 of 128 stats lie "
                                                  "outside their columns' ranges. Open it anyway?")
                                       .arg(roster::StatsOutsideRanges(randomStats));
    }

    void romCheckAsksBeforeShowingAnotherGamesRom() {
        QFETCH(QByteArray, stats);
        QFETCH(QString, question);
        const QString good = MakeRom("rom.nes");
        Load(good);
        QVERIFY(answerer_->TakeMessages().isEmpty());  // the game's own: no question
        TypeInto(1, "33");
        const QString other = MakeRom("ff.nes", TBytes(stats.begin(), stats.end()));
        const TBytes otherBytes = ReadBytes(other.toStdString());
        answerer_->QueueQuestionAnswer(QMessageBox::Discard);  // the unsaved edit
        answerer_->QueueQuestionAnswer(QMessageBox::Cancel);
        Load(other);
        QCOMPARE(answerer_->TakeMessages().value(1), question);
        // Cancel: the window as before, its title and unsaved edit included.
        QCOMPARE(form_->windowTitle(), QStringLiteral("rom.nes[*] \u2014 Zembrit Editor"));
        QCOMPARE(Field(1)->Text(), QStringLiteral("33"));

        answerer_->QueueQuestionAnswer(QMessageBox::Discard);
        answerer_->QueueQuestionAnswer(QMessageBox::Open);
        Load(other);
        QCOMPARE(answerer_->TakeMessages().size(), 2);
        QCOMPARE(form_->windowTitle(), QStringLiteral("ff.nes[*] \u2014 Zembrit Editor"));
        QCOMPARE(form_->Document().Stats()[1], static_cast<std::uint8_t>(stats[1]));
        QCOMPARE(ReadBytes(other.toStdString()), otherBytes);
    }

    // Its records lie 16 bytes earlier: shown or saved at the iNES places,
    // member 1 would be member 2 and a save would land inside other records.
    void aCopyWithoutItsHeaderIsRefusedNeverAskedAbout() {
        const QString good = MakeRom("rom.nes");
        Load(good);
        const TBytes image = ReadBytes(good.toStdString());
        const TBytes headerless(image.begin() + roster::InesHeaderSize, image.end());
        WriteBytes(dir_->File("copy.nes"), headerless);
        answerer_->QueueQuestionAnswer(QMessageBox::Open);  // were it asked, it would be opened
        Load(PathOf("copy.nes"));
        QCOMPARE(answerer_->TakeMessages(),
                 QStringList{"copy.nes is this game's ROM without its 16-byte iNES header, so its records lie 16 bytes "
                             "earlier than in an iNES file. Only iNES files are opened, so that no byte is read or "
                             "written at the wrong place; add the header to edit it."});
        QCOMPARE(form_->Document().Path(), good.toStdString());
        QCOMPARE(ReadBytes(dir_->File("copy.nes")), headerless);
    }

    // Nothing is known of how the game stores birthdays: any bytes there pass.
    void rostersWithBirthdaysOfAnyFormOpenUnasked_data() {
        QTest::addColumn<int>("form");
        QTest::newRow("BCD") << 0;
        QTest::newRow("counted from 0") << 1;
        QTest::newRow("any byte") << 2;
    }

    void rostersWithBirthdaysOfAnyFormOpenUnasked() {
        QFETCH(int, form);
        TBytes table = GameTable();
        for (int n = 0; n < 16; ++n) {
            const int month = 1 + n % 12, day = 1 + n;
            const int forms[3][2] = {{month / 10 * 16 + month % 10, day / 10 * 16 + day % 10}, {month - 1, day - 1},
                                     {255 - n * 13, 200 + n}};
            table[static_cast<std::size_t>(n * 8 + 6)] = static_cast<std::uint8_t>(forms[form][0]);
            table[static_cast<std::size_t>(n * 8 + 7)] = static_cast<std::uint8_t>(forms[form][1]);
        }
        Load(MakeRom("rom.nes", table));
        QCOMPARE(answerer_->TakeMessages(), QStringList());
        QCOMPARE(form_->Document().Path(), PathOf("rom.nes").toStdString());
    }

    // One "Yes" to the dialog's "replace it?" must never replace another ROM's table or patch.
    void saveDialogsSuggestNamesFromTheRomNowOpen() {
        QVERIFY(QDir(PathOf("")).mkpath("second"));
        const QString first = MakeRom("first.nes");
        const QString second = MakeRom("second/other.nes");
        Load(first);
        answerer_->QueueOpenAnswer(PathOf("first.csv"));
        Action("ExportTableAction")->trigger();
        QCOMPARE(answerer_->LastOpenDialogPrefill(), PathOf("first.csv"));
        answerer_->QueueOpenAnswer(PathOf("mine.csv"));
        Action("ExportTableAction")->trigger();
        QCOMPARE(answerer_->LastOpenDialogPrefill(), PathOf("first.csv"));  // the same ROM: the last name chosen
        Load(second);
        answerer_->QueueOpenAnswer(PathOf("second/other.csv"));
        Action("ExportTableAction")->trigger();
        // The folder last used for tables, the name this ROM's.
        QCOMPARE(answerer_->LastOpenDialogPrefill(), PathOf("other.csv"));

        answerer_->QueueOpenAnswer(first);
        answerer_->QueueOpenAnswer(TModalAnswerer::Cancel);
        Action("CreatePatchAction")->trigger();
        QCOMPARE(answerer_->LastOpenDialogPrefill(), PathOf("second/other.ips"));
        QCOMPARE(answerer_->TakeMessages(), QStringList());
    }

    // Each kind of file has its own last folder, kept for the next start.
    void dialogsStartInTheFolderLastUsedForTheirKind() {
        for (const char* folder : {"roms", "tables", "patches"}) QVERIFY(QDir(PathOf("")).mkpath(folder));
        Load(MakeRom("roms/hack.nes"));
        answerer_->QueueOpenAnswer(PathOf("tables/hack.csv"));
        Action("ExportTableAction")->trigger();
        answerer_->QueueOpenAnswer(MakeRom("original.nes"));
        answerer_->QueueOpenAnswer(PathOf("patches/hack.ips"));
        Action("CreatePatchAction")->trigger();
        QCOMPARE(answerer_->TakeMessages().size(), 1);  // the patch written

        form_ = std::make_unique<TMainForm>(portraits_);
        form_->show();
        Reactivate();
        answerer_->QueueOpenAnswer(TModalAnswerer::Cancel);
        Action("LoadRomAction")->trigger();
        QCOMPARE(answerer_->LastOpenDialogFolder(), PathOf("roms"));
        Load(MakeRom("roms/second.nes"));
        const auto prefills = [&](QAction* action) {
            answerer_->QueueOpenAnswer(TModalAnswerer::Cancel);
            action->trigger();
            return std::pair{answerer_->LastOpenDialogPrefill(), answerer_->LastOpenDialogFolder()};
        };
        QCOMPARE(prefills(Action("ImportTableAction")).second, PathOf("tables"));
        QCOMPARE(prefills(Action("ExportTableAction")).first, PathOf("tables/second.csv"));
        QCOMPARE(prefills(Action("CompareWithOriginalAction")).second, QFileInfo(PathOf("original.nes")).absolutePath());
        answerer_->QueueOpenAnswer(PathOf("original.nes"));
        answerer_->QueueOpenAnswer(TModalAnswerer::Cancel);
        Action("CreatePatchAction")->trigger();
        QCOMPARE(answerer_->LastOpenDialogPrefill(), PathOf("patches/second.ips"));
    }

    // Settings are a convenience: whatever their file holds, the window starts
    // and works, and reads them as empty.
    void anUnreadableSettingsFileIsIgnored_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("folder");
        QByteArray garbage(4096, 0);
        for (int i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 37 + 11);
        QTest::newRow("binary garbage") << garbage << false;
        QTest::newRow("broken entries") << QByteArray("[General]\nRecentRoms=@Variant(\\0\\0\\x7f\nOriginalRoms\\size=9999\n"
                                                      "OriginalRoms\\1\\Rom=\nLastFolders\\rom=@ByteArray(\n")
                                        << false;
        QTest::newRow("a list two billion long") << QByteArray("[OriginalRoms]\nsize=2000000000\n1\\Rom=x\n") << false;
        QTest::newRow("a folder in its place") << QByteArray() << true;
    }

    void anUnreadableSettingsFileIsIgnored() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, folder);
#ifdef Q_OS_WIN
        QSKIP("Windows keeps the settings in the registry, not in a file");
#endif
        form_.reset();
        const QString file = QSettings().fileName();
        QFile::remove(file);
        if (folder) {
            QVERIFY(QDir().mkpath(file));
        } else {
            QFile settings(file);
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write(contents);
        }
        form_ = std::make_unique<TMainForm>(portraits_);
        form_->show();
        Reactivate();
        const QString rom = MakeRom("rom.nes");
        Load(rom);
        QCOMPARE(form_->Document().Path(), rom.toStdString());
        QCOMPARE(Field(2)->OriginalNote(), QString());
        answerer_->QueueOpenAnswer(TModalAnswerer::Cancel);
        Action("ExportTableAction")->trigger();
        QCOMPARE(answerer_->LastOpenDialogPrefill(), PathOf("rom.csv"));
        form_.reset();
        if (folder) QVERIFY(QDir(file).removeRecursively());
        QFile::remove(file);
        OpenWindow();
    }
};

QTEST_MAIN(FilesCommandsTest)
#include "files_commands_test.moc"
