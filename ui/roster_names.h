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
// "Wrestler 2": team, and member from 0.
QString FighterName(int team, int member);
// "Punch of Wrestler 2", as an edit's step is named: a cell of the stats table.
QString CellName(int cell);

}  // namespace ui
