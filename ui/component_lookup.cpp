/*
 * Searches a form's object tree by name, and walks the window's focus chain to number a control
 * among its siblings.
 */
#include "ui/component_lookup.h"

#include <QObject>
#include <QWidget>

namespace ui {
namespace {

char16_t AsciiLower(char16_t c) {
    // Letters outside A to Z pass unchanged, so accented ones must match exactly.
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool SameNameIgnoringAsciiCase(QStringView a, QStringView b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i].unicode()) != AsciiLower(b[i].unicode())) {
            return false;
        }
    }
    return true;
}

}  // namespace

QObject* FindComponent(const QObject* owner, QStringView name) {
    for (QObject* child : owner->findChildren<QObject*>()) {
        // An empty name matches the first object that has no name.
        if (SameNameIgnoringAsciiCase(child->objectName(), name)) {
            return child;
        }
    }
    return nullptr;
}

int TabPosition(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    const QWidget* window = control->window();
    int position = 0;
    for (const QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        // Skipped widgets don't advance the count. A control that does not take Tab focus is
        // skipped too, so the walk comes round to the window and gives -1.
        if (w->parentWidget() != parent || !(w->focusPolicy() & Qt::TabFocus)) {
            continue;
        }
        if (w == control) {
            return position;
        }
        ++position;
    }
    return -1;
}

}  // namespace ui
