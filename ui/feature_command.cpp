#include "ui/feature_command.h"

#include <QAction>
#include <utility>

#include "ui/editor_window.h"
#include "ui/guarded_connect.h"
#include "ui/session/rom_session.h"

namespace ui {

QAction* AddCommand(TEditorWindow& window, const QString& name, QObject* owner, std::function<void()> handler,
                    std::function<bool()> enabled) {
    QAction* action = window.FormAction(name);
    if (!enabled) {
        // Most commands need nothing more than a ROM open.
        enabled = [&window] { return window.Session().Document().IsOpen(); };
    }
    ConnectGuarded(action, &QAction::triggered, owner, std::move(handler));
    const auto follow = [action, enabled] { action->setEnabled(enabled()); };
    QObject::connect(&window.Session(), &TRomSession::Changed, owner, follow);
    follow();
    return action;
}

}  // namespace ui
