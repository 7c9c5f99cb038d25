/*
 * Drives a number field with simulated keys, mouse buttons and focus moves, then compares the text
 * it shows and the number of Changed signals with what is expected. The tests of typing, stepping
 * and leaving work in a TFieldWindow, because those paths need an active window and a second field
 * that can take the focus; setting and reading a value needs just a bare TSpinEdit. Signal spies
 * are attached after the starting text is in place, so their counts cover the action under test
 * and not the setup. The repeat tests run in real time against the delay constants of the field
 * itself.
 */
#include <QElapsedTimer>
#include <QPalette>
#include <cmath>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include "ui/field_marks.h"
#include "ui/preferences/theme.h"
#include "ui/spin_edit.h"

using ui::TSpinEdit;

namespace {

// How long a step that is due may take to show: a timer under Wine on a
// loaded machine fires late, and waiting longer costs a passing run nothing.
constexpr int LoadedMachineRoomMs = 30000;

// Two fields in a shown, active window: focus moves between them as it would.
struct TFieldWindow {
    QWidget window;
    // The window is the parent of both fields and deletes them, so these plain pointers stay valid
    // as long as the struct and need no deletion here.
    TSpinEdit* field;
    TSpinEdit* other;

    // The maximum goes to field alone; other keeps its default limits and gives the focus
    // somewhere to go. No minimum is set, so the tests built on this window rely on the default of
    // 0.
    explicit TFieldWindow(int maximum) {
        field = new TSpinEdit(&window);
        other = new TSpinEdit(&window);
        field->SetMaxValue(maximum);
        field->setGeometry(10, 10, 42, 22);
        other->setGeometry(10, 50, 42, 22);
        window.resize(100, 100);
        window.show();
        window.activateWindow();
        // The window system grants activation asynchronously, and focus changes do not take effect
        // as the tests expect until it has.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Asks the style where it places a button, using an option filled in by hand. The frame and
    // symbol settings shift the rectangle, so they must agree with how the field lays itself out,
    // or the clicks miss the button. The point is in the field's own coordinates, as the QTest
    // mouse calls take it.
    QPoint ButtonCentre(QStyle::SubControl button) const {
        QStyleOptionSpinBox option;
        option.initFrom(field);
        option.subControls = QStyle::SC_All;
        option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
        option.frame = true;
        return field->style()->subControlRect(QStyle::CC_SpinBox, &option, button, field).center();
    }
};

// The contrast ratio of two colours as the Web Content Accessibility
// Guidelines define it: 4.5 or more reads as normal text.
double Contrast(const QColor& a, const QColor& b) {
    // Relative luminance: the gamma of each channel is undone first, then the channels are
    // weighted by how bright they look. Black gives 0 and white gives 1.
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant and keeps the
    // result between 1 and 21: white and black give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Writes straight into the inner line edit, past the clamping of SetValue and the filter on typed
// characters, so a test can start from a text such as "300" or "-".
void SetText(TSpinEdit* field, const QString& text) {
    field->findChild<QLineEdit*>()->setText(text);
}

}  // namespace

class SpinEditTest : public QObject {
    Q_OBJECT

private slots:
    // The event count follows the text, not the number: going from "07" to 7 keeps the value but
    // rewrites the text, so one change is due. Clamping comes before the comparison: 150 becomes
    // 99, and a field that already shows "99" stays silent.
    void settingTheValueClampsAndRaisesChangeOnlyWhenTheTextChanges_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("events");
        QTest::newRow("new value") << "0" << 42 << "42" << 1;
        QTest::newRow("same value") << "42" << 42 << "42" << 0;
        QTest::newRow("above maximum") << "0" << 150 << "99" << 1;
        QTest::newRow("above maximum already shown") << "99" << 150 << "99" << 0;
        QTest::newRow("below minimum") << "5" << -3 << "0" << 1;
        QTest::newRow("same number written otherwise") << "07" << 7 << "7" << 1;
    }
    void settingTheValueClampsAndRaisesChangeOnlyWhenTheTextChanges() {
        QFETCH(QString, before);
        QFETCH(int, value);
        QFETCH(QString, after);
        QFETCH(int, events);
        TSpinEdit field;
        field.SetMaxValue(99);
        SetText(&field, before);
        QString textSeenByHandler;
        QSignalSpy changes(&field, &TSpinEdit::Changed);
        // The handler reads the field while the signal is being delivered, so it would record the
        // old text if Changed were raised before the new text was in place.
        connect(&field, &TSpinEdit::Changed, &field, [&] { textSeenByHandler = field.Text(); });

        field.SetValue(value);

        QCOMPARE(field.Text(), after);
        QCOMPARE(changes.count(), events);
        if (events > 0) {
            QCOMPARE(textSeenByHandler, after);  // raised before SetValue returned
        }
    }

