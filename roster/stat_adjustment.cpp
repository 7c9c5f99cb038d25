/*
 * Applies one adjustment to a copy of the stats table and counts what became of the cells.
 * AdjustStats walks the table cell by cell: InScope picks the cells the adjustment names, Adjusted
 * works out the wanted value in 64 bits, and the column's range then limits what is stored. The
 * table passed in stays as it was, so the caller can still compare the two.
 */
#include "roster/stat_adjustment.h"

#include <algorithm>

namespace roster {
namespace {

std::int64_t Adjusted(std::int64_t value, TAdjustOperation operation, std::int64_t amount) {
    switch (operation) {
    case TAdjustOperation::Set: return amount;
    case TAdjustOperation::Add: return value + amount;
    case TAdjustOperation::Scale: {
        // Rounded to the nearest, halves away from zero; a negative
        // percentage makes a negative product, held at the minimum anyway.
        const std::int64_t hundredths = value * amount;
        // 85 scaled by 90 is 7650 hundredths, and (7650 + 50) / 100 stores 77 for 76.5.
        return hundredths >= 0 ? (hundredths + 50) / 100 : -((-hundredths + 50) / 100);
    }
    }
    return value;
}

bool InScope(int cell, const TStatAdjustment& adjustment) {
    // With 32 cells a team and 8 a fighter, cell 45 is team 1, member 13 / 8 = 1, stat 5.
    const int team = cell / CellsPerTeam;
    const int member = cell % CellsPerTeam / StatsPerFighter;
    const int stat = cell % StatsPerFighter;
    if (adjustment.stat && *adjustment.stat != stat) {
        return false;
    }
    switch (adjustment.scope) {
    case TAdjustScope::AllTeams: return true;
    case TAdjustScope::Team: return team == adjustment.team;
    case TAdjustScope::Fighter: return team == adjustment.team && member == adjustment.member;
    }
    return false;
}

}  // namespace

TAdjustedStats AdjustStats(const TStatsTable& before, const TStatAdjustment& adjustment) {
    TAdjustedStats result{before};
    for (int cell = 0; cell < CellCount; ++cell) {
        if (!InScope(cell, adjustment)) {
            continue;
        }
        const TStatColumn& column = StatColumns[static_cast<std::size_t>(cell % StatsPerFighter)];
        auto& value = result.after[static_cast<std::size_t>(cell)];
        if (adjustment.operation != TAdjustOperation::Set && !column.Holds(value)) {
            ++result.keptBeyondRange;
            continue;
        }
        const std::int64_t wanted = Adjusted(value, adjustment.operation, adjustment.amount);
        const std::int64_t held = std::clamp<std::int64_t>(wanted, column.minimum, column.maximum);
        // Raising a value already at its maximum counts here, though the cell does not change.
        if (held != wanted) {
            ++result.heldAtLimit;
        }
        if (held != value) {
            ++result.changed;
            value = static_cast<std::uint8_t>(held);
        }
    }
    return result;
}

}  // namespace roster
