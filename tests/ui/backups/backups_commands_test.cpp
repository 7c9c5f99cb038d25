// File > Restore Backup: the open ROM's kept copies against the file, one
// taken as the original, and one put back in the file's place.
#include <QTableWidget>

#include "patch/crc32.h"
#include "roster/rom_backups.h"
#include "tests/ui/menu_fixture.h"

using namespace testing_support;

class BackupsCommandsTest : public QObject, TMenuFixture {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpCase(); }
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // A copy of the ROM as it was, then Wrestler 1's HP changed in the file:
    // the list shows the copy against the file; Compare With It marks the
    // change; Restore It puts the copy back, keeping the file first.
    void aCopyIsComparedWithAndRestored() {
        const QString rom = MakeRom("rom.nes");
        const TBytes before = ReadBytes(rom.toStdString());
        const roster::TRomBackups backups(roster::TRomBackups::StandardFolder());
        static_cast<void>(backups.Keep(rom.toStdString()));
        TBytes changed = before;
        changed[roster::RecordOffset(0, 0)] = 201;
        WriteBytes(rom.toStdString(), changed);
        Load(rom);

        QStringList row;
        answerer_->QueueDialogAnswer([&](QDialog* dialog) {
            const auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("CopiesTable"));
            QCOMPARE(table->rowCount(), 1);
            for (int column = 1; column < table->columnCount(); ++column) row << table->item(0, column)->text();
            dialog->findChild<QPushButton*>(QStringLiteral("CompareWithItButton"))->click();
        });
        Action("RestoreBackupAction")->trigger();
        QCOMPARE(row, QStringList({QStringLiteral("%1 bytes").arg(QLocale().toString(static_cast<qulonglong>(before.size()))),
                                   QString::fromStdString(patch::FormatCrc32(patch::Crc32(before))), "Wrestler"}));
        QCOMPARE(form_->Document().Original()[0], before[roster::RecordOffset(0, 0)]);
        QCOMPARE(ReadBytes(rom.toStdString()), changed);

        answerer_->QueueDialogAnswer([](QDialog* dialog) {
            dialog->findChild<QPushButton*>(QStringLiteral("RestoreItButton"))->click();
        });
        answerer_->QueueQuestionAnswer(QMessageBox::Ok);
        Action("RestoreBackupAction")->trigger();
        const QStringList messages = answerer_->TakeMessages();
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[0].startsWith("Put the copy made "), qPrintable(messages[0]));
        QVERIFY2(messages[1].startsWith("rom.nes is restored; the file as it was is kept in "), qPrintable(messages[1]));
        QCOMPARE(ReadBytes(rom.toStdString()), before);
        QCOMPARE(Field(1)->text(), QString::number(before[roster::RecordOffset(0, 0)]));
        // The file as it was before the restore is a copy of its own.
        const std::vector<roster::TRomBackups::TKeptCopy> copies = backups.CopiesOf(rom.toStdString());
        QCOMPARE(copies.size(), std::size_t{2});
        QCOMPARE(ReadBytes(copies.front().path), changed);
    }
};

QTEST_MAIN(BackupsCommandsTest)
#include "backups_commands_test.moc"
