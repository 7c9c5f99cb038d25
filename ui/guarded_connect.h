// The one way the window's handlers are connected: each runs inside
// RunGuarded, so that no handler, a new one included, can let an exception
// reach Qt's event dispatch, which cannot carry one.
#pragma once

#include <QObject>
#include <utility>

#include "ui/error_display.h"

namespace ui {

// Runs handler (which takes no arguments) under RunGuarded whenever sender
// emits signal, for as long as context lives.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectGuarded(const Sender* sender, Signal signal, const QObject* context, Handler handler) {
    return QObject::connect(sender, signal, context, [handler = std::move(handler)] { RunGuarded(handler); });
}

}  // namespace ui
