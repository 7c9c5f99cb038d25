// The names of the roster's teams and stats in the window's language, as
// every message, list and screen reader says them.
#pragma once

#include <QString>

namespace ui {

// "Wrestler" for 0, as the team list shows it.
QString TeamName(int team);
// A stat's name as it is spoken ("Birth month"); the captions above the
// fields abbreviate.
QString StatName(int stat);

}  // namespace ui
