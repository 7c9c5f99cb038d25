// The menus' commands: where each stands, which can run when, and the
// names a screen reader reads out.
#include "tests/ui/menu_fixture.h"

using namespace testing_support;

// Drives the main form through its menus and checks three things: where the commands and their
// keys stand, which commands are enabled in each state, and what names the controls give a screen
// reader. Qt Test finds the private slots by name, running initTestCase once and init and cleanup
// around each test, so those three just forward to the fixture. The fixture supplies the form, the
// ROM files and the queued answers to dialogs. A failed QCOMPARE or QVERIFY leaves the slot at
// once, so later steps may rely on earlier ones.
class CommandsTest : public QObject, TMenuFixture {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpCase(); }
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // Each feature places its own commands: every menu holds them in their
    // order, with a line between groups, and no key is taken twice.
    void everyCommandStandsInItsPlaceWithItsKeys() {
        // Turns a menu into a list of texts with "-" for each separator, so one comparison covers
        // wording, order and grouping. The ampersands stay in, which checks the access keys too.
        const auto items = [](const QMenu* menu) {
            QStringList texts;
            for (const QAction* action : menu->actions()) texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            return texts;
        };
        const QList<QAction*> menus = form_->MainMenu->actions();
        // Must come before the indexing below: a wrong count ends the test here and not in an
        // access past the end.
        QCOMPARE(menus.size(), 4);
        QCOMPARE(items(menus[0]->menu()),
                 QStringList({"&Load Rom…", "Open &Recent", "&Save Current", "Save &All Teams", "Sa&ve As…", "-",
                              "&Import Table…", "&Export Table…", "Export C&hanges…", "Create &Patch…", "Apply Pa&tches…", "-",
                              "Play in E&mulator", "Compare With &Original…", "ROM I&nformation…", "-", "Open &Backup Folder", "Restore Bac&kup…", "-", "E&xit"}));
        QCOMPARE(items(menus[1]->menu()),
                 QStringList({"&Undo", "&Redo", "-", "&Copy Fighter", "C&opy Team", "&Paste Fighter", "Paste T&eam", "-",
                              "Revert &Fighter to Original", "Revert &Team to Original", "-", "&Adjust Stats…", "Rando&mize Stats…", "-",
                              "Prefere&nces…"}));
        QCOMPARE(items(menus[2]->menu()), QStringList({"Roster &Overview"}));
        QCOMPARE(items(menus[3]->menu()), QStringList({"&About Zembrit Editor"}));
        // The order counts, since Qt treats the first shortcut in the list as the primary one.
        QCOMPARE(Action("RedoAction")->shortcuts(),
                 QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
        QStringList keys;
        // Searches the whole tree below the form, so actions that stand in no menu are checked for
        // clashing keys as well.
        for (const QAction* action : form_->findChildren<QAction*>()) {
            for (const QKeySequence& key : action->shortcuts()) keys << key.toString();
        }
        QStringList distinct = keys;
        distinct.removeDuplicates();
        // Removing duplicates shortens the list if two actions share a key, or if one action lists
        // a key twice.
        QCOMPARE(keys.size(), distinct.size());
        // Two known keys must be among those gathered, since an empty list would pass the
        // comparison above.
        QVERIFY(keys.contains(QStringLiteral("Ctrl+Shift+C")) && keys.contains(QStringLiteral("F5")));
    }

    void actionsAreEnabledExactlyWhenTheyCanWork() {
        using TActions = QList<QAction*>;
        // Sorts by pointer. That order means nothing in itself, but it is the same for both lists,
        // so they compare as sets and a failure means an action is missing or extra.
        const auto sorted = [](TActions actions) {
            std::sort(actions.begin(), actions.end());
            return actions;
        };
        // With no ROM open, only the commands that need none are enabled.
        QCOMPARE(sorted(EnabledActions()), sorted(TActions{Action("LoadRomAction"), Action("OpenBackupFolderAction"),
                                                           Action("ExitAction"), Action("AboutAction"),
                                                           Action("PreferencesAction")}));
        Load(MakeRom("rom.nes"));
        // Undo, Redo and Save All Teams are absent because nothing has been edited yet, while Save
        // Current is enabled even so.
        const TActions loaded{Action("LoadRomAction"),      Action("SaveCurrentAction"),  Action("ImportTableAction"),
                              Action("ExportTableAction"),  Action("CreatePatchAction"),  Action("OpenBackupFolderAction"),
                              Action("ExitAction"),         Action("AboutAction"),        Action("CopyFighterAction"),
                              Action("CopyTeamAction"),     Action("PasteFighterAction"), Action("PasteTeamAction"),
                              Action("RevertFighterAction"), Action("RevertTeamAction"), Action("CompareWithOriginalAction"),
                              Action("AdjustStatsAction"),  Action("ApplyPatchesAction"), Action("SaveAsAction"),
                              Action("PlayInEmulatorAction"), Action("PreferencesAction"), Action("RosterOverviewAction"),
                              Action("RomInformationAction"), Action("RestoreBackupAction"), Action("RandomizeStatsAction"),
                              Action("ExportChangesAction")};
        QCOMPARE(sorted(EnabledActions()), sorted(loaded));
        TypeInto(1, "77");
        QVERIFY(Action("SaveAllTeamsAction")->isEnabled());  // something to save now
        Action("SaveAllTeamsAction")->trigger();
        // Saving turns Save All Teams off again but keeps the undo step. Redo stays off, as
        // nothing has been undone.
        TActions edited = loaded;
        edited << Action("UndoAction");  // the edit, saved, can still be taken back
        QCOMPARE(sorted(EnabledActions()), sorted(edited));
        // A failed load changes nothing, the actions included.
        answerer_->QueueOpenAnswer(PathOf("missing.nes"));
        Action("LoadRomAction")->trigger();
        const QStringList notFound = answerer_->TakeMessages();
        // Joining with a bar checks the number of messages too: a second one would appear after
        // the bar.
        QCOMPARE(notFound.join("|"), QStringLiteral("missing.nes: File not found."));
        QCOMPARE(sorted(EnabledActions()), sorted(edited));
    }

    void screenReadersHearTeamMemberAndColumn() {
        const auto name = [](QObject* control) {
            // The query gives null for an object without an accessible interface. The empty name
            // returned then fails the comparison, where using the pointer would crash.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            return accessible ? accessible->text(QAccessible::Name) : QString();
        };
        // The names are already complete before a ROM is loaded.
        QCOMPARE(name(Field(1)), QStringLiteral("Wrestler, member 1, HP"));
        // Qt's combo box reports its current item as its name; the list's own name is its property.
        QCOMPARE(form_->TeamSelect->accessibleName(), QStringLiteral("Team"));
        Load(MakeRom("rom.nes"));
        // Fields count from 1, eight to a member: 14 is (14 - 1) / 8 = 1, the second member, with
        // remainder 5, which is Speed.
        QCOMPARE(name(Field(14)), QStringLiteral("Wrestler, member 2, Speed"));
        // Teams count from 0, so 3 is the fourth. The names must follow the team shown, though the
        // controls stay the same.
        PickTeam(3);
        // Field 32 is the last one: 31 / 8 = 3 gives member 4, and remainder 7 gives the birth
        // day.
        QCOMPARE(name(Field(32)), QStringLiteral("Judo Fighter, member 4, Birth day"));
        QCOMPARE(name(Field(2)), QStringLiteral("Judo Fighter, member 1, Punch"));
        QCOMPARE(name(form_->FindComponent(QStringLiteral("TeamMemberImg3"))),
                 QStringLiteral("Judo Fighter, member 3, portrait"));
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
