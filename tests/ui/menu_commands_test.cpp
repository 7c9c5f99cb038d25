// The menu's commands: which can run when, Save All Teams, tables and
// patches from the window, the question before editing another game's ROM,
// and the names a screen reader reads out.
#include <QAccessible>
#include <QAction>
#include <QListWidget>
#include <QCheckBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <random>
#include <sstream>

#include "cli/export_command.h"
#include "cli/patch_command.h"
#include "roster/rom_check.h"
#include "table/table_reader.h"
#include "table/table_writer.h"
#include "tests/support/synthetic_rom.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/editor_fixture.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/test_portraits.h"
#include "ui/patches/apply_patches_dialog.h"
#include "ui/error_display.h"
#include "ui/field_marks.h"
#include "ui/last_folders.h"
#include "patch/ips.h"
#include "patch/patch_maker.h"
#include "ui/main.h"
#include "ui/recent/recent_roms.h"
#include "ui/spin_edit.h"
#include "ui/team_select_box.h"

using testing_support::DifferingOffsets;
using testing_support::ReadBytes;
using testing_support::RomWithStats;
using testing_support::TBytes;
using testing_support::TypicalRomSize;
using testing_support::WriteBytes;

namespace {

// In range, with HP and calendar birthdays, as the game's roster.
TBytes GameTable() {
    // Builds the 128 stats as 16 records of 8, four members for each of four teams. Record n =
    // team * 4 + member, so Kung Fu Fighter 4 (team 2, member 3) is record 11 and its HP is 100 +
    // 11 = 111. The literal values expected in the tests below come from this formula, so a change
    // here must be followed through them.
    TBytes table(128);
    for (int cell = 0; cell < 128; ++cell) {
        const int n = cell / 8;
        // The order is HP, Punch, Kick, Throw, Defense, Speed, birth month, birth day. Speed wraps
        // at 11 and the month at 12, which keeps both in range for all 16 records: record 15 gets
        // Speed 4, month 4 and day 16. No stat is 0 throughout, and neighbouring records differ,
        // so a value read from the wrong fighter shows up.
        const int values[8] = {100 + n, 30 + n, 40 + n, 50 + n, 60 + n, n % 11, 1 + n % 12, 1 + n};
        table[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(values[cell % 8]);
    }
    return table;
}

// An offset into the bytes of the whole file, its header included, unlike roster::CellIndex, which
// indexes the 128-stat table. FileOffset(2, 3, 7) is the birth day of Kung Fu Fighter 4. Use this
// one on what ReadBytes returns for a ROM and CellIndex on a table.
std::size_t FileOffset(int team, int member, int stat) {
    return roster::RecordOffset(team, member) + static_cast<std::size_t>(stat);
}

// Copies the bytes one for one, with no decoding or line-end conversion, so an exported file can
// be compared exactly with the text that table::ExportTable returns.
std::string Text(const TBytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

// Stands in for the file manager that Open Backup Folder starts.
class TUrlCatcher : public QObject {
    Q_OBJECT

public:
    // Stays empty until Catch runs, so a command that opens nothing leaves no path to match.
    QUrl url;

public slots:
    // Must be a slot with exactly this name: QDesktopServices::setUrlHandler is given the string
    // "Catch" and finds the method through the meta-object, so a rename compiles but is no longer
    // called.
    void Catch(const QUrl& opened) { url = opened; }
};

// Each private slot is one test, run by Qt Test between init and cleanup, except for the slots
// ending in _data, which supply the rows of the test they are named after. A test queues its
// answers to the coming dialogs, triggers a menu action, then takes the messages shown and
// compares them. The answers come first because a modal dialog holds up trigger() until it closes.
// Messages a test leaves untaken make cleanup fail.
class MenuCommandsTest : public QObject, testing_support::TEditorFixture {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dataHome_;
    // One folder for the whole run, unlike dataHome_, which init replaces for each test. Settings
    // written by one test are therefore still there for the next, apart from those that init
    // clears.
    QTemporaryDir configHome_;

    using TEditorFixture::MakeRom;
    // The using declaration above is needed for this overload: a MakeRom declared here would
    // otherwise hide the fixture's versions, the one it calls included. It returns the path of the
    // new ROM.
    QString MakeRom(const char* name) { return MakeRom(name, GameTable()); }
    // Loads through the menu command and its file dialog, as a user would. If the window holds
    // unsaved edits, or the ROM raises a question, the caller must queue those answers before
    // calling this, and take the messages afterwards.
    void Load(const QString& path) {
        answerer_->QueueOpenAnswer(path);
        Action("LoadRomAction")->trigger();
        Reactivate();
    }
    // An index set in code does not raise the combo box's activated signal, which Qt keeps for a
    // user's choice, so ShowTeam is called here to bring the fields to the new team. Field numbers
    // used after this refer to that team.
    void PickTeam(int team) { form_->TeamSelect->setCurrentIndex(team); form_->ShowTeam(); }
    // The form's commands; the recent ROMs' entries have a test of their own.
    QList<QAction*> EnabledActions() const {
        QList<QAction*> enabled;
        for (QAction* action : form_->findChildren<QAction*>()) {
            // Separators and the entries that open submenus are QActions as well and are enabled
            // most of the time, so counting them would blur the comparison. The result comes in
            // the order of the object tree, which is why callers sort it before comparing.
            if (action->isEnabled() && !action->isSeparator() && action->menu() == nullptr &&
                action->parent() != RecentMenu()) {
                enabled << action;
            }
        }
        return enabled;
    }
    // A separator has no text, so it appears as an empty string. The lists expected from this
    // contain one QString() between the ROMs and Clear List for that reason.
    QStringList RecentTexts() const {
        QStringList texts;
        for (QAction* action : RecentMenu()->actions()) texts << action->text();
        return texts;
    }
    // Saves the table under the given name in the test's folder and returns the file's contents.
    // The queued "open" answer serves save dialogs too. The suffix of the name selects the format:
    // the tests pass t.csv and t.json and expect CSV and JSON.
    std::string Export(const char* name) {
        answerer_->QueueOpenAnswer(PathOf(name));
        Action("ExportTableAction")->trigger();
        return Text(ReadBytes(dir_->File(name)));
    }

    // A patch made by zembrit patch from rom to rom with cell set to value.
    QString MakePatch(const char* name, const QString& rom, int cell, int value) {
        // Starts from the default table, so rom must have been made with that table too. Only then
        // does the patch hold the one changed stat and nothing else.
        TBytes table = GameTable();
        table[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(value);
        // The same file is overwritten on each call, which is harmless because the patch is
        // written before the call returns. It does stay in the test's folder and counts among the
        // files there.
        const QString edited = MakeRom("edited.nes", table);
        std::ostringstream out;
        // The format follows the suffix: a name ending in "ips" gives IPS, any other name BPS.
        // Both report streams go to out, which is dropped, so a failure shows up later as a patch
        // that cannot be read.
        cli::RunPatch(rom.toStdString(), edited.toStdString(),
                      QString::fromLatin1(name).endsWith(QStringLiteral("ips")) ? patch::TPatchFormat::Ips
                                                                                 : patch::TPatchFormat::Bps,
                      dir_->File(name), true, out, out);
        return PathOf(name);
    }
    // Lets one answer name several files: a file dialog reads "a" "b", each in quotes and parted
    // by a space, as a choice of two. Without the quotes, the paths would be taken as one name.
    static QString Quoted(const QString& path) { return u'"' + path + u'"'; }

private slots:
    // Runs once, before the first init, so that no window is built and no setting read or cleared
    // while QSettings still points at the user's own configuration.
    void initTestCase() { UseOwnSettings(configHome_.path()); }
    void init() {
        // Backups go to this test's own folder, the user's data folder as
        // each system names it.
        dataHome_ = std::make_unique<QTemporaryDir>();
        // Set before the window is opened, so that the window finds this folder from its start.
        // The test that blocks the data folder builds a new window after its change for the same
        // reason.
        UseOwnDataFolder(dataHome_->path());
        // The settings outlive each test, so what earlier tests left in the recent list and the
        // last folders is dropped before the window is built. Without this, expected lists and
        // proposed folders would depend on the order in which the tests run.
        ui::TRecentRoms().Clear();
        QSettings().remove(QStringLiteral("LastFolders"));
        OpenWindow();
    }
    void cleanup() {
        // A test has to take each message it causes. One left over here means the window said
        // something the test did not expect, and the test fails even if its own checks passed.
        QCOMPARE(answerer_->TakeMessages(), QStringList());
        // Many tests end with unsaved edits, and closing the window then asks about them. Queueing
        // Discard lets it close without writing to the ROM.
        answerer_->QueueQuestionAnswer(QMessageBox::Discard);
        CloseWindow();
    }

    // Compares whole sets, so a command that is enabled too early fails just as one that is
    // missing does. A new menu action must be added to the lists here for each state in which it
    // can run.
    void actionsAreEnabledExactlyWhenTheyCanWork() {
        using TActions = QList<QAction*>;
        // Sorts by pointer. The resulting order means nothing, but it is the same for both sides,
        // since both hold pointers to the same actions of one window.
        const auto sorted = [](TActions actions) {
            std::sort(actions.begin(), actions.end());
            return actions;
        };
        QCOMPARE(sorted(EnabledActions()), sorted(TActions{Action("LoadRomAction"), Action("OpenBackupFolderAction"),
                                                           Action("ExitAction"), Action("AboutAction"),
                                                           Action("PreferencesAction")}));
        Load(MakeRom("rom.nes"));
        // Undo, Redo and Save All Teams are left out because nothing has been edited yet. Save for
        // the shown team and both paste commands are in: they are enabled as soon as a ROM is
        // loaded, whether or not there is anything to save or paste.
        const TActions loaded{Action("LoadRomAction"),      Action("SaveCurrentAction"),  Action("ImportTableAction"),
                              Action("ExportTableAction"),  Action("CreatePatchAction"),  Action("OpenBackupFolderAction"),
                              Action("ExitAction"),         Action("AboutAction"),        Action("CopyFighterAction"),
                              Action("CopyTeamAction"),     Action("PasteFighterAction"), Action("PasteTeamAction"),
                              Action("RevertFighterAction"), Action("RevertTeamAction"), Action("CompareWithOriginalAction"),
                              Action("AdjustStatsAction"),  Action("ApplyPatchesAction"), Action("SaveAsAction"),
                              Action("PlayInEmulatorAction"), Action("PreferencesAction"), Action("RosterOverviewAction")};
        QCOMPARE(sorted(EnabledActions()), sorted(loaded));
        TypeInto(1, "77");
        QVERIFY(Action("SaveAllTeamsAction")->isEnabled());  // something to save now
        Action("SaveAllTeamsAction")->trigger();
        // After Save All Teams the set is the loaded one plus Undo. Save All Teams itself is
        // disabled again, since no team differs from the file any more.
        TActions edited = loaded;
        edited << Action("UndoAction");  // the edit, saved, can still be taken back
        QCOMPARE(sorted(EnabledActions()), sorted(edited));
        // A failed load changes nothing, the actions included.
        answerer_->QueueOpenAnswer(PathOf("missing.nes"));
        Action("LoadRomAction")->trigger();
        const QStringList notFound = answerer_->TakeMessages();
        QCOMPARE(notFound.join("|"), QStringLiteral("missing.nes: File not found."));
        QCOMPARE(sorted(EnabledActions()), sorted(edited));
    }

    // A fighter or a team through the clipboard, as a spreadsheet row or
    // rows: one step, all or nothing.
    void fightersAndTeamsAreCopiedAndPasted() {
        Load(MakeRom("rom.nes"));
        const roster::TStatsTable loaded = form_->Document().Stats();
        // Copies one fighter's eight bytes into a vector, so that they can be compared with
        // another record or with a literal list in a single QCOMPARE.
        const auto recordOf = [](const roster::TStatsTable& stats, int team, int member) {
            const auto record = roster::RecordBytes(stats, team, member);
            return std::vector<std::uint8_t>(record.begin(), record.end());
        };
        const auto record = [&](int team, int member) { return recordOf(loaded, team, member); };
        const auto shownRecord = [&](int team, int member) { return recordOf(form_->Document().Stats(), team, member); };
        TypeInto(10, QString::number(loaded[9]));  // member 2's field has the focus; its value as it was
        // The keys go to the focused field, not to the window, so this also shows that a field
        // lets Ctrl+Shift+C through to the menu command instead of taking it for itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QString line;
        // Builds the expected row for Wrestler 2, record 1: 101, 31, 41, 51, 61, 1, 2, 2, with a
        // tab between values and none at either end.
        for (int stat = 0; stat < 8; ++stat) line += (stat ? "\t" : "") + QString::number(loaded[8 + stat]);
        QCOMPARE(QGuiApplication::clipboard()->text(), line);

        PickTeam(1);
        Field(17)->setFocus(Qt::TabFocusReason);  // member 3
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        // Field 17 is the first field of member 3, as each member has eight fields numbered from
        // 1: (17 - 1) / 8 = 2. The paste goes to the fighter whose field has the focus, here
        // Street Fighter 3, and takes the values of Wrestler 2.
        QCOMPARE(shownRecord(1, 2), record(0, 1));
        QCOMPARE(Field(17)->Text(), QString::number(loaded[8]));
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{1});
        QCOMPARE(Action("UndoAction")->text(), QStringLiteral("&Undo Paste Fighter"));

        // A line of zembrit export's CSV, its header included.
        QGuiApplication::clipboard()->setText("team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\n"
                                              "Judo Fighter,4,9,8,7,6,5,4,3,2\n");
        Action("PasteFighterAction")->trigger();
        // The pasted line names Judo Fighter 4, yet its eight values land on Street Fighter 3, the
        // focused fighter. The team and member columns do not choose the target, and the header
        // line is skipped.
        QCOMPARE(shownRecord(1, 2), (std::vector<std::uint8_t>{9, 8, 7, 6, 5, 4, 3, 2}));

        const roster::TStatsTable before = form_->Document().Stats();
        QGuiApplication::clipboard()->setText("1\t2\t3\t4\t5\t12\t7\t8");
        Action("PasteFighterAction")->trigger();
        // The seven other values of the row are in range, but one Speed of 12 refuses the whole
        // row. The comparison of the complete table after this shows that no part of it was
        // written first.
        QCOMPARE(answerer_->TakeMessages(), QStringList{"Nothing was pasted: Speed must be 0 to 11, not 12."});
        QCOMPARE(form_->Document().Stats(), before);
        Reactivate();

        PickTeam(0);
        Action("CopyTeamAction")->trigger();
        PickTeam(3);
        Action("PasteTeamAction")->trigger();
        // The four rows go in order to the four members of Judo Fighter, and the single Undo below
        // has to take all of them back together.
        for (int member = 0; member < 4; ++member) QCOMPARE(shownRecord(3, member), record(0, member));
        QCOMPARE(Action("UndoAction")->text(), QStringLiteral("&Undo Paste Team"));
        Action("UndoAction")->trigger();
        QCOMPARE(shownRecord(3, 0), record(3, 0));
        // Ctrl+C in a field is still the field's own copy.
        Field(1)->setFocus(Qt::TabFocusReason);
        // Select all first, since a plain copy takes just the selected text. Judo Fighter is still
        // shown after the undo, so field 1 is cell 96, the HP of record 12: 112.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::number(loaded[96]));
    }

    // Back to the file as first opened here, saved edits included: one step.
    void fightersAndTeamsRevertToTheFileAsOpened() {
        const QString path = MakeRom("rom.nes");
        Load(path);
        const roster::TStatsTable opened = form_->Document().Stats();
        // Field k shows cell k - 1 of the shown team, so these edits reach cells 8 and 24 of the
        // table, the HP of members 2 and 4. Both are saved below, so the file and the values as
        // first opened then differ.
        TypeInto(9, "5");   // member 2
        TypeInto(25, "6");  // member 4
        Action("SaveCurrentAction")->trigger();
        QVERIFY(form_->Document().UnsavedTeams().empty());
        Field(9)->setFocus(Qt::TabFocusReason);
        // Acts on the fighter whose field has the focus, which is why the focus is set just
        // before.
        Action("RevertFighterAction")->trigger();
        QCOMPARE(form_->Document().Stats()[8], opened[8]);
        QCOMPARE(form_->Document().Stats()[24], 6);  // another fighter keeps its edit
        QCOMPARE(Field(9)->Text(), QString::number(opened[8]));
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{0});  // the file holds the edit
        QCOMPARE(Action("UndoAction")->text(), QStringLiteral("&Undo Revert Fighter"));
        Action("RevertTeamAction")->trigger();
        // The team's revert also takes back member 4, whose edit the fighter's revert had left.
        // After this the table equals the one first opened, and saving it must give back the
        // original file byte for byte.
        QCOMPARE(form_->Document().Stats(), opened);
        Action("SaveCurrentAction")->trigger();
        QCOMPARE(ReadBytes(path.toStdString()), RomWithStats(TypicalRomSize, GameTable()));
    }

    // A hack against the game it was made from: every field that differs is
    // marked with the original's value, the team list marks its teams, the
    // reverts go to the original, and the choice is back with the ROM.
    void comparingWithTheOriginalMarksWhatDiffers() {
        const QString original = MakeRom("original.nes");
        TBytes hacked = GameTable();
        // Record 4 has Punch 30 + 4 = 34 in the default table. On the shown team this cell is
        // field 2, so the note checked below reads "original 34".
        hacked[roster::CellIndex(1, 0, 1)] = 90;   // Street Fighter 1's Punch, 34 in the game
        hacked[roster::CellIndex(2, 3, 0)] = 200;  // Kung Fu Fighter 4's HP
        const QString hack = MakeRom("hack.nes", hacked);
        Load(hack);
        PickTeam(1);
        QCOMPARE(Field(2)->OriginalNote(), QString());  // compared with the file as opened: nothing differs
        answerer_->QueueOpenAnswer(original);
        Action("CompareWithOriginalAction")->trigger();
        QCOMPARE(answerer_->TakeMessages(), QStringList());

        QCOMPARE(Field(2)->OriginalNote(), QStringLiteral("original 34"));
        QVERIFY(Field(2)->accessibleDescription().contains(QStringLiteral("original 34")));
        QCOMPARE(Field(3)->OriginalNote(), QString());
        // The colour is read from the line edit inside the spin box, since that is the part that
        // paints the background behind the number. The expected colour is worked out from the
        // field's own palette, so the check holds under light and dark styles alike.
        const auto base = [](ui::TSpinEdit* field) {
            return field->findChild<QLineEdit*>()->palette().color(QPalette::Base);
        };
        QCOMPARE(base(Field(2)), ui::ChangedBaseColour(Field(2)->palette()));
        QVERIFY(base(Field(3)) != base(Field(2)));
        const auto teamNote = [&](int team) { return form_->TeamSelect->itemData(team, Qt::ToolTipRole).toString(); };
        // A team with no difference has no tooltip, and an absent one compares equal to the empty
        // string here. Wrestler and Judo Fighter are untouched in the hack, so just the two teams
        // in the middle are marked.
        QCOMPARE(QStringList({teamNote(0), teamNote(1), teamNote(2), teamNote(3)}),
                 QStringList({"", "differs from the original", "differs from the original", ""}));
        TypeInto(2, "34");  // back to the game's value by hand
        QCOMPARE(Field(2)->OriginalNote(), QString());
        QCOMPARE(teamNote(1), QString());
        // Field 4 is the Throw of record 4, which is 50 + 4 = 54. The team revert below goes to
        // the chosen original, so it would also bring Punch to 34, although the hack's file still
        // holds 90.
        TypeInto(4, "1");
        QCOMPARE(Field(4)->OriginalNote(), QStringLiteral("original 54"));
        Action("RevertTeamAction")->trigger();
        QCOMPARE(Field(4)->Text(), QStringLiteral("54"));
        QCOMPARE(teamNote(1), QString());

        // Opened again, as after a restart: the comparison is back.
        answerer_->QueueQuestionAnswer(QMessageBox::Discard);  // the hack's unsaved team, now the game's
        Load(MakeRom("other.nes"));
        QCOMPARE(answerer_->TakeMessages().size(), 1);
        // The reverts to Street Fighter were discarded, so the file still has its Punch of 90 and
        // the HP of 200. Loading it anew must find the chosen original by itself, as no dialog
        // answer for an original is queued.
        Load(hack);
        PickTeam(2);
        QCOMPARE(Field(25)->OriginalNote(), QStringLiteral("original 111"));
        Action("RevertTeamAction")->trigger();
        Action("SaveCurrentAction")->trigger();
        TBytes expected = hacked;
        // Only Kung Fu Fighter is reverted and saved this time. Its HP returns to 111 while the
        // Punch of 90 stays, so the expected file is the hack with one cell changed back.
        expected[roster::CellIndex(2, 3, 0)] = 111;
        QCOMPARE(ReadBytes(hack.toStdString()), RomWithStats(TypicalRomSize, expected));
    }

    // Nothing is taken for an original that cannot be one, and the user is told.
    void anOriginalThatCannotBeOneIsRefused_data() {
        // Each row gives the file chosen as the original and the one message it must cause. The
        // sizes in the first row are 262160 and 262160 + 8192 = 270352, so they have to change if
        // the ROM sizes used in the test do.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("another size") << "big.nes"
                                      << "big.nes cannot be the original of hack.nes: it is 270352 bytes long, and "
                                         "hack.nes is 262160 bytes long.";
        QTest::newRow("without its header") << "copy.nes"
                                            << "copy.nes is this game's ROM without its 16-byte iNES header, so its "
                                               "records lie 16 bytes earlier than in an iNES file. Only iNES files "
                                               "are opened, so that no byte is read or written at the wrong place; "
                                               "add the header to edit it.";
        QTest::newRow("another game's, not opened anyway")
            << "zero.nes" << "zero.nes does not look like a ROM of this game: all 128 stats are 0. Open it anyway?";
        QTest::newRow("missing") << "missing.nes" << "missing.nes: File not found.";
    }
    void anOriginalThatCannotBeOneIsRefused() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // All candidates are made for each row, and the row's name selects one. The file for
        // "missing" is deliberately never created.
        MakeRom("big.nes", GameTable(), TypicalRomSize + 8192);
        const TBytes image = RomWithStats(TypicalRomSize, GameTable());
        WriteBytes(dir_->File("copy.nes"), TBytes(image.begin() + roster::InesHeaderSize, image.end()));
        MakeRom("zero.nes", TBytes(128, 0));
        TBytes hacked = GameTable();
        hacked[1] = 90;
        Load(MakeRom("hack.nes", hacked));
        answerer_->QueueOpenAnswer(PathOf(qPrintable(name)));
        // Matters for zero.nes, the row whose message is a question. Cancel there must leave the
        // comparison as it was, just as an outright refusal does.
        answerer_->QueueQuestionAnswer(QMessageBox::Cancel);
        Action("CompareWithOriginalAction")->trigger();
        QCOMPARE(answerer_->TakeMessages(), QStringList{message});
        // With no original accepted, the document compares with the file as it was opened, so both
        // tables are equal. Field 2 holds 90, so a candidate wrongly accepted would give it a
        // note.
        QCOMPARE(form_->Document().Original(), form_->Document().Stats());
        QCOMPARE(Field(2)->OriginalNote(), QString());
        Reactivate();
    }

    // The file remembered as the original, replaced since by other bytes of
    // the same size, is no original: the user is told once, and the ROM is
    // compared with itself as opened, so no revert writes the stranger's bytes.
    void aRememberedOriginalReplacedSinceIsSaidOnceAndLeftAlone() {
        const QString original = MakeRom("original.nes");
        TBytes hacked = GameTable();
        hacked[roster::CellIndex(0, 0, 1)] = 90;
        const QString hack = MakeRom("hack.nes", hacked);
        Load(hack);
        answerer_->QueueOpenAnswer(original);
        Action("CompareWithOriginalAction")->trigger();
        QCOMPARE(Field(2)->OriginalNote(), QStringLiteral("original %1").arg(GameTable()[1]));

        // Keeps the length of the file it replaces, so its size alone does not give it away. The
        // bytes come from a fixed formula and are the same on each run.
        TBytes noise(ReadBytes(original.toStdString()).size());
        for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 2654435761u >> 11);
        WriteBytes(original.toStdString(), noise);
        // Loading another ROM in between makes the next load of the hack read everything afresh,
        // the remembered original included.
        Load(MakeRom("other.nes"));
        Load(hack);
        QCOMPARE(answerer_->TakeMessages(),
                 QStringList{QDir::toNativeSeparators(original) +
                             ", the original chosen for hack.nes, has changed or cannot be read since it was chosen, "
                             "so hack.nes is compared with the file as it was opened. Choose the original again "
                             "with Compare With Original."});
        QCOMPARE(form_->Document().Original(), form_->Document().Stats());
        QCOMPARE(Field(2)->OriginalNote(), QString());
        // With the comparison back on the file as opened, a revert has nothing to change. Had the
        // replaced file been used, its bytes would now stand in the team and the team would count
        // as unsaved.
        Action("RevertTeamAction")->trigger();
        QVERIFY(form_->Document().UnsavedTeams().empty());
        Load(hack);  // said once
        QCOMPARE(answerer_->TakeMessages(), QStringList());
    }

