// Edit's commands: Copy and Paste of a fighter or a team, Undo and Redo,
// and Adjust Stats.
#include "tests/ui/menu_fixture.h"

using namespace testing_support;

// The tests drive the window through shortcuts and menu actions and then compare its fields with
// the document's stats. Field(k) shows cell team * 32 + k - 1 of that table: with team 1 shown,
// field 17 is cell 48, the HP of member 3.
class EditCommandsTest : public QObject, TMenuFixture {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpCase(); }
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // A fighter or a team through the clipboard, as a spreadsheet row or
    // rows: one step, all or nothing.
    void fightersAndTeamsAreCopiedAndPasted() {
        Load(MakeRom("rom.nes"));
        const roster::TStatsTable loaded = form_->Document().Stats();
        const auto recordOf = [](const roster::TStatsTable& stats, int team, int member) {
            const auto record = roster::RecordBytes(stats, team, member);
            return std::vector<std::uint8_t>(record.begin(), record.end());
        };
        const auto record = [&](int team, int member) { return recordOf(loaded, team, member); };
        const auto shownRecord = [&](int team, int member) { return recordOf(form_->Document().Stats(), team, member); };
        TypeInto(10, QString::number(loaded[9]));  // member 2's field has the focus; its value as it was
        // The key goes to whichever widget has the focus, because the command takes its fighter
        // from the focused field. A field of another member would copy another record.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QString line;
        // Cells 8 to 15 are the record of member 2 in team 0. The tab stands only between values,
        // so a trailing tab or line end in the copied text would fail the comparison.
        for (int stat = 0; stat < 8; ++stat) line += (stat ? "\t" : "") + QString::number(loaded[8 + stat]);
        QCOMPARE(QGuiApplication::clipboard()->text(), line);

        PickTeam(1);
        Field(17)->setFocus(Qt::TabFocusReason);  // member 3
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        // Field 17 is row 2, column 0, so the whole record lands on member index 2 of the shown
        // team, although the focus was only on its HP.
        QCOMPARE(shownRecord(1, 2), record(0, 1));
        QCOMPARE(Field(17)->Text(), QString::number(loaded[8]));
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{1});
        QCOMPARE(Action("UndoAction")->text(), QStringLiteral("&Undo Paste Fighter"));

        // A line of zembrit export's CSV, its header included.
        QGuiApplication::clipboard()->setText("team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\n"
                                              "Judo Fighter,4,9,8,7,6,5,4,3,2\n");
        // The row names Judo Fighter 4, yet the values land on the focused fighter, Street Fighter
        // 3. The first two columns do not choose the target.
        Action("PasteFighterAction")->trigger();
        QCOMPARE(shownRecord(1, 2), (std::vector<std::uint8_t>{9, 8, 7, 6, 5, 4, 3, 2}));

        const roster::TStatsTable before = form_->Document().Stats();
        QGuiApplication::clipboard()->setText("1\t2\t3\t4\t5\t12\t7\t8");
        // Seven of the eight values are in range and only the sixth, Speed, is one above its limit
        // of 11. Comparing the whole table shows that the five values before it were not stored
        // either.
        Action("PasteFighterAction")->trigger();
        QCOMPARE(answerer_->TakeMessages(), QStringList{"Nothing was pasted: Speed must be 0 to 11, not 12."});
        QCOMPARE(form_->Document().Stats(), before);
        Reactivate();

        PickTeam(0);
        Action("CopyTeamAction")->trigger();
        PickTeam(3);
        Action("PasteTeamAction")->trigger();
        for (int member = 0; member < 4; ++member) QCOMPARE(shownRecord(3, member), record(0, member));
        QCOMPARE(Action("UndoAction")->text(), QStringLiteral("&Undo Paste Team"));
        // The paste changed four records, and a single undo has to bring the team back.
        Action("UndoAction")->trigger();
        QCOMPARE(shownRecord(3, 0), record(3, 0));
        // Ctrl+C in a field is still the field's own copy.
        Field(1)->setFocus(Qt::TabFocusReason);
        // A line edit copies its selection, so the text is selected first. Team 3 is still shown
        // here, which makes field 1 cell 3 * 32 = 96.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::number(loaded[96]));
    }

    // Many values at once, previewed before the user confirms; one step.
    void adjustStatsChangesManyValuesInOneStep() {
        Load(MakeRom("rom.nes"));
        const roster::TStatsTable opened = form_->Document().Stats();
        QString preview;
        // The dialog is modal and the trigger returns only after it has closed, so what to do in
        // it is queued beforehand. The preview text is copied out while the dialog still exists.
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            // The entry is the stat's column plus one: Speed is column 5 and entry 6, and HP
            // further down is column 0 and entry 1.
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
        // Speed is the sixth byte of each of the 16 records, cells 5, 13 and so on up to 125. A 10
        // becomes 12 and is held at 11.
        for (int record = 0; record < 16; ++record) {
            const int speed = record * 8 + 5;
            QCOMPARE(form_->Document().Stats()[speed], std::min(opened[speed] + 2, 11));
        }
        QCOMPARE(form_->Document().UnsavedTeams(), (std::vector<int>{0, 1, 2, 3}));
        QCOMPARE(Action("UndoAction")->text(), QStringLiteral("&Undo Adjust Stats"));
        Action("UndoAction")->trigger();
        // Undo has to restore the old values, not subtract the amount: the Speed held at 11 would
        // come back as 9 where it was 10.
        QCOMPARE(form_->Document().Stats(), opened);

        // HP of one fighter × 90 %, then a cancelled dialog changes nothing.
        Reactivate();
        // The fighter scope works on the focused field's member, so field 9 selects member 2,
        // whose HP is cell 8.
        Field(9)->setFocus(Qt::TabFocusReason);
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            dialog->findChild<QComboBox*>(QStringLiteral("StatSelect"))->setCurrentIndex(1);
            dialog->findChild<QRadioButton*>(QStringLiteral("FighterScope"))->setChecked(true);
            dialog->findChild<QComboBox*>(QStringLiteral("OperationSelect"))->setCurrentIndex(2);
            dialog->findChild<QSpinBox*>(QStringLiteral("AmountEdit"))->setValue(90);
            dialog->accept();
        });
        Action("AdjustStatsAction")->trigger();
        // The result is rounded to the nearest whole number; cutting off the fraction would give
        // 90.
        QCOMPARE(form_->Document().Stats()[8], 91);  // 101 × 90 % = 90.9
        QCOMPARE(Field(9)->Text(), QStringLiteral("91"));
        const roster::TStatsTable adjusted = form_->Document().Stats();
        answerer_->QueueDialogAnswer([](QDialog* dialog) { dialog->reject(); });
        Action("AdjustStatsAction")->trigger();
        QCOMPARE(form_->Document().Stats(), adjusted);
    }

    // Ctrl+Z and Ctrl+Y walk the edits, whichever field has the focus; each
    // shows the team it changes, and the unsaved mark follows the values.
    void undoAndRedoTakeEditsBackAndForth() {
        const QString path = MakeRom("rom.nes");
        Load(path);
        const roster::TStatsTable loaded = form_->Document().Stats();
        // The focus is looked up at each press, since an undo can switch the team and move the
        // focus in between.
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
        // The focus is put on a field that was never edited, in a team other than the last one
        // changed, so the undo has to come from the window's history and not from the text box.
        Field(2)->setFocus(Qt::TabFocusReason);

        press(Qt::ControlModifier | Qt::Key_Z);
        QCOMPARE(form_->TeamSelect->currentIndex(), 2);  // the team it changed is shown
        // Cell 66 is 2 * 32 + 2, the Kick of member 1 in team 2. Team 0 stays unsaved because its
        // 77 has not been undone yet.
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
        // Ctrl+Shift+Z is a second shortcut for redo and continues where Ctrl+Y stopped.
        press(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z);
        QCOMPARE(form_->TeamSelect->currentIndex(), 2);
        QCOMPARE(Field(3)->Text(), QStringLiteral("5"));
        QCOMPARE(form_->Document().UnsavedTeams(), (std::vector<int>{0, 2}));

        // Another ROM, another history.
        answerer_->QueueQuestionAnswer(QMessageBox::Discard);
        Load(MakeRom("other.nes"));
        QCOMPARE(answerer_->TakeMessages().size(), 1);
        // The discarded edits belong to the ROM that was left. Undoing them here would write its
        // values into the new table.
        QVERIFY(!Action("UndoAction")->isEnabled());
        QVERIFY(!Action("RedoAction")->isEnabled());
    }
};

QTEST_MAIN(EditCommandsTest)
#include "edit_commands_test.moc"
