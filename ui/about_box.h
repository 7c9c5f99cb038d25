// Help > About: what the program is, its version and licence, the Qt it runs
// on, and where its portraits come from.
#pragma once

#include <QString>

class QWidget;

namespace ui {

QString AboutText();
void ShowAbout(QWidget* parent);

}  // namespace ui