    // A recent ROM that is now a folder is named, and leaves the list only
    // when the user says so.
    void aRecentRomThatCannotBeOpenedIsNamedAndMayLeaveTheList() {
        const QString path = MakeRom("rom.nes");
        Load(path);
        Load(MakeRom("other.nes"));
        QVERIFY(QFile::remove(path));
        // A folder in the file's place means that the path still exists but cannot be read as a
        // ROM. That is a different case from a file that is gone, which is taken off the list
        // without a question.
        QVERIFY(QDir().mkpath(path));
        const QString question = QDir::toNativeSeparators(path) +
                                 " could not be opened: rom.nes: File access denied. Take it off the list of recent ROMs?";
        answerer_->QueueQuestionAnswer(QMessageBox::No);
        // The list is newest first, so other.nes is entry 0 and rom.nes entry 1. After No it must
        // still be at the same place, which lets the second attempt use the same index.
        RecentMenu()->actions().at(1)->trigger();
        QCOMPARE(answerer_->TakeMessages(), QStringList{question});
        QCOMPARE(RecentTexts().value(1), QStringLiteral("&2 rom.nes"));
        answerer_->QueueQuestionAnswer(QMessageBox::Yes);
        RecentMenu()->actions().at(1)->trigger();
        QCOMPARE(answerer_->TakeMessages(), QStringList{question});
        QCOMPARE(RecentTexts(), QStringList({"&1 other.nes", QString(), "&Clear List"}));
        // Neither failed attempt may disturb the window: the ROM that was open before stays open.
        QCOMPARE(form_->Document().Path(), PathOf("other.nes").toStdString());
    }

