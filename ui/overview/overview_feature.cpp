#include "ui/overview/overview_feature.h"

#include <QScreen>
#include <QWidget>

#include "ui/editor_window.h"
#include "ui/feature_command.h"
#include "ui/overview/roster_overview.h"
#include "ui/session/rom_session.h"

namespace ui {

TOverviewFeature::TOverviewFeature(TEditorWindow& window, QObject* parent) : QObject(parent), window_(window) {
    AddCommand(window_, this,
               {"RosterOverviewAction", ZEMBRIT_TEXT("TMainForm", "Roster &Overview"), {}, {TMenu::View, 100}, [this] { ShowOverview(); }});
}

void TOverviewFeature::ShowOverview() {
    if (overview_ == nullptr) {
        overview_ = new TRosterOverview(
            window_.Session().Document(),
            [this](const text::TMessage& name, const roster::TStatsTable& after) { ChangeStats(name, after); },
            [this](int team, int member) { window_.ShowFighter(team, member); }, window_.ImageFolder(),
            window_.Widget());
        overview_->setObjectName(QStringLiteral("RosterOverview"));
        // The window's commands that say so, so their keys work in the
        // overview too: the same actions, enabled and named as in the menu.
        overview_->addActions(window_.CommandsOfEveryWindow());
        connect(&window_.Session(), &TRomSession::Changed, overview_, &TRosterOverview::Refresh);
        // The form is drawn for a large screen; on a laptop's 768 lines it
        // would reach below the screen, so it keeps to the room the screen
        // leaves, less an allowance for its frame.
        const QSize room = window_.Widget()->screen()->availableGeometry().size() - QSize(32, 64);
        overview_->resize(overview_->size().boundedTo(room));
    }
    overview_->Refresh();
    overview_->show();
    overview_->raise();
    overview_->activateWindow();
}

void TOverviewFeature::ChangeStats(const text::TMessage& name, const roster::TStatsTable& after) {
    window_.Session().Modify(TSessionChange::Records | TSessionChange::History, [&](roster::TRomDocument& document) {
        document.CloseStep();
        document.Change(name, after);
    });
}

}  // namespace ui
