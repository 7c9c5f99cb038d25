/*
 * Fills an action from its declaration, connects it, sets its first enabled state and only then
 * hands it to the window for the menus.
 */
#include "ui/feature_command.h"

#include <QCoreApplication>
#include <QWidget>
#include <utility>

#include "ui/editor_window.h"
#include "ui/guarded_connect.h"
#include "ui/session/rom_session.h"

namespace ui {

QAction* AddCommand(TEditorWindow& window, QObject* owner, TCommand command) {
    auto* action = new QAction(QCoreApplication::translate(command.caption.context, command.caption.source), window.Widget());
    action->setObjectName(QLatin1String(command.id));
    action->setShortcuts(command.keys);
    action->setMenuRole(command.role);
    std::function<bool()> enabled = std::move(command.enabled);
    if (!enabled) {
        // Most commands need nothing more than a ROM open.
        enabled = [&window] { return window.Session().Document().IsOpen(); };
    }
    ConnectGuarded(action, &QAction::triggered, owner, std::move(command.run));
    // The lambda keeps its own copy of the predicate, which is still asked after this call
    // returns. The direct call below sets the state for now, as the signal only tells of later
    // changes.
    const auto follow = [action, enabled] { action->setEnabled(enabled()); };
    QObject::connect(&window.Session(), &TRomSession::Changed, owner, follow);
    follow();
    window.PlaceCommand(action, command.place, command.everyWindow);
    return action;
}

}  // namespace ui
