// How a feature makes one of the form's actions its command: the action
// runs the feature's handler under the window's error guard, so no handler
// can forget it, and is enabled exactly while the feature says it can work,
// checked again after every change of the session.
#pragma once

#include <QString>
#include <functional>

class QAction;
class QObject;

namespace ui {

class TEditorWindow;

// The form's action named name, now the command of owner (whose life the
// connections share) that runs handler; enabled while enabled holds, or
// while a ROM is open where it is empty.
QAction* AddCommand(TEditorWindow& window, const QString& name, QObject* owner, std::function<void()> handler,
                    std::function<bool()> enabled = {});

}  // namespace ui
