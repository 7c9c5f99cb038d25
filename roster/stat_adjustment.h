// Changing many stats at once: one stat or all of them, of a fighter, a
// team or every team, set to a value, raised by a number, or scaled by a
// percentage. Each result is held within its column's range, so an
// adjustment never writes a value a field could not show. A value stored
// beyond its column's range (a ROM hack's) is the user's to change: adding
// and scaling leave it as it is, and only Set replaces it.
#pragma once

#include <optional>

#include "roster/roster.h"

namespace roster {

enum class TAdjustScope { Fighter, Team, AllTeams };
enum class TAdjustOperation { Set, Add, Scale };

struct TStatAdjustment {
    std::optional<int> stat;  // 0..7, or every stat
    TAdjustScope scope = TAdjustScope::Team;
    int team = 0;    // for Fighter and Team
    int member = 0;  // for Fighter
    TAdjustOperation operation = TAdjustOperation::Add;
    // The value to set, the number to add (negative lowers), or the
    // percentage (90 is "× 90 %"), rounded to the nearest, halves up.
    int amount = 0;
};

struct TAdjustedStats {
    TStatsTable after{};
    int changed = 0;       // cells whose value differs from before
    int heldAtLimit = 0;   // cells whose result lay beyond their column's range
    int keptBeyondRange = 0;  // cells stored beyond their column's range, left so
};

TAdjustedStats AdjustStats(const TStatsTable& before, const TStatAdjustment& adjustment);

}  // namespace roster
