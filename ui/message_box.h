// The program's message boxes: its title as caption, modal to the whole
// application, and wide enough that the caption shows whole in the title bar
// even above a message as short as "Disk full.".
#pragma once

class QMessageBox;
class QString;
class QWidget;

namespace ui {

void PrepareMessageBox(QMessageBox& box);

// A box with the information icon and one OK button, for what a command did.
void ShowInformation(QWidget* parent, const QString& message);

}  // namespace ui
