/*
 * Checks the text rules of a number field as plain functions, with no widget involved. One
 * function turns a whole text into an optional 32-bit integer, one holds a 64-bit value to two
 * limits, and one decides whether a single character is accepted. Their rules are separate and
 * differ: the parser reads "$1F", while the character filter refuses the dollar sign.
 */
#include <QTest>

#include "ui/spin_text.h"

using ui::ClampSpinValue;
using ui::IsAcceptedSpinCharacter;
using ui::ParseSpinInteger;

class SpinTextTest : public QObject {
    Q_OBJECT

private slots:
    // Hexadecimal needs a prefix: "$1F" is 1 * 16 + 15 = 31, while a bare "1F" is no integer. A
    // sign goes before the prefix, so "-$10" is -16. Blanks are skipped in front but not behind.
    // In the rows marked false the value is a filler that is not compared.
    void readsTheWholeTextAsAnInteger_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isInteger");
        QTest::addColumn<int>("value");
        QTest::newRow("decimal") << "60" << true << 60;
        QTest::newRow("leading zeros") << "007" << true << 7;
        QTest::newRow("leading blanks") << "   42" << true << 42;
        QTest::newRow("plus sign") << "+5" << true << 5;
        QTest::newRow("minus sign") << "-5" << true << -5;
        QTest::newRow("above any column") << "300" << true << 300;
        QTest::newRow("dollar hex") << "$1F" << true << 31;
        QTest::newRow("x hex") << "x10" << true << 16;
        QTest::newRow("X hex") << "Xff" << true << 255;
        QTest::newRow("0x hex") << "0x7f" << true << 127;
        QTest::newRow("negative hex") << "-$10" << true << -16;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        // Written as a subtraction because 2147483648 does not fit an int, and the minus sign
        // would be applied after the literal is read.
        QTest::newRow("smallest") << "-2147483648" << true << -2147483647 - 1;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("lone minus") << "-" << false << 0;
        QTest::newRow("lone dollar") << "$" << false << 0;
        QTest::newRow("decimal separator") << "1.5" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("trailing blank") << "12 " << false << 0;
        QTest::newRow("trailing letter") << "12a" << false << 0;
        QTest::newRow("hex digit without prefix") << "1F" << false << 0;
        // A number too large is still an integer and sticks at the nearest 32-bit limit; it is not
        // treated like a text without a number.
        QTest::newRow("beyond 32 bits saturates") << "2147483648" << true << 2147483647;
        QTest::newRow("far beyond 32 bits") << "99999999999999999999" << true << 2147483647;
        QTest::newRow("far below 32 bits") << "-99999999999" << true << -2147483647 - 1;
        QTest::newRow("line break") << "12\n" << false << 0;
    }
    void readsTheWholeTextAsAnInteger() {
        QFETCH(QString, text);
        QFETCH(bool, isInteger);
        QFETCH(int, value);
        const std::optional<std::int32_t> parsed = ParseSpinInteger(text);
        // This comparison leaves the function when it fails, so the value below is read from a
        // result that holds one.
        QCOMPARE(parsed.has_value(), isInteger);
        if (isInteger) {
            QCOMPARE(*parsed, value);
        }
    }

    // The value is 64 bits wide while the limits are int, so a number just past the int range can
    // be passed in without overflowing. Equal limits switch clamping off: 1000 with 7 and 7 stays
    // 1000.
    void clampsToTheLimitsUnlessTheyAreEqual_data() {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<qint64>("clamped");
        QTest::newRow("inside") << qint64{50} << 0 << 99 << qint64{50};
        QTest::newRow("above") << qint64{150} << 0 << 99 << qint64{99};
        QTest::newRow("below") << qint64{-5} << 0 << 255 << qint64{0};
        QTest::newRow("at maximum") << qint64{11} << 0 << 11 << qint64{11};
        QTest::newRow("equal limits mean none") << qint64{1000} << 7 << 7 << qint64{1000};
    }
    void clampsToTheLimitsUnlessTheyAreEqual() {
        QFETCH(qint64, value);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(qint64, clamped);
        QCOMPARE(ClampSpinValue(value, minimum, maximum), clamped);
    }

    // Backspace and Ctrl+V are accepted as control characters, since a filter that refused them
    // would block editing. Digits mean ASCII digits: U+0663 is a digit in Unicode and is refused
    // all the same.
    void acceptsOnlyNumberCharacters_data() {
        QTest::addColumn<QChar>("character");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("digit 0") << QChar(u'0') << true;
        QTest::newRow("digit 9") << QChar(u'9') << true;
        QTest::newRow("plus") << QChar(u'+') << true;
        QTest::newRow("minus") << QChar(u'-') << true;
        QTest::newRow("decimal separator") << QChar(u',') << true;
        QTest::newRow("backspace") << QChar(u'\b') << true;
        QTest::newRow("ctrl+v") << QChar(u'\x16') << true;
        QTest::newRow("carriage return") << QChar(u'\r') << false;
        QTest::newRow("letter") << QChar(u'a') << false;
        QTest::newRow("dollar") << QChar(u'$') << false;
        QTest::newRow("space") << QChar(u' ') << false;
        QTest::newRow("other separator") << QChar(u'.') << false;
        QTest::newRow("non-ascii digit") << QChar(u'\u0663') << false;
        QTest::newRow("latin-1 letter") << QChar(u'\u00e9') << false;
    }
    void acceptsOnlyNumberCharacters() {
        QFETCH(QChar, character);
        QFETCH(bool, accepted);
        // The separator is an argument, here a comma, which is why the full stop counts as a
        // foreign character in the rows.
        QCOMPARE(IsAcceptedSpinCharacter(character, QChar(u',')), accepted);
    }
};

QTEST_APPLESS_MAIN(SpinTextTest)
#include "spin_text_test.moc"
