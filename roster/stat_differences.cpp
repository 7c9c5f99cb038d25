/*
 * Compares two tables cell by cell or one team at a time, and builds a reverted copy that leaves
 * both inputs as they are.
 */
#include "roster/stat_differences.h"

#include <algorithm>

namespace roster {

std::vector<TStatDifference> DifferingStats(const TStatsTable& a, const TStatsTable& b) {
    std::vector<TStatDifference> differences;
    for (int cell = 0; cell < CellCount; ++cell) {
        const auto i = static_cast<std::size_t>(cell);
        if (a[i] != b[i]) {
            differences.push_back({cell, a[i], b[i]});
        }
    }
    return differences;
}

bool TeamDiffers(const TStatsTable& a, const TStatsTable& b, int team) {
    const auto first = TeamBytes(a, team);
    const auto second = TeamBytes(b, team);
    return !std::equal(first.begin(), first.end(), second.begin(), second.end());
}

// The cells from firstCell on, count of them, must lie inside the table. Fighter 1 of team 2 is 8
// cells from 72 (2 * 32 + 1 * 8).
TStatsTable Reverted(const TStatsTable& edited, const TStatsTable& original, int firstCell, int count) {
    TStatsTable after = edited;
    std::copy_n(original.begin() + firstCell, count, after.begin() + firstCell);
    return after;
}

}  // namespace roster
