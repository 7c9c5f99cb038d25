/*
 * Sends keys to a box of four teams and checks which entry ends up chosen and how often Selected
 * is raised. The tests share TTeamList, which fills the box and makes its window active so that
 * keys reach it. Type-ahead depends on the time between keys, so the box reads a clock that the
 * test moves by hand, and no test has to wait for a pause.
 */
#include <QSignalSpy>
#include <QTest>

#include "ui/team_select_box.h"

using ui::TTeamSelectBox;

namespace {

struct TTeamList {
    TTeamSelectBox box;
    qint64 now = 0;  // the list's clock, in milliseconds: only the test moves it
    TTeamList() {
        // The clock function holds a pointer to this struct, so a TTeamList has to stay where it
        // was built and must not be copied or moved.
        box.SetClock([this] { return now; });
        box.addItems({"Wrestler", "Street Fighter", "Kung Fu Fighter", "Judo Fighter"});
        box.show();
        box.activateWindow();
        box.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&box));
    }
};

}  // namespace

class TeamSelectBoxTest : public QObject {
    Q_OBJECT

private slots:
    void keysRaiseSelectOnlyWhenTheEntryChanges_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("events");
        QTest::newRow("down") << 0 << int(Qt::Key_Down) << 1 << 1;
        QTest::newRow("up at the first entry") << 0 << int(Qt::Key_Up) << 0 << 0;
        QTest::newRow("end") << 0 << int(Qt::Key_End) << 3 << 1;
        QTest::newRow("home") << 2 << int(Qt::Key_Home) << 0 << 1;
        QTest::newRow("down at the last entry") << 3 << int(Qt::Key_Down) << 3 << 0;
    }
    void keysRaiseSelectOnlyWhenTheEntryChanges() {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, index);
        QFETCH(int, events);
        TTeamList list;
        // The starting entry is set before the spy exists, so the count covers the key alone.
        list.box.setCurrentIndex(start);
        QSignalSpy selected(&list.box, &TTeamSelectBox::Selected);
        QTest::keyClick(&list.box, Qt::Key(key));
        QCOMPARE(list.box.currentIndex(), index);
        QCOMPARE(selected.count(), events);
    }

    void theProgramChangingTheEntryRaisesNothing() {
        TTeamList list;
        QSignalSpy selected(&list.box, &TTeamSelectBox::Selected);
        list.box.setCurrentIndex(2);
        QCOMPARE(selected.count(), 0);
    }

    void typeAheadFindsTheFirstEntryBeginningWithTheTypedText() {
        TTeamList list;
        QSignalSpy selected(&list.box, &TTeamSelectBox::Selected);

        // A lower-case "j" finds "Judo Fighter", so case does not matter.
        QTest::keyClicks(&list.box, "j");
        QCOMPARE(list.box.currentIndex(), 3);
        QCOMPARE(selected.count(), 1);

        list.now += TTeamSelectBox::TypeAheadPauseMs - 1;  // within the pause: "jk", which nothing begins with
        QTest::keyClicks(&list.box, "k");
        QCOMPARE(list.box.currentIndex(), 3);
        QCOMPARE(selected.count(), 1);

        // Together with the step above this marks the boundary: one millisecond less than the
        // pause continues the old text, the full pause starts a new one.
        list.now += TTeamSelectBox::TypeAheadPauseMs;  // a pause: a new search text
        // The "k" already selects the entry and "ku" still matches it, so two keys raise one
        // event.
        QTest::keyClicks(&list.box, "ku");
        QCOMPARE(list.box.currentText(), QStringLiteral("Kung Fu Fighter"));
        QCOMPARE(selected.count(), 2);

        QTest::keyClicks(&list.box, "n");  // "kun" still matches the same entry
        QCOMPARE(selected.count(), 2);

        list.now += TTeamSelectBox::TypeAheadPauseMs;
        QTest::keyClicks(&list.box, "S");
        QCOMPARE(list.box.currentText(), QStringLiteral("Street Fighter"));
        QCOMPARE(selected.count(), 3);
    }
};

QTEST_MAIN(TeamSelectBoxTest)
#include "team_select_box_test.moc"
