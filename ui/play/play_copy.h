// The copies of edited ROMs an emulator plays: each in a folder of its own
// below the user's cache folder, under the ROM's own name (an emulator keys
// its saves by it), so a copy an emulator still holds is never written
// over. The file being edited is never written for a play.
#pragma once

#include <QString>

namespace roster {
class TRomDocument;
}

namespace ui {

QString PlayCopiesFolder();
// Writes document's ROM as edited, unsaved edits included; returns its path.
QString WritePlayCopy(const roster::TRomDocument& document);
// The copies earlier runs left; at start-up, when no emulator of this run
// can be playing one.
void ClearPlayCopies();

}  // namespace ui
