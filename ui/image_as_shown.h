// The open ROM as the window shows it, for a copy made of it (a copy to
// play, a patch, the base of Apply Patches): where another program changed
// its records since they were read, the user says first whose go in, or
// reloads.
#pragma once

#include <optional>

#include "roster/rom_document.h"

namespace ui {

class TEditorWindow;

// The file as edited; nothing where the user reloaded or cancelled.
std::optional<roster::TEditedImage> ImageAsShown(TEditorWindow& window);

}  // namespace ui
