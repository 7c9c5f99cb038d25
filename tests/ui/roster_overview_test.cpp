// View > Roster Overview: sorting, the team filter, edits that are steps of
// the document's history and show in the form, the kept-value rule, blocks
// copied and pasted, the original's marks, the chart's bars and its PNG.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "roster/rom_layout.h"
#include "tests/support/synthetic_rom.h"
#include "tests/ui/editor_fixture.h"
#include "ui/field_marks.h"
#include "ui/main.h"
#include "ui/team_select_box.h"
#include "ui/overview/overview_model.h"
#include "ui/overview/roster_chart.h"
#include "ui/overview/roster_overview.h"

using testing_support::ReadBytes;
using testing_support::RomWithStats;
using testing_support::TBytes;
using testing_support::TypicalRomSize;
using ui::TOverviewModel;

namespace {

// A fighter has eight stats, numbered from 0 with HP first, and stat n is in column
// FirstStatColumn + n. So Punch is stat 1 here and in Stored, and Speed is stat 5.
constexpr int Punch = TOverviewModel::FirstStatColumn + 1;
constexpr int Speed = TOverviewModel::FirstStatColumn + 5;

}  // namespace

// Edits go in through the table's models or the form's fields and are checked in three places: the
// document, the overview and the form. Fighters are counted by source row, four to a team, so row
// 5 is team 1, member 1, both from 0.
class RosterOverviewTest : public QObject, testing_support::TEditorFixture {
    Q_OBJECT
    QTemporaryDir home_;
    // Both pointers are borrowed: the overview is found among the form's children, so they hold
    // from Open until the window is closed.
    ui::TRosterOverview* overview_ = nullptr;
    QSortFilterProxyModel* rows_ = nullptr;

