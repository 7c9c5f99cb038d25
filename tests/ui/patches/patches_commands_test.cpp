// Create Patch and Apply Patches from the window, against zembrit's.
#include <QInputDialog>

#include "tests/ui/menu_fixture.h"

using namespace testing_support;

// Drives Create Patch and Apply Patches through the editor's window and holds the files they write
// against those of cli::RunPatch or against bytes worked out in the test. Triggering a command
// does not return until its dialogs are closed, so their answers are queued first; the answerer's
// timer then hands them out from separate queues for file dialogs, questions and the editor's own
// dialogs, each in the order queued. Message texts gather until TakeMessages(), and cleanup()
// fails on leftovers, so a test has to take the messages it causes. One test builds the patches
// dialog itself to reach its checkboxes and buttons.
class PatchesCommandsTest : public QObject, TMenuFixture {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpCase(); }
    // Runs before each test and each data row: a new window and a new backup folder, so no edit or
    // backup carries over. The settings folder, in contrast, is set once in initTestCase().
    void init() { SetUp(); }
    // A test that leaves an edit unsaved needs nothing more: TearDown() queues Discard for the
    // question at closing.
    void cleanup() { TearDown(); }

    // The file name's ending is the one difference between the rows; the test derives from it the
    // format, the notes dialog it expects and the name of the file to compare with.
    void patchFromTheWindowEqualsZembritsPatch_data() {
        QTest::addColumn<QString>("patchName");
        QTest::newRow("IPS") << "edit.ips";
        QTest::newRow("BPS") << "edit.bps";
    }

    void patchFromTheWindowEqualsZembritsPatch() {
        QFETCH(QString, patchName);
        const QString original = MakeRom("original.nes");
        const QString path = MakeRom("rom.nes");
        Load(path);
        TypeInto(1, "250");
        // Unsaved: saved first, since the patch is made from the file.
        answerer_->QueueQuestionAnswer(QMessageBox::Save);
        // File dialogs take these in order: first the original to compare with, then the name to
        // write the patch to. Swapped, the command would be given a patch that does not exist yet
        // as its original.
        answerer_->QueueOpenAnswer(original);
        answerer_->QueueOpenAnswer(PathOf(qPrintable(patchName)));
        // A BPS patch asks for notes, which may be left empty.
        bool askedForNotes = false;
        // Queued for BPS alone. Were the notes dialog to open for an IPS patch, no answer would be
        // waiting and the answerer would leave it open, so the test would hang there and not reach
        // the comparison below.
        if (patchName.endsWith("bps")) {
            answerer_->QueueDialogAnswer([&](QDialog* dialog) {
                askedForNotes = qobject_cast<QInputDialog*>(dialog) != nullptr;
                dialog->accept();
            });
        }
        Action("CreatePatchAction")->trigger();
        // The callback ran inside trigger(), so the flag is final here. For IPS both sides are
        // false.
        QCOMPARE(askedForNotes, patchName.endsWith("bps"));
        const QStringList messages = answerer_->TakeMessages();
        // value() gives an empty string where there is no such message, so a missing one fails the
        // comparison and does not stop the program on a bad index.
        QCOMPARE(messages.value(0), QStringLiteral("Save changes to Wrestler before creating a patch?"));
        const TBytes patch = ReadBytes(dir_->File(qPrintable(patchName)));
        QCOMPARE(messages.value(1), QStringLiteral("Patch written to %1 (%2 bytes).")
                                        .arg(QDir::toNativeSeparators(PathOf(qPrintable(patchName))))
                                        .arg(patch.size()));
        // The saved edit is in the ROM's file: field 1 is the first stat of the first fighter,
        // which GameTable() sets to 100. RunPatch below reads the same file, so it needs the save
        // to have happened.
        QCOMPARE(ReadBytes(path.toStdString())[FileOffset(0, 0, 0)], 250);
        std::ostringstream out;
        // A name of its own, so that the window's patch is not overwritten before the two are
        // compared.
        const std::string zembritPatch = dir_->File(patchName.endsWith("ips") ? "z.ips" : "z.bps");
        cli::RunPatch(original.toStdString(), path.toStdString(),
                      patchName.endsWith("ips") ? patch::TPatchFormat::Ips : patch::TPatchFormat::Bps, zembritPatch, false, out,
                      out);
        QCOMPARE(patch, ReadBytes(zembritPatch));
    }

    void applyPatchesOpensTheResultComparedWithTheRom() {
        const QString rom = MakeRom("rom.nes");
        // Cell 9 of the table, so 30 + 1 = 31 before the patch and 40 after it. The second patch
        // changes another fighter in another team, so the two do not conflict.
        const QString a = MakePatch("a.ips", rom, roster::CellIndex(0, 1, 1), 40);  // Wrestler 2's Punch
        const QString b = MakePatch("b.bps", rom, roster::CellIndex(3, 3, 0), 200);  // Judo Fighter 4's HP
        Load(rom);
        // Several files are typed into Qt's file dialog as quoted names with spaces between them.
        answerer_->QueueOpenAnswer(Quoted(a) + u' ' + Quoted(b));
        QStringList shown;
        // The texts are copied out before the click, since the click ends the dialog and its
        // widgets are not to be touched afterwards. Row 0 is the change of a.ips, the lower cell
        // of the two.
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            auto* preview = qobject_cast<ui::TApplyPatchesDialog*>(dialog);
            auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("StatsTable"));
            shown << table->item(0, 0)->text() << table->item(0, 1)->text() << table->item(0, 3)->text();
            shown << dialog->findChild<QLabel*>(QStringLiteral("FindingsText"))->text();
            preview->ApplyButton->click();
        });
        // The second file dialog of the command, the one for the result's name, opens after the
        // preview is applied and takes this answer.
        answerer_->QueueOpenAnswer(PathOf("result.nes"));
        Action("ApplyPatchesAction")->trigger();
        Reactivate();
        QCOMPARE(shown, QStringList({"Wrestler 2", "Punch", "40", "The result looks like a ROM of this game."}));
        // Each file dialog answered replaces the prefill, so this is the name proposed for the
        // result and not that of the dialog that picked the patches.
        QCOMPARE(QFileInfo(answerer_->LastOpenDialogPrefill()).fileName(), QStringLiteral("rom (patched).nes"));
        TBytes both = GameTable();
        both[roster::CellIndex(0, 1, 1)] = 40;
        both[roster::CellIndex(3, 3, 0)] = 200;
        // The whole file is compared, so a change outside the two patched cells would show too.
        // The next line checks that the ROM the patches were applied to keeps its bytes.
        QCOMPARE(ReadBytes(dir_->File("result.nes")), RomWithStats(TypicalRomSize, both));
        QCOMPARE(ReadBytes(rom.toStdString()), RomWithStats(TypicalRomSize, GameTable()));
        QVERIFY(form_->windowTitle().startsWith(QStringLiteral("result.nes")));
        // Marked against the ROM the patches were applied to, and revertible.
        QCOMPARE(Field(10)->OriginalNote(), QStringLiteral("original %1").arg(GameTable()[roster::CellIndex(0, 1, 1)]));
        // Field 10 is cell 9, as fields count from 1. Focus picks the fighter to revert, so it has
        // to be set before the action is triggered.
        Field(10)->setFocus();
        Action("RevertFighterAction")->trigger();
        Action("SaveCurrentAction")->trigger();
        TBytes reverted = GameTable();
        reverted[roster::CellIndex(3, 3, 0)] = 200;
        // Wrestler 2's Punch is back at 31 while Judo Fighter 4's HP stays 200: reverting touches
        // the one fighter, and the save goes to result.nes.
        QCOMPARE(ReadBytes(dir_->File("result.nes")), RomWithStats(TypicalRomSize, reverted));
    }

    // A BPS made for a longer file, applied with its checksum ignored,
    // fails inside the dialog: the error is shown, the dialog stays, and
    // nothing stale can be applied, however the patches are moved after.
    void aPatchThatFailsInTheDialogLeavesNothingToApply() {
        const QString rom = MakeRom("rom.nes");
        const QString ips = MakePatch("a.ips", rom, roster::CellIndex(0, 1, 1), 40);
        // The BPS is made between two files that are both 4096 bytes longer than the ROM, so
        // neither the length nor the checksum it records for its source fits the ROM.
        TBytes longer = ReadBytes(rom.toStdString());
        longer.resize(longer.size() + 4096, 0x11);
        TBytes longerEdited = longer;
        // Flipping a bit makes the byte differ whatever it held, so the patch has a change to
        // carry.
        longerEdited[roster::RecordOffset(0, 0)] ^= 0x01;
        const std::optional<TBytes> bps = patch::MakeCheckedPatch(patch::TPatchFormat::Bps, longer, longerEdited);
        QVERIFY(bps.has_value());
        std::vector<patch_stack::TPatchInput> patches{{"long.bps", *bps}, {"a.ips", ReadBytes(ips.toStdString())}};
        // Built directly and not through the menu, so it is not modal and the test can work its
        // controls step by step. The answerer still closes the message boxes it opens.
        ui::TApplyPatchesDialog dialog(ReadBytes(rom.toStdString()), QStringLiteral("rom.nes"), patches, form_.get());
        auto* inOrder = dialog.findChild<QCheckBox*>(QStringLiteral("InOrderCheck"));
        auto* ignore = dialog.findChild<QCheckBox*>(QStringLiteral("IgnoreChecksumCheck"));
        auto* down = dialog.findChild<QPushButton*>(QStringLiteral("MoveDownButton"));
        inOrder->setChecked(true);
        QVERIFY(!dialog.ApplyButton->isEnabled());  // made for another file
        // Checking the box tries the patches at once. The error box opens inside setChecked() and
        // the answerer accepts it, so its text is there to take on the next line.
        ignore->setChecked(true);
        const QStringList messages = answerer_->TakeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY(!dialog.Outcome().result);
        QVERIFY(!dialog.ApplyButton->isEnabled());
        // Selects long.bps, the patch the Move Down button is to move; after the click a.ips is
        // first.
        dialog.findChild<QListWidget*>(QStringLiteral("PatchList"))->setCurrentRow(0);
        down->click();
        // Moving tries the patches again in their new order. The list equals the earlier one, so
        // there is again exactly one message with the same text, even though a.ips now comes
        // before the failing patch.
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
        // The first 100 bytes stay as they were, so the new length is the patch's whole effect.
        cut.resize(100);
        testing_support::WriteBytes(dir_->File("cut.ips"), patch::CreateIps(ReadBytes(rom.toStdString()), cut));
        Load(rom);
        answerer_->QueueOpenAnswer(PathOf("cut.ips"));
        answerer_->QueueDialogAnswer([](QDialog* dialog) { qobject_cast<ui::TApplyPatchesDialog*>(dialog)->ApplyButton->click(); });
        answerer_->QueueOpenAnswer(PathOf("cut.nes"));
        Action("ApplyPatchesAction")->trigger();
        Reactivate();
        // The result is kept on disk though it cannot be loaded: writing it does not depend on
        // opening it.
        QCOMPARE(ReadBytes(dir_->File("cut.nes")), cut);
        const QStringList messages = answerer_->TakeMessages();
        QCOMPARE(messages.size(), 1);
        // Only the start is compared, up to the colon; the reason that follows comes from the
        // attempt to open the file.
        QVERIFY2(messages[0].startsWith(QStringLiteral("The patched ROM was written to %1, but it cannot be opened here: ")
                                            .arg(QDir::toNativeSeparators(PathOf("cut.nes")))),
                 qPrintable(messages[0]));
        // The window still shows the ROM it had before, not a half-opened result.
        QVERIFY(form_->windowTitle().startsWith(QStringLiteral("rom.nes")));
    }

    void conflictingPatchesCannotBeAppliedTogether() {
        const QString rom = MakeRom("rom.nes");
        // Both patches set the same cell, 31 in the ROM, to different values, 40 and 45.
        const QString a = MakePatch("a.ips", rom, roster::CellIndex(0, 1, 1), 40);
        const QString b = MakePatch("b.bps", rom, roster::CellIndex(0, 1, 1), 45);
        Load(rom);
        answerer_->QueueOpenAnswer(Quoted(a) + u' ' + Quoted(b));
        // Starts as true, the opposite of what is expected, so the test also fails if the dialog
        // never opens and the callback does not run.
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
        // MakePatch() writes edited.nes on each call, so two patches leave one such file. A fifth
        // file would be a result written in spite of the conflict.
        QCOMPARE(QDir(QString::fromStdString(dir_->Path().string())).entryList(QDir::Files).size(), 4);  // rom, edited, a, b
        QCOMPARE(form_->Document().Path(), rom.toStdString());
    }

    void patchOfAnIdenticalOriginalIsWrittenWithAWarning() {
        const QString path = MakeRom("rom.nes");
        const QString copy = MakeRom("copy.nes");
        Load(path);
        // Nothing is edited, so no question about saving comes first, and an IPS patch asks for no
        // notes: these two paths are the only answers the command needs.
        answerer_->QueueOpenAnswer(copy);
        answerer_->QueueOpenAnswer(PathOf("none.ips"));
        Action("CreatePatchAction")->trigger();
        // As zembrit patch does: the patch, which changes nothing, and a warning.
        QCOMPARE(answerer_->TakeMessages(),
                 QStringList{QStringLiteral("Patch written to %1 (8 bytes). copy.nes is identical to rom.nes, so the "
                                            "patch changes nothing.")
                                 .arg(QDir::toNativeSeparators(PathOf("none.ips")))});
        // An IPS file with no records is its 5-byte header and 3-byte end mark, the 8 bytes named
        // in the message.
        QCOMPARE(ReadBytes(dir_->File("none.ips")), TBytes({'P', 'A', 'T', 'C', 'H', 'E', 'O', 'F'}));

        // Unsaved edits kept unsaved when the user declines to save them.
        TypeInto(1, "5");
        // No file paths are queued: declining ends the command before it opens a file dialog. One
        // opened here would wait without an answer.
        answerer_->QueueQuestionAnswer(QMessageBox::Cancel);
        Action("CreatePatchAction")->trigger();
        QCOMPARE(answerer_->TakeMessages(), QStringList{"Save changes to Wrestler before creating a patch?"});
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{0});
    }

    // Nothing edited; another program sets Judo Fighter 1's HP in the open
    // ROM. Create Patch and Apply Patches work on the file as the window
    // shows it, so each asks first, as a copy to play does: cancelled,
    // nothing is written; told to use the records shown, the patch holds
    // them and not the other program's HP.
    void patchesAskAboutAnotherProgramsChange() {
        const QString original = MakeRom("original.nes");
        const QString rom = MakeRom("rom.nes");
        const QString a = MakePatch("a.ips", rom, roster::CellIndex(0, 1, 1), 40);
        Load(rom);
        TBytes changed = ReadBytes(rom.toStdString());
        // Written to the file after Load(), so the window still holds the old HP and the two
        // disagree about team 3. The window itself has no unsaved edit, so the question can come
        // from this change alone.
        changed[roster::RecordOffset(3, 0)] = 77;
        testing_support::WriteBytes(rom.toStdString(), changed);
        const QString question = QStringLiteral("Another program has changed Judo Fighter in rom.nes since it was loaded or "
                                                "saved here. Use the records shown here in place of its changes, or "
                                                "reload the file?");

        answerer_->QueueOpenAnswer(original);
        answerer_->QueueOpenAnswer(PathOf("shown.ips"));
        answerer_->QueueQuestionAnswer(QMessageBox::Cancel);
        Action("CreatePatchAction")->trigger();
        // The whole list is compared: the question and nothing after it, so no patch was reported
        // as written.
        QCOMPARE(answerer_->TakeMessages(), QStringList{question});
        QVERIFY(!QFileInfo::exists(PathOf("shown.ips")));

        answerer_->QueueOpenAnswer(original);
        answerer_->QueueOpenAnswer(PathOf("shown.ips"));
        // Save is the button that stands for using the records shown.
        answerer_->QueueQuestionAnswer(QMessageBox::Save);
        Action("CreatePatchAction")->trigger();
        // Only the first message is compared; taking the list also drops the report of the written
        // patch, which would otherwise fail cleanup().
        QCOMPARE(answerer_->TakeMessages().value(0), question);
        // original.nes is rom.nes as shown: the patch changes nothing, the
        // other program's HP least of all.
        QCOMPARE(ReadBytes(dir_->File("shown.ips")), TBytes({'P', 'A', 'T', 'C', 'H', 'E', 'O', 'F'}));

        answerer_->QueueOpenAnswer(a);
        answerer_->QueueQuestionAnswer(QMessageBox::Cancel);
        bool previewed = false;
        // The callback is there to show that it is not called: the question comes before the
        // preview, and Cancel ends the command.
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            previewed = true;
            dialog->reject();
        });
        Action("ApplyPatchesAction")->trigger();
        QCOMPARE(answerer_->TakeMessages(), QStringList{question});
        QVERIFY(!previewed);
        // The other program's 77 is still in the file, so using the records shown for the patch
        // did not write them to the ROM.
        QCOMPARE(ReadBytes(rom.toStdString()), changed);
    }

    // Notes typed at Create Patch go into the BPS patch, as zembrit patch
    // --notes writes them, and Apply Patches shows them, cleaned.
    void notesWrittenAtCreatePatchAreShownAtApplyPatches() {
        const QString original = MakeRom("original.nes");
        const QString rom = MakeRom("rom.nes");
        Load(rom);
        TypeInto(1, "250");
        answerer_->QueueQuestionAnswer(QMessageBox::Save);
        answerer_->QueueOpenAnswer(original);
        answerer_->QueueOpenAnswer(PathOf("noted.bps"));
        answerer_->QueueDialogAnswer([](QDialog* dialog) {
            auto* input = qobject_cast<QInputDialog*>(dialog);
            // A line break and an escape character, the two kinds of control character the display
            // has to treat differently.
            input->setTextValue(QStringLiteral("Stronger wrestlers\nby \x1b[1mme"));
            input->accept();
        });
        Action("CreatePatchAction")->trigger();
        // The messages are checked in other tests; they are taken here because cleanup() accepts
        // none left over.
        static_cast<void>(answerer_->TakeMessages());
        std::ostringstream out;
        cli::RunPatch(original.toStdString(), rom.toStdString(), patch::TPatchFormat::Bps, dir_->File("z.bps"), false, out,
                      out, "Stronger wrestlers\nby \x1b[1mme");
        // Equal bytes mean the notes are stored as typed, escape character included. Cleaning
        // happens when they are shown.
        QCOMPARE(ReadBytes(dir_->File("noted.bps")), ReadBytes(dir_->File("z.bps")));

        // The patch was made from original.nes, while rom.nes now holds the saved 250, so the
        // original has to be the open ROM for the patch to fit.
        Load(original);
        answerer_->QueueOpenAnswer(PathOf("noted.bps"));
        QString effect;
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            effect = dialog->findChild<QLabel*>(QStringLiteral("EffectText"))->text();
            dialog->reject();
        });
        Action("ApplyPatchesAction")->trigger();
        // The line break is kept and each line indented by four spaces, while the escape character
        // becomes the four visible characters \x1B, so it cannot act as a control code.
        QVERIFY2(effect.endsWith(QStringLiteral("Its notes:\n    Stronger wrestlers\n    by \\x1B[1mme")), qPrintable(effect));
    }
};

// The class is declared in a .cpp file, so its generated meta-object code has to be included below
// it.
QTEST_MAIN(PatchesCommandsTest)
#include "patches_commands_test.moc"
