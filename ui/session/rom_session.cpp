/*
 * Announces a failed step's changes, swallowing exceptions that noexcept would turn into
 * termination.
 */
#include "ui/session/rom_session.h"

namespace ui {

void TRomSession::AnnounceAfterFailure(TSessionChanges what) noexcept {
    try {
        emit Changed(what);
    } catch (...) {
    }
}

}  // namespace ui