    // Where no copy can be made (here the data folder is a file), a save
    // asks first; No, the default, writes nothing.
    void aSaveWhoseBackupCannotBeMadeAsksFirst() {
        const QString blocked = dataHome_->path() + QStringLiteral("/blocked");
        // A one-byte file at this path makes it impossible to create any folder below it, on each
        // platform and even for a user with full rights, which changed permissions would not
        // guarantee.
        WriteBytes(blocked.toStdString(), {1});
        // One variable serves the systems that follow the XDG folders and the other Windows.
        // Setting both spares a platform switch. The next test's init points the data folder
        // elsewhere again.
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
        // Only the start and the end of the message are compared. The middle names the backup's
        // path and the system's reason, which differ between machines.
        QVERIFY2(messages.front().startsWith(QStringLiteral("rom.nes has not been saved yet: its backup could not be written to ")),
                 qPrintable(messages.front()));
        QVERIFY2(messages.front().endsWith(QStringLiteral("). Save without a backup?")), qPrintable(messages.front()));
        // No must leave both sides alone: the file keeps its old bytes and the window keeps its
        // unsaved edit, so the user can still save later.
        QCOMPARE(ReadBytes(path.toStdString()), before);
        QVERIFY(form_->isWindowModified());

        answerer_->QueueQuestionAnswer(QMessageBox::Yes);
        Action("SaveCurrentAction")->trigger();
        QCOMPARE(answerer_->TakeMessages().size(), 1);
        QCOMPARE(ReadBytes(path.toStdString())[FileOffset(0, 0, 0)], 77);
        QVERIFY(!form_->isWindowModified());
        TypeInto(1, "78");
        // No answer is queued for this save. The Yes given above covers the rest of the session,
        // so a second question would appear among the messages and fail the next check.
        Action("SaveCurrentAction")->trigger();  // asked once a session
        QCOMPARE(answerer_->TakeMessages(), QStringList());
        QCOMPARE(ReadBytes(path.toStdString())[FileOffset(0, 0, 0)], 78);
    }