    // Loads a ROM with this table and opens the overview on it. Tests call this first, since At,
    // Select and the checks on the chart use the pointers it sets.
    void Open(const TBytes& table) {
        answerer_->QueueOpenAnswer(MakeRom("rom.nes", table));
        form_->LoadRomAction->trigger();
        Reactivate();
        form_->RosterOverviewAction->trigger();
        overview_ = form_->findChild<ui::TRosterOverview*>(QStringLiteral("RosterOverview"));
        QVERIFY(overview_ != nullptr);
        rows_ = overview_->Rows();
    }
    // The cell of the fighter at source row, column, as the table shows it.
    QModelIndex At(int sourceRow, int column) const {
        // Goes through the sort and the filter, so a source row keeps meaning the same fighter
        // wherever the table shows it. A fighter filtered out gives an invalid index. Ask again
        // after sorting or filtering instead of keeping an old index.
        return rows_->mapFromSource(rows_->sourceModel()->index(sourceRow, column));
    }
    void Select(int firstRow, int firstColumn, int lastRow, int lastColumn) {
        // The two corners are included and must be the top-left and bottom-right as shown, so this
        // is for a table still in its source order. An earlier selection is replaced.
        QItemSelection selection(At(firstRow, firstColumn), At(lastRow, lastColumn));
        overview_->Table()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
    // Reads the document and not the model, so it gives the byte held even where the table shows
    // another value. Row 5, stat 1 is byte 5 * 8 + 1 = 41.
    int Stored(int row, int stat) const { return form_->Document().Stats()[static_cast<std::size_t>(row * 8 + stat)]; }

private slots:
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath(QStringLiteral("data"))));
        qputenv("LOCALAPPDATA", QDir::toNativeSeparators(home_.filePath(QStringLiteral("data"))).toLocal8Bit());
        QCoreApplication::setOrganizationName(QStringLiteral("Zembrit Test"));
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }
    void init() { OpenWindow(); }
    void cleanup() {
        QCOMPARE(answerer_->TakeMessages(), QStringList());
        answerer_->QueueQuestionAnswer(QMessageBox::Discard);
        // Dropped before the window is closed, since the overview goes with it.
        overview_ = nullptr;
        CloseWindow();
    }

    void sortsByAColumnAndFiltersATeam() {
        TBytes table = testing_support::InRangeStats();
        table[static_cast<std::size_t>(roster::CellIndex(2, 3, 1))] = 99;  // Kung Fu Fighter 4's Punch, the highest
        Open(table);
        overview_->Table()->sortByColumn(Punch, Qt::DescendingOrder);
        QCOMPARE(rows_->index(0, TOverviewModel::FighterColumn).data().toString(), QStringLiteral("Kung Fu Fighter 4"));
        // Neighbours are compared as numbers. Sorted as text, 9 would come before 80 in descending
        // order, and this would catch it.
        for (int row = 1; row < rows_->rowCount(); ++row) {
            QVERIFY(rows_->index(row - 1, Punch).data().toInt() >= rows_->index(row, Punch).data().toInt());
        }
        auto* filter = overview_->findChild<QComboBox*>(QStringLiteral("TeamFilter"));
        // Street Fighter is team 1 at entry 2, so the list's entries are one ahead of the team
        // numbers.
        filter->setCurrentIndex(2);  // Street Fighter
        QCOMPARE(rows_->rowCount(), 4);
        for (int row = 0; row < 4; ++row) {
            QVERIFY(rows_->index(row, TOverviewModel::FighterColumn).data().toString().startsWith(QStringLiteral("Street Fighter")));
        }
        // The chart has to follow the filter too: it shows 16 bars when no team is chosen.
        QCOMPARE(overview_->Chart()->Bars().size(), 4u);
    }

    void theWindowFitsTheScreen() {
        // The offscreen platform's screen, 800 × 800, is smaller than the form.
        Open(testing_support::InRangeStats());
        // The available area leaves out taskbars and the like. The sizes compared are without the
        // window's frame, so strictly smaller is asked for.
        const QRect available = overview_->screen()->availableGeometry();
        QVERIFY2(overview_->width() < available.width() && overview_->height() < available.height(),
                 qPrintable(QStringLiteral("%1 × %2 on a screen of %3 × %4")
                                .arg(overview_->width()).arg(overview_->height())
                                .arg(available.width()).arg(available.height())));
    }

    void anEditIsAStepTheFormShowsAndUndoes() {
        const TBytes table = testing_support::InRangeStats();
        Open(table);
        const int before = Stored(5, 1);  // Street Fighter 2's Punch
        // Set through the sorted and filtered model, the way the table's own editor does it.
        QVERIFY(rows_->setData(At(5, Punch), 77, Qt::EditRole));
        QCOMPARE(Stored(5, 1), 77);
        // The edit alone leaves the form on the first team. Undoing it below moves the form to the
        // team concerned.
        QCOMPARE(form_->TeamSelect->currentIndex(), 0);
        QCOMPARE(form_->UndoAction->text(), QStringLiteral("&Undo Punch of Street Fighter 2"));
        form_->UndoAction->trigger();
        QCOMPARE(Stored(5, 1), before);
        QCOMPARE(At(5, Punch).data().toInt(), before);
        // The form numbers its fields from 1, eight to a member, so member 2's HP is field 9 and
        // Punch is field 10. On the first team this field would be Wrestler 2's Punch, so the form
        // must have changed teams.
        QCOMPARE(Field(10)->Text(), QString::number(before));  // the form shows Street Fighter, member 2
        form_->RedoAction->trigger();
        QCOMPARE(At(5, Punch).data().toInt(), 77);
        QCOMPARE(Field(10)->Text(), QStringLiteral("77"));
        // And the form's edits reach the overview.
        TypeInto(10, "12");
        QCOMPARE(At(5, Punch).data().toInt(), 12);
    }

    void aValueBeyondItsColumnIsKeptUntilItsCellIsEdited() {
        TBytes table = testing_support::InRangeStats();
        table[static_cast<std::size_t>(roster::CellIndex(0, 0, 5))] = 20;  // Wrestler 1's Speed, beyond 11
        Open(table);
        const QModelIndex speed = At(0, Speed);
        // The table shows the value held to the column's limit, 11, while the document still holds
        // 20.
        QCOMPARE(speed.data().toInt(), 11);
        QVERIFY(speed.data(Qt::ToolTipRole).toString().contains(QStringLiteral("The file holds 20")));
        QCOMPARE(speed.data(Qt::ForegroundRole).value<QColor>(), ui::KeptTextColour(QApplication::palette()));
        // Opening a cell's editor and leaving it hands back the value shown. That must not count
        // as an edit, or merely looking would turn 20 into 11, so the call succeeds but adds no
        // step to undo.
        QVERIFY(rows_->setData(speed, 11, Qt::EditRole));  // the value shown, unchanged
        QCOMPARE(Stored(0, 5), 20);
        QVERIFY(!form_->Document().CanUndo());
        // 10 differs from the 11 shown, so this is a real edit and the 20 gives way.
        QVERIFY(rows_->setData(speed, 10, Qt::EditRole));
        QCOMPARE(Stored(0, 5), 10);
    }

    void aBlockCopiedChangedAndPastedBackChangesJustThoseCells() {
        TBytes table = testing_support::InRangeStats();
        table[static_cast<std::size_t>(roster::CellIndex(0, 1, 5))] = 30;  // Wrestler 2's Speed, kept beyond 11
        Open(table);
        Select(0, Punch, 1, Speed);  // Wrestler 1 and 2, Punch to Speed
        QTest::keyClick(overview_->Table(), Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        QStringList lines = copied.split(u'\n');
        // Both rows end in a line break, so the split yields an empty third string.
        QCOMPARE(lines.size(), 3);  // two rows and the final line break; no header for part of a row
        QStringList second = lines[1].split(u'\t');
        QCOMPARE(second.size(), 5);
        QCOMPARE(second[4], QStringLiteral("11"));  // the kept value as shown
        second[1] = QStringLiteral("66");           // Wrestler 2's Kick, in a spreadsheet
        lines[1] = second.join(u'\t');
        // Taken just before the paste, with Wrestler 2's Speed still at 30. The pasted text says
        // 11 for that cell, the value shown, and the comparison below demands that the 30 stays.
        const TBytes stats(form_->Document().Stats().begin(), form_->Document().Stats().end());
        QGuiApplication::clipboard()->setText(lines.join(u'\n'));
        QTest::keyClick(overview_->Table(), Qt::Key_V, Qt::ControlModifier);
        TBytes expected = stats;
        // Stat 2 is Kick, the second column of the block, which matches second[1] above. It is the
        // one cell whose text was changed, so no other byte may differ.
        expected[static_cast<std::size_t>(roster::CellIndex(0, 1, 2))] = 66;
        QCOMPARE(TBytes(form_->Document().Stats().begin(), form_->Document().Stats().end()), expected);
        // The paste is one step of the history, however many cells the block covers.
        QCOMPARE(form_->UndoAction->text(), QStringLiteral("&Undo Paste"));

        // One value out of range: nothing at all, and the fighter and stat named.
        second[0] = QStringLiteral("5");
        second[2] = QStringLiteral("150");
        lines[1] = second.join(u'\t');
        QGuiApplication::clipboard()->setText(lines.join(u'\n'));
        QTest::keyClick(overview_->Table(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(answerer_->TakeMessages(),
                 QStringList{"Throw of Wrestler 2: \"150\" is not a number from 0 to 99; nothing was pasted."});
        QCOMPARE(TBytes(form_->Document().Stats().begin(), form_->Document().Stats().end()), expected);

        // Text far larger than the table is refused unread.
        QGuiApplication::clipboard()->setText(QString(100000, u'1'));
        QTest::keyClick(overview_->Table(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(answerer_->TakeMessages(),
                 QStringList{"The clipboard holds 100000 characters, far more than the table; nothing was pasted."});

        // Whole rows come with their header, and go back in, Total and all.
        Select(2, 0, 2, TOverviewModel::TotalColumn);
        QTest::keyClick(overview_->Table(), Qt::Key_C, Qt::ControlModifier);
        const QString row = QGuiApplication::clipboard()->text();
        QVERIFY(row.startsWith(QStringLiteral("Fighter\tHP\tPunch")));
        // The row goes back onto the selection it came from. The header line must be recognised
        // and the name and Total must not be taken for stats, so no message appears and no byte
        // changes.
        QTest::keyClick(overview_->Table(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(answerer_->TakeMessages(), QStringList());
        QCOMPARE(TBytes(form_->Document().Stats().begin(), form_->Document().Stats().end()), expected);
    }

    void cellsThatDifferFromTheOriginalAreMarked() {
        TBytes table = testing_support::InRangeStats();
        Open(table);
        QVERIFY(rows_->setData(At(6, Punch), 42, Qt::EditRole));  // Street Fighter 3
        const QModelIndex cell = At(6, Punch);
        // Taken from the table the ROM was made with, which the edit does not touch. Team 1,
        // member 2 is source row 1 * 4 + 2 = 6.
        const int original = table[static_cast<std::size_t>(roster::CellIndex(1, 2, 1))];
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), QStringLiteral("original %1").arg(original));
        // Screen readers get the same words as the tooltip, so the mark does not rest on colour
        // alone.
        QCOMPARE(cell.data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("original %1").arg(original));
        QCOMPARE(cell.data(Qt::BackgroundRole).value<QColor>(), ui::ChangedBaseColour(QApplication::palette()));
        // An unchanged cell of the same row gives no background at all, so the mark is for the
        // cell and not for the fighter.
        QVERIFY(!At(6, Speed).data(Qt::BackgroundRole).isValid());
    }

    void theChartsBarsStandForTheValues() {
        Open(testing_support::InRangeStats());
        auto* choice = overview_->findChild<QComboBox*>(QStringLiteral("ChartStatSelect"));
        choice->setCurrentIndex(2);  // Punch
        ui::TRosterChart* chart = overview_->Chart();
        // A fixed size, so that the heights measured below do not depend on how the window was
        // laid out.
        chart->resize(640, 200);
        QCOMPARE(chart->Bars().size(), 16u);
        std::size_t highest = 0;
        for (std::size_t i = 0; i < 16; ++i) {
            // On equal values the first stays. At least one Punch has to be above zero, as the
            // scale below divides by the highest.
            if (Stored(static_cast<int>(i), 1) > Stored(static_cast<int>(highest), 1)) highest = i;
        }
        // Heights in proportion to the values, the highest bar the tallest.
        const double unit = chart->BarRect(highest).height() / Stored(static_cast<int>(highest), 1);
        QVERIFY(unit > 0);
        for (std::size_t i = 0; i < chart->Bars().size(); ++i) {
            const int value = Stored(static_cast<int>(i), 1);
            QCOMPARE(chart->Bars()[i].value, value);
            // Four fighters make a team and the division drops the remainder, so bars 4 to 7
            // belong to team 1.
            QCOMPARE(chart->Bars()[i].team, static_cast<int>(i) / 4);
            QVERIFY(std::abs(chart->BarRect(i).height() - unit * value) < 0.5);
        }
        QVERIFY(rows_->setData(At(3, Punch), 0, Qt::EditRole));  // the chart follows an edit
        QCOMPARE(chart->Bars()[3].value, 0);
        QCOMPARE(chart->BarRect(3).height(), 0.0);
        // The edited bar shrinks to nothing, but the original's outline keeps its height, so the
        // change can still be seen.
        QVERIFY(chart->OriginalRect(3).height() > 0);
    }

    void theChartExportsAsPng() {
        Open(testing_support::InRangeStats());
        // The queue for open dialogs also answers this one, which asks where to save. The answer
        // has to be there before the export begins.
        answerer_->QueueOpenAnswer(PathOf("chart.png"));
        overview_->ExportChart();
        const TBytes png = ReadBytes(dir_->File("chart.png"));
        // The PNG signature is 8 bytes long, so more must follow. This also makes it valid to take
        // the first four bytes below.
        QVERIFY(png.size() > 8);
        QCOMPARE(TBytes(png.begin(), png.begin() + 4), TBytes({0x89, 'P', 'N', 'G'}));
        QImage image;
        // The signature alone would not show a usable picture, so the file is decoded as well,
        // with the format named so that no other is tried.
        QVERIFY(image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
        // An image counts device pixels while a widget counts logical ones. Dividing by the
        // image's ratio brings both to the same unit, and a ratio of 1 changes nothing.
        QCOMPARE(image.size() / image.devicePixelRatio(), overview_->Chart()->size());
    }
};

QTEST_MAIN(RosterOverviewTest)
#include "roster_overview_test.moc"
