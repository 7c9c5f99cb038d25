// Diff two ROMs: each stat whose value differs between two sets of records,
// as zembrit diff lists them and the window marks the teams that differ
// from the original.
#pragma once

#include <cstdint>
#include <vector>

#include "roster/roster.h"

namespace roster {

struct TStatDifference {
    int cell = 0;
    std::uint8_t a = 0;
    std::uint8_t b = 0;
};

// In the order of the cells.
std::vector<TStatDifference> DifferingStats(const TStatsTable& a, const TStatsTable& b);
// Whether any stat of team differs.
bool TeamDiffers(const TStatsTable& a, const TStatsTable& b, int team);

// Revert Field, Fighter and Team: edited with count cells from firstCell on
// as original has them.
TStatsTable Reverted(const TStatsTable& edited, const TStatsTable& original, int firstCell, int count);

}  // namespace roster