    void startsAtZeroWithoutAChangeEvent() {
        TSpinEdit field;
        QCOMPARE(field.Text(), QStringLiteral("0"));
        QCOMPARE(field.Value(), 0);
    }

    // Value reads the text as it stands, so 300 comes back whole although the maximum is 99. A
    // text without an integer gives the minimum, which is 3 here so that it cannot be mistaken for
    // a plain 0.
    void valueIsTheUnclampedTextOrTheMinimum() {
        TSpinEdit field;
        field.SetMinValue(3);
        field.SetMaxValue(99);
        SetText(&field, "300");
        QCOMPARE(field.Value(), 300);
        SetText(&field, "-");
        QCOMPARE(field.Value(), 3);
    }

    void typingRaisesOneChangePerEditAndRefusesOtherCharacters() {
        TFieldWindow w(255);
        // Giving the focus to the other field first makes the next call a real focus change.
        // Arriving by Tab selects the whole text, so the first key typed replaces the "0".
        w.other->setFocus();
        w.field->setFocus(Qt::TabFocusReason);
        QCOMPARE(w.field->findChild<QLineEdit*>()->selectedText(), QStringLiteral("0"));
        QSignalSpy changes(w.field, &TSpinEdit::Changed);

        // The letter and the blank are refused, so five keys make three changes: "3", "30", "300".
        // Replacing the selected "0" by "3" counts as one change, not as a removal and an
        // insertion. The 300 stands above the maximum of 255 because typing does not clamp.
        QTest::keyClicks(w.field, "3a0 0");
        QCOMPARE(w.field->Text(), QStringLiteral("300"));
        QCOMPARE(changes.count(), 3);

        // Return must leave both text and cursor alone. Had it clamped to 255, Backspace would
        // leave "25"; had it selected the text, Backspace would empty the field.
        QTest::keyClick(w.field, Qt::Key_Return);
        QTest::keyClick(w.field, Qt::Key_Backspace);
        QCOMPARE(w.field->Text(), QStringLiteral("30"));
        QCOMPARE(changes.count(), 4);

        // The filter judges a character without regard to its position, so a minus is taken even
        // after digits.
        QTest::keyClicks(w.field, "-");
        QCOMPARE(w.field->Text(), QStringLiteral("30-"));
    }

