#include "ui/form_window.h"

#include <QAction>
#include <stdexcept>

#include "ui/main.h"
#include "ui/team_select_box.h"

namespace ui {

QWidget* TFormWindow::Widget() {
    return &form_;
}

TRomSession& TFormWindow::Session() {
    return form_.session_;
}

int TFormWindow::ShownTeam() const {
    return form_.TeamSelect->currentIndex();
}

int TFormWindow::FocusedMember() const {
    return form_.FocusedMember();
}

void TFormWindow::ShowFighter(int team, int member) {
    form_.ShowFighter(team, member);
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

}  // namespace ui
