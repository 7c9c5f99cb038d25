/*
 * Gives views of one record or one team inside the flat stats table, with no copying except in
 * FighterStats. Writing through a non-const view changes the table, which must outlive it.
 */
#include "roster/roster.h"

#include <cstring>

namespace roster {

std::span<std::uint8_t, StatsPerFighter> RecordBytes(TStatsTable& table, int team, int member) {
    // Team 1, member 2 starts at 32 + 16 = 48.
    return std::span<std::uint8_t, StatsPerFighter>(
        table.data() + CellIndex(team, member, 0), StatsPerFighter);
}

std::span<const std::uint8_t, StatsPerFighter> RecordBytes(const TStatsTable& table, int team,
                                                           int member) {
    return std::span<const std::uint8_t, StatsPerFighter>(
        table.data() + CellIndex(team, member, 0), StatsPerFighter);
}

std::span<std::uint8_t, CellsPerTeam> TeamBytes(TStatsTable& table, int team) {
    return std::span<std::uint8_t, CellsPerTeam>(table.data() + CellIndex(team, 0, 0), CellsPerTeam);
}

std::span<const std::uint8_t, CellsPerTeam> TeamBytes(const TStatsTable& table, int team) {
    return std::span<const std::uint8_t, CellsPerTeam>(table.data() + CellIndex(team, 0, 0), CellsPerTeam);
}

TFighterStats FighterStats(const TStatsTable& table, int team, int member) {
    TFighterStats stats{};
    // The struct must be trivially copyable and no larger than the eight-byte record.
    std::memcpy(&stats, RecordBytes(table, team, member).data(), sizeof stats);
    return stats;
}

}  // namespace roster
