// View > Roster Overview, and what it asks of the main form: a change as a
// step of the document's history, and a fighter shown in the form.
#include <QScreen>

#include "ui/form_window.h"
#include "ui/main.h"
#include "ui/overview/roster_overview.h"
#include "ui/spin_edit.h"
#include "ui/team_select_box.h"

void TMainForm::RosterOverviewClick() {
    if (overview_ == nullptr) {
        overview_ = new ui::TRosterOverview(
            document_, [this](const QString& name, const roster::TStatsTable& after) { ChangeStats(name, after); },
            [this](int team, int member) { ShowFighter(team, member); }, imageFolder_, this);
        overview_->setObjectName(QStringLiteral("RosterOverview"));
        // The window's own commands, so their keys work in the overview too:
        // the same actions, enabled and named as in the menu.
        overview_->addActions({UndoAction, RedoAction, SaveCurrentAction, SaveAllTeamsAction,
                                window_->FormAction(QStringLiteral("PlayInEmulatorAction"))});
        connect(&session_, &ui::TRomSession::Changed, overview_, &ui::TRosterOverview::Refresh);
        // The form is drawn for a large screen; on a laptop's 768 lines it
        // would reach below the screen, so it keeps to the room the screen
        // leaves, less an allowance for its frame.
        const QSize room = screen()->availableGeometry().size() - QSize(32, 64);
        overview_->resize(overview_->size().boundedTo(room));
    }
    overview_->Refresh();
    overview_->show();
    overview_->raise();
    overview_->activateWindow();
}

void TMainForm::ChangeStats(const QString& name, const roster::TStatsTable& after) {
    session_.Modify(ui::TSessionChange::Records | ui::TSessionChange::History, [&](roster::TRomDocument& document) {
        document.CloseStep();
        document.Change(name.toStdString(), after);
    });
}

void TMainForm::ShowFighter(int team, int member) {
    TeamSelect->setCurrentIndex(team);
    ShowTeam();
    activateWindow();
    raise();
    StatsEdit(member * roster::StatsPerFighter + 1)->setFocus(Qt::OtherFocusReason);
}
