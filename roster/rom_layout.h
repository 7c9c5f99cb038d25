// Where the sixteen stat records live in the ROM file, and the fixed team tables.
//
// Offsets count from the first byte of the file, iNES header included. Records
// are 16 bytes apart but only 8 long; the 8 bytes after each one belong to no
// record and are never touched.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "roster/fighter_stats.h"

namespace roster {

inline constexpr int TeamCount = 4;
inline constexpr int MembersPerTeam = 4;
inline constexpr int RecordCount = TeamCount * MembersPerTeam;
inline constexpr int CellsPerTeam = MembersPerTeam * StatsPerFighter;
inline constexpr int CellCount = TeamCount * CellsPerTeam;

// Indexed by team * MembersPerTeam + member.
inline constexpr std::array<std::uint32_t, RecordCount> StatOffsets{
    0x10AF9, 0x10B09, 0x10B19, 0x10B29,  //
    0x10B39, 0x10B49, 0x10B59, 0x10B69,  //
    0x10B79, 0x10B89, 0x10B99, 0x10BA9,  //
    0x10BB9, 0x10BC9, 0x10BD9, 0x10BE9,
};

inline constexpr std::uint32_t FirstRecordOffset = 0x10AF9;
inline constexpr std::uint32_t RecordStride = 0x10;

// The shortest file that holds every record.
inline constexpr std::uint32_t MinimumRomSize = StatOffsets.back() + StatsPerFighter;

constexpr bool OffsetsFollowTheStride() {
    for (int i = 0; i < RecordCount; ++i) {
        if (StatOffsets[i] != FirstRecordOffset + RecordStride * static_cast<std::uint32_t>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(OffsetsFollowTheStride());
static_assert(MinimumRomSize == 68593);

// Every record lies in one span, from the first record's first byte to the
// last one's last, inside one 512-byte sector.
inline constexpr std::uint32_t RecordSpanSize = MinimumRomSize - FirstRecordOffset;
static_assert(RecordSpanSize == 248 && FirstRecordOffset / 512 == (MinimumRomSize - 1) / 512);

// Indexed by team; the team's place in the window's team list.
inline constexpr std::array<text::TPattern, TeamCount> TeamNames{
    ZEMBRIT_TEXT("Teams", "Wrestler"), ZEMBRIT_TEXT("Teams", "Street Fighter"),
    ZEMBRIT_TEXT("Teams", "Kung Fu Fighter"), ZEMBRIT_TEXT("Teams", "Judo Fighter")};

// Portrait folder of each team, below the program's img folder.
inline constexpr std::array<std::string_view, TeamCount> TeamImageDirs{
    "wrestlers", "street", "kung_fu", "judo"};

// Flat index into the stats table. Callers keep all three in range.
constexpr int CellIndex(int team, int member, int stat) {
    return team * CellsPerTeam + member * StatsPerFighter + stat;
}

// CellIndex's inverse: the team, member and stat of a cell.
constexpr int TeamOfCell(int cell) { return cell / CellsPerTeam; }
constexpr int MemberOfCell(int cell) { return cell % CellsPerTeam / StatsPerFighter; }
constexpr int StatOfCell(int cell) { return cell % StatsPerFighter; }

constexpr std::uint32_t RecordOffset(int team, int member) {
    return StatOffsets[static_cast<std::size_t>(team * MembersPerTeam + member)];
}

}  // namespace roster
