// The session tells its views of every change, also of one that failed
// halfway, so the title and the marks never show a state that is gone.
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "ui/session/rom_session.h"

class RomSessionTest : public QObject {
    Q_OBJECT

private slots:
    void everyStepIsAnnouncedWithWhatItChanged() {
        ui::TRomSession session;
        QSignalSpy spy(&session, &ui::TRomSession::Changed);
        const bool open = session.Modify(ui::TSessionChange::History, [](roster::TRomDocument& document) {
            document.CloseStep();
            return document.IsOpen();
        });
        QVERIFY(!open);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.takeFirst().at(0).value<ui::TSessionChanges>(), ui::TSessionChanges(ui::TSessionChange::History));
    }

    void aStepThatFailsIsAnnouncedAndItsErrorGoesOn() {
        ui::TRomSession session;
        QSignalSpy spy(&session, &ui::TRomSession::Changed);
        bool thrown = false;
        try {
            session.Modify(ui::TSessionChange::Records | ui::TSessionChange::File,
                           [](roster::TRomDocument&) { throw std::runtime_error("Disk full"); });
        } catch (const std::runtime_error& error) {
            thrown = QByteArray(error.what()) == "Disk full";
        }
        QVERIFY(thrown);
        QCOMPARE(spy.size(), 1);
    }

    // A view that fails to follow does not hide the step's own error.
    void aViewThatFailsDoesNotHideTheStepsError() {
        ui::TRomSession session;
        QObject::connect(&session, &ui::TRomSession::Changed, &session,
                         [] { throw std::runtime_error("Unknown picture file extension"); });
        QByteArray message;
        try {
            session.Modify(ui::TSessionChange::Records, [](roster::TRomDocument&) { throw std::runtime_error("Disk full"); });
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
        QCOMPARE(message, QByteArray("Disk full"));
    }
};

QTEST_GUILESS_MAIN(RomSessionTest)
#include "rom_session_test.moc"