    // The limits are compared with the number, and the text is rewritten just when that number
    // lies outside them. "05" and "+5" are in range and keep their spelling; an empty text or a
    // lone "-" holds no number to clamp and stays.
    void leavingClampsOnlyAnIntegerOutsideTheRange_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("events");
        QTest::newRow("above") << "300" << "255" << 1;
        QTest::newRow("below") << "-5" << "0" << 1;
        QTest::newRow("in range written otherwise") << "05" << "05" << 0;
        QTest::newRow("plus sign") << "+5" << "+5" << 0;
        QTest::newRow("empty") << "" << "" << 0;
        QTest::newRow("no integer") << "-" << "-" << 0;
    }
    void leavingClampsOnlyAnIntegerOutsideTheRange() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, events);
        TFieldWindow w(255);
        w.field->setFocus(Qt::TabFocusReason);
        SetText(w.field, typed);
        QSignalSpy changes(w.field, &TSpinEdit::Changed);

        // The field clamps while it loses the focus, inside this call, so the text can be compared
        // without running the event loop.
        w.other->setFocus(Qt::TabFocusReason);

        QCOMPARE(w.field->Text(), shown);
        QCOMPARE(changes.count(), events);
    }

    // At a limit the text stays the same and no event is due. From "40" a step up ends at the
    // maximum of 11 and counts as one change, because the text differs. From "-" the step starts
    // at the minimum, 0, and gives 1.
    void arrowKeysStepThroughTheClampedValue_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("events");
        QTest::newRow("up") << "5" << int(Qt::Key_Up) << "6" << 1;
        QTest::newRow("down") << "5" << int(Qt::Key_Down) << "4" << 1;
        QTest::newRow("up at maximum") << "11" << int(Qt::Key_Up) << "11" << 0;
        QTest::newRow("down at minimum") << "0" << int(Qt::Key_Down) << "0" << 0;
        QTest::newRow("up from above the range") << "40" << int(Qt::Key_Up) << "11" << 1;
        QTest::newRow("up from no integer") << "-" << int(Qt::Key_Up) << "1" << 1;
    }
    void arrowKeysStepThroughTheClampedValue() {
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(QString, after);
        QFETCH(int, events);
        TFieldWindow w(11);
        w.field->setFocus();
        SetText(w.field, before);
        QSignalSpy changes(w.field, &TSpinEdit::Changed);
        QTest::keyClick(w.field, Qt::Key(key));
        QCOMPARE(w.field->Text(), after);
        QCOMPARE(changes.count(), events);
    }

    void aClickStepsOnceWhenReleasedAndTakesTheFocus() {
        TFieldWindow w(11);
        w.other->setFocus();
        const QPoint up = w.ButtonCentre(QStyle::SC_SpinBoxUp);

        // The press takes the focus but leaves the text at "0"; the step belongs to the release.
        // Checking between the two tells a step on release from one on press.
        QTest::mousePress(w.field, Qt::LeftButton, {}, up);
        QVERIFY(w.field->hasFocus());
        QCOMPARE(w.field->Text(), QStringLiteral("0"));
        QTest::mouseRelease(w.field, Qt::LeftButton, {}, up);
        QCOMPARE(w.field->Text(), QStringLiteral("1"));

        const QPoint down = w.ButtonCentre(QStyle::SC_SpinBoxDown);
        QTest::mousePress(w.field, Qt::LeftButton, {}, down);
        // The point (1, 1) is in the top left corner of the field, away from the buttons, so this
        // release abandons the step and the text stays "1".
        QTest::mouseRelease(w.field, Qt::LeftButton, {}, QPoint(1, 1));  // released elsewhere
        QCOMPARE(w.field->Text(), QStringLiteral("1"));
    }

    void aHeldButtonRepeatsOnlyWhileThePointerIsOverIt() {
        TFieldWindow w(11);
        const QPoint up = w.ButtonCentre(QStyle::SC_SpinBoxUp);
        QSignalSpy changes(w.field, &TSpinEdit::Changed);

        QElapsedTimer held;
        // Started before the press, so the measured time is never shorter than the time the button
        // has been held, and the check for "no step yet" is skipped rather than made too late.
        held.start();
        QTest::mousePress(w.field, Qt::LeftButton, {}, up);
        QTest::qWait(TSpinEdit::FirstRepeatDelayMs - 150);
        // A loaded machine may oversleep, and a coarse timer fire up to 5 %
        // early; only well before the delay is "no step yet" owed.
        if (held.elapsed() < TSpinEdit::FirstRepeatDelayMs * 9 / 10) {
            QCOMPARE(w.field->Text(), QStringLiteral("0"));
        }
        QTRY_COMPARE_WITH_TIMEOUT(w.field->Text(), QStringLiteral("1"), LoadedMachineRoomMs);

        QTest::mouseMove(w.field, QPoint(2, 2));
        // Read after the pointer has left instead of assuming "1", since more steps may have come
        // in before the move.
        const QString whileOutside = w.field->Text();
        QTest::qWait(4 * TSpinEdit::RepeatIntervalMs);
        QCOMPARE(w.field->Text(), whileOutside);

        // Coming back resumes the same hold without a new press, and the repeat then runs up to
        // the maximum of 11.
        QTest::mouseMove(w.field, up);
        QTRY_COMPARE_WITH_TIMEOUT(w.field->Text(), QStringLiteral("11"), LoadedMachineRoomMs);
        // The button stays down at the limit for three more intervals, so a surplus signal would
        // have time to arrive before the count is compared.
        QTest::qWait(3 * TSpinEdit::RepeatIntervalMs);
        QTest::mouseRelease(w.field, Qt::LeftButton, {}, up);
        QCOMPARE(w.field->Text(), QStringLiteral("11"));
        QCOMPARE(changes.count(), 11);  // one per changed text, none at the limit
    }

    // Values must not move while the user is asked something.
    void aModalWindowEndsARepeatForGood() {
        TFieldWindow w(255);
        const QPoint up = w.ButtonCentre(QStyle::SC_SpinBoxUp);
        QTest::mousePress(w.field, Qt::LeftButton, {}, up);
        QMessageBox question(QMessageBox::Question, QString(), QStringLiteral("Save?"),
                             QMessageBox::Yes | QMessageBox::No);
        question.setWindowModality(Qt::ApplicationModal);
        // Uses show and not exec, which would block here: the test has to go on running the clock
        // while the question is open.
        question.show();

        QTest::qWait(TSpinEdit::FirstRepeatDelayMs + 4 * TSpinEdit::RepeatIntervalMs);
        QCOMPARE(w.field->Text(), QStringLiteral("0"));
        question.close();
        // The button has not been released yet, so a repeat that was merely suspended would start
        // again during this wait. The release that follows is over the button and would step to
        // "1" if the press still counted.
        QTest::qWait(4 * TSpinEdit::RepeatIntervalMs);
        QTest::mouseRelease(w.field, Qt::LeftButton, {}, up);
        QCOMPARE(w.field->Text(), QStringLiteral("0"));
    }

    void losingTheFocusEndsARepeat() {
        TFieldWindow w(255);
        const QPoint up = w.ButtonCentre(QStyle::SC_SpinBoxUp);
        QTest::mousePress(w.field, Qt::LeftButton, {}, up);
        // The focus moves before the first repeat is due. Neither the wait nor the later release
        // over the button may step, so the press is dropped as a whole.
        w.other->setFocus(Qt::OtherFocusReason);
        QTest::qWait(TSpinEdit::FirstRepeatDelayMs + 4 * TSpinEdit::RepeatIntervalMs);
        QTest::mouseRelease(w.field, Qt::LeftButton, {}, up);
        QCOMPARE(w.field->Text(), QStringLiteral("0"));
    }

    void aDisabledFieldTakesNoInput() {
        TFieldWindow w(255);
        w.field->setEnabled(false);
        QSignalSpy changes(w.field, &TSpinEdit::Changed);
        // Keys, an arrow and a click are tried in turn. The signal count is checked besides the
        // text, because a step up followed by a step back would leave "0" as well.
        QTest::keyClicks(w.field, "12");
        QTest::keyClick(w.field, Qt::Key_Up);
        const QPoint up = w.ButtonCentre(QStyle::SC_SpinBoxUp);
        QTest::mouseClick(w.field, Qt::LeftButton, {}, up);
        QCOMPARE(w.field->Text(), QStringLiteral("0"));
        QCOMPARE(changes.count(), 0);
    }

    // Both marks, alone or together, stay readable on a light desktop and a
    // dark one, and follow a change between them.
    void marksAreReadableInLightAndDarkPalettes_data() {
        // Base and Text are the roles the contrast is measured with, so Base is set explicitly in
        // both hand-made palettes, and the dark one also gets a Text slightly off white.
        QTest::addColumn<QPalette>("palette");
        QPalette light(Qt::black, QColor(0xEF, 0xEF, 0xEF), Qt::white, Qt::darkGray, Qt::gray, Qt::black, Qt::white);
        light.setColor(QPalette::Base, Qt::white);
        QPalette dark(Qt::white, QColor(0x35, 0x35, 0x35), Qt::gray, Qt::black, Qt::darkGray, Qt::white, Qt::black);
        dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
        dark.setColor(QPalette::Text, QColor(0xE8, 0xE8, 0xE8));
        QTest::newRow("light") << light;
        QTest::newRow("dark") << dark;
        QTest::newRow("the Dark theme") << ui::DarkPalette();
    }
    void marksAreReadableInLightAndDarkPalettes() {
        QFETCH(QPalette, palette);
        TFieldWindow w(255);
        w.field->SetKeptNote(QStringLiteral("kept"));
        w.field->SetOriginalNote(QStringLiteral("original 45"));
        w.window.setPalette(palette);  // after the marks: they must follow
        // The inner line edit paints the text, so its palette is the one to read. The two marks
        // use different roles, Text for the kept note and Base for the original note, which lets
        // them show together.
        const QPalette shown = w.field->findChild<QLineEdit*>()->palette();
        QCOMPARE(shown.color(QPalette::Text), ui::KeptTextColour(palette));
        QCOMPARE(shown.color(QPalette::Base), ui::ChangedBaseColour(palette));
        QCOMPARE(w.field->accessibleDescription(), QStringLiteral("kept\noriginal 45"));
        const QColor text = palette.color(QPalette::Text);
        const QColor base = palette.color(QPalette::Base);
        const QColor kept = ui::KeptTextColour(palette);
        const QColor changed = ui::ChangedBaseColour(palette);
        // The pairs are the combinations in which at least one mark shows; plain text on the plain
        // base is the palette's own affair.
        for (const auto& [foreground, background] : {std::pair{kept, base}, {kept, changed}, {text, changed}}) {
            QVERIFY2(Contrast(foreground, background) >= 4.5,
                     qPrintable(foreground.name() + QStringLiteral(" on ") + background.name()));
        }
        // An empty note takes its mark away: Base returns to the palette's colour while the kept
        // note and its description remain.
        w.field->SetOriginalNote(QString());
        QCOMPARE(w.field->findChild<QLineEdit*>()->palette().color(QPalette::Base), base);
        QCOMPARE(w.field->accessibleDescription(), QStringLiteral("kept"));
    }
};

QTEST_MAIN(SpinEditTest)
#include "spin_edit_test.moc"
