// The editor's mutable state: every stat record in memory and the ROM it came from.
//
// One instance lives for the whole run, owned by the front end. The table
// starts all zero; only a load that succeeds replaces it and names the file,
// so a file name always belongs to the table that was read from it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "roster/fighter_stats.h"
#include "roster/rom_layout.h"

namespace roster {

using TStatsTable = std::array<std::uint8_t, CellCount>;
// The file's bytes from the first record's first byte to the last one's last.
using TRecordSpan = std::array<std::uint8_t, RecordSpanSize>;

// One record: a team (0..3) and a member of it (0..3).
struct TRecordId {
    int team;
    int member;
};

struct TRoster {
    TStatsTable StatsTable{};
    std::string RomFileName;
};

// The 8 bytes of one record inside a table, team-major then member.
std::span<std::uint8_t, StatsPerFighter> RecordBytes(TStatsTable& table, int team, int member);
std::span<const std::uint8_t, StatsPerFighter> RecordBytes(const TStatsTable& table, int team,
                                                           int member);

// The 32 bytes of one team's four records inside a table.
std::span<std::uint8_t, CellsPerTeam> TeamBytes(TStatsTable& table, int team);
std::span<const std::uint8_t, CellsPerTeam> TeamBytes(const TStatsTable& table, int team);

TFighterStats FighterStats(const TStatsTable& table, int team, int member);

}  // namespace roster
