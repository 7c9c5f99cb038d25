// Export Table and Import Table from the window, against zembrit's.
#include "tests/ui/menu_fixture.h"

using namespace testing_support;

// Drives the window's export and import actions end to end and compares the results with the table
// library, the command line's RunExport and the ROM file on disk. A test loads a ROM made for it,
// queues on answerer_ the file names and button answers the coming dialogs will ask for, triggers
// the action, then takes the messages shown. Answers must be queued before the trigger that uses
// them. Edits and imports change the form's document alone, so the tests also check that the ROM
// file keeps its bytes.
class TablesCommandsTest : public QObject, TMenuFixture {
    Q_OBJECT

private slots:
    // Qt Test finds these three by name: initTestCase runs once before the first test, init and
    // cleanup run around each one. Under another name they would run as tests themselves.
    void initTestCase() { SetUpCase(); }
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // Unsaved edits included, in exactly zembrit's form, which reads back.
    void exportWritesTheWindowsValuesAsZembritDoes() {
        const QString path = MakeRom("rom.nes");
        const TBytes rom = ReadBytes(path.toStdString());
        Load(path);
        // Fields count from 1 within the team shown, the table from 0 over all teams, so field 9
        // is index 8: team 0, second member, first stat (0 * 32 + 1 * 8 + 0).
        TypeInto(9, "201");
        roster::TStatsTable expected = form_->Document().Stats();
        QCOMPARE(expected[8], 201);
        for (const auto format : {table::TTableFormat::Csv, table::TTableFormat::Json}) {
            const bool csv = format == table::TTableFormat::Csv;
            const std::string text = Export(csv ? "t.csv" : "t.json");
            QCOMPARE(text, table::ExportTable(expected, format));
            // Starts zeroed, so the comparison below holds only if the exported text carries the
            // values. ApplyRows reports 16 records, four members in each of four teams.
            roster::TStatsTable readBack{};
            QCOMPARE(table::ApplyRows(table::ParseTable(text, "t", expected), readBack).size(), std::size_t{16});
            QCOMPARE(readBack, expected);
        }
        QCOMPARE(ReadBytes(path.toStdString()), rom);  // nothing saved
        // zembrit's export of the saved ROM is the window's, less the edit.
        std::ostringstream zembrit;
        // RunExport reads the file on disk, which never got the 201, so index 8 goes back to the
        // game's value. Output and errors share one stream, so an error text would fail the
        // comparison too.
        cli::RunExport(path.toStdString(), table::TTableFormat::Csv, std::nullopt, false, zembrit, zembrit);
        expected[8] = GameTable()[8];
        QCOMPARE(zembrit.str(), table::ExportTable(expected, table::TTableFormat::Csv));
    }

    // The change list against the original, as zembrit diff prints it,
    // as text or CSV; with nothing changed, nothing is written.
    void exportChangesWritesTheChangeListAgainstTheOriginal() {
        Load(MakeRom("rom.nes"));
        Action("ExportChangesAction")->trigger();
        QCOMPARE(answerer_->TakeMessages(), QStringList{"No stat differs from the original; nothing was written."});
        TypeInto(9, "201");
        // The same action writes both forms; between the two runs only the file name's extension
        // differs.
        answerer_->QueueOpenAnswer(PathOf("changes.txt"));
        Action("ExportChangesAction")->trigger();
        QCOMPARE(QString::fromStdString(Text(ReadBytes(dir_->File("changes.txt")))),
                 QStringLiteral("Wrestler 2 HP: %1 -> 201\n").arg(GameTable()[8]));
        answerer_->QueueOpenAnswer(PathOf("changes.csv"));
        Action("ExportChangesAction")->trigger();
        QCOMPARE(QString::fromStdString(Text(ReadBytes(dir_->File("changes.csv")))),
                 QStringLiteral("team,member,stat,a,b\nWrestler,2,HP,%1,201\n").arg(GameTable()[8]));
    }

    void exportNeverReplacesTheRom() {
        const QString path = MakeRom("rom.nes");
        const TBytes rom = ReadBytes(path.toStdString());
        Load(path);
        answerer_->QueueOpenAnswer(path);
        // With Yes queued, agreeing to the replacement is not enough: the export must still refuse
        // the loaded ROM as its output.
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
        // Index 77 is team 2, member 2, Speed (2 * 32 + 1 * 8 + 5). Speed's range ends at 11, yet
        // the row below may repeat this 40 because the ROM already holds it.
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
        // Read after the crafted table was written, so this is the image the import must leave
        // alone.
        const TBytes beforeImport = ReadBytes(path.toStdString());
        answerer_->QueueOpenAnswer(PathOf("edit.csv"));
        Action("ImportTableAction")->trigger();
        // The Judo Fighter row repeats what the ROM holds, so it counts as imported but not as
        // changed.
        QCOMPARE(answerer_->TakeMessages(), QStringList{"2 records imported, 1 of them changed."});
        // Teams count from 0 here, so 2 is Kung Fu Fighter, which the CSV names in lower case.
        QCOMPARE(form_->Document().UnsavedTeams(), std::vector<int>{2});
        QCOMPARE(form_->Document().Stats()[72], 7);
        QCOMPARE(form_->Document().Stats()[77], 40);
        QCOMPARE(ReadBytes(path.toStdString()), beforeImport);
        // The fields show one team at a time; field 9 means index 72 only once team 2 is picked.
        PickTeam(2);
        QCOMPARE(Field(9)->Text(), QStringLiteral("7"));
        // One step, however many records it changed.
        QCOMPARE(Action("UndoAction")->text(), QStringLiteral("&Undo Import Table"));
        Action("UndoAction")->trigger();
        QVERIFY(form_->Document().UnsavedTeams().empty());
        QCOMPARE(Field(9)->Text(), QString::number(table[72]));
        Q_UNUSED(rom);
    }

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
        // Sixteen of the rows are valid and differ from the ROM's table, yet none is applied: one
        // fault holds back the whole import.
        QCOMPARE(form_->Document().Stats(), before);
        QVERIFY(form_->Document().UnsavedTeams().empty());

        csv = "team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\n";
        // Members run from 1 to 4, so each row with member 9 is one fault.
        for (int fault = 0; fault < 25; ++fault) csv += "Wrestler,9,1,2,3,4,5,6,7,8\n";
        WriteBytes(dir_->File("many.csv"), TBytes(csv.begin(), csv.end()));
        answerer_->QueueOpenAnswer(PathOf("many.csv"));
        Action("ImportTableAction")->trigger();
        // value(0) gives an empty string if no message came, so the test fails on the comparison
        // instead of reading past the list.
        const QStringList many = answerer_->TakeMessages().value(0).split('\n');
        QCOMPARE(many.front(), QStringLiteral("many.csv: 25 faults:"));
        // The summary line, the first 20 faults and the line that counts the other 25 - 20 = 5.
        QCOMPARE(many.size(), 1 + 20 + 1);
        QCOMPARE(many.last(), QStringLiteral("  ... and 5 more."));
    }
};

QTEST_MAIN(TablesCommandsTest)
#include "tables_commands_test.moc"
