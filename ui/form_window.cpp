#include "ui/form_window.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <stdexcept>

#include "roster/rom_layout.h"
#include "ui/files/files_feature.h"
#include "ui/main.h"
#include "ui/roster_path.h"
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

QMenu* TFormWindow::FormMenu(const QString& name) {
    auto* menu = form_.findChild<QMenu*>(name);
    if (menu == nullptr) {
        throw std::logic_error("the form has no menu " + name.toStdString());
    }
    return menu;
}

TOpenDialog& TFormWindow::RomDialog() {
    return *form_.OpenRom;
}

QString TFormWindow::ImageFolder() const {
    return form_.imageFolder_;
}

QString TFormWindow::RomDisplayName() const {
    return QFileInfo(QtPath(form_.document_.Path())).fileName();
}

bool TFormWindow::SaveTeams(const std::vector<int>& teams) {
    return form_.files_->SaveTeams(teams);
}

void TFormWindow::ReloadRom() {
    form_.files_->ReloadRom();
}

void TFormWindow::OpenRomFile(const QString& path) {
    form_.OpenRomFile(path);
}

void TFormWindow::FollowPalette() {
    form_.FollowApplicationPalette();
    form_.MarkTeams();
}

}  // namespace ui
