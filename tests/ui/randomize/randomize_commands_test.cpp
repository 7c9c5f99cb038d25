// Edit > Randomize Stats: the seed and options give the core's roster as one
// step named with the seed, which Ctrl+Z takes back; impossible options
// leave Randomize greyed out with the reason; the options are remembered.
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPlainTextEdit>

#include "roster/random_options_text.h"
#include "roster/stat_randomizer.h"
#include "tests/ui/menu_fixture.h"

using namespace testing_support;

// Works the Randomize Stats dialog through queued answers and compares the document with what the
// core's own functions give for the same seed and options. The menu fixture sets up and tears down
// around each test, and one trigger of the action runs the answers queued before it. Values seen
// in the dialog are copied into locals and compared once it has closed.
class RandomizeCommandsTest : public QObject, TMenuFixture {
    Q_OBJECT

    static QPushButton* Randomize(QDialog* dialog) {
        // The button is the box's standard OK one, found by its role and not by its text.
        return dialog->findChild<QDialogButtonBox*>(QStringLiteral("Buttons"))->button(QDialogButtonBox::Ok);
    }

private slots:
    void initTestCase() { SetUpCase(); }
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    void theSeedsRosterIsOneStepNamedWithTheSeed() {
        Load(MakeRom("rom.nes"));
        QString preview;
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("SeedEdit"))->setText(QStringLiteral("4417"));
            auto* line = dialog->findChild<QLineEdit*>(QStringLiteral("OptionsEdit"));
            line->selectAll();
            // Typed key by key, because setText would not emit textEdited as a user's typing does.
            // The selectAll before it makes the keys replace the old line instead of adding to it.
            QTest::keyClicks(line, QStringLiteral("mode=balance;tolerance=10"));
            // Read straight after the typing, so the preview has to keep up with the line without
            // waiting for a later event.
            preview = dialog->findChild<QPlainTextEdit*>(QStringLiteral("PreviewText"))->toPlainText();
            Randomize(dialog)->click();
        });
        Action("RandomizeStatsAction")->trigger();
        Reactivate();
        QVERIFY2(preview.startsWith(QStringLiteral("Values that change: ")), qPrintable(preview));
        QVERIFY2(preview.contains(QStringLiteral("The teams' totals lie within ")), qPrintable(preview));
        const TBytes table = GameTable();
        // The bytes are copied into the fixed-size table that RandomizeStats takes, so GameTable
        // must not return more than it holds. The same table later serves as the state that undo
        // has to restore.
        roster::TStatsTable before{};
        std::copy(table.begin(), table.end(), before.begin());
        // Worked out without the dialog, so the comparison holds only if seed and options both
        // reached the core as typed.
        const roster::TStatsTable expected =
            roster::RandomizeStats(before, "4417", roster::ParseRandomOptions("mode=balance;tolerance=10")).stats;
        QCOMPARE(form_->Document().Stats(), expected);
        QCOMPARE(Action("UndoAction")->text(), QStringLiteral("&Undo Randomize Stats (seed 4417)"));
        Action("UndoAction")->trigger();
        QCOMPARE(form_->Document().Stats(), before);

        // The options come back next time; impossible ones grey Randomize out, saying why.
        QString line, refusal;
        bool enabled = true;
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            // Read before the boxes below are touched, so it shows the line remembered from the
            // first visit.
            line = dialog->findChild<QLineEdit*>(QStringLiteral("OptionsEdit"))->text();
            // Starts as whichever box comes first, so the pointer is set even before the name is
            // found. A wrong box would show up in the refusal's text.
            auto* lowest = dialog->findChild<QSpinBox*>();
            for (QSpinBox* box : dialog->findChildren<QSpinBox*>()) {
                if (box->accessibleName() == QStringLiteral("Lowest HP")) lowest = box;
            }
            // Together with the 80 set below this makes an empty range, 255 to 80, which the
            // refusal quotes number for number.
            lowest->setValue(255);
            for (QSpinBox* box : dialog->findChildren<QSpinBox*>()) {
                if (box->accessibleName() == QStringLiteral("Highest HP")) box->setValue(80);
            }
            refusal = dialog->findChild<QPlainTextEdit*>(QStringLiteral("PreviewText"))->toPlainText();
            enabled = Randomize(dialog)->isEnabled();
            dialog->reject();
        });
        Action("RandomizeStatsAction")->trigger();
        Reactivate();
        QCOMPARE(line, QStringLiteral("mode=balance;tolerance=10"));
        QCOMPARE(refusal, QStringLiteral("HP's lowest value 255 is above its highest 80."));
        QVERIFY(!enabled);
        // A refused and cancelled dialog leaves the stats as the undo left them.
        QCOMPARE(form_->Document().Stats(), before);
    }

    // A preset is the options' line under a name, kept in the settings and
    // chosen again by name; settings that hold anything else hold no preset.
    void presetsAreSavedByNameAndChosenAgain() {
        // A string where a map of presets is expected: the dialog must still open and offer just
        // "(none)".
        QSettings().setValue(QStringLiteral("Randomize/Presets"), QStringLiteral("not a map"));
        Load(MakeRom("rom.nes"));
        QStringList offered;
        QString chosenLine;
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            auto* presets = dialog->findChild<QComboBox*>(QStringLiteral("PresetSelect"));
            // Collected before anything is saved, so the list shows what the bad setting alone
            // gave.
            for (int i = 0; i < presets->count(); ++i) offered << presets->itemText(i);
            auto* line = dialog->findChild<QLineEdit*>(QStringLiteral("OptionsEdit"));
            line->selectAll();
            QTest::keyClicks(line, QStringLiteral("mode=shuffle;scope=team:2"));
            // After this answer returns: the name's question is answered next.
            QTimer::singleShot(0, dialog->findChild<QPushButton*>(QStringLiteral("SavePresetButton")), &QPushButton::click);
        });
        // Answers the question for the preset's name, which the delayed click on the save button
        // brings up.
        answerer_->QueueDialogAnswer([](QDialog* dialog) {
            qobject_cast<QInputDialog*>(dialog)->setTextValue(QStringLiteral("team shuffle"));
            dialog->accept();
        });
        // The first answer neither accepted nor rejected, so the Randomize dialog is still open
        // and this one carries on in it.
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            auto* presets = dialog->findChild<QComboBox*>(QStringLiteral("PresetSelect"));
            auto* line = dialog->findChild<QLineEdit*>(QStringLiteral("OptionsEdit"));
            line->selectAll();
            // Overwrites the line first, so the text compared below can't be left over from the
            // earlier typing.
            QTest::keyClicks(line, QStringLiteral("mode=free"));
            // Emitted by hand, because setting the index in code does not emit activated as a
            // user's choice does.
            emit presets->activated(presets->findText(QStringLiteral("team shuffle")));
            chosenLine = line->text();
            dialog->reject();
        });
        Action("RandomizeStatsAction")->trigger();
        Reactivate();
        QCOMPARE(offered, QStringList{QStringLiteral("(none)")});
        QCOMPARE(chosenLine, QStringLiteral("mode=shuffle;scope=team:1"));  // the team shown, as a line names its own
    }
};

QTEST_MAIN(RandomizeCommandsTest)
#include "randomize_commands_test.moc"
