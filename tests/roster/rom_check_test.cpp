#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "roster/rom_check.h"

namespace {

using roster::TStatsTable;

// A roster like the game's: every stat in range, every fighter with HP and a birthday.
TStatsTable GameLikeStats() {
    TStatsTable stats{};
    for (int n = 0; n < roster::RecordCount; ++n) {
        const std::array<int, 8> record{96 + n * 37 % 150, 30 + n * 13 % 60, 25 + n * 29 % 70, 20 + n * 17 % 75,
                                        35 + n * 11 % 55,  1 + n * 5 % 11,   1 + n * 7 % 12,   1 + n * 19 % 28};
        for (int stat = 0; stat < 8; ++stat) {
            stats[static_cast<std::size_t>(n * 8 + stat)] = static_cast<std::uint8_t>(record[static_cast<std::size_t>(stat)]);
        }
    }
    return stats;
}

TStatsTable Edited(TStatsTable stats, const std::function<void(int fighter, std::uint8_t* record)>& edit) {
    for (int n = 0; n < roster::RecordCount; ++n) {
        edit(n, &stats[static_cast<std::size_t>(n * 8)]);
    }
    return stats;
}

TStatsTable Filled(std::uint8_t value) {
    TStatsTable stats;
    stats.fill(value);
    return stats;
}

roster::TInesHeader GameHeader() {
    roster::TInesHeader header;
    header.hasMagic = true;
    header.prgBytes = 128 * 1024;
    header.chrBytes = 128 * 1024;
    header.mapper = 1;
    return header;
}

struct TCheckCase {
    const char* name;
    roster::TInesHeader header;
    TStatsTable stats;
    std::string doubts;  // empty: looks like this game's ROM
};

std::vector<TCheckCase> CheckCases() {
    roster::TInesHeader noHeader;
    roster::TInesHeader trainer = GameHeader();
    trainer.hasTrainer = true;
    roster::TInesHeader smallGame = GameHeader();
    smallGame.prgBytes = 32 * 1024;
    const TStatsTable game = GameLikeStats();
    return {
        {"the game's roster", GameHeader(), game, ""},
        {"a hack with a few values out of range", GameHeader(),
         Edited(game, [](int n, std::uint8_t* r) { if (n % 4 == 0) r[1] = 150; }), ""},
        {"a hack with two whole columns out of range (32 stats)", GameHeader(),
         Edited(game, [](int, std::uint8_t* r) { r[1] = 150; r[5] = 20; }), ""},
        {"one stat more than that", GameHeader(),
         Edited(game, [](int n, std::uint8_t* r) { r[1] = 150; r[5] = 20; if (n == 0) r[2] = 100; }),
         "33 of 128 stats lie outside their columns' ranges"},
        {"a hack that zeroed four birthdays", GameHeader(),
         Edited(game, [](int n, std::uint8_t* r) { if (n < 4) r[6] = r[7] = 0; }), ""},
        {"five fighters without a birthday", GameHeader(),
         Edited(game, [](int n, std::uint8_t* r) { if (n < 5) r[7] = 40; }),
         "only 11 of 16 fighters have HP and a calendar birth date"},
        {"a zero-filled bank", GameHeader(), Filled(0x00), "all 128 stats are 0"},
        {"a 0xFF-filled bank", GameHeader(), Filled(0xFF), "80 of 128 stats lie outside their columns' ranges"},
        {"small numbers, as in tables and padding", GameHeader(),
         Edited(Filled(0), [](int n, std::uint8_t* r) { r[n % 8] = static_cast<std::uint8_t>(n); }),
         "only 0 of 16 fighters have HP and a calendar birth date"},
        {"no iNES header", noHeader, game, "it has no iNES header"},
        {"a trainer", trainer, game, "it has a trainer, which moves its program data off the records' places"},
        {"program data too short to hold the records", smallGame, game,
         "its program data ends before the records' places"},
        {"two doubts at once", noHeader, Filled(0xFF),
         "it has no iNES header; 80 of 128 stats lie outside their columns' ranges"},
    };
}

TEST(RomCheck, JudgesEachKindOfFile) {
    for (const TCheckCase& c : CheckCases()) {
        SCOPED_TRACE(c.name);
        const roster::TRomCheck check = roster::CheckRom(c.header, c.stats);
        EXPECT_EQ(check.LooksRight(), c.doubts.empty());
        EXPECT_EQ(check.Doubts(), c.doubts);
    }
}

// Another program's bytes at the records' places: high-entropy code and data.
TEST(RomCheck, RandomBytesNeverPass) {
    std::mt19937 generator(20261214);
    for (int draw = 0; draw < 2000; ++draw) {
        TStatsTable stats;
        for (std::uint8_t& byte : stats) byte = static_cast<std::uint8_t>(generator());
        const roster::TRomCheck check = roster::CheckRom(GameHeader(), stats);
        ASSERT_FALSE(check.LooksRight()) << "draw " << draw;
        ASSERT_GT(check.statsOutside, roster::MostStatsOutside) << "draw " << draw;
    }
}

}  // namespace
