/*
 * Drives the main window through loading, editing, switching teams, saving and closing, and checks
 * the fields, the document's stats table and the bytes of the file on disk against each other.
 * Tests build their ROMs from a table of 128 stats, and a stat has two addresses: cell team * 32 +
 * member * 8 + stat in the table, and FileOffset(team, member, stat) in the file. Message boxes
 * and dialogs are modal, so their answers are queued before the click that raises them, and the
 * messages shown are taken afterwards. Comparing whole files before and after a save shows stray
 * writes as well as missing ones.
 */
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#ifndef _WIN32
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <thread>
#endif

#include "file_io/file.h"
#include "ui/error_display.h"
#include "tests/support/full_file_system.h"
#include "ui/main.h"
#include "tests/ui/editor_fixture.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/system_text.h"
#include "tests/ui/test_portraits.h"
#include "ui/open_dialog.h"
#include "ui/picture_image.h"
#include "ui/spin_edit.h"
#include "tests/support/synthetic_rom.h"
#include "ui/team_select_box.h"
#include "tests/support/temp_dir.h"

using testing_support::DifferingOffsets;
using testing_support::PortraitColour;
using testing_support::ReadBytes;
using testing_support::RomWithStats;
using testing_support::TBytes;
using testing_support::WriteBytes;

namespace {

// Asks the callback for cells 0 to 127 in order. For a cell, cell / 32 is the team, cell / 8 the
// record among all 16, and cell % 8 the column.
TBytes Table(const std::function<std::uint8_t(int cell)>& value) {
    TBytes table(128);
    for (int cell = 0; cell < 128; ++cell) {
        table[static_cast<std::size_t>(cell)] = value(cell);
    }
    return table;
}

// Every cell in range for its column, mostly different from its neighbours,
// and birth dates of the calendar, as the game's roster has.
TBytes InRangeTable() {
    // Cell 13 is a Speed and gets 13 % 11 = 2, so no Speed passes 10. Cell 126 is the birth month
    // of record 15 and gets 1 + 15 % 12 = 4. The other columns reach at most 124 / 2 + 1 = 63,
    // which leaves room to type a larger value that is still in range.
    return Table([](int cell) {
        switch (cell % 8) {
            case 5: return static_cast<std::uint8_t>(cell % 11);
            case 6: return static_cast<std::uint8_t>(1 + cell / 8 % 12);
            case 7: return static_cast<std::uint8_t>(2 + cell / 8);
            default: return static_cast<std::uint8_t>(cell / 2 + 1);
        }
    });
}

// Takes team and member from 0 to 3 and stat from 0 to 7. Tests use it to name the exact bytes a
// save may change.
std::size_t FileOffset(int team, int member, int stat) {
    return roster::RecordOffset(team, member) + static_cast<std::size_t>(stat);
}

}  // namespace

// Fields are numbered from 1 to 32, row by row, so field k shows cell k - 1 of the shown team:
// field 11 is row 1, column 2, the Kick of member 2. Each test gets a fresh window from init(),
// while the settings and data folders are shared by the whole run.
class EditingCycleTest : public QObject, testing_support::TEditorFixture {
    Q_OBJECT
    ui::TImage* Portrait(int n) const {
        // n runs from 1 to 4. The cast gives null for a name the form does not have, and the
        // callers use the result directly.
        return qobject_cast<ui::TImage*>(form_->FindComponent(QStringLiteral("TeamMemberImg%1").arg(n)));
    }
    // A portrait without a picture reads as 0. The alpha bits are masked off, so the expected
    // colour has to be masked in the same way before comparing.
    QRgb PortraitShown(int n) const {
        const QImage& picture = Portrait(n)->Picture();
        return picture.isNull() ? 0 : picture.pixel(5, 5) & RGB_MASK;
    }

    // The answer is queued first because the click returns only when the dialog has closed and the
    // load has ended. If a question about unsaved teams comes before the dialog, its answer must
    // be queued too; when that question is cancelled, the path given here stays in the queue for
    // the next load.
    void ClickLoad(const QString& answer) {
        answerer_->QueueOpenAnswer(answer);
        QTest::mouseClick(form_->LoadButton, Qt::LeftButton);
        Reactivate();
    }
    // A real click, unlike a direct call of the save, takes the focus away from the field being
    // edited, so an emptied field is settled before anything is written.
    void ClickSave() { QTest::mouseClick(form_->SaveButton, Qt::LeftButton); }
    void PickTeam(int team) {
        // Needs a loaded ROM: without one the box is disabled, and the loops end only when the
        // index reaches the wanted team. Each key moves one step, so going from team 0 to team 3
        // also shows teams 1 and 2 on the way.
        form_->TeamSelect->setFocus(Qt::MouseFocusReason);
        while (form_->TeamSelect->currentIndex() < team) QTest::keyClick(form_->TeamSelect, Qt::Key_Down);
        while (form_->TeamSelect->currentIndex() > team) QTest::keyClick(form_->TeamSelect, Qt::Key_Up);
    }
    QStringList ShownTexts() const {
        QStringList texts;
        for (int k = 1; k <= 32; ++k) texts << Field(k)->Text();
        return texts;
    }
    // Gives the texts in the order of ShownTexts(), taking cells 32 to 63 for team 1, for example.
    // The table's bytes are not clamped here, so the comparison holds only for tables whose values
    // are within their columns' ranges.
    QStringList TeamTexts(const TBytes& table, int team) const {
        QStringList texts;
        for (int k = 0; k < 32; ++k) texts << QString::number(table[static_cast<std::size_t>(team * 32 + k)]);
        return texts;
    }

