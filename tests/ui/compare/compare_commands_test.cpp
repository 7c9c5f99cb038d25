// Compare With Original and the reverts: the marks, the originals refused,
// and a field's own menu.
#include "tests/ui/menu_fixture.h"

using namespace testing_support;

class CompareCommandsTest : public QObject, TMenuFixture {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpCase(); }
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // Back to the file as first opened here, saved edits included: one step.
    void fightersAndTeamsRevertToTheFileAsOpened() {
        const QString path = MakeRom("rom.nes");
        Load(path);
        const roster::TStatsTable opened = form_->Document().Stats();
        TypeInto(9, "5");   // member 2
        TypeInto(25, "6");  // member 4
        Action("SaveCurrentAction")->trigger();
        QVERIFY(form_->Document().UnsavedTeams().empty());
        Field(9)->setFocus(Qt::TabFocusReason);
        Action("RevertFighterAction")->trigger();
        QCOMPARE(form_->Document().Stats()[8], opened[8]);
        QCOMPARE(form_->Document().Stats()[24], 6);  // another fighter keeps its edit
        QCOMPARE(Field(9)->Text(), QString::number(opened[8]));
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{0});  // the file holds the edit
        QCOMPARE(Action("UndoAction")->text(), QStringLiteral("&Undo Revert Fighter"));
        Action("RevertTeamAction")->trigger();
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
        const auto base = [](ui::TSpinEdit* field) {
            return field->findChild<QLineEdit*>()->palette().color(QPalette::Base);
        };
        QCOMPARE(base(Field(2)), ui::ChangedBaseColour(Field(2)->palette()));
        QVERIFY(base(Field(3)) != base(Field(2)));
        const auto teamNote = [&](int team) { return form_->TeamSelect->itemData(team, Qt::ToolTipRole).toString(); };
        QCOMPARE(QStringList({teamNote(0), teamNote(1), teamNote(2), teamNote(3)}),
                 QStringList({"", "differs from the original", "differs from the original", ""}));
        TypeInto(2, "34");  // back to the game's value by hand
        QCOMPARE(Field(2)->OriginalNote(), QString());
        QCOMPARE(teamNote(1), QString());
        TypeInto(4, "1");
        QCOMPARE(Field(4)->OriginalNote(), QStringLiteral("original 54"));
        Action("RevertTeamAction")->trigger();
        QCOMPARE(Field(4)->Text(), QStringLiteral("54"));
        QCOMPARE(teamNote(1), QString());

        // Opened again, as after a restart: the comparison is back.
        answerer_->QueueQuestionAnswer(QMessageBox::Discard);  // the hack's unsaved team, now the game's
        Load(MakeRom("other.nes"));
        QCOMPARE(answerer_->TakeMessages().size(), 1);
        Load(hack);
        PickTeam(2);
        QCOMPARE(Field(25)->OriginalNote(), QStringLiteral("original 111"));
        Action("RevertTeamAction")->trigger();
        Action("SaveCurrentAction")->trigger();
        TBytes expected = hacked;
        expected[roster::CellIndex(2, 3, 0)] = 111;
        QCOMPARE(ReadBytes(hack.toStdString()), RomWithStats(TypicalRomSize, expected));
    }

    // Nothing is taken for an original that cannot be one, and the user is told.
    void anOriginalThatCannotBeOneIsRefused_data() {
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
        MakeRom("big.nes", GameTable(), TypicalRomSize + 8192);
        const TBytes image = RomWithStats(TypicalRomSize, GameTable());
        WriteBytes(dir_->File("copy.nes"), TBytes(image.begin() + roster::InesHeaderSize, image.end()));
        MakeRom("zero.nes", TBytes(128, 0));
        TBytes hacked = GameTable();
        hacked[1] = 90;
        Load(MakeRom("hack.nes", hacked));
        answerer_->QueueOpenAnswer(PathOf(qPrintable(name)));
        answerer_->QueueQuestionAnswer(QMessageBox::Cancel);
        Action("CompareWithOriginalAction")->trigger();
        QCOMPARE(answerer_->TakeMessages(), QStringList{message});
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

        TBytes noise(ReadBytes(original.toStdString()).size());
        for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 2654435761u >> 11);
        WriteBytes(original.toStdString(), noise);
        Load(MakeRom("other.nes"));
        Load(hack);
        QCOMPARE(answerer_->TakeMessages(),
                 QStringList{QDir::toNativeSeparators(original) +
                             ", the original chosen for hack.nes, has changed or cannot be read since it was chosen, "
                             "so hack.nes is compared with the file as it was opened. Choose the original again "
                             "with Compare With Original."});
        QCOMPARE(form_->Document().Original(), form_->Document().Stats());
        QCOMPARE(Field(2)->OriginalNote(), QString());
        Action("RevertTeamAction")->trigger();
        QVERIFY(form_->Document().UnsavedTeams().empty());
        Load(hack);  // said once
        QCOMPARE(answerer_->TakeMessages(), QStringList());
    }

    // Revert Field, Fighter and Team for the field the menu opened on, below
    // the field's own text commands and the window's undo and redo.
    void aFieldsContextMenuRevertsFieldFighterAndTeam() {
        Load(MakeRom("rom.nes"));
        const roster::TStatsTable opened = form_->Document().Stats();
        for (const int k : {9, 10, 11, 25}) TypeInto(k, "3");
        const auto chooseInMenu = [&](int k, const QString& text) {
            QStringList texts;
            QTimer::singleShot(0, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu != nullptr);
                for (QAction* action : menu->actions()) texts << action->text();
                for (QAction* action : menu->actions()) {
                    if (action->text() == text) action->trigger();
                }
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
            return std::ranges::count_if(texts, [&](const QString& t) { return t.startsWith(start); });
        };
        QCOMPARE(count(QStringLiteral("&Undo")), 1);
        QCOMPARE(count(QStringLiteral("&Redo")), 1);
        QVERIFY(texts.contains(QStringLiteral("&Copy")) || texts.contains(QStringLiteral("&Copy	Ctrl+C")));
        QCOMPARE(texts.mid(texts.size() - 3), QStringList({"Revert F&ield", "Revert &Fighter", "Revert Te&am"}));
        QCOMPARE(form_->Document().Stats()[9], opened[9]);
        QCOMPARE(form_->Document().Stats()[8], 3);
        QCOMPARE(Action("UndoAction")->text(), QStringLiteral("&Undo Revert Field"));
        chooseInMenu(11, QStringLiteral("Revert &Fighter"));
        QCOMPARE(form_->Document().Stats()[8], opened[8]);
        QCOMPARE(form_->Document().Stats()[24], 3);
        chooseInMenu(1, QStringLiteral("Revert Te&am"));
        QCOMPARE(form_->Document().Stats(), opened);
    }
};

QTEST_MAIN(CompareCommandsTest)
#include "compare_commands_test.moc"
