// The open ROM as the window sees it: the document, and one signal that
// tells every view what changed. A command changes the document only
// through Modify, so no view can miss a change and no command refreshes a
// view by hand.
#pragma once

#include <QFlags>
#include <QObject>
#include <type_traits>
#include <utility>

#include "roster/rom_document.h"

namespace ui {

enum class TSessionChange {
    // The records as edited (and the teams unsaved).
    Records = 0x1,
    // Which file is open, or the file's own records (a load, a save).
    File = 0x2,
    // The steps Undo and Redo would take.
    History = 0x4,
    // The original the records are compared with.
    Original = 0x8,
};
Q_DECLARE_FLAGS(TSessionChanges, TSessionChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSessionChanges)

inline constexpr TSessionChanges AnyChange = TSessionChange::Records | TSessionChange::File |
                                             TSessionChange::History | TSessionChange::Original;

class TRomSession : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const roster::TRomDocument& Document() const { return document_; }

    // Runs step on the document, then tells the views what it may have
    // changed; after a step that throws too, since a failed save may still
    // have changed which teams are unsaved. Returns what step returns.
    template <typename Step>
    decltype(auto) Modify(TSessionChanges what, Step&& step) {
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Step&, roster::TRomDocument&>>) {
                step(document_);
                emit Changed(what);
            } else {
                decltype(auto) result = step(document_);
                emit Changed(what);
                return result;
            }
        } catch (...) {
            AnnounceAfterFailure(what);
            throw;
        }
    }

signals:
    void Changed(ui::TSessionChanges what);

private:
    // The step's own error is the one the user hears of; a view that cannot
    // follow meanwhile follows at the next change.
    void AnnounceAfterFailure(TSessionChanges what) noexcept;

    roster::TRomDocument document_;
};

}  // namespace ui
