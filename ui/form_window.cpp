/*
 * Answers what the features ask of the window by passing it on to the form's controls, session and
 * files feature. The state kept here is the commands placed in each menu and the tasks held back
 * until the first paint. Features place their commands through PlaceCommand, which rebuilds the
 * menu each time, and the form calls FirstPainted to release the waiting tasks.
 */
#include "ui/form_window.h"

#include "roster/archived_rom.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <stdexcept>
#include <utility>

#include "roster/rom_layout.h"
#include "ui/error_display.h"
#include "ui/feature_command.h"
#include "ui/files/files_feature.h"
#include "ui/form_view.h"
#include "ui/main.h"
#include "ui/roster_path.h"
#include "ui/spin_edit.h"
#include "ui/team_select_box.h"
#include "ui_main.h"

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

// The focus may sit on a widget inside a field, so the search climbs through the parents. In team
// 2, the field StatsEdit13 is cell 76: 76 % 32 = 12, and 12 / 8 gives member 1. With no field
// focused the answer is 0, the same as for the first member.
int TFormWindow::FocusedMember() const {
    for (QWidget* widget = QApplication::focusWidget(); widget != nullptr; widget = widget->parentWidget()) {
        if (auto* field = qobject_cast<TSpinEdit*>(widget); field != nullptr && form_.isAncestorOf(field)) {
            return CellOfField(field, ShownTeam()) % roster::CellsPerTeam / roster::StatsPerFighter;
        }
    }
    return 0;
}

void TFormWindow::ShowTeam(int team) {
    // The index comes first, because the form's ShowTeam reads the team from TeamSelect.
    form_.TeamSelect->setCurrentIndex(team);
    form_.ShowTeam();
}

void TFormWindow::ShowFighter(int team, int member) {
    ShowTeam(team);
    form_.activateWindow();
    form_.raise();
    // Fields count from 1, members from 0: member 2 starts at field 17.
    form_.StatsEdit(member * roster::StatsPerFighter + 1)->setFocus(Qt::OtherFocusReason);
}

void TFormWindow::PlaceCommand(QAction* action, const TMenuPlace& place, bool everyWindow) {
    auto& placed = placed_[static_cast<std::size_t>(place.menu)];
    // An order is taken once per menu; a second command there throws before the menu is touched.
    if (!placed.emplace(place.order, action).second) {
        throw std::logic_error("two commands at one place: " + action->objectName().toStdString());
    }
    // The menu anew, in order, a line between groups.
    QMenu* menu = place.menu == TMenu::File   ? form_.form_->FileMenu
                  : place.menu == TMenu::Edit ? form_.form_->EditMenu
                  : place.menu == TMenu::View ? form_.form_->ViewMenu
                                              : form_.form_->HelpMenu;
    menu->clear();
    int group = -1;
    for (const auto& [order, command] : placed) {
        if (group >= 0 && order / 100 != group) {
            menu->addSeparator();
        }
        // Orders 100 and 120 share group 1, while 500 opens group 5 below a separator.
        group = order / 100;
        menu->addAction(command);
    }
    if (everyWindow) {
        everyWindow_.append(action);
    }
}

void TFormWindow::AfterFirstPaint(std::function<void()> task) {
    if (painted_) {
        task();
    } else {
        afterPaint_.push_back(std::move(task));
    }
}

void TFormWindow::FirstPainted() {
    painted_ = true;
    // The list is emptied and painted_ set before any task runs, so a task that calls
    // AfterFirstPaint runs its own at once and doesn't grow the list being walked.
    for (const std::function<void()>& task : std::exchange(afterPaint_, {})) {
        RunGuarded(task);
    }
}

QList<QAction*> TFormWindow::CommandsOfEveryWindow() const {
    return everyWindow_;
}

TOpenDialog& TFormWindow::RomDialog() {
    return *form_.OpenRom;
}

QString TFormWindow::ImageFolder() const {
    return form_.imageFolder_;
}

QString TFormWindow::RomDisplayName() const {
    const QString fileName = QFileInfo(QtPath(form_.document_.Path())).fileName();
    if (!form_.document_.IsArchived()) {
        return fileName;
    }
    return QString::fromStdString(roster::ArchivedRomName(fileName.toStdString(), form_.document_.ArchivedEntry()));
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
    // The form's background is the buttons' colour of the palette in use,
    // whichever theme brought it.
    QPalette background = QApplication::palette(&form_);
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    form_.setPalette(background);
    MarkTeams(form_.TeamSelect, form_.document_);
}

}  // namespace ui
