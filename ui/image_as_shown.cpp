/*
 * Takes the edited image from the document and puts a question to the user only when
 * changedOutside names teams. Overwrite hands back the image taken before the question. Reload
 * refreshes the window yet still returns nothing, so the caller has no image to copy.
 */
#include "ui/image_as_shown.h"

#include "ui/editor_window.h"
#include "ui/questions/outside_change_question.h"
#include "ui/questions/unsaved_question.h"
#include "ui/session/rom_session.h"

namespace ui {

std::optional<roster::TEditedImage> ImageAsShown(TEditorWindow& window) {
    roster::TEditedImage edited = window.Session().Document().EditedImage();
    if (edited.changedOutside.empty()) {
        return edited;
    }
    switch (AskAboutOutsideChange(window.Widget(), window.RomDisplayName(), TeamNames(edited.changedOutside),
                                  TOutsideChangeMoment::Copying)) {
    case TOutsideChangeAnswer::Overwrite: return edited;
    case TOutsideChangeAnswer::Reload: window.ReloadRom(); return std::nullopt;
    case TOutsideChangeAnswer::Cancel: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace ui
