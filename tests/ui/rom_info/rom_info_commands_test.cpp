// File > ROM Information against the system's own digest tools' values.
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

#include "hashes/digests.h"
#include "patch/crc32.h"
#include "tests/ui/menu_fixture.h"

using namespace testing_support;

// QObject stands first among the bases because moc requires it; the fixture is a private base
// whose set-up and tear-down the slots call.
class RomInfoCommandsTest : public QObject, TMenuFixture {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests, and init and cleanup around each one.
    void initTestCase() { SetUpCase(); }
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // The file as it is now, whole and without its header; Copy gives
    // exactly what the dialog shows.
    void theDialogShowsTheFilesDigestsAndCopiesThem() {
        const QString rom = MakeRom("rom.nes");
        Load(rom);
        const TBytes file = ReadBytes(rom.toStdString());
        // A view into file's bytes, not a copy, so file must outlive it; subspan needs at least 16
        // bytes there.
        const std::span<const std::uint8_t> data = std::span(file).subspan(16);
        QString shown;
        // Queued before the action is triggered. The text is read and copied while the dialog is
        // open, and reject() then closes it.
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            shown = dialog->findChild<QPlainTextEdit*>(QStringLiteral("HashesText"))->toPlainText();
            dialog->findChild<QPushButton*>(QStringLiteral("CopyButton"))->click();
            dialog->reject();
        });
        Action("RomInformationAction")->trigger();
        const QStringList lines = shown.split(u'\n');
        // value(0) gives an empty string if nothing was shown, so the comparison fails instead of
        // indexing out of range. The size carries the locale's digit grouping, such as 1,234 in
        // English.
        QCOMPARE(lines.value(0), QStringLiteral("rom.nes: %1 bytes").arg(QLocale().toString(static_cast<qulonglong>(file.size()))));
        // Callers pad each name to seven characters, so every digest starts at column 10.
        const auto line = [](const char* name, const std::string& value) {
            return QStringLiteral("  %1 %2").arg(QString::fromLatin1(name), QString::fromStdString(value));
        };
        QCOMPARE(lines.mid(2, 5), QStringList({"The whole file", line("CRC32  ", patch::FormatCrc32(patch::Crc32(file))),
                                               line("MD5    ", hashes::HexText(hashes::Md5(file))),
                                               line("SHA-1  ", hashes::HexText(hashes::Sha1(file))),
                                               line("SHA-256", hashes::HexText(hashes::Sha256(file)))}));
        QCOMPARE(lines.mid(8, 5), QStringList({"Without the 16-byte iNES header, as lists of known dumps give them",
                                               line("CRC32  ", patch::FormatCrc32(patch::Crc32(data))),
                                               line("MD5    ", hashes::HexText(hashes::Md5(data))),
                                               line("SHA-1  ", hashes::HexText(hashes::Sha1(data))),
                                               line("SHA-256", hashes::HexText(hashes::Sha256(data)))}));
        QCOMPARE(QGuiApplication::clipboard()->text(), shown);
    }
};

QTEST_MAIN(RomInfoCommandsTest)
#include "rom_info_commands_test.moc"