    // Revert Field, Fighter and Team for the field the menu opened on, below
    // the field's own text commands and the window's undo and redo.
    void aFieldsContextMenuRevertsFieldFighterAndTeam() {
        Load(MakeRom("rom.nes"));
        const roster::TStatsTable opened = form_->Document().Stats();
        // These are the HP, Punch and Kick of member 2 and the HP of member 4, all set to 3. The
        // last one is the newest step, which is why the menu's Undo names Wrestler 4 below. The
        // spread lets each revert show what it must leave alone.
        for (const int k : {9, 10, 11, 25}) TypeInto(k, "3");
        const auto chooseInMenu = [&](int k, const QString& text) {
            QStringList texts;
            // The context menu runs its own event loop, so sendEvent below does not return while
            // the menu is open. The timer is set first and fires inside that loop. By the time
            // sendEvent returns, the lambda has run and texts is filled, so capturing locals by
            // reference is enough.
            QTimer::singleShot(0, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu != nullptr);
                // The texts are collected in a pass of their own before anything is triggered,
                // because a command such as a revert changes the wording of Undo.
                for (QAction* action : menu->actions()) texts << action->text();
                for (QAction* action : menu->actions()) {
                    if (action->text() == text) action->trigger();
                }
                // Triggering an action from code does not close the popup. Without this call, the
                // menu's loop would go on and the test would hang.
                menu->close();
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), Field(k)->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(Field(k), &event);
            return texts;
        };
        Field(1)->setFocus(Qt::TabFocusReason);  // the menu's field counts, not the focused one
        const QStringList texts = chooseInMenu(10, QStringLiteral("Revert F&ield"));
        QCOMPARE(texts.first(), QStringLiteral("&Undo HP of Wrestler 4"));
        // The text box's own Undo and Redo (which keep no history) are gone,
        // whichever way this Qt marks them.
        const auto count = [&](const QString& start) {
            // Counts by the start of the text, as Undo and Redo go on with the name of the step
            // or, in some Qt versions, with the shortcut. A result of 1 shows that the window's
            // command is there and the text box's own is not.
            return std::ranges::count_if(texts, [&](const QString& t) { return t.startsWith(start); });
        };
        QCOMPARE(count(QStringLiteral("&Undo")), 1);
        QCOMPARE(count(QStringLiteral("&Redo")), 1);
        QVERIFY(texts.contains(QStringLiteral("&Copy")) || texts.contains(QStringLiteral("&Copy	Ctrl+C")));
        QCOMPARE(texts.mid(texts.size() - 3), QStringList({"Revert F&ield", "Revert &Fighter", "Revert Te&am"}));
        // Field 10 is cell 9, so this one value is back while its neighbour, cell 8, keeps its 3.
        // The two following menus widen the reach to the fighter and then to the team.
        QCOMPARE(form_->Document().Stats()[9], opened[9]);
        QCOMPARE(form_->Document().Stats()[8], 3);
        QCOMPARE(Action("UndoAction")->text(), QStringLiteral("&Undo Revert Field"));
        chooseInMenu(11, QStringLiteral("Revert &Fighter"));
        QCOMPARE(form_->Document().Stats()[8], opened[8]);
        QCOMPARE(form_->Document().Stats()[24], 3);
        // The menu opens on member 1, who was never edited. That the edit of member 4 disappears
        // shows that the whole team is reverted, not just the fighter under the pointer.
        chooseInMenu(1, QStringLiteral("Revert Te&am"));
        QCOMPARE(form_->Document().Stats(), opened);
    }

    // Many values at once, previewed before the user confirms; one step.
    void adjustStatsChangesManyValuesInOneStep() {
        Load(MakeRom("rom.nes"));
        const roster::TStatsTable opened = form_->Document().Stats();
        QString preview;
        // The lambda runs while the dialog is open, within trigger() below. The preview must be
        // read after all four settings and before accept(), as it follows the settings and is out
        // of reach once the command has finished.
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            // Entry 0 is not a single stat, so the columns start at 1: HP is entry 1, as used
            // further down, and Speed, stat 5, is entry 6.
            dialog->findChild<QComboBox*>(QStringLiteral("StatSelect"))->setCurrentIndex(6);  // Speed
            dialog->findChild<QRadioButton*>(QStringLiteral("AllTeamsScope"))->setChecked(true);
            dialog->findChild<QComboBox*>(QStringLiteral("OperationSelect"))->setCurrentIndex(1);  // Add
            dialog->findChild<QSpinBox*>(QStringLiteral("AmountEdit"))->setValue(2);
            preview = dialog->findChild<QLabel*>(QStringLiteral("PreviewLabel"))->text();
            dialog->accept();
        });
        Action("AdjustStatsAction")->trigger();
        // Speeds are 0..10 and 0..4; the 10 is held at 11.
        QCOMPARE(preview, QStringLiteral("Values that change: 16. Held at a column's limit: 1."));
        for (int record = 0; record < 16; ++record) {
            const int speed = record * 8 + 5;
            // Record 10 has Speed 10, and 10 + 2 = 12 is held at 11. It still changes, so it
            // counts among the 16 changed values as well as being the one held. The other records
            // simply gain 2.
            QCOMPARE(form_->Document().Stats()[speed], std::min(opened[speed] + 2, 11));
        }
        QCOMPARE(form_->Document().UnsavedTeams(), (std::vector<int>{0, 1, 2, 3}));
        QCOMPARE(Action("UndoAction")->text(), QStringLiteral("&Undo Adjust Stats"));
        Action("UndoAction")->trigger();
        QCOMPARE(form_->Document().Stats(), opened);

        // HP of one fighter × 90 %, then a cancelled dialog changes nothing.
        Reactivate();
        // Sets the fighter that FighterScope refers to: field 9 belongs to Wrestler 2, whose HP is
        // 101.
        Field(9)->setFocus(Qt::TabFocusReason);
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            dialog->findChild<QComboBox*>(QStringLiteral("StatSelect"))->setCurrentIndex(1);
            dialog->findChild<QRadioButton*>(QStringLiteral("FighterScope"))->setChecked(true);
            dialog->findChild<QComboBox*>(QStringLiteral("OperationSelect"))->setCurrentIndex(2);
            dialog->findChild<QSpinBox*>(QStringLiteral("AmountEdit"))->setValue(90);
            dialog->accept();
        });
        Action("AdjustStatsAction")->trigger();
        // The result is rounded to the nearest whole number, not cut off, which would give 90.
        QCOMPARE(form_->Document().Stats()[8], 91);  // 101 × 90 % = 90.9
        QCOMPARE(Field(9)->Text(), QStringLiteral("91"));
        const roster::TStatsTable adjusted = form_->Document().Stats();
        answerer_->QueueDialogAnswer([](QDialog* dialog) { dialog->reject(); });
        Action("AdjustStatsAction")->trigger();
        QCOMPARE(form_->Document().Stats(), adjusted);
    }

    // Newest first, eight at most, kept for the next start; a ROM that is
    // gone is taken off when chosen.
    void recentRomsAreListedNewestFirstAndKept() {
        // An empty list still has its separator and Clear List. The menu is disabled as a whole
        // instead of hiding them.
        QCOMPARE(RecentTexts(), QStringList({QString(), QStringLiteral("&Clear List")}));
        QVERIFY(!RecentMenu()->isEnabled());
        // Nine ROMs for eight places: rom1.nes, the oldest, drops out. The entries then run from
        // rom9 down to rom2.
        for (int n = 1; n <= 9; ++n) {
            Load(MakeRom(qPrintable(QStringLiteral("rom%1.nes").arg(n))));
        }
        Load(PathOf("rom5.nes"));  // again: to the front, once
        // Loading rom5.nes again moves its entry from the middle to the front without adding a
        // second one, so the number of ROMs stays at eight and none is pushed out.
        QCOMPARE(RecentTexts(), QStringList({"&1 rom5.nes", "&2 rom9.nes", "&3 rom8.nes", "&4 rom7.nes", "&5 rom6.nes",
                                             "&6 rom4.nes", "&7 rom3.nes", "&8 rom2.nes", QString(), "&Clear List"}));
        // The entry shows just the file name, so the status tip carries the full path. That is how
        // two ROMs of the same name in different folders can be told apart.
        QCOMPARE(RecentMenu()->actions().at(1)->statusTip(), QDir::toNativeSeparators(PathOf("rom9.nes")));

        // A new window, as after a restart, has the same list.
        form_ = std::make_unique<TMainForm>(portraits_);
        form_->show();
        Reactivate();
        QCOMPARE(RecentTexts().value(1), QStringLiteral("&2 rom9.nes"));
        // Choosing an entry opens it and moves it to the front. The order is now rom9, rom5, rom8,
        // rom7, and so on, which makes rom8.nes the entry at index 2 for the step below.
        RecentMenu()->actions().at(1)->trigger();
        QCOMPARE(form_->Document().Path(), PathOf("rom9.nes").toStdString());
        QCOMPARE(RecentTexts().value(0), QStringLiteral("&1 rom9.nes"));

        QVERIFY(QFile::remove(PathOf("rom8.nes")));
        RecentMenu()->actions().at(2)->trigger();
        QCOMPARE(answerer_->TakeMessages(),
                 QStringList{QDir::toNativeSeparators(PathOf("rom8.nes")) +
                             " no longer exists; it is taken off the list of recent ROMs."});
        // The entries behind the removed one move up and are renumbered: rom7.nes takes the third
        // place and its shortcut digit.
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
        // Read before any edit. Two saves follow, and the single backup must hold these bytes, not
        // those with the HP of 77 that the second save replaces.
        const TBytes before = ReadBytes(path.toStdString());
        Load(path);
        TypeInto(1, "77");
        Action("SaveCurrentAction")->trigger();
        TypeInto(1, "78");
        Action("SaveCurrentAction")->trigger();
        // The name of the application's data folder differs between systems, so the test looks for
        // which of the two exists.
        const QString folder = dataHome_->path() + (QDir(dataHome_->path()).exists("zembrit-editor")
                                                        ? QStringLiteral("/zembrit-editor/backups")
                                                        : QStringLiteral("/Zembrit Editor/backups"));
        const QStringList backups = QDir(folder).entryList(QDir::Files);
        // Exactly one file after two saves: the second save neither adds a backup nor overwrites
        // the first.
        QCOMPARE(backups.size(), 1);
        QVERIFY(backups.front().startsWith(QStringLiteral("rom-")));
        QCOMPARE(ReadBytes((folder + u'/' + backups.front()).toStdString()), before);

        TUrlCatcher catcher;
        // While this handler is set, Qt hands file URLs to the catcher and no file manager starts.
        // It must be unset before the catcher goes out of scope, since the registration is global
        // and would outlive the object.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Catch");
        Action("OpenBackupFolderAction")->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // Compares canonical paths, because a temporary folder may be reached through a symbolic
        // link, and the same folder would then have two spellings.
        QCOMPARE(QDir(catcher.url.toLocalFile()).canonicalPath(), QDir(folder).canonicalPath());
    }

    // Ctrl+Z and Ctrl+Y walk the edits, whichever field has the focus; each
    // shows the team it changes, and the unsaved mark follows the values.
    void undoAndRedoTakeEditsBackAndForth() {
        const QString path = MakeRom("rom.nes");
        Load(path);
        const roster::TStatsTable loaded = form_->Document().Stats();
        // Sends the keys to whatever has the focus at that moment, which changes as undo and redo
        // switch the shown team. A widget remembered from before would not follow.
        const auto press = [](QKeyCombination key) {
            QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        };
        TypeInto(1, "77");  // two keystrokes, one step
        QCOMPARE(Action("UndoAction")->text(), QStringLiteral("&Undo HP of Wrestler 1"));
        QVERIFY(!Action("RedoAction")->isEnabled());
        PickTeam(2);
        TypeInto(3, "5");
        QCOMPARE(Action("UndoAction")->text(), QStringLiteral("&Undo Kick of Kung Fu Fighter 1"));
        PickTeam(0);
        // The focus is on a field that was never edited, in a team other than the one edited last.
        // An undo that worked on the focused field, as a text box's own does, would change the
        // wrong thing or nothing.
        Field(2)->setFocus(Qt::TabFocusReason);

        press(Qt::ControlModifier | Qt::Key_Z);
        QCOMPARE(form_->TeamSelect->currentIndex(), 2);  // the team it changed is shown
        // Field 3 of team 2 is cell 2 * 32 + 2 = 66, the Kick of record 8, which goes from 5 back
        // to 48. Team 2 then matches the file again and leaves the unsaved list, while Wrestler's
        // edit keeps team 0 on it.
        QCOMPARE(Field(3)->Text(), QString::number(loaded[66]));
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{0});
        QCOMPARE(Action("RedoAction")->text(), QStringLiteral("&Redo Kick of Kung Fu Fighter 1"));
        press(Qt::ControlModifier | Qt::Key_Z);
        QCOMPARE(form_->TeamSelect->currentIndex(), 0);
        QCOMPARE(Field(1)->Text(), QString::number(loaded[0]));
        QVERIFY(form_->Document().UnsavedTeams().empty());
        QVERIFY(!form_->isWindowModified());
        QVERIFY(!Action("UndoAction")->isEnabled());
        press(Qt::ControlModifier | Qt::Key_Z);  // nothing left: the field's text stays too
        QCOMPARE(Field(1)->Text(), QString::number(loaded[0]));

        press(Qt::ControlModifier | Qt::Key_Y);
        QCOMPARE(Field(1)->Text(), QStringLiteral("77"));
        // Ctrl+Shift+Z is a second shortcut for Redo, so it has to bring back the next step as
        // Ctrl+Y did, and not undo the one just redone.
        press(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z);
        QCOMPARE(form_->TeamSelect->currentIndex(), 2);
        QCOMPARE(Field(3)->Text(), QStringLiteral("5"));
        QCOMPARE(form_->Document().UnsavedTeams(), (std::vector<int>{0, 2}));

        // Another ROM, another history.
        answerer_->QueueQuestionAnswer(QMessageBox::Discard);
        // The two edits are unsaved again after the redos, so this load asks first. After it, both
        // directions of the history are empty: a step recorded against one ROM must not be applied
        // to another.
        Load(MakeRom("other.nes"));
        QCOMPARE(answerer_->TakeMessages().size(), 1);
        QVERIFY(!Action("UndoAction")->isEnabled());
        QVERIFY(!Action("RedoAction")->isEnabled());
    }

    // Edits two teams that are not neighbours and saves them with the shortcut while just one is
    // shown. The expected offsets are the two edited stats and no others, so a save that rewrote a
    // neighbouring team or any byte outside the records would fail.
    void saveAllTeamsWritesTheChangedTeamsAndNothingElse() {
        const QString path = MakeRom("rom.nes");
        const TBytes before = ReadBytes(path.toStdString());
        Load(path);
        TypeInto(2, "12");
        PickTeam(2);
        // Field 32 is the last stat of member 4, the birth day of record 11, and goes from 12 to
        // 9. Both edits have to differ from the old values, or their offsets would be missing from
        // the comparison.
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

    // Unsaved edits included, in exactly zembrit's form, which reads back.
    void exportWritesTheWindowsValuesAsZembritDoes() {
        const QString path = MakeRom("rom.nes");
        const TBytes rom = ReadBytes(path.toStdString());
        Load(path);
        // Leaves cell 8, the HP of Wrestler 2, at 201 in the window and at 101 in the file. The
        // two values keep apart an export of what is shown and an export of what is saved.
        TypeInto(9, "201");
        roster::TStatsTable expected = form_->Document().Stats();
        QCOMPARE(expected[8], 201);
        for (const auto format : {table::TTableFormat::Csv, table::TTableFormat::Json}) {
            const bool csv = format == table::TTableFormat::Csv;
            const std::string text = Export(csv ? "t.csv" : "t.json");
            QCOMPARE(text, table::ExportTable(expected, format));
            roster::TStatsTable readBack{};
            // readBack starts as all zeros, so it can equal the expected table only if each of the
            // 16 records is present in the exported text and read in full.
            QCOMPARE(table::ApplyRows(table::ParseTable(text, "t", expected), readBack).size(), std::size_t{16});
            QCOMPARE(readBack, expected);
        }
        QCOMPARE(ReadBytes(path.toStdString()), rom);  // nothing saved
        // zembrit's export of the saved ROM is the window's, less the edit.
        std::ostringstream zembrit;
        cli::RunExport(path.toStdString(), table::TTableFormat::Csv, std::nullopt, false, zembrit);
        // The command line export reads the file, where the edit was never saved, so the expected
        // HP goes back to the default table's 101 before the texts are compared.
        expected[8] = GameTable()[8];
        QCOMPARE(zembrit.str(), table::ExportTable(expected, table::TTableFormat::Csv));
    }

    // Chooses the open ROM itself as the output file. Yes to the dialog's question about replacing
    // it is not enough: the export still has to refuse and leave the ROM's bytes alone. The
    // refusal is the last message, since the dialog's own question may come before it.
    void exportNeverReplacesTheRom() {
        const QString path = MakeRom("rom.nes");
        const TBytes rom = ReadBytes(path.toStdString());
        Load(path);
        answerer_->QueueOpenAnswer(path);
        answerer_->QueueQuestionAnswer(QMessageBox::Yes);  // the dialog's "replace it?"
        Action("ExportTableAction")->trigger();
        const QStringList messages = answerer_->TakeMessages();
        QVERIFY2(messages.last().contains(QStringLiteral("give another output file")), qPrintable(messages.join('|')));
        QCOMPARE(ReadBytes(path.toStdString()), rom);
    }

    void importChangesTheWindowOnly() {
        const QString path = MakeRom("rom.nes");
        const TBytes rom = ReadBytes(path.toStdString());
        // The file's own out-of-range byte is taken as it stands.
        TBytes table = GameTable();
        // Cell 77 is the Speed of Kung Fu Fighter 2, whose range ends at 11. The imported row
        // below gives the same 40, which is accepted because the ROM already holds it. A paste of
        // Speed 12 is refused in another test, where the ROM does not hold that value.
        table[64 + 8 + 5] = 40;
        WriteBytes(path.toStdString(), RomWithStats(TypicalRomSize, table));
        Load(path);
        WriteBytes(dir_->File("edit.csv"),
                   {std::begin("team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\n"
                               "kung fu fighter,2,7,8,9,10,11,40,12,31\n"
                               "Judo Fighter,4,115,45,55,65,75,4,4,16\n"),
                    std::end("team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\n"
                             "kung fu fighter,2,7,8,9,10,11,40,12,31\n"
                             "Judo Fighter,4,115,45,55,65,75,4,4,16\n") - 1});
        const TBytes beforeImport = ReadBytes(path.toStdString());
        answerer_->QueueOpenAnswer(PathOf("edit.csv"));
        Action("ImportTableAction")->trigger();
        // The row for Judo Fighter 4 repeats what record 15 already holds, 115, 45, 55, 65, 75, 4,
        // 4, 16, so it is imported but not counted as changed. The team name in lower case is
        // still recognised.
        QCOMPARE(answerer_->TakeMessages(), QStringList{"2 records imported, 1 of them changed."});
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{2});
        QCOMPARE(form_->Document().Stats()[72], 7);
        QCOMPARE(form_->Document().Stats()[77], 40);
        // An import works like typing: the values wait in the window as unsaved edits, and the
        // file is left as it was until the user saves.
        QCOMPARE(ReadBytes(path.toStdString()), beforeImport);
        PickTeam(2);
        QCOMPARE(Field(9)->Text(), QStringLiteral("7"));
        // One step, however many records it changed.
        QCOMPARE(Action("UndoAction")->text(), QStringLiteral("&Undo Import Table"));
        Action("UndoAction")->trigger();
        QVERIFY(form_->Document().UnsavedTeams().empty());
        // Cell 72 is the HP of record 9, so the field shows 109 again after the one undo.
        QCOMPARE(Field(9)->Text(), QString::number(table[72]));
        Q_UNUSED(rom);
    }

    // Checks that an import reads the whole file before it gives up, names each fault with its
    // line, and changes nothing even though many of the rows are valid. The second half checks
    // that a long list is cut short in the message.
    void importFaultsAreAllListedAndChangeNothing() {
        Load(MakeRom("rom.nes"));
        std::string csv = "team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\n";
        for (int member = 1; member <= 4; ++member) {
            for (const char* team : {"Wrestler", "Street Fighter", "Kung Fu Fighter", "Judo Fighter", "Boxer", "Sumo"}) {
                csv += std::string(team) + "," + std::to_string(member) + ",1,2,3,4,5,6,7,8\n";
            }
        }
        csv += "Wrestler,1,1,2,3,4,5,6,7,8\n";  // given twice
        WriteBytes(dir_->File("bad.csv"), TBytes(csv.begin(), csv.end()));
        const roster::TStatsTable before = form_->Document().Stats();
        answerer_->QueueOpenAnswer(PathOf("bad.csv"));
        Action("ImportTableAction")->trigger();
        const QStringList messages = answerer_->TakeMessages();
        QCOMPARE(messages.size(), 1);
        const QStringList lines = messages.front().split('\n');
        QCOMPARE(lines.front(), QStringLiteral("bad.csv: 9 faults:"));
        QCOMPARE(lines.at(1), QStringLiteral("  line 6, column 1: no team is named \"Boxer\""));
        QCOMPARE(lines.last(), QStringLiteral("  line 26: Wrestler member 1 is already given at line 2."));
        QCOMPARE(form_->Document().Stats(), before);
        QVERIFY(form_->Document().UnsavedTeams().empty());

        csv = "team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\n";
        for (int fault = 0; fault < 25; ++fault) csv += "Wrestler,9,1,2,3,4,5,6,7,8\n";
        WriteBytes(dir_->File("many.csv"), TBytes(csv.begin(), csv.end()));
        answerer_->QueueOpenAnswer(PathOf("many.csv"));
        Action("ImportTableAction")->trigger();
        const QStringList many = answerer_->TakeMessages().value(0).split('\n');
        QCOMPARE(many.front(), QStringLiteral("many.csv: 25 faults:"));
        // One heading, the first 20 faults and a closing line that counts the other 5. The heading
        // still gives the full number, 25.
        QCOMPARE(many.size(), 1 + 20 + 1);
        QCOMPARE(many.last(), QStringLiteral("  ... and 5 more."));
    }

    // The suffix of the file name is all that selects the format, both in the window and in the
    // comparison below.
    void patchFromTheWindowEqualsZembritsPatch_data() {
        QTest::addColumn<QString>("patchName");
        QTest::newRow("IPS") << "edit.ips";
        QTest::newRow("BPS") << "edit.bps";
    }
    // Makes the same patch twice, once through the menu and once through cli::RunPatch, and
    // compares the two files byte for byte. The ROM is made with the same table as the original,
    // so the edited HP, 100 to 250, is the one difference.
    void patchFromTheWindowEqualsZembritsPatch() {
        QFETCH(QString, patchName);
        const QString original = MakeRom("original.nes");
        const QString path = MakeRom("rom.nes");
        Load(path);
        TypeInto(1, "250");
        // Unsaved: saved first, since the patch is made from the file.
        answerer_->QueueQuestionAnswer(QMessageBox::Save);
        // The open answers are used in the order queued: first the original to compare with, then
        // the name for the patch. Swapping them would offer the patch's path as a ROM.
        answerer_->QueueOpenAnswer(original);
        answerer_->QueueOpenAnswer(PathOf(qPrintable(patchName)));
        Action("CreatePatchAction")->trigger();
        const QStringList messages = answerer_->TakeMessages();
        QCOMPARE(messages.value(0), QStringLiteral("Save changes to Wrestler before creating a patch?"));
        const TBytes patch = ReadBytes(dir_->File(qPrintable(patchName)));
        QCOMPARE(messages.value(1), QStringLiteral("Patch written to %1 (%2 bytes).")
                                        .arg(QDir::toNativeSeparators(PathOf(qPrintable(patchName))))
                                        .arg(patch.size()));
        // The edit must be in the ROM's file by now. The patch is built from the file, so without
        // the save it would be empty.
        QCOMPARE(ReadBytes(path.toStdString())[FileOffset(0, 0, 0)], 250);
        std::ostringstream out;
        const std::string zembritPatch = dir_->File(patchName.endsWith("ips") ? "z.ips" : "z.bps");
        cli::RunPatch(original.toStdString(), path.toStdString(),
                      patchName.endsWith("ips") ? patch::TPatchFormat::Ips : patch::TPatchFormat::Bps, zembritPatch, false, out,
                      out);
        QCOMPARE(patch, ReadBytes(zembritPatch));
    }

    // Follows two patches, one IPS and one BPS, from the file dialog through the preview to a new
    // ROM that opens in the window. The source ROM must stay as it was, and the result is compared
    // with it.
    void applyPatchesOpensTheResultComparedWithTheRom() {
        const QString rom = MakeRom("rom.nes");
        const QString a = MakePatch("a.ips", rom, roster::CellIndex(0, 1, 1), 40);  // Wrestler 2's Punch
        const QString b = MakePatch("b.bps", rom, roster::CellIndex(3, 3, 0), 200);  // Judo Fighter 4's HP
        Load(rom);
        answerer_->QueueOpenAnswer(Quoted(a) + u' ' + Quoted(b));
        QStringList shown;
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            auto* preview = qobject_cast<ui::TApplyPatchesDialog*>(dialog);
            auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("StatsTable"));
            // The first row of the preview is the change with the lowest position, Wrestler 2's
            // Punch. The cells read are the fighter, the stat and the new value.
            shown << table->item(0, 0)->text() << table->item(0, 1)->text() << table->item(0, 3)->text();
            shown << dialog->findChild<QLabel*>(QStringLiteral("FindingsText"))->text();
            preview->ApplyButton->click();
        });
        // Used after the preview is closed with Apply, for the dialog that asks where to write the
        // result. The name that dialog proposed is checked below.
        answerer_->QueueOpenAnswer(PathOf("result.nes"));
        Action("ApplyPatchesAction")->trigger();
        Reactivate();
        QCOMPARE(shown, QStringList({"Wrestler 2", "Punch", "40", "The result looks like a ROM of this game."}));
        QCOMPARE(QFileInfo(answerer_->LastOpenDialogPrefill()).fileName(), QStringLiteral("rom (patched).nes"));
        TBytes both = GameTable();
        both[roster::CellIndex(0, 1, 1)] = 40;
        both[roster::CellIndex(3, 3, 0)] = 200;
        QCOMPARE(ReadBytes(dir_->File("result.nes")), RomWithStats(TypicalRomSize, both));
        QCOMPARE(ReadBytes(rom.toStdString()), RomWithStats(TypicalRomSize, GameTable()));
        QVERIFY(form_->windowTitle().startsWith(QStringLiteral("result.nes")));
        // Marked against the ROM the patches were applied to, and revertible.
        QCOMPARE(Field(10)->OriginalNote(), QStringLiteral("original %1").arg(GameTable()[roster::CellIndex(0, 1, 1)]));
        Field(10)->setFocus();
        // Reverts to the ROM that was patched, not to the result as it was opened, so the Punch
        // goes from 40 to 31. Judo Fighter 4 is another fighter and keeps the patched HP of 200 in
        // the saved file.
        Action("RevertFighterAction")->trigger();
        Action("SaveCurrentAction")->trigger();
        TBytes reverted = GameTable();
        reverted[roster::CellIndex(3, 3, 0)] = 200;
        QCOMPARE(ReadBytes(dir_->File("result.nes")), RomWithStats(TypicalRomSize, reverted));
    }

    // A BPS made for a longer file, applied with its checksum ignored,
    // fails inside the dialog: the error is shown, the dialog stays, and
    // nothing stale can be applied, however the patches are moved after.
    void aPatchThatFailsInTheDialogLeavesNothingToApply() {
        const QString rom = MakeRom("rom.nes");
        const QString ips = MakePatch("a.ips", rom, roster::CellIndex(0, 1, 1), 40);
        TBytes longer = ReadBytes(rom.toStdString());
        // The BPS is made between two files that are each 4096 bytes longer than the ROM and
        // differ in one bit. It is therefore a valid patch, but for a source of another size, and
        // applying it to this ROM cannot work.
        longer.resize(longer.size() + 4096, 0x11);
        TBytes longerEdited = longer;
        longerEdited[roster::RecordOffset(0, 0)] ^= 0x01;
        const std::optional<TBytes> bps = patch::MakeCheckedPatch(patch::TPatchFormat::Bps, longer, longerEdited);
        QVERIFY(bps.has_value());
        std::vector<patch_stack::TPatchInput> patches{{"long.bps", *bps}, {"a.ips", ReadBytes(ips.toStdString())}};
        // Built directly and never run as a modal dialog, so its controls can be worked step by
        // step and its state looked at in between. Nothing has to be queued for it.
        ui::TApplyPatchesDialog dialog(ReadBytes(rom.toStdString()), QStringLiteral("rom.nes"), patches, form_.get());
        auto* inOrder = dialog.findChild<QCheckBox*>(QStringLiteral("InOrderCheck"));
        auto* ignore = dialog.findChild<QCheckBox*>(QStringLiteral("IgnoreChecksumCheck"));
        auto* down = dialog.findChild<QPushButton*>(QStringLiteral("MoveDownButton"));
        inOrder->setChecked(true);
        QVERIFY(!dialog.ApplyButton->isEnabled());  // made for another file
        // A BPS patch carries a checksum of its source, which kept Apply disabled so far. Ignoring
        // it lets the attempt go ahead, and this time it fails while the patch is applied, which
        // gives the one message.
        ignore->setChecked(true);
        const QStringList messages = answerer_->TakeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY(!dialog.Outcome().result);
        QVERIFY(!dialog.ApplyButton->isEnabled());
        dialog.findChild<QListWidget*>(QStringLiteral("PatchList"))->setCurrentRow(0);
        // Moving long.bps below a.ips makes the dialog compute the result again, with a.ips
        // applied first. The same error must appear once more, and the partial result of the first
        // patch must not become something that can be applied.
        down->click();
        QCOMPARE(answerer_->TakeMessages(), messages);
        QCOMPARE(dialog.Patches().front().name, std::string("a.ips"));
        QVERIFY(!dialog.Outcome().result);
        QVERIFY(!dialog.ApplyButton->isEnabled());
    }

    // A patch that cuts the file to 100 bytes: the result is written, and
    // the message says so and why it is not opened.
    void aResultThatCannotBeOpenedIsSaidToBeWritten() {
        const QString rom = MakeRom("rom.nes");
        TBytes cut = ReadBytes(rom.toStdString());
        cut.resize(100);
        // The patch is made straight from the two byte strings, the second being just the first
        // 100 bytes of the ROM. It is well formed, but what it yields is too short to hold the
        // records.
        testing_support::WriteBytes(dir_->File("cut.ips"), patch::CreateIps(ReadBytes(rom.toStdString()), cut));
        Load(rom);
        answerer_->QueueOpenAnswer(PathOf("cut.ips"));
        answerer_->QueueDialogAnswer([](QDialog* dialog) { qobject_cast<ui::TApplyPatchesDialog*>(dialog)->ApplyButton->click(); });
        answerer_->QueueOpenAnswer(PathOf("cut.nes"));
        Action("ApplyPatchesAction")->trigger();
        Reactivate();
        QCOMPARE(ReadBytes(dir_->File("cut.nes")), cut);
        const QStringList messages = answerer_->TakeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(QStringLiteral("The patched ROM was written to %1, but it cannot be opened here: ")
                                            .arg(QDir::toNativeSeparators(PathOf("cut.nes")))),
                 qPrintable(messages[0]));
        // The window stays on the ROM that was open. The written file is kept, because the user
        // asked for it, and the message tells where it is.
        QVERIFY(form_->windowTitle().startsWith(QStringLiteral("rom.nes")));
    }

    // Two patches set the same stat, Wrestler 2's Punch, to 40 and to 45. Without a chosen order
    // neither may win silently, so Apply must be disabled and the finding must name both patches,
    // the stat and both values.
    void conflictingPatchesCannotBeAppliedTogether() {
        const QString rom = MakeRom("rom.nes");
        const QString a = MakePatch("a.ips", rom, roster::CellIndex(0, 1, 1), 40);
        const QString b = MakePatch("b.bps", rom, roster::CellIndex(0, 1, 1), 45);
        Load(rom);
        answerer_->QueueOpenAnswer(Quoted(a) + u' ' + Quoted(b));
        // Starts as true so that the check below also fails if the preview never opens and the
        // lambda does not run.
        bool applicable = true;
        QString findings;
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            applicable = qobject_cast<ui::TApplyPatchesDialog*>(dialog)->ApplyButton->isEnabled();
            findings = dialog->findChild<QLabel*>(QStringLiteral("FindingsText"))->text();
            dialog->reject();
        });
        Action("ApplyPatchesAction")->trigger();
        Reactivate();
        QVERIFY(!applicable);
        QVERIFY2(findings.startsWith(QStringLiteral("a.ips and b.bps both change Wrestler 2 Punch: 40 and 45.")),
                 qPrintable(findings));
        // A fifth file would mean that a result had been written although the dialog was
        // cancelled.
        QCOMPARE(QDir(QString::fromStdString(dir_->Path().string())).entryList(QDir::Files).size(), 4);  // rom, edited, a, b
        QCOMPARE(form_->Document().Path(), rom.toStdString());
    }

    // Edits two teams and writes both into a new file, after which the window works on that file.
    // The checks cover what has to stay the same across the change: the old ROM's bytes, the
    // values compared with, and the undo history.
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
        // The undo took back the newest edit, 251 to 108, and this writes it to copy.nes.
        // Wrestler's 250 stays in that file, and the first ROM must still be untouched.
        Action("SaveAllTeamsAction")->trigger();
        edited[roster::CellIndex(2, 0, 0)] = GameTable()[roster::CellIndex(2, 0, 0)];
        QCOMPARE(ReadBytes(dir_->File("copy.nes")), RomWithStats(TypicalRomSize, edited));
        QCOMPARE(ReadBytes(rom.toStdString()), RomWithStats(TypicalRomSize, GameTable()));
    }

    // Save As proposes a free name beside the open file, whatever folder a
    // ROM was last opened from, and keeps a copy of a ROM it replaces.
    void saveAsProposesANewNameBesideTheFileAndKeepsWhatItReplaces() {
        QVERIFY(QDir().mkpath(PathOf("B")));
        const QString elsewhere = PathOf("B/rom.nes");
        QVERIFY(QFile::copy(MakeRom("other.nes"), elsewhere));
        // Makes B the last folder for ROMs, with a file there that has the same name as the one
        // opened next. A proposal built from the last folder would then point into B, which the
        // checks below rule out.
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
        // With the first proposal now taken, the next one has to count on to "(copy 2)", so that
        // accepting the proposed name replaces nothing.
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
        // Adds up both possible places for the backups. A folder that does not exist lists no
        // files, so the sum is right on each system without asking which name it uses.
        const QStringList copies = QDir(dataHome_->filePath(QStringLiteral("zembrit-editor/backups"))).entryList(QDir::Files) +
                                   QDir(dataHome_->filePath(QStringLiteral("Zembrit Editor/backups"))).entryList(QDir::Files);
        QCOMPARE(copies.size(), 1);
        // The backup is named after the ROM that was replaced, not after the one being saved, and
        // holds its bytes from before the replacement.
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
        // No file any.nes is made. The path just serves to set B as the folder last used for ROMs.
        ui::RememberFolderOf(QStringLiteral("rom"), PathOf("B/any.nes"));
        const QString rom = MakeRom("rom.nes");
        form_->OpenRomFile(rom);
        Reactivate();
        TypeInto(1, "250");
        // Another program cuts the file: it is no longer the one opened.
        TBytes cut = ReadBytes(rom.toStdString());
        // The file is now 16 bytes shorter than the one that was opened, so Save As has to stop
        // with a message and must not write a copy based on it.
        cut.resize(cut.size() - 16);
        testing_support::WriteBytes(rom.toStdString(), cut);
        answerer_->QueueOpenAnswer(PathOf("copy.nes"));
        Action("SaveAsAction")->trigger();
        Reactivate();
        QCOMPARE(answerer_->TakeMessages().size(), 1);
        QVERIFY(!QFileInfo::exists(PathOf("copy.nes")));
        // The dialog's answer lay in the test's main folder. Since nothing was written there, the
        // remembered folder must still be B.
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
        // Changes an HP the user did not edit, from 112 to 77, while the window still shows 112.
        // The byte at 0x200 is flipped as well, so that it surely differs from before.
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
        // The same Save As once more, now answered with Save. Records come from the window, so
        // Judo Fighter 1's HP is 112 again, but bytes outside the records come from the file as it
        // now is, so the other program's change at 0x200 is kept.
        answerer_->QueueQuestionAnswer(QMessageBox::Save);
        Action("SaveAsAction")->trigger();
        Reactivate();
        QCOMPARE(answerer_->TakeMessages().size(), 1);
        const TBytes written = ReadBytes(dir_->File("copy.nes"));
        QCOMPARE(written[0x200], changed[0x200]);
        QCOMPARE(written[roster::RecordOffset(3, 0)], GameTable()[roster::CellIndex(3, 0, 0)]);
        QCOMPARE(written[roster::RecordOffset(0, 0)], 250);
    }

    // Two ROMs made from the same table have the same bytes, so there is nothing to put into the
    // patch. It is still written, since the user asked for it, and the message adds the warning.
    // The IPS consists of its 5-byte header and its 3-byte end mark, 8 bytes together.
    void patchOfAnIdenticalOriginalIsWrittenWithAWarning() {
        const QString path = MakeRom("rom.nes");
        const QString copy = MakeRom("copy.nes");
        Load(path);
        answerer_->QueueOpenAnswer(copy);
        answerer_->QueueOpenAnswer(PathOf("none.ips"));
        Action("CreatePatchAction")->trigger();
        // As zembrit patch does: the patch, which changes nothing, and a warning.
        QCOMPARE(answerer_->TakeMessages(),
                 QStringList{QStringLiteral("Patch written to %1 (8 bytes). copy.nes is identical to rom.nes, so the "
                                            "patch changes nothing.")
                                 .arg(QDir::toNativeSeparators(PathOf("none.ips")))});
        QCOMPARE(ReadBytes(dir_->File("none.ips")), TBytes({'P', 'A', 'T', 'C', 'H', 'E', 'O', 'F'}));

        // Unsaved edits kept unsaved when the user declines to save them.
        TypeInto(1, "5");
        // Cancel ends the command at the question. No file names are queued, because no file
        // dialog may follow, and the edit has to remain unsaved.
        answerer_->QueueQuestionAnswer(QMessageBox::Cancel);
        Action("CreatePatchAction")->trigger();
        QCOMPARE(answerer_->TakeMessages(), QStringList{"Save changes to Wrestler before creating a patch?"});
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{0});
    }

    void romCheckAsksBeforeShowingAnotherGamesRom_data() {
        QTest::addColumn<QByteArray>("stats");
        QTest::addColumn<QString>("question");
        // A fixed seed, with a generator whose sequence the C++ standard defines, gives the same
        // 128 bytes on each run and platform, so a failure can be repeated.
        std::mt19937 generator(7);
        QByteArray random(128, 0);
        for (char& byte : random) byte = static_cast<char>(generator());
        roster::TStatsTable randomStats;
        std::copy(random.begin(), random.end(), randomStats.begin());
        // All records hold the same bytes here, so a column fails for all 16 fighters or for none:
        // 80 faults are five columns of the eight.
        QTest::newRow("0xFF-filled") << QByteArray(128, '\xFF')
                                     << "ff.nes does not look like a ROM of this game: 80 of 128 stats lie outside "
                                        "their columns' ranges. Open it anyway?";
        QTest::newRow("zero-filled") << QByteArray(128, '\0')
                                     << "ff.nes does not look like a ROM of this game: all 128 stats are 0. Open it anyway?";
        // The count for random bytes is not written out but computed with
        // roster::StatsOutsideRanges from the same bytes, so this row checks the question and its
        // wording, not the counting.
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
        // Leaves an unsaved edit, so that the load below raises two questions in turn: what to do
        // with the edit, then whether to open the doubtful ROM. The answers are queued in that
        // order.
        TypeInto(1, "33");
        const QString other = MakeRom("ff.nes", TBytes(stats.begin(), stats.end()));
        const TBytes otherBytes = ReadBytes(other.toStdString());
        answerer_->QueueQuestionAnswer(QMessageBox::Discard);  // the unsaved edit
        answerer_->QueueQuestionAnswer(QMessageBox::Cancel);
        Load(other);
        QCOMPARE(answerer_->TakeMessages().value(1), question);
        // Cancel: the window as before, its title and unsaved edit included.
        QCOMPARE(form_->windowTitle(), QStringLiteral("rom.nes[*] \u2014 Zembrit Editor"));
        // The user answered Discard to the first question and Cancel to the second. The edit may
        // be dropped only once the new ROM is really opened, so it must still be here.
        QCOMPARE(Field(1)->Text(), QStringLiteral("33"));

        answerer_->QueueQuestionAnswer(QMessageBox::Discard);
        answerer_->QueueQuestionAnswer(QMessageBox::Open);
        Load(other);
        QCOMPARE(answerer_->TakeMessages().size(), 2);
        QCOMPARE(form_->windowTitle(), QStringLiteral("ff.nes[*] \u2014 Zembrit Editor"));
        // The cast is needed because QByteArray holds char, which may be signed: the byte 0xFF
        // would otherwise compare as -1 and not as 255.
        QCOMPARE(form_->Document().Stats()[1], static_cast<std::uint8_t>(stats[1]));
        QCOMPARE(ReadBytes(other.toStdString()), otherBytes);
    }

    // Its records lie 16 bytes earlier: shown or saved at the iNES places,
    // member 1 would be member 2 and a save would land inside other records.
    void aCopyWithoutItsHeaderIsRefusedNeverAskedAbout() {
        const QString good = MakeRom("rom.nes");
        Load(good);
        const TBytes image = ReadBytes(good.toStdString());
        // Drops the first 16 bytes and keeps the rest, so the records themselves are intact and
        // merely lie earlier in the file.
        const TBytes headerless(image.begin() + roster::InesHeaderSize, image.end());
        WriteBytes(dir_->File("copy.nes"), headerless);
        answerer_->QueueQuestionAnswer(QMessageBox::Open);  // were it asked, it would be opened
        Load(PathOf("copy.nes"));
        QCOMPARE(answerer_->TakeMessages(),
                 QStringList{"copy.nes is this game's ROM without its 16-byte iNES header, so its records lie 16 bytes "
                             "earlier than in an iNES file. Only iNES files are opened, so that no byte is read or "
                             "written at the wrong place; add the header to edit it."});
        // The refusal leaves the window on the ROM that was open, and the file without a header
        // keeps its bytes.
        QCOMPARE(form_->Document().Path(), good.toStdString());
        QCOMPARE(ReadBytes(dir_->File("copy.nes")), headerless);
    }

    // Nothing is known of how the game stores birthdays: any bytes there pass.
    void rostersWithBirthdaysOfAnyFormOpenUnasked_data() {
        // The number selects a pair from forms in the test. In each case the other six stats stay
        // in range, so a question could only come from the birthdays.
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
            // For record 11 the month is 12. The first form writes it as 1 * 16 + 2 = 18, the
            // second as 11, and the third gives 255 - 11 * 13 = 112. The last form runs well past
            // any calendar month, yet stays within a byte for all 16 records.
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
        // The second ROM lies in another folder and has another name, so the checks can tell which
        // part of a proposal comes from the last folder and which from the ROM now open.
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
        // No patch has been saved yet, so there is no last folder for patches and the proposal
        // lies beside the open ROM. Choosing first.nes as the original does not alter that.
        QCOMPARE(answerer_->LastOpenDialogPrefill(), PathOf("second/other.ips"));
        QCOMPARE(answerer_->TakeMessages(), QStringList());
    }

    // Each kind of file has its own last folder, kept for the next start.
    void dialogsStartInTheFolderLastUsedForTheirKind() {
        for (const char* folder : {"roms", "tables", "patches"}) QVERIFY(QDir(PathOf("")).mkpath(folder));
        // From here on, a ROM, a table, an original and a patch are each chosen in a different
        // folder. Were two of the kinds to share one setting, the later choice would overwrite the
        // earlier, and a check below would fail.
        Load(MakeRom("roms/hack.nes"));
        answerer_->QueueOpenAnswer(PathOf("tables/hack.csv"));
        Action("ExportTableAction")->trigger();
        answerer_->QueueOpenAnswer(MakeRom("original.nes"));
        answerer_->QueueOpenAnswer(PathOf("patches/hack.ips"));
        Action("CreatePatchAction")->trigger();
        QCOMPARE(answerer_->TakeMessages().size(), 1);  // the patch written

        // A second window has nothing but the settings to go by, so the folders it proposes must
        // have been stored there.
        form_ = std::make_unique<TMainForm>(portraits_);
        form_->show();
        Reactivate();
        answerer_->QueueOpenAnswer(TModalAnswerer::Cancel);
        Action("LoadRomAction")->trigger();
        QCOMPARE(answerer_->LastOpenDialogFolder(), PathOf("roms"));
        Load(MakeRom("roms/second.nes"));
        // Opens the command's dialog, cancels it and returns both the proposed path and the folder
        // shown. Open dialogs are judged by the folder, as they propose no name, and save dialogs
        // by the whole path.
        const auto prefills = [&](QAction* action) {
            answerer_->QueueOpenAnswer(TModalAnswerer::Cancel);
            action->trigger();
            return std::pair{answerer_->LastOpenDialogPrefill(), answerer_->LastOpenDialogFolder()};
        };
        QCOMPARE(prefills(Action("ImportTableAction")).second, PathOf("tables"));
        QCOMPARE(prefills(Action("ExportTableAction")).first, PathOf("tables/second.csv"));
        // Original ROMs are remembered apart from the ROMs that are edited: this one was chosen in
        // the main folder, while the Load ROM dialog still started in roms.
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
        // The file claims far more entries than it holds. A window that trusted the count and went
        // through them all would not start within any reasonable time.
        QTest::newRow("a list two billion long") << QByteArray("[OriginalRoms]\nsize=2000000000\n1\\Rom=x\n") << false;
        QTest::newRow("a folder in its place") << QByteArray() << true;
    }
    void anUnreadableSettingsFileIsIgnored() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, folder);
