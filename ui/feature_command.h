// A command as the feature that owns it declares it, in one place: its
// name, caption, keys, place in the menus, handler and when it can run.
// The action it becomes runs the handler under the window's error guard,
// so no handler can forget it, and is enabled exactly while the feature
// says it can work, checked again after every change of the session.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <functional>

#include "text/message.h"

class QObject;

namespace ui {

class TEditorWindow;

enum class TMenu { File, Edit, View, Help };

// Where a command stands: its menu, and its order there. Commands whose
// orders lie in different hundreds are groups, with a line between them.
struct TMenuPlace {
    TMenu menu;
    int order;
};

struct TCommand {
    // The action's object name: how tests and accessibility tools tell it.
    const char* id;
    // Its menu item, in the form's context ("TMainForm"), which the page's
    // buttons of the same command share.
    text::TPattern caption;
    QList<QKeySequence> keys;
    TMenuPlace place;
    std::function<void()> run;
    // Where empty: while a ROM is open.
    std::function<bool()> enabled = {};
    // Its keys work in the editor's other windows too (the Roster Overview).
    bool everyWindow = false;
    QAction::MenuRole role = QAction::TextHeuristicRole;
};

// The command's action, placed in the window's menus; owner's life is the
// connections'.
QAction* AddCommand(TEditorWindow& window, QObject* owner, TCommand command);

}  // namespace ui
