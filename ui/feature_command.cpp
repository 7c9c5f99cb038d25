#include "ui/feature_command.h"

#include <QAction>
#include <utility>

#include "ui/editor_window.h"
#include "ui/guarded_connect.h"
#include "ui/session/rom_session.h"

namespace ui {

bool WhileOpen(TEditorWindow& window) {
    return window.Session().Document().IsOpen();
}

QAction* AddCommand(TEditorWindow& window, const QString& name, QObject* owner, std::function<void()> handler,
                    std::function<bool()> enabled) {
    QAction* action = window.FormAction(name);
    if (!enabled) {
        enabled = [&window] { return WhileOpen(window); };
    }
    ConnectGuarded(action, &QAction::triggered, owner, std::move(handler));
    const auto follow = [action, enabled] { action->setEnabled(enabled()); };
    QObject::connect(&window.Session(), &TRomSession::Changed, owner, follow);
    follow();
    return action;
}

}  // namespace ui