    // Temporary folders for settings and data keep the run away from those of the user. They are
    // removed with the test object, so they outlast each single test.
    QTemporaryDir configHome_;
    QTemporaryDir dataHome_;

private slots:
    // Runs once, before the first init() opens a window, so no window is opened before the folders
    // are in place.
    void initTestCase() {
        UseOwnSettings(configHome_.path());
        UseOwnDataFolder(dataHome_.path());
    }

    void init() { OpenWindow(); }

    void cleanup() {
        // A message that a test did not take itself fails it here. Tests of silent paths, such as
        // closing with nothing unsaved, rely on this and contain no check of their own.
        QCOMPARE(answerer_->TakeMessages(), QStringList());
        CloseWindow();
    }

    void loadShowsTheFirstTeamAndWritesNothing() {
        const QString path = MakeRom("rom.nes", InRangeTable());
        const TBytes before = ReadBytes(path.toStdString());

        ClickLoad(path);

        QCOMPARE(answerer_->TakeMessages().join(u'|'), QString());
        QCOMPARE(ShownTexts(), TeamTexts(InRangeTable(), 0));
        // Portrait n belongs to member index n - 1 of the first team.
        for (int n = 1; n <= 4; ++n) QCOMPARE(PortraitShown(n), PortraitColour(0, n - 1) & RGB_MASK);
        QCOMPARE(form_->Document().Path(), path.toStdString());
        QVERIFY(form_->TeamSelect->isEnabled() && form_->SaveButton->isEnabled() && Field(32)->isEnabled());
        QCOMPARE(ReadBytes(path.toStdString()), before);
    }

    void anEditChangesOneCellAndSaveWritesExactlyThatByte() {
        const QString path = MakeRom("rom.nes", InRangeTable());
        const TBytes before = ReadBytes(path.toStdString());
        ClickLoad(path);
        PickTeam(2);
        const roster::TStatsTable tableBefore = form_->Document().Stats();

        // The cell is 2 * 32 + 1 * 8 + 2 = 74, which holds 74 / 2 + 1 = 38 before the edit, so 42
        // is a real change.
        TypeInto(11, "42");  // member 2 (row 1), Kick (column 2)

        // The whole table is compared, because an edit that reached the same field of another team
        // would not show in the window.
        for (int cell = 0; cell < 128; ++cell) {
            QCOMPARE(form_->Document().Stats()[cell], cell == 74 ? 42 : tableBefore[cell]);
        }
        ClickSave();
        const TBytes after = ReadBytes(path.toStdString());
        QCOMPARE(DifferingOffsets(before, after), std::vector<std::size_t>{FileOffset(2, 1, 2)});
        QCOMPARE(after[FileOffset(2, 1, 2)], 42);
    }

    void switchingKeepsEditsAndSaveWritesOnlyTheShownTeam() {
        const QString path = MakeRom("rom.nes", InRangeTable());
        const TBytes original = ReadBytes(path.toStdString());
        ClickLoad(path);
        // The value has to survive a switch to another team and a save of that team without
        // reaching the file. Cell 0 held 1.
        TypeInto(1, "200");
        PickTeam(3);
        ClickSave();
        QCOMPARE(ReadBytes(path.toStdString()), original);  // team 3 unchanged, team 0 not written

        PickTeam(0);
        QCOMPARE(Field(1)->Text(), QStringLiteral("200"));
        ClickSave();
        QCOMPARE(DifferingOffsets(original, ReadBytes(path.toStdString())),
                 std::vector<std::size_t>{FileOffset(0, 0, 0)});
    }

    // A byte beyond its column's range is shown clamped, but only an edit of
    // the user's ever replaces it.
    void valuesBeyondTheRangeAreShownClampedAndKeptUntilEdited() {
        // Team 1: every Speed 20, and member 1's Punch 150 where team 0 shows 99.
        const TBytes table = Table([](int cell) -> std::uint8_t {
            // Cells 1 and 33 are the same field in two teams. Field 2 reads 99 for both, so its
            // text does not change on the switch, and only the note can tell that the file holds
            // 150 in the second team.
            if (cell == 1) return 99;
            if (cell == 33) return 150;
            // These are cells 37, 45, 53 and 61, shown in fields 6, 14, 22 and 30 and clamped to
            // 11.
            if (cell >= 32 && cell < 64 && cell % 8 == 5) return 20;
            return cell % 8 == 5 ? 0 : 1;  // mostly zeros would be no roster
        });
        const QString path = MakeRom("rom.nes", table);
        const TBytes original = ReadBytes(path.toStdString());
        ClickLoad(path);
        QCOMPARE(Field(2)->Text(), QStringLiteral("99"));
        QVERIFY(Field(2)->KeptNote().isEmpty());

        PickTeam(1);
        for (int k : {2, 6, 14, 22, 30}) {
            QCOMPARE(Field(k)->Text(), k == 2 ? QStringLiteral("99") : QStringLiteral("11"));
        }
        QCOMPARE(Field(2)->KeptNote(), QStringLiteral("The file holds 150; it is kept unless you change this field"));
        QCOMPARE(Field(6)->KeptNote(), QStringLiteral("The file holds 20; it is kept unless you change this field"));
        // Field 5 holds an ordinary value and serves as the comparison: a kept value is drawn in
        // another text colour.
        QVERIFY(Field(6)->findChild<QLineEdit*>()->palette().color(QPalette::Text) !=
                Field(5)->findChild<QLineEdit*>()->palette().color(QPalette::Text));
        QVERIFY(Field(5)->KeptNote().isEmpty());
        // Showing a clamped number is not an edit. If it counted as one, merely visiting the team
        // would mark it unsaved and the next save would change the file.
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{});
        QVERIFY(!form_->isWindowModified());

