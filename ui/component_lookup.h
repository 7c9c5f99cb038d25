// Finding a form's components by name, and a control's place in the tab order.
#pragma once

#include <QStringView>

class QObject;
class QWidget;

namespace ui {

// The first object owned by owner, at any depth, whose name equals name with
// ASCII letters compared without case; nullptr when none has that name.
QObject* FindComponent(const QObject* owner, QStringView name);

// The control's 0-based place in the focus order among the focusable
// controls of its own parent, as the window's focus chain orders them.
int TabPosition(const QWidget* control);

}  // namespace ui
