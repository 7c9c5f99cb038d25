/*
 * Pins where each stat byte lives, both in the in-memory table and in the ROM file. The table
 * packs the records 8 bytes apart, while in the file they start 16 bytes apart from 0x10AF9.
 * Further tests check that the record accessors follow the table's order and that a new roster
 * starts out zeroed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <new>

#include "roster/roster.h"

namespace {

struct TCellCase {
    const char* name;
    int team, member, stat;
    int cell;
    std::uint32_t fileOffset;
};

// Team 2, member 1, stat 2 is cell 2 * 32 + 1 * 8 + 2 = 74; in the file it is 0x10AF9 + 9 * 16 + 2
// = 0x10B8B.
constexpr TCellCase CellCases[] = {
    {"first byte of the first record", 0, 0, 0, 0, 0x10AF9},
    {"member 1 punch of wrestlers", 0, 1, 1, 9, 0x10B0A},
    {"member 2 kick of kung fu fighters", 2, 1, 2, 74, 0x10B8B},
    {"first byte of street fighters", 1, 0, 0, 32, 0x10B39},
    {"last byte of the last record", 3, 3, 7, 127, 0x10BF0},
};

TEST(RomLayout, CellIndexAndFileOffsetAgree) {
    for (const TCellCase& c : CellCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(roster::CellIndex(c.team, c.member, c.stat), c.cell);
        EXPECT_EQ(roster::RecordOffset(c.team, c.member) + static_cast<std::uint32_t>(c.stat),
                  c.fileOffset);
    }
}

TEST(RomLayout, RecordBytesViewTheTableInRecordOrder) {
    roster::TStatsTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = static_cast<std::uint8_t>(i);
    }
    const roster::TFighterStats judo4 = roster::FighterStats(table, 3, 3);
    EXPECT_EQ(judo4.HP, 120);
    EXPECT_EQ(judo4.Speed, 125);
    EXPECT_EQ(judo4.BirthDay, 127);
    roster::RecordBytes(table, 2, 1)[2] = 0xEE;
    EXPECT_EQ(table[74], 0xEE);
}

// Made in memory that held other bytes, as a roster made on the heap or in
// a reused frame is: the table must zero itself, not rely on fresh memory.
TEST(RomLayout, TableStartsAllZeroWhateverTheMemoryHeld) {
    alignas(roster::TRoster) std::array<unsigned char, sizeof(roster::TRoster)> memory;
    memory.fill(0xAA);
    // No parentheses after the type: with them, value-initialization could zero the memory first
    // and hide a missing initializer.
    auto* fresh = new (memory.data()) roster::TRoster;
    EXPECT_EQ(std::count(fresh->StatsTable.begin(), fresh->StatsTable.end(), 0), roster::CellCount);
    EXPECT_TRUE(fresh->RomFileName.empty());
    fresh->~TRoster();
}

}  // namespace
