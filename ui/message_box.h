// The program's message boxes: its title as caption, modal to the whole
// application, and wide enough that the caption shows whole in the title bar
// even above a message as short as "Disk full.".
#pragma once

class QMessageBox;

namespace gui {

void PrepareMessageBox(QMessageBox& box);

}  // namespace gui
