// Help > About: what the program is, its version and licence, the Qt it runs
// on, where its portraits come from, and the language the window speaks.
#pragma once

#include <QString>

class QWidget;

namespace ui {

QString AboutText();
void ShowAbout(QWidget* parent);

}  // namespace ui
