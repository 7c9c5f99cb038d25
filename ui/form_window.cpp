#include "ui/form_window.h"

#include <QAction>
#include <stdexcept>

#include "roster/rom_layout.h"
#include "ui/main.h"
#include "ui/spin_edit.h"
#include "ui/team_select_box.h"

namespace ui {

QWidget* TFormWindow::Widget() {
    return &form_;
}

TRomSession& TFormWindow::Session() {
    return *form_.session_;
}

int TFormWindow::ShownTeam() const {
    return form_.TeamSelect->currentIndex();
}

int TFormWindow::FocusedMember() const {
    return form_.FocusedMember();
}

void TFormWindow::ShowTeam(int team) {
    form_.TeamSelect->setCurrentIndex(team);
    form_.ShowTeam();
}

void TFormWindow::ShowFighter(int team, int member) {
    ShowTeam(team);
    form_.activateWindow();
    form_.raise();
    form_.StatsEdit(member * roster::StatsPerFighter + 1)->setFocus(Qt::OtherFocusReason);
}

QAction* TFormWindow::FormAction(const QString& name) {
    auto* action = form_.findChild<QAction*>(name);
    if (action == nullptr) {
        throw std::logic_error("the form has no action " + name.toStdString());
    }
    return action;
}

QString TFormWindow::ImageFolder() const {
    return form_.imageFolder_;
}

QString TFormWindow::RomDisplayName() const {
    return form_.RomDisplayName();
}

bool TFormWindow::SaveTeams(const std::vector<int>& teams) {
    return form_.SaveTeams(teams);
}

void TFormWindow::ReloadRom() {
    form_.ReloadRom();
}

void TFormWindow::OpenRomFile(const QString& path) {
    form_.OpenRomFile(path);
}

void TFormWindow::FollowPalette() {
    form_.FollowApplicationPalette();
    form_.MarkTeams();
}

}  // namespace ui