#ifdef Q_OS_WIN
        QSKIP("Windows keeps the settings in the registry, not in a file");
#endif
        // The window is closed first, so that it cannot write its own settings into the file
        // between its replacement and the start of the next window.
        form_.reset();
        const QString file = QSettings().fileName();
        QFile::remove(file);
        if (folder) {
            QVERIFY(QDir().mkpath(file));
        } else {
            // This object closes the file at the end of the block, so the contents are on disk
            // before the new window reads them.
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
        // With no last folder to be read, the proposal falls back to the ROM's own folder and
        // name.
        QCOMPARE(answerer_->LastOpenDialogPrefill(), PathOf("rom.csv"));
        form_.reset();
        // Either a folder or a file is in the way now, and both have to go, or the tests that
        // follow would start with broken settings. The window is closed before this and a fresh
        // one opened after it, since cleanup expects a window to close.
        if (folder) QVERIFY(QDir(file).removeRecursively());
        QFile::remove(file);
        OpenWindow();
    }

    void screenReadersHearTeamMemberAndColumn() {
        // Asks through the accessibility interface, as a screen reader does, so a name that is set
        // but not passed on would be noticed. A control without such an interface gives an empty
        // name, which fails the comparison.
        const auto name = [](QObject* control) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            return accessible ? accessible->text(QAccessible::Name) : QString();
        };
        // Checked before any ROM is loaded: the fields already have their full names then, with
        // the first team's name.
        QCOMPARE(name(Field(1)), QStringLiteral("Wrestler, member 1, HP"));
        // Qt's combo box reports its current item as its name; the list's own name is its property.
        QCOMPARE(form_->TeamSelect->accessibleName(), QStringLiteral("Team"));
        Load(MakeRom("rom.nes"));
        // Field 14 is member (14 - 1) / 8 + 1 = 2 and stat 13 % 8 = 5, Speed. After the team is
        // changed below, the names must follow, so that the team heard is the one shown.
        QCOMPARE(name(Field(14)), QStringLiteral("Wrestler, member 2, Speed"));
        PickTeam(3);
        QCOMPARE(name(Field(32)), QStringLiteral("Judo Fighter, member 4, Birth day"));
        QCOMPARE(name(Field(2)), QStringLiteral("Judo Fighter, member 1, Punch"));
        QCOMPARE(name(form_->FindComponent(QStringLiteral("TeamMemberImg3"))),
                 QStringLiteral("Judo Fighter, member 3, portrait"));
    }
};

// Supplies a main that creates a QApplication, which the widgets need, and runs the tests. The
// .moc file is included after it because the classes with Q_OBJECT are defined in this source file
// and not in a header.
QTEST_MAIN(MenuCommandsTest)
#include "menu_commands_test.moc"