        ClickSave();
        QCOMPARE(ReadBytes(path.toStdString()), original);

        Field(14)->setFocus(Qt::TabFocusReason);
        // The step starts from the 11 on show and not from the 20 in the file, so 10 is stored and
        // not 19.
        QTest::keyClick(Field(14), Qt::Key_Down);  // the user's own change: 11 - 1
        QVERIFY(Field(14)->KeptNote().isEmpty());
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{1});
        ClickSave();
        // The same save leaves the other three Speeds of 20 and the Punch of 150 as they were,
        // since only field 14 was edited.
        QCOMPARE(DifferingOffsets(original, ReadBytes(path.toStdString())),
                 std::vector<std::size_t>{FileOffset(1, 1, 5)});
        QCOMPARE(ReadBytes(path.toStdString())[FileOffset(1, 1, 5)], 10);
        QVERIFY(form_->close());  // nothing unsaved: no question
    }

    void anEmptiedFieldBeyondTheRangeStillKeepsTheFilesByte() {
        // Cell 5 is the Speed of member 1, shown in field 6 as 11.
        const QString path = MakeRom("rom.nes", Table([](int cell) -> std::uint8_t { return cell == 5 ? 20 : 1; }));
        const TBytes original = ReadBytes(path.toStdString());
        ClickLoad(path);
        // An emptied field has no number to store. On losing the focus to the save button it shows
        // 11 again, and that refill must not count as an edit, or the 20 in the file would be
        // replaced.
        TypeInto(6, "");
        ClickSave();
        QCOMPARE(Field(6)->Text(), QStringLiteral("11"));
        QVERIFY(!Field(6)->KeptNote().isEmpty());
        QCOMPARE(ReadBytes(path.toStdString()), original);
    }

    // Another program wrote into the file after it was loaded here.
    void aSaveAsksBeforeOverwritingOutsideChanges_data() {
        QTest::addColumn<int>("answer");
        // The reload answer is 0 in the rows where no second question is asked. The file byte and
        // the shown value are those of field 3 once everything has been answered.
        QTest::addColumn<int>("reloadAnswer");
        QTest::addColumn<int>("fileByte");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("messages");
        const QString question = QStringLiteral(
            "Another program has changed Wrestler in rom.nes since it was loaded or saved here. "
            "Overwrite the file's records with the ones shown here, or reload the file?");
        const QString discard = QStringLiteral("Discard changes to Wrestler and reload the file?");
        QTest::newRow("Cancel writes nothing") << int(QMessageBox::Cancel) << 0 << 60 << 42 << QStringList{question};
        QTest::newRow("Overwrite writes the edit")
            << int(QMessageBox::Save) << 0 << 42 << 42 << QStringList{question};
        QTest::newRow("Reload, edits discarded, shows the file")
            << int(QMessageBox::Discard) << int(QMessageBox::Discard) << 60 << 60 << QStringList{question, discard};
        QTest::newRow("Reload cancelled keeps the edit")
            << int(QMessageBox::Discard) << int(QMessageBox::Cancel) << 60 << 42 << QStringList{question, discard};
    }
    void aSaveAsksBeforeOverwritingOutsideChanges() {
        QFETCH(int, answer);
        QFETCH(int, reloadAnswer);
        QFETCH(int, fileByte);
        QFETCH(int, shown);
        QFETCH(QStringList, messages);
        const QString path = MakeRom("rom.nes", InRangeTable());
        ClickLoad(path);
        TypeInto(3, "42");
        TBytes changed = ReadBytes(path.toStdString());
        changed[FileOffset(0, 0, 2)] = 60;  // the same field, changed by another program
        // This cell was not edited here. It tells a save that writes the whole team's records from
        // one that writes just the edited byte.
        changed[FileOffset(0, 3, 0)] = 61;
        WriteBytes(path.toStdString(), changed);

        answerer_->QueueQuestionAnswer(static_cast<QMessageBox::StandardButton>(answer));
        // Both answers are queued in the order of the questions. In the rows that ask once, the
        // second stays unused.
        answerer_->QueueQuestionAnswer(static_cast<QMessageBox::StandardButton>(reloadAnswer));
        ClickSave();

        QCOMPARE(answerer_->TakeMessages(), messages);
        const TBytes after = ReadBytes(path.toStdString());
        QCOMPARE(after[FileOffset(0, 0, 2)], fileByte);
        QCOMPARE(Field(3)->Text(), QString::number(shown));
        // The team is unsaved exactly when the field and the file disagree: 42 against 60 after
        // either cancel, and equal values after an overwrite or a reload.
        QCOMPARE(form_->Document().UnsavedTeams(), shown == fileByte ? std::vector<int>{} : std::vector<int>{0});
        if (answer == QMessageBox::Save) {
            // Every record of the team as shown here, the other program's change included.
            QCOMPARE(DifferingOffsets(changed, after), (std::vector<std::size_t>{FileOffset(0, 0, 2), FileOffset(0, 3, 0)}));
            // Cell 24 holds 24 / 2 + 1 = 13 in the table, so the other program's 61 is gone after
            // the overwrite.
            QCOMPARE(after[FileOffset(0, 3, 0)], InRangeTable()[24]);
        } else {
            QCOMPARE(after, changed);
        }
    }

    // Another editor or zembrit is writing the file as Save Current is
    // pressed: the save waits for that write to end, then finds its change
    // to the team and asks, instead of checking the file as it was and
    // writing over the other's change.
    void aSaveWaitsForAnotherWritersEndAndAsksAboutItsChange() {
        const QString path = MakeRom("rom.nes", InRangeTable());
        ClickLoad(path);
        TypeInto(3, "42");
        file_io::TFile other(path.toStdString(), file_io::TFile::Access::ReadOnly);
        // The hold is in place before the thread starts and before the click, so the save cannot
        // get in ahead of the other writer.
        other.HoldOtherWriters(std::chrono::milliseconds(0));
        TBytes changed = ReadBytes(path.toStdString());
        changed[FileOffset(0, 1, 0)] = 61;  // the other writer's change, to the same team
        // The thread captures by reference, so the file object, the path and the bytes must
        // outlive it. It writes first and closes afterwards, so the change is complete when the
        // hold ends.
        std::thread writer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the save has begun by then
            WriteBytes(path.toStdString(), changed);
            other.Close();
        });
        // Cancel leaves the file as the other writer made it, so the byte comparison below shows
        // whether the save wrote anything over it.
        answerer_->QueueQuestionAnswer(QMessageBox::Cancel);
        ClickSave();
        // Joined before the first comparison: a failed QCOMPARE returns from the test, and
        // destroying a thread that is still joinable ends the whole program.
        writer.join();
        QCOMPARE(answerer_->TakeMessages(),
                 QStringList{QStringLiteral("Another program has changed Wrestler in rom.nes since it was loaded or saved "
                                            "here. Overwrite the file's records with the ones shown here, or reload the "
                                            "file?")});
        QCOMPARE(ReadBytes(path.toStdString()), changed);
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{0});
    }

    // Once the file is reloaded nothing is unsaved, so what asked for the
    // save (a close, a load) goes on.
    void aReloadAnsweredOnTheWayToACloseOrLoadCarriesItOn_data() {
        QTest::addColumn<bool>("closing");
        QTest::newRow("close") << true;
        QTest::newRow("load") << false;
    }
    void aReloadAnsweredOnTheWayToACloseOrLoadCarriesItOn() {
        QFETCH(bool, closing);
        const QString path = MakeRom("rom.nes", InRangeTable());
        const QString other = MakeRom("other.nes", InRangeTable());
        ClickLoad(path);
        TypeInto(3, "42");
        TBytes changed = ReadBytes(path.toStdString());
        changed[FileOffset(0, 0, 2)] = 60;
        WriteBytes(path.toStdString(), changed);

        answerer_->QueueQuestionAnswer(QMessageBox::Save);     // save before closing or loading
        answerer_->QueueQuestionAnswer(QMessageBox::Discard);  // the outside change: reload
        answerer_->QueueQuestionAnswer(QMessageBox::Discard);  // discard the edit for the reload
        if (closing) {
            // close() returns true only if the window accepted it. The reload left nothing
            // unsaved, so the close is not stopped although no save took place.
            QVERIFY(form_->close());
        } else {
            // The path queued here is used only after the three questions, because the dialog
            // opens once the old ROM is settled.
            ClickLoad(other);
            QCOMPARE(form_->Document().Path(), other.toStdString());
        }
        QCOMPARE(answerer_->TakeMessages().size(), 3);
        // The file keeps the other program's 60; the 42 typed here was discarded and never
        // written.
        QCOMPARE(ReadBytes(path.toStdString()), changed);
    }

    // Saves reopen the file by name, so a relative one is made whole at the
    // load: a save later goes to that file wherever the current folder moves.
    void aRomNamedRelativelyIsSavedWhereItWasLoaded() {
        const QString path = MakeRom("rom.nes", InRangeTable());
        QVERIFY(QDir(PathOf("")).mkpath("elsewhere"));
        // The decoy has the same name and the same content, so a save that resolved the bare name
        // again would succeed there without any error. Only its bytes can give that away.
        const QString decoy = MakeRom("elsewhere/rom.nes", InRangeTable());
        const TBytes decoyBytes = ReadBytes(decoy.toStdString());
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(PathOf("")));
        // The bare name is passed straight to the window while the current folder is the one that
        // holds the ROM.
        ui::RunGuarded([&] { form_->OpenRomFile(QStringLiteral("rom.nes")); });
        QVERIFY(QDir::setCurrent(PathOf("elsewhere")));
        TypeInto(1, "7");
        ClickSave();
        // Put back before the comparisons, because a failed one returns at once and would leave
        // the following tests in a temporary folder.
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(QString::fromStdString(form_->Document().Path()), QFileInfo(path).absoluteFilePath());
        QCOMPARE(ReadBytes(path.toStdString())[FileOffset(0, 0, 0)], 7);
        QCOMPARE(ReadBytes(decoy.toStdString()), decoyBytes);
    }

    void anOutsideChangeToAnotherTeamAsksNothing() {
        const QString path = MakeRom("rom.nes", InRangeTable());
        ClickLoad(path);
        TypeInto(3, "42");
        TBytes changed = ReadBytes(path.toStdString());
        // The change is in team 2 while team 0 is saved. The check for outside changes looks at
        // the team being written, so no question comes.
        changed[FileOffset(2, 0, 0)] = 99;
        WriteBytes(path.toStdString(), changed);
        ClickSave();
        // Compared with the file as the other program left it, so the 99 in team 2 has to be there
        // still.
        QCOMPARE(DifferingOffsets(changed, ReadBytes(path.toStdString())),
                 std::vector<std::size_t>{FileOffset(0, 0, 2)});
    }

    // A save never grows a file: one cut short since the load is refused whole.
    void aFileCutShortSinceTheLoadIsNotWrittenOrGrown() {
        const QString path = MakeRom("rom.nes", InRangeTable());
        ClickLoad(path);
        TypeInto(1, "5");
        // One byte less than the records need, which puts the file just below the smallest size
        // that can be loaded.
        const TBytes cut = RomWithStats(roster::MinimumRomSize - 1, InRangeTable());
        WriteBytes(path.toStdString(), cut);

        ClickSave();

        QCOMPARE(answerer_->TakeMessages(),
                 QStringList{"rom.nes was not saved: it is no longer the file that was opened, being 68592 bytes long "
                             "where it was 262160. The edits are kept; load the file again to edit it as it is now."});
        QCOMPARE(ReadBytes(path.toStdString()), cut);
        // The refusal keeps the edit and its unsaved mark, so the typed value is not lost with the
        // failed save.
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{0});
    }

    void typedValuesAreStoredClampedNeverWrapped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shownAfterSave");
        // Cut to one byte, 300 would become 44 and -5 would become 251. The values are held at 255
        // and 0 instead, and the field shows the held value after the save.
        QTest::newRow("300 in HP") << "300" << 255 << "255";
        QTest::newRow("-5 in HP") << "-5" << 0 << "0";
        QTest::newRow("beyond 32 bits in HP") << "99999999999" << 255 << "255";
        // 7 * 16 + 15 = 127. The value is in range, so the field keeps the text as it was typed
        // and does not rewrite it in decimal.
        QTest::newRow("hexadecimal") << "$7F" << 127 << "$7F";
        QTest::newRow("lone minus") << "-" << 0 << "0";
    }
    void typedValuesAreStoredClampedNeverWrapped() {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, shownAfterSave);
        const QString path = MakeRom("rom.nes", InRangeTable());
        ClickLoad(path);
        Field(1)->setFocus(Qt::TabFocusReason);
        // Cell 0 holds 1, a single digit, so one Backspace empties the field and the inserted text
        // is not joined to an old number.
        QTest::keyClick(Field(1), Qt::Key_Backspace);
        Field(1)->findChild<QLineEdit*>()->insert(typed);  // pasted, so "$" gets in

        // The table already has the value while the focus is still in the field; only the text
        // waits for the save to be tidied.
        QCOMPARE(form_->Document().Stats()[0], stored);
        ClickSave();
        QCOMPARE(Field(1)->Text(), shownAfterSave);
        QCOMPARE(ReadBytes(path.toStdString())[FileOffset(0, 0, 0)], stored);
    }

    void anEmptiedFieldShowsWhatASaveWouldWrite() {
        const QString path = MakeRom("rom.nes", InRangeTable());
        ClickLoad(path);
        TypeInto(3, "77");
        TypeInto(3, "");
        QCOMPARE(Field(3)->Text(), QString());
        // An empty text stores nothing, so the table keeps the last number typed. The field shows
        // that number again when it loses the focus.
        QCOMPARE(form_->Document().Stats()[2], 77);

        ClickSave();  // the button takes the focus first
        QCOMPARE(Field(3)->Text(), QStringLiteral("77"));
        QCOMPARE(ReadBytes(path.toStdString())[FileOffset(0, 0, 2)], 77);
    }

    void cancellingTheFirstDialogLeavesNoRomChosen() {
        // With no path the controls that need a ROM stay disabled, and a cancelled dialog brings
        // no message.
        ClickLoad(TModalAnswerer::Cancel);
        QVERIFY(form_->Document().Path().empty());
        QVERIFY(!form_->SaveButton->isEnabled() && !form_->TeamSelect->isEnabled() && !Field(1)->isEnabled());
    }

    void aFailedFirstLoadLeavesNoRomChosen() {
        // The file is one byte short of the end of the last record, so it is the size limit itself
        // that is tested.
        const QString shortRom = MakeRom("short.nes", InRangeTable(), roster::MinimumRomSize - 1);
        ClickLoad(shortRom);
        QCOMPARE(answerer_->TakeMessages(), QStringList{"short.nes: Read beyond end of file. The records need 68593 bytes; the file has 68592."});
        QVERIFY(form_->Document().Path().empty());
        QVERIFY(!form_->SaveButton->isEnabled() && !Field(1)->isEnabled());
        QCOMPARE(form_->OpenRom->FileName, shortRom);  // the dialog still offers it next time
    }

    void aFailedLoadKeepsTheRomTheTableAndTheFields_data() {
        QTest::addColumn<QString>("name");
        // Tells the test whether to make the file; the missing one is only named.
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << "missing.nes" << false << "missing.nes: File not found.";
        QTest::newRow("one byte short") << "short.nes" << true << "short.nes: Read beyond end of file. The records need 68593 bytes; the file has 68592.";
        QTest::newRow("beyond every command's limit") << "huge.nes" << true << "huge.nes: too large for a ROM (more than 64 MiB)";
#ifndef _WIN32
        QTest::newRow("a named pipe, which must not block") << "pipe.nes" << true << "pipe.nes: File access denied.";
#endif
    }
    void aFailedLoadKeepsTheRomTheTableAndTheFields() {
        QFETCH(QString, name);
        QFETCH(bool, create);
        QFETCH(QString, message);
        const QString good = MakeRom("good.nes", InRangeTable());
        ClickLoad(good);
        // Leaves an unsaved edit in team 0 and shows team 1. A failed load that reset the path,
        // the table, the shown team or the unsaved mark would then differ from what is recorded
        // below.
        TypeInto(5, "12");
        PickTeam(1);
        const std::string pathBefore = form_->Document().Path();
        const roster::TStatsTable statsBefore = form_->Document().Stats();
        const QStringList shown = ShownTexts();
#ifndef _WIN32
        if (create && name == u"pipe.nes") {
            // Nobody writes into the pipe, so an ordinary blocking open for reading would hang the
            // test. Mode 0600 lets the owner read and write, so the refusal does not come from the
            // permissions.
            QCOMPARE(::mkfifo(dir_->File("pipe.nes").c_str(), 0600), 0);
        } else
#endif
        if (create && name == u"huge.nes") {
            // The records where a ROM has them, then nothing but its size: 10
            // GiB where files are sparse; under Wine, whose files may take
            // the disk they say, one byte past the limit.
#ifdef _WIN32
            const std::uintmax_t size = roster::MaxRomSize + 1;
#else
            // The shift is done in a 64-bit type, since 10 << 30 does not fit in a 32-bit int.
            const std::uintmax_t size = std::uintmax_t{10} << 30;
#endif
            MakeRom("huge.nes", InRangeTable());
            std::filesystem::resize_file(testing_support::PathOf(dir_->File("huge.nes")), size);
        } else if (create) {
            // The short file holds 3 in each cell, unlike the good ROM, so records taken over from
            // it before the error would show in the table comparison.
            MakeRom("short.nes", Table([](int) { return 3; }), roster::MinimumRomSize - 1);
        }

        answerer_->QueueQuestionAnswer(QMessageBox::Discard);
        ClickLoad(PathOf(name.toStdString().c_str()));

        // The question about the unsaved team comes before the new file is opened, and the failure
        // after it.
        QCOMPARE(answerer_->TakeMessages(),
                 (QStringList{"Save changes to Wrestler before loading another ROM?", message}));
        QCOMPARE(form_->windowTitle(), QStringLiteral("good.nes[*] \u2014 Zembrit Editor"));
        // Discard was answered, but the edit is given up only when another ROM takes its place.
        // The load failed, so the old ROM is still open and still unsaved.
        QVERIFY(form_->isWindowModified());
        QCOMPARE(form_->Document().Path(), pathBefore);
        QVERIFY(form_->Document().Stats() == statsBefore);
        QCOMPARE(ShownTexts(), shown);
        QVERIFY(form_->SaveButton->isEnabled());
    }

    void unsavedTeamsAndTheTitleFollowEditsSavesAndLoads() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Zembrit Editor"));
        const QString path = MakeRom("rom.nes", InRangeTable());
        ClickLoad(path);
        // Qt replaces [*] with an asterisk while the window is marked modified, so the title text
        // itself stays the same before and after an edit.
        QCOMPARE(form_->windowTitle(), QStringLiteral("rom.nes[*] \u2014 Zembrit Editor"));
        QVERIFY(!form_->isWindowModified());
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{});

        const QString original = Field(2)->Text();
        TypeInto(2, "77");
        PickTeam(3);
        TypeInto(32, "9");
        QCOMPARE(form_->Document().UnsavedTeams(), (std::vector<int>{0, 3}));
        QVERIFY(form_->isWindowModified());

        // The shortcut works from inside a field and saves the shown team, team 3. Team 0 keeps
        // its unsaved 77.
        QTest::keyClick(Field(32), Qt::Key_S, Qt::ControlModifier);  // Save Current
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{0});
        PickTeam(0);
        TypeInto(2, original);  // typed back to what the file holds: nothing unsaved
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{});
        QVERIFY(!form_->isWindowModified());

        TypeInto(2, "78");
        const QString other = MakeRom("other.nes", InRangeTable());
        answerer_->QueueQuestionAnswer(QMessageBox::Discard);
        ClickLoad(other);
        QCOMPARE(answerer_->TakeMessages(), QStringList{"Save changes to Wrestler before loading another ROM?"});
        QCOMPARE(form_->windowTitle(), QStringLiteral("other.nes[*] \u2014 Zembrit Editor"));
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{});
        // The file still has the value it was made with, so neither the 77 nor the 78 was written
        // on the way to the other ROM.
        QCOMPARE(ReadBytes(path.toStdString())[FileOffset(0, 0, 1)], InRangeTable()[1]);  // discarded
    }

    void aSaveThatFailsLeavesTheTeamUnsavedAndTheWindowOpen() {
        const testing_support::TFullFileSystem disk(dir_->File("full"));
        // The small file system cannot be set up everywhere. Where it cannot, the test is skipped
        // with the reason and not counted as failed.
        if (!disk.Ready()) {
            QSKIP(disk.Reason().c_str());
        }
        answerer_->QueueQuestionAnswer(QMessageBox::Open);  // all zeros: no ROM of this game
        ClickLoad(QString::fromStdString(disk.HollowFile()));
        QCOMPARE(answerer_->TakeMessages().size(), 1);
        TypeInto(1, "5");
        ClickSave();
        // Whether any of it reached the disk is unknown: the team stays
        // unsaved, and the message says where the file as it was is kept.
        const QString failed = QStringLiteral("Saving hollow.nes failed: Disk full. Whether the records reached the "
                                              "disk is unknown, so their teams stay unsaved; save again. The file as "
                                              "it was before this session's first save is kept in ");
        QStringList messages = answerer_->TakeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.front().startsWith(failed), qPrintable(messages.front()));
        // Cutting off the known text and the closing full stop leaves the path of the kept copy,
        // which has to exist by the time the user reads the message.
        QVERIFY(QFileInfo::exists(messages.front().mid(failed.size()).chopped(1)));
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{0});
        QVERIFY(form_->isWindowModified());

        answerer_->QueueQuestionAnswer(QMessageBox::Save);
        // The answer was Save and the save failed, so the close is called off. Closing would lose
        // the edit, which is still in the table.
        QVERIFY(!form_->close());
        messages = answerer_->TakeMessages();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.front(), QStringLiteral("Save changes to Wrestler before closing?"));
        QVERIFY2(messages.back().startsWith(failed), qPrintable(messages.back()));
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{0});
        QCOMPARE(form_->Document().Stats()[0], 5);
    }

    void closingAsksAboutUnsavedTeams_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        // Unlike the save button, which writes the shown team, saving on the way to a close writes
        // each unsaved team, even those not on show.
        QTest::newRow("Save writes both teams and closes") << int(QMessageBox::Save) << true << true;
        QTest::newRow("Discard closes and writes nothing") << int(QMessageBox::Discard) << true << false;
        QTest::newRow("Cancel keeps the window and writes nothing") << int(QMessageBox::Cancel) << false << false;
    }
    void closingAsksAboutUnsavedTeams() {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        const QString path = MakeRom("rom.nes", InRangeTable());
        const TBytes before = ReadBytes(path.toStdString());
        ClickLoad(path);
        PickTeam(1);
        TypeInto(1, "201");
        PickTeam(3);
        // Field 10 is row 1, column 1, so the expected offset is FileOffset(3, 1, 1). Teams 0 and
        // 2 are unchanged and must not be named in the question.
        TypeInto(10, "42");
        answerer_->QueueQuestionAnswer(static_cast<QMessageBox::StandardButton>(answer));

        QCOMPARE(form_->close(), closed);

        QCOMPARE(answerer_->TakeMessages(), QStringList{"Save changes to Street Fighter and Judo Fighter before closing?"});
        // A closed window is hidden but not destroyed, so the form can still be asked afterwards.
        QCOMPARE(form_->isVisible(), !closed);
        const std::vector<std::size_t> changes =
            written ? std::vector<std::size_t>{FileOffset(1, 0, 0), FileOffset(3, 1, 1)} : std::vector<std::size_t>{};
        QCOMPARE(DifferingOffsets(before, ReadBytes(path.toStdString())), changes);
    }

    void closingWithNothingUnsavedAsksNothing() {
        const QString path = MakeRom("rom.nes", InRangeTable());
        ClickLoad(path);
        TypeInto(3, "50");
        ClickSave();
        // The save has cleared the unsaved mark, so the close is accepted with no answer queued.
        QVERIFY(form_->close());
    }

    void loadingWithUnsavedTeamsCanBeCancelledOrSaveFirst() {
        const QString path = MakeRom("rom.nes", InRangeTable());
        const QString other = MakeRom("other.nes", InRangeTable());
        ClickLoad(path);
        TypeInto(4, "33");

        answerer_->QueueQuestionAnswer(QMessageBox::Cancel);
        ClickLoad(other);  // the dialog never opens: its queued answer stays unused
        QCOMPARE(answerer_->TakeMessages(), QStringList{"Save changes to Wrestler before loading another ROM?"});
        QCOMPARE(form_->Document().Path(), path.toStdString());
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{0});

        answerer_->QueueQuestionAnswer(QMessageBox::Save);
        // A plain click and not ClickLoad(), which would queue a second path while the first one
        // is still waiting.
        QTest::mouseClick(form_->LoadButton, Qt::LeftButton);  // answered with the path still queued
        Reactivate();
        QCOMPARE(answerer_->TakeMessages(), QStringList{"Save changes to Wrestler before loading another ROM?"});
        // The edit went into the old ROM before the new one was loaded; after the load it could no
        // longer be saved there.
        QCOMPARE(ReadBytes(path.toStdString())[FileOffset(0, 0, 3)], 33);
        QCOMPARE(form_->Document().Path(), other.toStdString());
    }

    // A file dropped on the window loads as Load Rom does after its dialog.
    void aDroppedRomLoadsAsLoadRomDoes() {
        const auto drop = [this](const QString& path) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(path)});
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            // Qt delivers a drop only where the drag was accepted on entering, so the acceptance
            // is checked as part of the drop. sendEvent() returns when the handler is done, which
            // lets the checks after it see the state before the load.
            QApplication::sendEvent(form_.get(), &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            const std::string before = form_->Document().Path();
            QApplication::sendEvent(form_.get(), &dropped);
            // Nothing is asked or loaded until the drop has returned.
            QVERIFY(dropped.isAccepted());
            QCOMPARE(answerer_->TakeMessages(), QStringList());
            QCOMPARE(form_->Document().Path(), before);
            // Runs the event loop until the postponed load has taken place. The chosen file name
            // is set for a failed load too, so the same wait serves the good ROM and the short
            // one.
            QTRY_VERIFY(form_->OpenRom->FileName == path);
            Reactivate();
        };
        const QString path = MakeRom("rom.nes", InRangeTable());
        drop(path);
        QCOMPARE(form_->Document().Path(), path.toStdString());
        QCOMPARE(ShownTexts(), TeamTexts(InRangeTable(), 0));
        QVERIFY(form_->SaveButton->isEnabled() && Field(1)->isEnabled());
        QCOMPARE(form_->OpenRom->FileName, path);

        const QString shortRom = MakeRom("short.nes", InRangeTable(), roster::MinimumRomSize - 1);
        TypeInto(1, "3");
        answerer_->QueueQuestionAnswer(QMessageBox::Discard);
        drop(shortRom);
        // The question and the error come in the same order as with the button. The edit survives
        // the failed load even though Discard was answered.
        QCOMPARE(answerer_->TakeMessages(),
                 (QStringList{"Save changes to Wrestler before loading another ROM?", "short.nes: Read beyond end of file. The records need 68593 bytes; the file has 68592."}));
        QCOMPARE(form_->Document().Path(), path.toStdString());
        QCOMPARE(Field(1)->Text(), QStringLiteral("3"));
    }

    void theDialogOpensWithThePathChosenLast() {
        const QString path = MakeRom("rom.nes", InRangeTable());
        ClickLoad(path);
        ClickLoad(TModalAnswerer::Cancel);
        // The second dialog was cancelled but had already been offered the path of the first, and
        // cancelling leaves that ROM open.
        QCOMPARE(answerer_->LastOpenDialogPrefill(), path);
        QCOMPARE(form_->Document().Path(), path.toStdString());
    }

    void aBadPortraitStopsAtItselfWhileTheFieldsShowTheNewTeam_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        // An empty content means that the file stays removed. The %1 is filled in by the test,
        // because the path of the portrait is known only when it runs.
        QTest::newRow("missing") << QByteArray() << ui::WithClosingFullStop("Cannot open file \"%1\". " + MissingFileReason);
        QTest::newRow("not a bitmap") << QByteArray("not a bitmap at all") << "Bitmap image is not valid.";
    }
    void aBadPortraitStopsAtItselfWhileTheFieldsShowTheNewTeam() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString bad = portraits_ + "street/02.bmp";
        QFile::remove(bad);
        if (!content.isEmpty()) {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const QString path = MakeRom("rom.nes", InRangeTable());
        ClickLoad(path);

        // The fields switch to the new team even though loading its second portrait fails, so a
        // broken picture does not keep its stats from being edited.
        PickTeam(1);

        QCOMPARE(answerer_->TakeMessages(),
                 QStringList{message.contains(u"%1") ? message.arg(QDir::toNativeSeparators(bad)) : message});
        QCOMPARE(ShownTexts(), TeamTexts(InRangeTable(), 1));
        QCOMPARE(PortraitShown(1), PortraitColour(1, 0) & RGB_MASK);
        QCOMPARE(PortraitShown(2), PortraitColour(0, 1) & RGB_MASK);  // kept from the team before
        // Loading stops at the bad portrait: the first is the new team's, and the fourth is still
        // the old team's although its own file was not touched.
        QCOMPARE(PortraitShown(4), PortraitColour(0, 3) & RGB_MASK);

        // Field 9 now belongs to team 1, so the save has to reach member index 1 of that team and
        // not the fighter whose portrait was left standing.
        TypeInto(9, "5");
        ClickSave();
        QCOMPARE(ReadBytes(path.toStdString())[FileOffset(1, 1, 0)], 5);
    }
};

QTEST_MAIN(EditingCycleTest)
#include "editing_cycle_test.moc"
